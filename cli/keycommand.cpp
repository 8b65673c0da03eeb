// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "fingerprint.h"
#include "keygenerator.h"
#include "sharefile.h"

#include <QCoreApplication>
#include <QSize>

int keyCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "key -o FILE [--size WxH] [--pixel-mm MM] [--force]"),
                    QCoreApplication::translate("keycommand", "Makes a new key share from the operating system's secure random source "
                                                              "and prints its fingerprint."));
    command.addOutputOption();
    command.parser().addOption({QStringLiteral("size"), QCoreApplication::translate("keycommand", "The share's size in pixels (default 400x200)."),
                                QCoreApplication::translate("placeholder", "WxH"), QStringLiteral("400x200")});
    command.addPixelMmOption();
    if (!command.parse(arguments, 0, 0))
        return 0;
    const QString output = command.output(ShareExtensions);
    const QSize size = parseShareSize(command.value(QStringLiteral("size")), QStringLiteral("--size"));
    const double pixelMm = command.pixelMm();
    command.checkNewOutputs({output}, QCoreApplication::translate("keycommand", "and a key that is replaced makes every share made with it useless"));

    ShareFile key;
    key.pixels = newKeyShare(size.width(), size.height());
    key.kind = ShareKind::Key;
    key.pixelMm = pixelMm;
    writeShareFile(output, key, command.existing());
    say(QCoreApplication::translate("keycommand", "key share %1").arg(fingerprint(key.pixels)));
    return 0;
}
