// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagerole.h"

#include <cmath>

namespace {

// Along a tick, from this far off the baseline to this far, in millimetres:
// clear of the baseline and within the shorter ticks' 2.5 mm.
constexpr double TickFromMm = 0.6;
constexpr double TickToMm = 2.0;
constexpr int SamplesATick = 8;
// A side shows ticks where they are this many grey levels darker than the
// paper between them, and at least twice as dark as the other side's.
constexpr double LeastTickContrast = 4;

// The photo's grey at a point in page millimetres, or nothing off the photo.
std::optional<double> greyAt(const cv::Mat &grey, const Homography &shareToPhoto, const SheetLayout &layout, QPointF mm)
{
    const QPointF share = (mm - layout.share.topLeft()) / layout.pixelMm;
    const cv::Vec3d p = shareToPhoto * cv::Vec3d(share.x(), share.y(), 1);
    const double x = p[0] / p[2] - 0.5, y = p[1] / p[2] - 0.5; // from pixel centres
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    if (x0 < 0 || y0 < 0 || x0 + 1 >= grey.cols || y0 + 1 >= grey.rows)
        return std::nullopt;
    const double fx = x - x0, fy = y - y0;
    const auto at = [&](int dx, int dy) { return double(grey.at<uchar>(y0 + dy, x0 + dx)); };
    return (1 - fy) * ((1 - fx) * at(0, 0) + fx * at(1, 0)) + fy * ((1 - fx) * at(0, 1) + fx * at(1, 1));
}

// How much darker the ticks of one side of the top vernier are, if printed
// at `pitch` on that side (`side` pointing away from the baseline), than the
// paper halfway between them, in grey levels.
double tickContrast(const cv::Mat &grey, const Homography &shareToPhoto, const SheetLayout &layout, double pitch, QPointF side)
{
    const QLineF &base = layout.topVernier;
    const QPointF along = (base.p2() - base.p1()) / base.length();
    double difference = 0;
    int samples = 0;
    for (int i = -VernierTicks / 2; i <= VernierTicks / 2; ++i)
        for (int k = 0; k < SamplesATick; ++k) {
            const QPointF on = base.center() + along * (i * pitch) + side * (TickFromMm + (TickToMm - TickFromMm) * k / (SamplesATick - 1));
            const std::optional<double> tick = greyAt(grey, shareToPhoto, layout, on);
            const std::optional<double> paper = greyAt(grey, shareToPhoto, layout, on + along * (pitch / 2));
            if (tick && paper) {
                difference += *paper - *tick;
                ++samples;
            }
        }
    return samples > 0 ? difference / samples : 0;
}

} // namespace

std::optional<SheetRole> printedRole(const cv::Mat &grey, const Homography &shareToPhoto, const SheetLayout &layout)
{
    const QPointF outward(0, -1); // the top vernier lies above the share
    const double key = tickContrast(grey, shareToPhoto, layout, KeyVernierPitchMm, outward);
    const double share2 = tickContrast(grey, shareToPhoto, layout, Share2VernierPitchMm, -outward);
    if (key >= LeastTickContrast && key >= 2 * share2)
        return SheetRole::Base;
    if (share2 >= LeastTickContrast && share2 >= 2 * key)
        return SheetRole::Overlay;
    return std::nullopt;
}
