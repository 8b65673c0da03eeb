// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharefile.h"

#include "readfile.h"
#include "keygenerator.h"
#include "storedform.h"
#include "patterns.h"
#include "monopicture.h"
#include "pngchunks.h"
#include "scheme.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The PNG text entries that say what a share is.
const QString KindKey = QStringLiteral("Velunor share");
const QString KindKeyShare = QStringLiteral("key share");
const QString KindShare2 = QStringLiteral("share 2");
const QString KindFilm = QStringLiteral("film");
// And which film of which set a film is: "2 of 5", "3 of 5" or "2 of 2
// covered", and the set's fingerprint.
const QString FilmKey = QStringLiteral("Velunor film");
const QString SetKey = QStringLiteral("Velunor set");
const QString SetFingerprintKey = QStringLiteral("Velunor set fingerprint");
const QString Covered = QStringLiteral(" covered");

constexpr double MillimetresPerMetre = 1000;
// QImageReader refuses to allocate more for one picture: a 4000 × 4000 share
// as 32-bit pixels is 64 MB.
constexpr int AllocationLimitMb = 128;

// The picture's format, "png" or "bmp".
QByteArray checkPictureFormat(QImageReader &reader, const QString &name)
{
    const QByteArray format = reader.format();
    if (format.isEmpty())
        throw FileError(name, QStringLiteral("this is not a picture that Velunor can read, or it is corrupt"));
    if (format != "png" && format != "bmp")
        throw FileError(name, QStringLiteral("a %1 file cannot hold a share, since its colours are not kept exactly; "
                                             "shares are PNG or BMP files")
                                  .arg(QString::fromLatin1(format.toUpper())));
    return format;
}

// A film of 3 × 3 blocks may be odd; every other share is even.
void checkSize(const QSize &size, const QString &name, bool oddAllowed)
{
    if (!size.isValid())
        throw FileError(name, QStringLiteral("its header is truncated or corrupt"));
    const QSize even = oddAllowed ? size + QSize(size.width() % 2, size.height() % 2) : size;
    if (!isShareSize(even.width(), even.height()) || even.width() > MaxShareSide || even.height() > MaxShareSide)
        throw FileError(name, QStringLiteral("it is %1 × %2 pixels, but a share is from 8 to 4000 pixels wide and high, %3")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(oddAllowed ? QStringLiteral("a whole number of blocks") : QStringLiteral("both even")));
}

// Whether a channel of the picture has more than 8 bits, as in a 16-bit PNG.
bool hasDeepChannels(const QImage &picture)
{
    const QPixelFormat format = picture.pixelFormat();
    return std::max({format.redSize(), format.greenSize(), format.blueSize(), format.alphaSize()}) > 8;
}

FileError strangePixel(const QImage &picture, int x, int y, const QString &name)
{
    if (picture.pixelColor(x, y).rgba64().alpha() != 0xFFFF)
        return FileError(name, QStringLiteral("its pixel (%1, %2) is transparent or partly so; a share's pixels are opaque")
                                   .arg(x)
                                   .arg(y));
    return FileError(name, QStringLiteral("its pixel (%1, %2) is neither pure black nor pure white; "
                                          "a lossy format such as JPEG cannot hold a share")
                               .arg(x)
                               .arg(y));
}

// The pixels of a picture in a format of Pixel words, each of which must be
// `black` or `white`, alpha included.
template<class Pixel>
MonoRaster monoPixelsAs(const QImage &picture, Pixel black, Pixel white, const QString &name)
{
    MonoRaster pixels(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const Pixel *row = reinterpret_cast<const Pixel *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == black)
                pixels.setPixel(x, y, MonoRaster::Black);
            else if (row[x] != white)
                throw strangePixel(picture, x, y, name);
        }
    }
    return pixels;
}

