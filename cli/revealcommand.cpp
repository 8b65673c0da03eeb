// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "films.h"
#include "fingerprint.h"
#include "inputs.h"
#include "monopicture.h"
#include "randomgrid.h"
#include "sharefile.h"
#include "sharestack.h"

#include <QCoreApplication>

// Reads two or more shares and writes the secret they hide as a picture in which one pixel is as
// large as the block it came from. The paths part after the reading: if any share is a film, all
// of them go through filmsOfOneSet, whatever their number, while a plain pair must be two shares
// alike in size, grid and key fingerprint. Those checks come before the revealing, so nothing is
// written for shares that do not belong together.
int revealCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "reveal A B [C ...] -o FILE [--force]"),
                    QCoreApplication::translate("revealcommand", "Writes the secret that shares A and B hide, exactly: a pixel for each block, "
                                                                 "black where the two blocks differ; or the secret that films of a set hide, from any "
                                                                 "as many of them as show it."));
    command.addOutputOption();
    if (!command.parse(arguments, 2, -1))
        return 0;
    const QString output = command.output(ShareExtensions);
    const QList<ShareFile> shares = readInputShares(command, output);
    if (anyFilm(shares)) {
        const Films films = filmsOfOneSet(shares, command.positional());
        // A random grid has one pixel for each secret pixel; otherwise a secret pixel is a whole
        // block wide. With 0.5 mm pixels and a block side of 3, the picture's pixels are 1.5 mm.
        const double blockMm = pixelMmOf(shares.constFirst()) * (shares.constFirst().randomGrid ? 1 : blockSide(shares.constFirst().film));
        writeMonoPicture(output, revealFromFilms(films), blockMm, command.existing());
        return 0;
    }
    if (shares.size() != 2)
        throw UsageError(QCoreApplication::translate("revealcommand", "only films of a set reveal from more than two files"));
    const ShareFile &a = shares[0];
    const ShareFile &b = shares[1];
    const QString nameA = command.positional()[0];
    const QString nameB = command.positional()[1];
    if (a.pixels.width() != b.pixels.width() || a.pixels.height() != b.pixels.height())
        throw FileError(nameB, QCoreApplication::translate("revealcommand", "it is %1 × %2 pixels, but %3 is %4 × %5: only shares of one size hide a secret together")
                                   .arg(b.pixels.width()).arg(b.pixels.height()).arg(nameA)
                                   .arg(a.pixels.width()).arg(a.pixels.height()));
    if (a.randomGrid != b.randomGrid)
        throw FileError(nameB, QCoreApplication::translate("revealcommand", "one of the two is a random grid and the other of 2 × 2 blocks: they hide "
                                                                            "nothing together"));
    if (fingerprint(a.pixels) != fingerprint(b.pixels))
        throw FileError(nameB, QCoreApplication::translate("revealcommand", "it belongs to the key %1, but %2 to the key %3: shares of different keys hide nothing together")
                                   .arg(fingerprint(b.pixels), nameA, fingerprint(a.pixels)));
    // The pair's blocks are 2 × 2, so their secret has half the pixels each way at twice the size:
    // 0.5 mm pixels give 1 mm. A random grid keeps both size and count.
    if (a.randomGrid)
        writeMonoPicture(output, revealRandomGrid(a.pixels, b.pixels), pixelMmOf(a), command.existing());
    else
        writeMonoPicture(output, revealSecret(a.pixels, b.pixels), 2 * pixelMmOf(a), command.existing());
    return 0;
}
