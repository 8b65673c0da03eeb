// SPDX-License-Identifier: GPL-3.0-or-later
#include "printedsize.h"

#include "filmwarp.h"
#include "placement.h"
#include "scanerror.h"
#include "sheet.h"

#include <algorithm>

std::optional<double> shownPixelMm(const std::vector<FoundTarget> &found, const SheetLayout &layout)
{
    Quad quad;
    try {
        quad = targetQuads(found, layout).front();
    } catch (const ScanError &) {
        return std::nullopt;
    }
    // Millimetres a photo pixel at each target, from its ring.
    std::array<double, 4> mmPerPixel{};
    for (int i = 0; i < 4; ++i)
        for (const FoundTarget &target : found)
            if (target.centre == quad[i])
                mmPerPixel[i] = TypicalRadiusRatio * TargetRadiusMm / target.radius;
    std::array<double, 4> sides{};
    for (int i = 0; i < 4; ++i)
        sides[i] = cv::norm(quad[(i + 1) % 4] - quad[i]) * (mmPerPixel[i] + mmPerPixel[(i + 1) % 4]) / 2;
    // Opposite sides alike; the longer pair lies along the share's longer side.
    const double along = (sides[0] + sides[2]) / 2, across = (sides[1] + sides[3]) / 2;
    const double beyond = layout.targets[1].x() - layout.targets[0].x() - layout.share.width(); // the targets' distance apart beyond the share
    const double longSide = std::max(layout.share.width(), layout.share.height()) / layout.pixelMm;
    const double shortSide = std::min(layout.share.width(), layout.share.height()) / layout.pixelMm;
    return ((std::max(along, across) - beyond) / longSide + (std::min(along, across) - beyond) / shortSide) / 2;
}

std::optional<double> targetsPixelMm(const std::vector<FoundTarget> &found, const Homography &shareToPhoto, int width, int height,
                                     const SheetLayout &layout)
{
    // How far each target lies out from its corner along both edges, in
    // millimetres; a target found within half that of where one lies at
    // the layout's size tells the size.
    const double outMm = layout.share.left() - layout.targets[0].x();
    const double expected = outMm / layout.pixelMm;
    const Quad corners = shareCorners(width, height);
    const cv::Point2d outward[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const cv::Matx33d photoToShare = shareToPhoto.inv();
    std::vector<double> sizes;
    for (const FoundTarget &target : found) {
        const cv::Vec3d p = photoToShare * cv::Vec3d(target.centre.x, target.centre.y, 1);
        const cv::Point2d at(p[0] / p[2], p[1] / p[2]);
        for (int i = 0; i < 4; ++i) {
            const cv::Point2d out = at - corners[std::size_t(i)];
            const double x = out.x * outward[i].x, y = out.y * outward[i].y;
            if (std::abs(x - expected) < expected / 2 && std::abs(y - expected) < expected / 2)
                sizes.push_back(2 * outMm / (x + y));
        }
    }
    if (sizes.empty())
        return std::nullopt;
    std::nth_element(sizes.begin(), sizes.begin() + std::ptrdiff_t(sizes.size() / 2), sizes.end());
    return sizes[sizes.size() / 2];
}

double warpedPixelMm(const FilmWarp &warp, const SheetLayout &layout)
{
    // The shifts' growth across and down, fitted by least squares: share
    // pixel a of the film printed is read at a·g + c of the layout's.
    double growth = 0;
    int axes = 0;
    for (const int axis : {0, 1}) {
        const int cells = axis == 0 ? warp.shifts.cols : warp.shifts.rows;
        if (cells < 2)
            continue;
        double sumA = 0, sumS = 0, sumAA = 0, sumAS = 0;
        int n = 0;
        for (int row = 0; row < warp.shifts.rows; ++row)
            for (int column = 0; column < warp.shifts.cols; ++column) {
                const double a = ((axis == 0 ? column : row) + 0.5) * warp.cellPixels;
                const double shift = warp.shifts.at<cv::Vec2d>(row, column)[axis];
                sumA += a;
                sumS += shift;
                sumAA += a * a;
                sumAS += a * shift;
                ++n;
            }
        growth += (n * sumAS - sumA * sumS) / (n * sumAA - sumA * sumA);
        ++axes;
    }
    if (axes == 0)
        return layout.pixelMm;
    const double g = 1 + growth / axes;
    // The targets lie `beyond` / p share pixels apart beyond the share's
    // width, so that g = (width + beyond / read) / (width + beyond / printed).
    const double beyond = layout.targets[1].x() - layout.targets[0].x() - layout.share.width();
    const double width = layout.share.width() / layout.pixelMm;
    return beyond / ((width + beyond / layout.pixelMm) / g - width);
}
