// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan.h"

#include "blocks.h"
#include "decimals.h"
#include "pagerole.h"
#include "printedsize.h"
#include "scanerror.h"
#include "shareoutline.h"
#include "shareencoder.h"
#include "sharesampler.h"
#include "sheet.h"
#include "showthrough.h"
#include "targets.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Below this, a share pixel's centre is no longer apart from its edges.
constexpr double LeastPhotoPixels = 2;
// Of the border's pixels, at most this share may differ from the other
// share's once the film is followed.
constexpr double MostBorderMismatch = 0.02;
// A size shown within this share of the one asked is that one; others are
// tried in steps of SizeStep, SizeSteps either way, as far as a size shown
// may be off.
constexpr double SameSize = 0.03;
constexpr double SizeStep = 0.01;
constexpr int SizeSteps = 7;
constexpr int Refinements = 3;
// Light over the share that differs by more than this between its ninths
// is uneven enough to break blocks where it is dim.
constexpr double MostLightRatio = 2;
// The border's width in pixels: its blocks' (see fingerprint.h).
constexpr int BorderPixels = 2 * FirstEncoded;

cv::Point2d mapped(const Homography &h, cv::Point2d at)
{
    const cv::Vec3d p = h * cv::Vec3d(at.x, at.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

// How the border's pixels, read in this placement, differ from the other
// share's, of those in blocks read for sure: the share of them that do,
// and the share of its stretches, each as long as a cell of the film's
// warp, in which more than a tenth do.
struct BorderMismatch
{
    double pixels = 0;
    double stretches = 0;
};

BorderMismatch borderMismatch(const cv::Mat &grey, const FilmWarp &warp, const MonoRaster &other, FilmGrid grid)
{
    constexpr int Stretch = 40;
    int wrong = 0, all = 0, stretches = 0, wrongStretches = 0;
    for (const cv::Rect &strip : {cv::Rect(0, 0, other.width(), BorderPixels), cv::Rect(0, 0, BorderPixels, other.height())}) {
        const BlockRead read = readBlocks(pixelContrast(sampledLight(grey, warp, strip)), grid);
        const int side = grid == FilmGrid::Random ? 1 : 2; // pixels a block
        const bool across = strip.width > strip.height;
        for (int start = 0; start < (across ? strip.width : strip.height); start += Stretch) {
            const cv::Rect part = (across ? cv::Rect(start, 0, Stretch, strip.height) : cv::Rect(0, start, strip.width, Stretch)) & cv::Rect(cv::Point(), strip.size());
            // A broken block, under glare say, says nothing of how the film
            // lies. At least half of a strip's blocks are as sure as its
            // median block, so some of them always count.
            int partWrong = 0, partSure = 0;
            for (int y = part.y; y < part.br().y; ++y)
                for (int x = part.x; x < part.br().x; ++x)
                    if (read.sureness.at<float>(y / side, x / side) >= LeastSureness) {
                        ++partSure;
                        partWrong += read.share.isBlack(x, y) != other.isBlack(strip.x + x, strip.y + y);
                    }
            if (partSure == 0)
                continue;
            wrong += partWrong;
            all += partSure;
            ++stretches;
            wrongStretches += 10 * partWrong > partSure;
        }
    }
    return {double(wrong) / all, double(wrongStretches) / stretches};
}

struct Placed
{
    Homography shareToPhoto;
    double fit = -1;        // see placementFit
    bool asPrinted = true;  // printed as the film asked for, or none was
};

// The placement, of the eight that map the sheet's four points on the
// photo's, in which the share agrees with the other best.
Placed bestPlacement(const cv::Mat &grey, const Quad &sheet, const Quad &photo, const MonoRaster &other, FilmGrid grid)
{
    Placed best;
    for (const Orientation orientation : Orientations) {
        const Homography shareToPhoto = placement(sheet, photo, orientation);
        const double fit = placementFit(grey, shareToPhoto, other, grid);
        if (fit > best.fit)
            best = {shareToPhoto, fit};
    }
    return best;
}

// Where the photo shows films: the four points of each, and the sheet's
// points they are; placed by their outlines, their corners are then
// followed to where the share's lie.
struct FilmsShown
{
    Quad sheet;
    std::vector<Quad> films;
    bool followCorners = false;
};

// Of the films shown (never none), the one printed as `printedAs` where
// one is, and of those the one that agrees with the other share best. A
// film of the pair holds the pair's border wherever it lies: a placement
// whose border fits less than half as well as the best's, such as one of
// four targets that a busy table makes up, is no film, whatever the page
// around it seems.
Placed chosenFilm(const cv::Mat &grey, const FilmsShown &shown, const MonoRaster &other, FilmGrid grid, const SheetLayout &layout,
                  std::optional<SheetRole> printedAs)
{
    std::vector<Placed> placed;
    for (const Quad &film : shown.films) {
        Placed one = bestPlacement(grey, shown.sheet, film, other, grid);
        if (shown.followCorners) {
            one.shareToPhoto = cornersFollowed(grey, one.shareToPhoto, other, grid);
            one.fit = placementFit(grey, one.shareToPhoto, other, grid);
        }
        placed.push_back(one);
    }
    Placed best = *std::max_element(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.fit < b.fit; });
    if (!printedAs)
        return best;
    std::vector<double> borders;
    for (const Placed &film : placed)
        borders.push_back(borderFit(grey, film.shareToPhoto, other, grid, BorderPixels));
    const double bestBorder = *std::max_element(borders.begin(), borders.end());
    Placed bestAsPrinted;
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i].fit > bestAsPrinted.fit && 2 * borders[i] > bestBorder && printedRole(grey, placed[i].shareToPhoto, layout) == printedAs)
            bestAsPrinted = placed[i];
    best.asPrinted = false;
    return bestAsPrinted.fit >= 0 ? bestAsPrinted : best;
}

