// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan.h"

#include "blocks.h"
#include "decimals.h"
#include "scanerror.h"
#include "shareencoder.h"
#include "sharesampler.h"
#include "sheet.h"
#include "targets.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Below this, a share pixel's centre is no longer apart from its edges.
constexpr double LeastPhotoPixels = 2;
// Of the border's pixels, at most this share may differ from the other
// share's in the right orientation; in a wrong one or for a share of
// another key about half do.
constexpr double MostBorderMismatch = 0.10;
// The border's width in pixels: its blocks' (see fingerprint.h).
constexpr int BorderPixels = 2 * FirstEncoded;

cv::Point2d mapped(const Homography &h, cv::Point2d at)
{
    const cv::Vec3d p = h * cv::Vec3d(at.x, at.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

// How many pixels of the border, read in this placement, differ from the
// other share's.
int borderMismatches(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other)
{
    int wrong = 0;
    for (const cv::Rect &strip : {cv::Rect(0, 0, other.width(), BorderPixels), cv::Rect(0, 0, BorderPixels, other.height())}) {
        const MonoRaster read = darkPixels(pixelContrast(grey, shareToPhoto, strip));
        for (int y = 0; y < strip.height; ++y)
            for (int x = 0; x < strip.width; ++x)
                wrong += read.isBlack(x, y) != other.isBlack(strip.x + x, strip.y + y);
    }
    return wrong;
}

// The placement, of the eight, that gives the other share's border.
Homography bestPlacement(const cv::Mat &grey, const Quad &photoTargets, const MonoRaster &other, const SheetLayout &layout)
{
    const Quad sheet = sheetTargets(layout);
    int fewest = std::numeric_limits<int>::max();
    Homography best;
    for (const Orientation orientation : Orientations) {
        const Homography shareToPhoto = placement(sheet, photoTargets, orientation);
        const int wrong = borderMismatches(grey, shareToPhoto, other);
        if (wrong < fewest) {
            fewest = wrong;
            best = shareToPhoto;
        }
    }
    const int borderPixels = BorderPixels * (other.width() + other.height());
    if (fewest > MostBorderMismatch * borderPixels)
        throw ScanError(QCoreApplication::translate("scan", "the share in it is not of the pair of the other share: in no orientation does its "
                                                            "border, which both shares of a pair have alike, match (%1 % of it differs at best)")
                            .arg(messageDecimal(100.0 * fewest / borderPixels, 1)));
    return best;
}

double leastPhotoPixels(const Homography &shareToPhoto, int width, int height)
{
    double least = std::numeric_limits<double>::infinity();
    for (const cv::Point2d corner : {cv::Point2d(0, 0), cv::Point2d(width, 0), cv::Point2d(width, height), cv::Point2d(0, height)})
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

} // namespace

ScanResult scanShare(const cv::Mat &grey, const MonoRaster &other, const SheetLayout &layout)
{
    const Quad photoTargets = pickTargets(findTargets(grey), layout);
    ScanResult result;
    result.shareToPhoto = bestPlacement(grey, photoTargets, other, layout);
    result.photoPixels = leastPhotoPixels(result.shareToPhoto, other.width(), other.height());
    if (result.photoPixels < LeastPhotoPixels)
        throw ScanError(QCoreApplication::translate("scan", "a share pixel is only %1 photo pixels wide in it, and at least %2 are needed: "
                                                            "photograph the page closer or scan it finer")
                            .arg(messageDecimal(result.photoPixels, 1))
                            .arg(LeastPhotoPixels));
    result.contrast = pixelContrast(grey, result.shareToPhoto, cv::Rect(0, 0, other.width(), other.height()));
    result.share = darkPixels(result.contrast);
    result.blocks = other.width() / 2 * (other.height() / 2);
    result.brokenBlocks = brokenBlockCount(result.share);
    if (result.brokenBlocks > MostBrokenShare * result.blocks)
        throw ScanError(QCoreApplication::translate("scan", "%1 % of the share's blocks read from it are broken, more than %2 %: it is too blurred, "
                                                            "too coarse or too unevenly lit to read")
                            .arg(messageDecimal(100.0 * result.brokenBlocks / result.blocks, 1))
                            .arg(100 * MostBrokenShare));
    describeLie(result);
    return result;
}
