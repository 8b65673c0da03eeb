// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "fingerprint.h"
#include "inputs.h"
#include "keygenerator.h"
#include "randomgrid.h"
#include "sharefile.h"

#include <QCoreApplication>
#include <QSize>

// Generates a key share, writes it and prints its fingerprint. The kind of grid is settled first,
// because the default size, the default pixel size, the allowed file type and the generator all
// depend on it. Options and output are checked before the key is generated. encodeCommand prints
// the same fingerprint for each share 2 it makes with this key.
int keyCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "key -o FILE [--grid blocks|random] [--size WxH] [--pixel-mm MM] [--force]"),
                    QCoreApplication::translate("keycommand", "Makes a new key share from the operating system's secure random source "
                                                              "and prints its fingerprint."));
    command.addOutputOption();
    command.parser().addOption({QStringLiteral("size"), QCoreApplication::translate("keycommand", "The share's size in pixels (default 400x200, "
                                                                                                  "a random grid's 200x100)."),
                                QCoreApplication::translate("placeholder", "WxH")});
    command.addPixelMmOption();
    addGridOption(command);
    if (!command.parse(arguments, 0, 0))
        return 0;
    const QString output = command.output(ShareExtensions);
    const bool randomGrid = randomGridAsked(command);
    // Both defaults hold a message of 200 × 100: blocks spend 2 × 2 pixels on a secret pixel, a
    // random grid only one.
    const QString defaultSize = randomGrid ? QStringLiteral("200x100") : QStringLiteral("400x200");
    const QSize size = parseShareSize(command.isSet(QStringLiteral("size")) ? command.value(QStringLiteral("size")) : defaultSize, QStringLiteral("--size"));
    // The random grid's own default applies only where --pixel-mm is absent; command.pixelMm()
    // gives the value in the other cases.
    const double pixelMm = randomGrid && !command.isSet(QStringLiteral("pixel-mm")) ? DefaultRandomGridPixelMm : command.pixelMm();
    if (randomGrid)
        requirePng(output);
    command.checkNewOutputs({output}, QCoreApplication::translate("keycommand", "and a key that is replaced makes every share made with it useless"));

    ShareFile key;
    key.pixels = randomGrid ? newRandomGridKey(size.width(), size.height()) : newKeyShare(size.width(), size.height());
    key.kind = ShareKind::Key;
    key.randomGrid = randomGrid;
    key.pixelMm = pixelMm;
    writeShareFile(output, key, command.existing());
    say(QCoreApplication::translate("keycommand", "key share %1").arg(fingerprint(key.pixels)));
    return 0;
}
