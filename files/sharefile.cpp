// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharefile.h"

#include "readfile.h"
#include "keygenerator.h"
#include "storedform.h"
#include "patterns.h"
#include "monopicture.h"
#include "pngchunks.h"
#include "pngreader.h"
#include "pngtones.h"
#include "randomgrid.h"
#include "scheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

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
// A random grid's key share or share 2 says so.
const QString GridKey = QStringLiteral("Velunor grid");
const QString RandomGrid = QStringLiteral("random");

constexpr double MillimetresPerMetre = 1000;
// QImageReader refuses to allocate more for one picture: a 4000 × 4000 share
// as 32-bit pixels is 64 MB.
constexpr int AllocationLimitMb = 128;

// A share's picture as its file holds it: its pixels, its text entries (a
// PNG's; a BMP has none) and its resolution in dots per metre, 0 where the
// file gives none.
struct Picture
{
    MonoRaster pixels;
    QHash<QString, QString> texts;
    int dotsPerMetre = 0;
};

// Refuses anything that Qt does not read as a BMP, naming what it is.
void checkBmpFormat(QImageReader &reader, const QString &name)
{
    const QByteArray format = reader.format();
    if (format.isEmpty())
        throw FileError(name, QCoreApplication::translate("sharefile", "this is not a picture that Velunor can read, or it is corrupt"));
    if (format != "bmp")
        throw FileError(name, QCoreApplication::translate("sharefile", "a %1 file cannot hold a share, since its colours are not kept exactly; "
                                                                       "shares are PNG or BMP files")
                                  .arg(QString::fromLatin1(format.toUpper())));
}

// A film of 3 × 3 blocks may be odd; every other share is even.
void checkSize(const QSize &size, const QString &name, bool oddAllowed)
{
    if (!size.isValid())
        throw FileError(name, QCoreApplication::translate("sharefile", "its header is truncated or corrupt"));
    const QSize even = oddAllowed ? size + QSize(size.width() % 2, size.height() % 2) : size;
    if (!isShareSize(even.width(), even.height()) || even.width() > MaxShareSide || even.height() > MaxShareSide)
        throw FileError(name, QCoreApplication::translate("sharefile", "it is %1 × %2 pixels, but a share is from 8 to 4000 pixels wide and high, %3")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(oddAllowed ? QCoreApplication::translate("sharefile", "a whole number of blocks") : QCoreApplication::translate("sharefile", "both even")));
}

// The pixels of a BMP as Qt reads it, of at most 8 bits a channel, each of
// which must be opaque pure black or opaque pure white.
MonoRaster monoPixels(const QImage &bmp, const QString &name)
{
    const QImage picture = bmp.convertToFormat(QImage::Format_ARGB32);
    MonoRaster pixels(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == 0xFF000000)
                pixels.setPixel(x, y, MonoRaster::Black);
            else if (row[x] != 0xFFFFFFFF)
                throw oddPixelError(name, x, y, qAlpha(row[x]) != 0xFF ? Tone::Transparent : Tone::Grey);
        }
    }
    return pixels;
}

void checkBlocks(const MonoRaster &pixels, const QString &name)
{
    const QPoint strange = firstStrangeBlock(pixels);
    if (strange.x() >= 0)
        throw FileError(name, QCoreApplication::translate("sharefile", "its block at pixel (%1, %2) is neither of the two patterns, so it is not a share")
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

// Which film of which set the picture's entries say it is, a random grid's
// where they say so; throws where they name no set Velunor makes.
FilmOfSet filmOf(const QHash<QString, QString> &texts, const QString &name, bool randomGrid)
{
    FilmOfSet film;
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("^(\\d) of (\\d)$")).match(texts.value(FilmKey));
    const QRegularExpressionMatch set = QRegularExpression(QStringLiteral("^(\\d) of (\\d)( covered)?$")).match(texts.value(SetKey));
    film.set = texts.value(SetFingerprintKey);
    const bool named = number.hasMatch() && set.hasMatch() && number.captured(2) == set.captured(2) && !film.set.isEmpty();
    if (named) {
        film.number = number.captured(1).toInt();
        film.k = set.captured(1).toInt();
        film.n = set.captured(2).toInt();
        film.covered = set.hasCaptured(3);
    }
    const bool known = randomGrid     ? !film.covered && film.k == film.n && film.k >= 2 && film.k <= MaxRandomGridFilms
                       : film.covered ? film.k == 2 && film.n == 2
                                      : isThresholdSet(film.k, film.n);
    if (!named || !known || film.number < 1 || film.number > film.n)
        throw FileError(name, QCoreApplication::translate("sharefile", "it says it is a film, but not of which set Velunor makes (\"%1\", \"%2\")")
                                  .arg(texts.value(FilmKey), texts.value(SetKey)));
    return film;
}

// Every block of a film has as many black pixels as its set gives a block
// of that film: a film with any other could tell something of the secret.
void checkFilmBlocks(const ShareFile &share, const QString &name)
{
    const int side = blockSide(share.film);
    const MonoRaster &pixels = share.pixels;
    if (pixels.width() % side != 0 || pixels.height() % side != 0)
        throw FileError(name, QCoreApplication::translate("sharefile", "it is %1 × %2 pixels, not a whole number of its blocks of %3 × %3")
                                  .arg(pixels.width()).arg(pixels.height()).arg(side));
    const QList<int> allowed = filmBlockWeights(share.film);
    for (int by = 0; by < pixels.height(); by += side)
        for (int bx = 0; bx < pixels.width(); bx += side) {
            int black = 0;
            for (int d = 0; d < side * side; ++d)
                black += pixels.isBlack(bx + d % side, by + d / side);
            if (!allowed.contains(black))
                throw FileError(name, QCoreApplication::translate("sharefile", "its block at pixel (%1, %2) has %3 black pixels, which no block of its film has")
                                          .arg(bx).arg(by).arg(black));
        }
}

// Only a PNG can be a film, whose 3 × 3 blocks may make it odd.
Picture readPng(const QByteArray &data, const QString &name)
{
    checkPngChunks(data, name);
    PngReader reader(data, name);
    checkSize(reader.size(), name, true);
    Picture picture;
    picture.pixels = reader.pixels();
    picture.texts = reader.texts();
    picture.dotsPerMetre = reader.dotsPerMetre();
    return picture;
}

// Through Qt, which also names the formats that cannot hold a share.
Picture readBmp(const QByteArray &data, const QString &name)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(AllocationLimitMb);
    checkBmpFormat(reader, name);
    // Qt gives a BMP stored top-down a negative height.
    checkSize(bmpSize(data), name, false);
    checkBmpPixels(data, name);
    QImage bmp;
    if (!reader.read(&bmp))
        throw FileError(name, QCoreApplication::translate("sharefile", "it is truncated or corrupt (%1)").arg(reader.errorString()));
    return {monoPixels(bmp, name), {}, bmp.dotsPerMeterX()};
}

