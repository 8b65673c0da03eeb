// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkey.h"

#include "keyshare.h"
#include "sharefile.h"

#include <QCoreApplication>

// Takes the built-in share or reads one from a file, refusing an unsuitable one by exception
// before a WindowKey is made.
WindowKey windowKeyShare(const QString &file)
{
    if (file.isEmpty())
        return shippedKeyShare();
    const ShareFile share = readKeyShareFile(file);
    // Comes before the size check, so a random-grid key is refused for its kind even at 400 × 200.
    if (share.randomGrid)
        throw FileError(file, QCoreApplication::translate("windowkey", "it is a random-grid key, and the window shows shares of 2 × 2 blocks"));
    if (share.pixels.width() != KeyShareWidth || share.pixels.height() != KeyShareHeight)
        throw FileError(file, QCoreApplication::translate("windowkey", "it is %1 × %2 pixels, but the window shows a key share of 400 × 200")
                                  .arg(share.pixels.width())
                                  .arg(share.pixels.height()));
    // A pixelMm of 0 or less counts as unrecorded and becomes DefaultPixelMm.
    return {share.pixels, share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm, true};
}