// The pixels of a picture whose every pixel is opaque pure black or opaque
// pure white at the picture's own depth: a 16-bit grey one step from white
// would round to white at 8 bits.
MonoRaster monoPixels(const QImage &picture, const QString &name)
{
    if (hasDeepChannels(picture))
        return monoPixelsAs<quint64>(picture.convertToFormat(QImage::Format_RGBA64), QRgba64::fromRgba64(0, 0, 0, 0xFFFF),
                                     QRgba64::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), name);
    return monoPixelsAs<QRgb>(picture.convertToFormat(QImage::Format_ARGB32), 0xFF000000, 0xFFFFFFFF, name);
}

void checkBlocks(const MonoRaster &pixels, const QString &name)
{
    const QPoint strange = firstStrangeBlock(pixels);
    if (strange.x() >= 0)
        throw FileError(name, QStringLiteral("its block at pixel (%1, %2) is neither of the two patterns, so it is not a share")
                                  .arg(2 * strange.x())
                                  .arg(2 * strange.y()));
}

bool isThresholdSet(int k, int n)
{
    try {
        thresholdScheme(k, n);
        return true;
    } catch (const std::invalid_argument &) {
        return false;
    }
}

// The numbers of black pixels that the blocks of the film have: a block of
// a covered film has 2 under a white cover pixel and 3 under a black one.
QList<int> filmBlockWeights(const FilmOfSet &film)
{
    if (film.covered)
        return {2, 3};
    const Scheme scheme = thresholdScheme(film.k, film.n);
    const int row = film.number - 1;
    return {int(qPopulationCount(scheme.white[row])), int(qPopulationCount(scheme.black[row]))};
}

// Which film of which set the picture's entries say it is; throws where
// they name no set Velunor makes.
FilmOfSet filmOf(const QImage &picture, const QString &name)
{
    FilmOfSet film;
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("^(\\d) of (\\d)$")).match(picture.text(FilmKey));
    const QRegularExpressionMatch set = QRegularExpression(QStringLiteral("^(\\d) of (\\d)( covered)?$")).match(picture.text(SetKey));
    film.set = picture.text(SetFingerprintKey);
    const bool named = number.hasMatch() && set.hasMatch() && number.captured(2) == set.captured(2) && !film.set.isEmpty();
    if (named) {
        film.number = number.captured(1).toInt();
        film.k = set.captured(1).toInt();
        film.n = set.captured(2).toInt();
        film.covered = set.hasCaptured(3);
    }
    const bool known = film.covered ? film.k == 2 && film.n == 2 : isThresholdSet(film.k, film.n);
    if (!named || !known || film.number < 1 || film.number > film.n)
        throw FileError(name, QStringLiteral("it says it is a film, but not of which set Velunor makes (\"%1\", \"%2\")")
                                  .arg(picture.text(FilmKey), picture.text(SetKey)));
    return film;
}

// Every block of a film has as many black pixels as its set gives a block
// of that film: a film with any other could tell something of the secret.
void checkFilmBlocks(const ShareFile &share, const QString &name)
{
    const int side = blockSide(share.film);
    const MonoRaster &pixels = share.pixels;
    if (pixels.width() % side != 0 || pixels.height() % side != 0)
        throw FileError(name, QStringLiteral("it is %1 × %2 pixels, not a whole number of its blocks of %3 × %3")
                                  .arg(pixels.width()).arg(pixels.height()).arg(side));
    const QList<int> allowed = filmBlockWeights(share.film);
    for (int by = 0; by < pixels.height(); by += side)
        for (int bx = 0; bx < pixels.width(); bx += side) {
            int black = 0;
            for (int d = 0; d < side * side; ++d)
                black += pixels.isBlack(bx + d % side, by + d / side);
            if (!allowed.contains(black))
                throw FileError(name, QStringLiteral("its block at pixel (%1, %2) has %3 black pixels, which no block of its film has")
                                          .arg(bx).arg(by).arg(black));
        }
}

