// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "fingerprint.h"
#include "inputs.h"
#include "shareencoder.h"
#include "sharefile.h"

#include <QCoreApplication>
#include <QSize>

// Turns one secret and a key share into share 2. Options and output names are checked before the
// key and the secret are read, so a wrong call fails early. The fingerprint printed last is the
// key's, not that of share 2, so that a share can be matched with its key.
int encodeCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "encode [--key FILE] [--grid blocks|random] (--text TEXT | --text-file FILE | --picture FILE) -o FILE "
                                   "[--text-size PX] [--cut] [--dither diffuse|ordered|threshold] [--no-levels] [--invert] [--pixel-mm MM] [--force]"),
                    QCoreApplication::translate("encodecommand", "Encodes a secret text or picture into share 2 of a key share."));
    addKeyOption(command);
    addGridOption(command);
    addSecretOptions(command);
    command.addOutputOption();
    command.addPixelMmOption();
    if (!command.parse(arguments, 0, 0))
        return 0;
    const QString output = command.output(ShareExtensions);
    checkSecretOptions(command);
    const double pixelMm = command.pixelMm();
    checkNotAnInput(output, keyFile(command) + secretFiles(command));
    command.checkNewOutputs({output});

    const ShareFile key = keyShare(command);
    checkGridOfKey(command, key, keyName(command));
    // Has to wait until the key is loaded: without --grid, only the key tells that share 2 will be
    // a random grid.
    if (key.randomGrid)
        requirePng(output);
    ShareFile share2;
    share2.pixels = share2Of(command, key);
    share2.kind = ShareKind::Share2;
    share2.randomGrid = key.randomGrid;
    // A given --pixel-mm wins, then the size the key records, so that both films print at one
    // scale; command.pixelMm() also serves a key that records none.
    share2.pixelMm = command.isSet(QStringLiteral("pixel-mm")) || key.pixelMm <= 0 ? pixelMm : key.pixelMm;
    writeShareFile(output, share2, command.existing());
    say(QCoreApplication::translate("encodecommand", "share 2 of key share %1").arg(fingerprint(key.pixels)));
    return 0;
}
