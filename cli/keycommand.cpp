// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "fingerprint.h"
#include "keygenerator.h"
#include "sharefile.h"

#include <QFileInfo>
#include <QSize>

int keyCommand(const QStringList &arguments)
{
    Command command(QStringLiteral("key -o FILE [--size WxH] [--pixel-mm MM] [--force]"),
                    QStringLiteral("Makes a new key share from the operating system's secure random source "
                                   "and prints its fingerprint."));
    command.addOutputOption();
    command.parser().addOption({QStringLiteral("size"), QStringLiteral("The share's size in pixels (default 400x200)."),
                                QStringLiteral("WxH"), QStringLiteral("400x200")});
    command.addPixelMmOption();
    command.parser().addOption({QStringLiteral("force"), QStringLiteral("Replaces FILE if it exists.")});
    if (!command.parse(arguments, 0))
        return 0;
    const QString output = command.output();
    const QSize size = parseShareSize(command.value(QStringLiteral("size")), QStringLiteral("--size"));
    const double pixelMm = command.pixelMm();
    if (QFileInfo::exists(output) && !command.isSet(QStringLiteral("force")))
        throw FileError(output, QStringLiteral("it exists; a key that is replaced makes every share made with it "
                                               "useless, so give --force to replace it"));

    ShareFile key;
    key.pixels = newKeyShare(size.width(), size.height());
    key.kind = ShareKind::Key;
    key.keyFingerprint = fingerprint(key.pixels);
    key.pixelMm = pixelMm;
    writeShareFile(output, key);
    say(QStringLiteral("key share %1").arg(key.keyFingerprint));
    return 0;
}