ShareFile readSharePicture(const QByteArray &data, const QString &name)
{
    checkPngChunks(data, name);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(AllocationLimitMb);
    const bool bmp = checkPictureFormat(reader, name) == "bmp";
    // Qt gives a BMP stored top-down a negative height. Only a PNG can be a
    // film, whose 3 × 3 blocks may make it odd.
    checkSize(bmp ? bmpSize(data) : reader.size(), name, !bmp);
    checkBmpPixels(data, name);
    QImage picture;
    if (!reader.read(&picture))
        throw FileError(name, QStringLiteral("it is truncated or corrupt (%1)").arg(reader.errorString()));
    const bool film = picture.text(KindKey) == KindFilm;
    checkSize(picture.size(), name, film);

    ShareFile share;
    share.pixels = monoPixels(picture, name);
    const QString kind = picture.text(KindKey);
    if (film) {
        share.kind = ShareKind::Film;
        share.film = filmOf(picture, name);
        checkFilmBlocks(share, name);
    } else {
        checkBlocks(share.pixels, name);
        share.kind = kind == KindKeyShare ? ShareKind::Key : kind == KindShare2 ? ShareKind::Share2 : ShareKind::Unknown;
    }
    // A resolution that gives no sensible pixel size counts as none.
    const double pixelMm = picture.dotsPerMeterX() > 0 ? MillimetresPerMetre / picture.dotsPerMeterX() : 0;
    if (pixelMm >= MinPixelMm && pixelMm <= MaxPixelMm)
        share.pixelMm = pixelMm;
    return share;
}

// The text entries that say what a share is.
QList<QPair<QString, QString>> shareTexts(const ShareFile &share)
{
    switch (share.kind) {
    case ShareKind::Unknown:
        return {};
    case ShareKind::Key:
        return {{KindKey, KindKeyShare}};
    case ShareKind::Share2:
        return {{KindKey, KindShare2}};
    case ShareKind::Film:
        break;
    }
    const FilmOfSet &film = share.film;
    return {{KindKey, KindFilm},
            {FilmKey, QStringLiteral("%1 of %2").arg(film.number).arg(film.n)},
            {SetKey, QStringLiteral("%1 of %2").arg(film.k).arg(film.n) + (film.covered ? Covered : QString())},
            {SetFingerprintKey, film.set}};
}

QImage shareImage(const ShareFile &share)
{
    return monoImage(share.pixels, share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm, shareTexts(share));
}

} // namespace

int blockSide(const FilmOfSet &film)
{
    return film.covered ? CoveredSide : thresholdScheme(film.k, film.n).side;
}

ShareFile readShare(const QByteArray &data, const QString &name)
{
    if (data.isEmpty())
        throw FileError(name, QStringLiteral("it is empty"));
    ShareFile share;
    if (isStoredForm(data)) {
        try {
            share.pixels = loadKeyShare(data);
        } catch (const std::runtime_error &error) {
            throw FileError(name, QString::fromUtf8(error.what()));
        }
        share.kind = ShareKind::Key;
    } else {
        share = readSharePicture(data, name);
    }
    return share;
}

ShareFile readShareFile(const QString &path)
{
    // A share file is at most a few megabytes; a larger file is not one.
    constexpr qint64 MaxShareFileBytes = 64 << 20;
    return readShare(readWholeFile(path, MaxShareFileBytes), path);
}

ShareFile readKeyShareFile(const QString &path)
{
    ShareFile key = readShareFile(path);
    if (key.kind == ShareKind::Share2)
        throw FileError(path, QStringLiteral("it is a share 2, not a key share"));
    if (key.kind == ShareKind::Film)
        throw FileError(path, QStringLiteral("it is a film of a set, not a key share"));
    key.kind = ShareKind::Key;
    return key;
}

void writeShareFiles(const QList<QPair<QString, ShareFile>> &shares, Existing existing)
{
    QStringList paths;
    QList<QImage> images;
    for (const auto &[path, share] : shares) {
        paths << path;
        images << shareImage(share);
    }
    writeMonoImages(paths, images, existing);
}

void writeShareFile(const QString &path, const ShareFile &share, Existing existing)
{
    writeShareFiles({{path, share}}, existing);
}