ShareFile readSharePicture(const QByteArray &data, const QString &name)
{
    Picture picture = isPng(data) ? readPng(data, name) : readBmp(data, name);
    const QString kind = picture.texts.value(KindKey);
    const bool film = kind == KindFilm;
    checkSize(QSize(picture.pixels.width(), picture.pixels.height()), name, film);

    ShareFile share;
    share.pixels = std::move(picture.pixels);
    if (film) {
        share.kind = ShareKind::Film;
        share.randomGrid = picture.texts.value(GridKey) == RandomGrid;
        share.film = filmOf(picture.texts, name, share.randomGrid);
        if (!share.randomGrid)
            checkFilmBlocks(share, name);
    } else {
        share.kind = kind == KindKeyShare ? ShareKind::Key : kind == KindShare2 ? ShareKind::Share2 : ShareKind::Unknown;
        share.randomGrid = share.kind != ShareKind::Unknown && picture.texts.value(GridKey) == RandomGrid;
        if (!share.randomGrid)
            checkBlocks(share.pixels, name);
    }
    // A resolution that gives no sensible pixel size counts as none.
    const double pixelMm = picture.dotsPerMetre > 0 ? MillimetresPerMetre / picture.dotsPerMetre : 0;
    if (pixelMm >= MinPixelMm && pixelMm <= MaxPixelMm)
        share.pixelMm = pixelMm;
    return share;
}

// The text entries that say what a share is.
// The entries that say what kind of share a picture holds.
QList<QPair<QString, QString>> kindTexts(const ShareFile &share)
{
    const FilmOfSet &film = share.film;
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
    return {{KindKey, KindFilm},
            {FilmKey, QStringLiteral("%1 of %2").arg(film.number).arg(film.n)},
            {SetKey, QStringLiteral("%1 of %2").arg(film.k).arg(film.n) + (film.covered ? Covered : QString())},
            {SetFingerprintKey, film.set}};
}

QList<QPair<QString, QString>> shareTexts(const ShareFile &share)
{
    QList<QPair<QString, QString>> texts = kindTexts(share);
    if (share.randomGrid && !texts.isEmpty())
        texts.append({GridKey, RandomGrid});
    return texts;
}

// A key share is written readable by its owner alone: whoever reads it
// reads every secret encoded with it.
MonoPicture sharePicture(const ShareFile &share)
{
    return {&share.pixels, share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm, shareTexts(share), share.kind == ShareKind::Key};
}

} // namespace

int blockSide(const FilmOfSet &film)
{
    return film.covered ? CoveredSide : thresholdScheme(film.k, film.n).side;
}

ShareFile readShare(const QByteArray &data, const QString &name)
{
    if (data.isEmpty())
        throw FileError(name, QCoreApplication::translate("sharefile", "it is empty"));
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
        throw FileError(path, QCoreApplication::translate("sharefile", "it is a share 2, not a key share"));
    if (key.kind == ShareKind::Film)
        throw FileError(path, QCoreApplication::translate("sharefile", "it is a film of a set, not a key share"));
    key.kind = ShareKind::Key;
    return key;
}

void writeShareFiles(const QList<QPair<QString, ShareFile>> &shares, Existing existing)
{
    QStringList paths;
    QList<MonoPicture> pictures;
    for (const auto &[path, share] : shares) {
        paths << path;
        pictures << sharePicture(share);
    }
    writeMonoPictures(paths, pictures, existing);
}

void writeShareFile(OutputFiles &files, int index, const ShareFile &share)
{
    writeMonoPicture(files, index, sharePicture(share));
}

void writeShareFile(const QString &path, const ShareFile &share, Existing existing)
{
    writeMonoPictures({path}, {sharePicture(share)}, existing);
}