// Checks that the border read as the film lies is the other share's. For
// a share of another pair it differs all along, about half of it; where
// the film bends more than can be followed, it differs only there.
void checkBorder(const cv::Mat &grey, const FilmWarp &warp, const MonoRaster &other, FilmGrid grid)
{
    const BorderMismatch mismatch = borderMismatch(grey, warp, other, grid);
    if (mismatch.pixels <= MostBorderMismatch)
        return;
    if (mismatch.stretches > 0.5)
        throw ScanError(QCoreApplication::translate("scan", "the share in it is not of the pair of the other share: its border, which both "
                                                            "shares of a pair have alike, differs all along (%1 % of it)")
                            .arg(messageDecimal(100.0 * mismatch.pixels, 1)));
    throw ScanError(QCoreApplication::translate("scan", "the film in it does not lie flat, or the lens bends it, more than can be followed: "
                                                        "%1 % of the share's border, which both shares of a pair have alike, still differs. "
                                                        "Lay the film flat, under a glass plate, or step back and zoom in")
                        .arg(messageDecimal(100.0 * mismatch.pixels, 1)));
}

// A ninth of a picture, numbered row by row of three: "the top left", ...
QString ninthNamed(int ninth)
{
    const char *const parts[] = {QT_TRANSLATE_NOOP("scan", "the top left"), QT_TRANSLATE_NOOP("scan", "the top"), QT_TRANSLATE_NOOP("scan", "the top right"),
                                 QT_TRANSLATE_NOOP("scan", "the left"), QT_TRANSLATE_NOOP("scan", "the middle"), QT_TRANSLATE_NOOP("scan", "the right"),
                                 QT_TRANSLATE_NOOP("scan", "the bottom left"), QT_TRANSLATE_NOOP("scan", "the bottom"), QT_TRANSLATE_NOOP("scan", "the bottom right")};
    return QCoreApplication::translate("scan", parts[ninth]);
}

// `value` of each ninth of `picture`, row by row.
template<class Value>
std::array<double, 9> byNinth(const cv::Mat &picture, Value value)
{
    std::array<double, 9> values{};
    for (int ninth = 0; ninth < 9; ++ninth)
        values[std::size_t(ninth)] = value(picture(cv::Rect(ninth % 3 * picture.cols / 3, ninth / 3 * picture.rows / 3, picture.cols / 3, picture.rows / 3)));
    return values;
}

int largest(const std::array<double, 9> &values)
{
    return int(std::max_element(values.begin(), values.end()) - values.begin());
}

int smallest(const std::array<double, 9> &values)
{
    return int(std::min_element(values.begin(), values.end()) - values.begin());
}

// The part of the share, of nine, that holds most of the broken blocks.
QString brokenPart(const cv::Mat &sureness)
{
    return ninthNamed(largest(byNinth(sureness, [](const cv::Mat &part) { return cv::countNonZero(part < LeastSureness); })));
}

