// SPDX-License-Identifier: GPL-3.0-or-later
#include "shareoutline.h"

#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The texture is measured over windows of this fraction of the photo's
// shorter side: wide against a share's blocks, which are at least four
// photo pixels, narrow against the share, which is a large part of a photo
// taken to read it.
constexpr double WindowFraction = 1.0 / 80;
constexpr int SmallestWindow = 7;
// A share is at least this part of the photo's shorter side across.
constexpr double SmallestShareFraction = 0.2;
// How much of the four-sided outline the patch must fill.
constexpr double LeastFill = 0.85;
// Of a side's outline, the middle part is fitted with a line, and then
// only the points this many windows near that line: a corner is rounded
// by the window, and the edge of a background's pattern may touch a side.
constexpr double SideMiddle = 0.8;
constexpr double NearLine = 0.5;

// Each pixel's detail, its light's departure from the light within two
// photo pixels around it, against the light there: a film's blocks give as
// much over a dark check as over a light one. Averaged over `window`; the
// few grey levels added to the light keep the noise of what is nearly
// black from counting as texture.
cv::Mat texture(const cv::Mat &grey, int window)
{
    cv::Mat light, smooth, detail;
    grey.convertTo(light, CV_32F);
    cv::GaussianBlur(light, smooth, cv::Size(), 2);
    cv::absdiff(light, smooth, detail);
    cv::boxFilter(detail, detail, -1, cv::Size(window, window));
    cv::boxFilter(light, light, -1, cv::Size(window, window));
    return detail / (light + 8);
}

// The patches textured as a share is: above half the texture of the
// share's inside, so that a patch's edge lies where a window is half on
// the share, where the share's edge is; with lines and letters, narrower
// than a window, opened away. The share's inside is what is above the
// threshold that tells the photo's textured pixels from its plain ones best.
cv::Mat texturedPatches(const cv::Mat &grey, int window)
{
    const cv::Mat measure = texture(grey, window);
    double most = 0;
    cv::minMaxLoc(measure, nullptr, &most);
    cv::Mat scaled, inside, patches;
    measure.convertTo(scaled, CV_8U, 255 / std::max(most, 1e-6));
    cv::threshold(scaled, inside, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    std::vector<float> levels;
    for (int y = 0; y < measure.rows; y += 2)
        for (int x = 0; x < measure.cols; x += 2)
            if (inside.at<uchar>(y, x))
                levels.push_back(measure.at<float>(y, x));
    if (levels.empty())
        return inside;
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    cv::compare(measure, levels[levels.size() / 2] / 2, patches, cv::CMP_GT);
    cv::morphologyEx(patches, patches, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(window, window)));
    return patches;
}

// The line through the points of the outline between two of its corners,
// fitted twice: the second time only to the points near the first line.
// Nothing where too few points lie between them.
std::optional<cv::Vec4f> sideLine(const std::vector<cv::Point> &outline, std::size_t from, std::size_t to, double near)
{
    const std::size_t count = (to + outline.size() - from) % outline.size();
    const std::size_t skip = std::size_t(count * (1 - SideMiddle) / 2);
    std::vector<cv::Point2f> points;
    for (std::size_t i = skip; i + skip < count; ++i)
        points.emplace_back(outline[(from + i) % outline.size()]);
    if (points.size() < 2)
        return std::nullopt;
    cv::Vec4f line;
    cv::fitLine(points, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    const cv::Point2f along(line[0], line[1]), through(line[2], line[3]);
    std::vector<cv::Point2f> nearer;
    for (const cv::Point2f &point : points)
        if (std::abs((point - through).cross(along)) <= near)
            nearer.push_back(point);
    if (nearer.size() >= 2)
        cv::fitLine(nearer, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    return line;
}

cv::Point2d crossing(const cv::Vec4f &a, const cv::Vec4f &b)
{
    const cv::Point2d da(a[0], a[1]), pa(a[2], a[3]), db(b[0], b[1]), pb(b[2], b[3]);
    const double along = (pb - pa).cross(db) / da.cross(db);
    return pa + along * da;
}

// The four-sided outline of a patch, its corners where its sides' lines
// cross, clockwise; nothing where it is not near enough four-sided.
bool quadOf(const std::vector<cv::Point> &outline, double window, Quad &quad)
{
    std::vector<int> hullAt;
    cv::convexHull(outline, hullAt, true);
    std::vector<cv::Point> hull;
    for (const int at : hullAt)
        hull.push_back(outline[std::size_t(at)]);
    std::vector<cv::Point> corners;
    for (double epsilon = 0.01; epsilon < 0.2 && corners.size() != 4; epsilon *= 1.25)
        cv::approxPolyDP(hull, corners, epsilon * cv::arcLength(hull, true), true);
    if (corners.size() != 4 || cv::contourArea(outline) < LeastFill * cv::contourArea(corners))
        return false;
    // The corners' places on the outline, in its order: each is a point of
    // the hull, which holds every point once.
    std::array<std::size_t, 4> at{};
    for (std::size_t i = 0; i < 4; ++i)
        at[i] = std::size_t(hullAt[std::size_t(std::find(hull.begin(), hull.end(), corners[i]) - hull.begin())]);
    std::sort(at.begin(), at.end());
    std::array<cv::Vec4f, 4> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<cv::Vec4f> side = sideLine(outline, at[i], at[(i + 1) % 4], NearLine * window);
        if (!side)
            return false;
        sides[i] = *side;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = crossing(sides[(i + 3) % 4], sides[i]);
        if (!std::isfinite(quad[i].x) || !std::isfinite(quad[i].y))
            return false;
    }
    // Clockwise on the screen, y down.
    if ((quad[1] - quad[0]).cross(quad[2] - quad[1]) < 0)
        std::swap(quad[1], quad[3]);
    return true;
}

} // namespace

std::vector<Quad> shareOutlines(const cv::Mat &grey)
{
    const int shorter = std::min(grey.cols, grey.rows);
    const int window = std::max(SmallestWindow, int(shorter * WindowFraction)) | 1;
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(texturedPatches(grey, window), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    // The outlines large enough for a share, the largest first.
    const double smallest = std::pow(SmallestShareFraction * shorter, 2);
    std::vector<std::pair<double, std::size_t>> large;
    for (std::size_t i = 0; i < outlines.size(); ++i)
        if (const double area = cv::contourArea(outlines[i]); area >= smallest)
            large.emplace_back(area, i);
    std::sort(large.rbegin(), large.rend());
    std::vector<Quad> quads;
    for (const auto &[area, index] : large) {
        const std::vector<cv::Point> &outline = outlines[index];
        // A share touching the photo's edge is cut off, or is no share but
        // a photo that is texture all over.
        const cv::Rect bounds = cv::boundingRect(outline);
        const bool inside = bounds.x > 0 && bounds.y > 0 && bounds.br().x < grey.cols && bounds.br().y < grey.rows;
        Quad quad;
        if (inside && quadOf(outline, window, quad))
            quads.push_back(quad);
    }
    return quads;
}
