// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include "scanerror.h"
#include "sheet.h"

#include <QCoreApplication>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <limits>

const std::array<Orientation, 8> Orientations = {{
    {0, false}, {1, false}, {2, false}, {3, false}, {0, true}, {1, true}, {2, true}, {3, true},
}};

namespace {

// How far a target may measure off that: lens distortion and the tilt
// within one target.
const double MostRadiusError = std::log(1.5);
// Only this many targets found are tried four at a time: a cluttered
// background seldom gives more, and 4 of 24 are some ten thousand.
constexpr std::size_t MostCandidates = 24;
// Of the fours that lie as a sheet's, only the best are placed: a page
// holds two films, and a cluttered table may add a few more.
constexpr std::size_t MostQuads = 6;

// The four points clockwise on the screen (y down) around their centre.
Quad clockwise(Quad points)
{
    const cv::Point2d centre = (points[0] + points[1] + points[2] + points[3]) / 4.0;
    std::sort(points.begin(), points.end(), [&](const cv::Point2d &a, const cv::Point2d &b) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    return points;
}

bool convex(const Quad &points)
{
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d a = points[(i + 1) % 4] - points[i];
        const cv::Point2d b = points[(i + 2) % 4] - points[(i + 1) % 4];
        if (a.cross(b) <= 0)
            return false;
    }
    return true;
}

// How far the targets' radii are, at worst, from what their places give
// them in the best orientation, as the log of the ratio; infinite where
// the four do not lie as a sheet's.
double radiusError(const Quad &sheet, const Quad &photo, const std::array<double, 4> &radii, double pixelMm)
{
    if (!convex(photo))
        return std::numeric_limits<double>::infinity();
    double best = std::numeric_limits<double>::infinity();
    for (const Orientation orientation : Orientations) {
        const Homography toPhoto = placement(sheet, photo, orientation);
        double worst = 0;
        for (int i = 0; i < 4; ++i) {
            const int at = orientation.mirror ? (orientation.turn - i + 4) % 4 : (orientation.turn + i) % 4;
            const double expected = TypicalRadiusRatio * TargetRadiusMm / pixelMm * photoPixelsPerSharePixel(toPhoto, sheet[i]);
            worst = std::max(worst, std::abs(std::log(radii[at] / expected)));
        }
        best = std::min(best, worst);
    }
    return best;
}

} // namespace

Quad sheetTargets(const SheetLayout &layout)
{
    Quad targets;
    for (int i = 0; i < 4; ++i) {
        const QPointF at = (layout.targets[i] - layout.share.topLeft()) / layout.pixelMm;
        targets[i] = {at.x(), at.y()};
    }
    return targets;
}

Quad shareCorners(int width, int height)
{
    return {cv::Point2d(0, 0), cv::Point2d(width, 0), cv::Point2d(width, height), cv::Point2d(0, height)};
}

std::vector<Quad> targetQuads(const std::vector<FoundTarget> &found, const SheetLayout &layout)
{
    const Quad sheet = sheetTargets(layout);
    const std::size_t count = std::min(found.size(), MostCandidates);
    std::vector<std::pair<double, Quad>> fitting;
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = a + 1; b < count; ++b)
            for (std::size_t c = b + 1; c < count; ++c)
                for (std::size_t d = c + 1; d < count; ++d) {
                    std::array<FoundTarget, 4> four = {found[a], found[b], found[c], found[d]};
                    Quad photo = clockwise({four[0].centre, four[1].centre, four[2].centre, four[3].centre});
                    std::array<double, 4> radii;
                    for (int i = 0; i < 4; ++i)
                        for (const FoundTarget &target : four)
                            if (target.centre == photo[i])
                                radii[i] = target.radius;
                    const double error = radiusError(sheet, photo, radii, layout.pixelMm);
                    if (error < MostRadiusError)
                        fitting.emplace_back(error, photo);
                }
    if (fitting.empty())
        throw ScanError(QCoreApplication::translate("placement", "its four registration targets cannot be found: of the %n shape(s) like one, "
                                                                 "no four lie as a film's do",
                                                    nullptr, int(found.size())));
    std::sort(fitting.begin(), fitting.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < std::min(fitting.size(), MostQuads); ++i)
        quads.push_back(fitting[i].second);
    return quads;
}

Homography placement(const Quad &sheet, const Quad &photo, Orientation orientation)
{
    cv::Point2f from[4], to[4];
    for (int i = 0; i < 4; ++i) {
        const int at = orientation.mirror ? (orientation.turn - i + 4) % 4 : (orientation.turn + i) % 4;
        from[i] = cv::Point2f(sheet[i]);
        to[i] = cv::Point2f(photo[at]);
    }
    return Homography(cv::getPerspectiveTransform(from, to));
}

double photoPixelsPerSharePixel(const Homography &shareToPhoto, cv::Point2d at)
{
    const Homography &h = shareToPhoto;
    const double w = h(2, 0) * at.x + h(2, 1) * at.y + h(2, 2);
    const double u = (h(0, 0) * at.x + h(0, 1) * at.y + h(0, 2)) / w;
    const double v = (h(1, 0) * at.x + h(1, 1) * at.y + h(1, 2)) / w;
    const double dudx = (h(0, 0) - u * h(2, 0)) / w, dudy = (h(0, 1) - u * h(2, 1)) / w;
    const double dvdx = (h(1, 0) - v * h(2, 0)) / w, dvdy = (h(1, 1) - v * h(2, 1)) / w;
    return std::sqrt(std::abs(dudx * dvdy - dudy * dvdx));
}