// Why the blocks of a share read so could not be told: where the light
// over the share differs by more than MostLightRatio between its ninths,
// the light; where what lies under the film shows through it, that; else
// the photo.
QString tooPoorToRead(const ScanResult &result, const cv::Mat &light)
{
    const QString broken = messageDecimal(100.0 * result.brokenBlocks / result.blocks, 1);
    const QString units = result.grid == FilmGrid::Random ? QCoreApplication::translate("scan", "pixels") : QCoreApplication::translate("scan", "blocks");
    const std::array<double, 9> means = byNinth(light, [](const cv::Mat &part) { return cv::mean(part)[0]; });
    const int lightest = largest(means), darkest = smallest(means);
    const double ratio = means[std::size_t(lightest)] / std::max(means[std::size_t(darkest)], 1.0);
    if (ratio > MostLightRatio)
        return QCoreApplication::translate("scan", "%1 % of the share's %2 read from it are broken, more than %3 %, most of all in %4: the light "
                                                   "falls unevenly on it, %5 times as bright in %6 as in %7. Light the film evenly, with no shadow "
                                                   "across it")
            .arg(broken, units)
            .arg(100 * MostBrokenShare)
            .arg(result.brokenWhere)
            .arg(messageDecimal(ratio, 1), ninthNamed(lightest), ninthNamed(darkest));
    if (result.showingThrough > MostShowingThrough)
        return QCoreApplication::translate("scan", "%1 % of the share's %2 read from it are broken, more than %3 %, most of all in %4: what "
                                                   "lies under the film shows through it. Lay the film on plain white paper")
            .arg(broken, units)
            .arg(100 * MostBrokenShare)
            .arg(result.brokenWhere);
    return QCoreApplication::translate("scan", "%1 % of the share's %2 read from it are broken, more than %3 %: it is too blurred or too "
                                               "coarse to read, most of all in %4")
        .arg(broken, units)
        .arg(100 * MostBrokenShare)
        .arg(result.brokenWhere);
}

// Throws ScanError where fewer than four targets are found, saying none, or
// where in the photo those that show lie, so that the one who took it
// knows which are missing.
void requireFourTargets(const std::vector<FoundTarget> &found, const cv::Mat &grey)
{
    if (found.size() >= 4)
        return;
    if (found.empty())
        throw ScanError(QCoreApplication::translate("scan", "no registration target shows in it: photograph the whole film with the four ringed "
                                                            "crosses at the corners of its share, sharp and in even light, and a clear film on "
                                                            "plain white paper, not on a patterned cloth or grained wood"));
    // Named in reading order: "the top left, the top right and the bottom left".
    std::vector<int> ninths;
    for (const FoundTarget &target : found)
        ninths.push_back(3 * std::clamp(int(3 * target.centre.y / grey.rows), 0, 2) + std::clamp(int(3 * target.centre.x / grey.cols), 0, 2));
    std::sort(ninths.begin(), ninths.end());
    QStringList where;
    for (const int ninth : ninths)
        where << ninthNamed(ninth);
    const QString last = where.takeLast();
    const QString all = where.isEmpty() ? last : QCoreApplication::translate("scan", "%1 and %2").arg(where.join(QStringLiteral(", ")), last);
    throw ScanError(QCoreApplication::translate("scan", "only %n of the four registration targets show in it, at %1 of the photo: keep all four, "
                                                        "at the corners of the share, in the frame, sharp and without glare or shadow, and a "
                                                        "clear film on plain white paper",
                                                nullptr, int(found.size()))
                        .arg(all));
}

// How the film asked for lies in the photo, and, where targets show but do
// not place it, why.
struct FilmPlaced
{
    Homography shareToPhoto;
    bool byOutline = false;
    std::optional<ScanError> targetsUnfit;
};

// The film asked for placed by the targets or, where the background hides
// them, or they show only the other film of an uncut page, by the shares'
// outlines. Throws the targets' ScanError where neither shows a film.
FilmPlaced filmPlaced(const cv::Mat &grey, const MonoRaster &other, FilmGrid grid, const SheetLayout &layout, std::optional<SheetRole> printedAs)
{
    const std::vector<FoundTarget> found = findTargets(grey);
    std::optional<Placed> byTargets;
    std::optional<ScanError> targetsUnfit;
    try {
        requireFourTargets(found, grey);
        byTargets = chosenFilm(grey, {sheetTargets(layout), targetQuads(found, layout)}, other, grid, layout, printedAs);
        if (byTargets->asPrinted)
            return {byTargets->shareToPhoto, false, {}};
    } catch (const ScanError &error) {
        targetsUnfit = error;
    }
    const std::vector<Quad> outlines = shareOutlines(grey);
    if (!outlines.empty()) {
        const Placed byOutlines = chosenFilm(grey, {shareCorners(other.width(), other.height()), outlines, true}, other, grid, layout, printedAs);
        if (byOutlines.asPrinted || !byTargets)
            return {byOutlines.shareToPhoto, true, found.empty() ? std::nullopt : targetsUnfit};
    }
    if (!byTargets)
        throw *targetsUnfit;
    return {byTargets->shareToPhoto, false, {}};
}

double leastPhotoPixels(const Homography &shareToPhoto, int width, int height)
{
    double least = std::numeric_limits<double>::infinity();
    for (const cv::Point2d corner : shareCorners(width, height))
        least = std::min(least, photoPixelsPerSharePixel(shareToPhoto, corner));
    return least;
}

// How the share lies in the photo: the angle of its rows, and whether its
// columns lie on the other side of them than in the file.
void describeLie(ScanResult &result)
{
    const cv::Point2d centre(result.share.width() / 2.0, result.share.height() / 2.0);
    const cv::Point2d at = mapped(result.shareToPhoto, centre);
    const cv::Point2d across = mapped(result.shareToPhoto, centre + cv::Point2d(1, 0)) - at;
    const cv::Point2d down = mapped(result.shareToPhoto, centre + cv::Point2d(0, 1)) - at;
    result.turnDegrees = std::atan2(across.y, across.x) * 180 / CV_PI;
    result.mirrored = across.cross(down) < 0;
}

// The share read from the photo where it lies so.
ScanResult readPlaced(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid, const SheetLayout &layout)
{
    ScanResult result;
    result.layout = layout;
    result.grid = grid;
    result.shareToPhoto = shareToPhoto;
    result.photoPixels = leastPhotoPixels(result.shareToPhoto, other.width(), other.height());
    if (result.photoPixels < LeastPhotoPixels)
        throw ScanError(QCoreApplication::translate("scan", "a share pixel is only %1 photo pixels wide in it, and at least %2 are needed: "
                                                            "photograph the page closer or scan it finer")
                            .arg(messageDecimal(result.photoPixels, 1))
                            .arg(LeastPhotoPixels));
    result.warp = followFilm(grey, result.shareToPhoto, other, grid);
    checkBorder(grey, result.warp, other, grid);
    const cv::Mat light = sampledLight(grey, result.warp, cv::Rect(0, 0, other.width(), other.height()));
    const BlockRead read = readBlocks(pixelContrast(light), grid);
    result.share = read.share;
    result.blocks = read.sureness.rows * read.sureness.cols;
    result.brokenBlocks = read.broken;
    result.sureness = read.sureness;
    result.brokenWhere = brokenPart(read.sureness);
    result.showingThrough = showingThrough(light, read.share);
    if (result.brokenBlocks > MostBrokenShare * result.blocks)
        throw ScanError(tooPoorToRead(result, light));
    describeLie(result);
    return result;
}

} // namespace

ScanResult scanShare(const cv::Mat &grey, const MonoRaster &other, FilmGrid grid, const SheetLayout &layout, std::optional<SheetRole> printedAs)
{
    const FilmPlaced placed = filmPlaced(grey, other, grid, layout, printedAs);
    try {
        ScanResult result = readPlaced(grey, placed.shareToPhoto, other, grid, layout);
        result.byOutline = placed.byOutline;
        return result;
    } catch (const ScanError &) {
        // Where some targets show, what hid the others, a shadow or glare,
        // may cut the share's outline short too: that is the cause to name.
        if (placed.targetsUnfit)
            throw *placed.targetsUnfit;
        throw;
    }
}

ScanResult scanAtPrintedSize(const cv::Mat &grey, const MonoRaster &other, FilmGrid grid, const SheetOptions &options, std::optional<SheetRole> printedAs)
{
    const SheetLayout asked = sheetLayout(other.width(), other.height(), options);
    try {
        ScanResult result = scanShare(grey, other, grid, asked, printedAs);
        // Placed by its outline, a film reads at any size; the targets that
        // show around it tell the size it was printed at.
        const std::optional<double> shown =
            result.byOutline ? targetsPixelMm(findTargets(grey), result.shareToPhoto, other.width(), other.height(), asked) : std::nullopt;
        if (shown && std::abs(*shown / asked.pixelMm - 1) >= SameSize) {
            SheetOptions printed = options;
            printed.pixelMm = *shown;
            result.layout = sheetLayout(other.width(), other.height(), printed);
        }
        return result;
    } catch (const ScanError &) {
        const std::optional<double> shown = shownPixelMm(findTargets(grey), asked);
        if (!shown || std::abs(*shown / asked.pixelMm - 1) < SameSize)
            throw;
        // Tried outward from the size shown, in steps that the film's warp bridges.
        for (int step = 0; step <= SizeSteps; step = step > 0 ? -step : 1 - step) {
            SheetOptions tried = options;
            tried.pixelMm = *shown * (1 + step * SizeStep);
            try {
                ScanResult near = scanShare(grey, other, grid, sheetLayout(other.width(), other.height(), tried), printedAs);
                // Read again at the size the warp shows, nearer the one printed each time.
                for (int again = 0; again < Refinements; ++again) {
                    tried.pixelMm = warpedPixelMm(near.warp, near.layout);
                    try {
                        near = scanShare(grey, other, grid, sheetLayout(other.width(), other.height(), tried), printedAs);
                    } catch (const std::exception &) {
                        break;
                    }
                }
                return near;
            } catch (const SheetError &) {
            } catch (const ScanError &) {
            }
        }
        throw;
    }
}
