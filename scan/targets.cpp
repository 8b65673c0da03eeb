// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets.h"

#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// The photo is smoothed first, in photo pixels: a target's lines are a
// pixel or more wide, and the noise of single pixels falls to a third.
constexpr double Smoothing = 1;
// Ink is what is this much darker than the mean light around it: enough to
// pass over the smoothed noise and JPEG's ripples on blank paper, little
// enough to keep a thin, blurred line.
constexpr double InkBelowMean = 6;
// The window of that mean, as a fraction of the photo's shorter side and
// at least some pixels: wider than the target's lines, so that they stand
// out of it, and narrow enough to follow uneven light.
constexpr double MeanWindowFraction = 1.0 / 40;
constexpr int SmallestMeanWindow = 15;
// The disc that fills in thin lines: this share of the mean's window.
constexpr int ThinLineWindowShare = 4;
// A quarter of a target's ring smaller than this is no hole: photo noise.
constexpr double SmallestHolePixels = 12;
// How unlike the four quarters may be: the page tilted up to 30° and the
// cross a line off the ring's centre.
constexpr double MostHoleAreaRatio = 2.5;
constexpr double MostHoleDistanceRatio = 1.8;
// The ring and cross, filled, over the four holes: a ring's width and the
// cross's arms outside it, at the coarsest photo.
constexpr double MostOutlineOverHoles = 3.5;

int meanWindow(const cv::Mat &grey)
{
    const int window = std::max(SmallestMeanWindow, int(std::min(grey.cols, grey.rows) * MeanWindowFraction));
    return window | 1;
}

struct Hole
{
    double area;
    cv::Point2d centroid;
};

// The target that the four holes make, if they make one.
bool targetOf(const std::vector<Hole> &holes, double outlineArea, FoundTarget &target)
{
    double least = holes[0].area, most = holes[0].area, total = 0;
    cv::Point2d centre;
    for (const Hole &hole : holes) {
        least = std::min(least, hole.area);
        most = std::max(most, hole.area);
        total += hole.area;
        centre += hole.centroid / 4.0;
    }
    if (most > MostHoleAreaRatio * least || outlineArea > MostOutlineOverHoles * total)
        return false;
    double nearest = 1e30, farthest = 0;
    for (const Hole &hole : holes) {
        const double distance = cv::norm(hole.centroid - centre);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    if (farthest > MostHoleDistanceRatio * nearest)
        return false;
    target = {centre, std::sqrt(total / CV_PI)};
    return true;
}

// Ink: what is InkBelowMean darker than the mean light around it.
cv::Mat darkerThanAround(const cv::Mat &smooth)
{
    cv::Mat ink;
    cv::adaptiveThreshold(smooth, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, meanWindow(smooth), InkBelowMean);
    return ink;
}

// Thin dark lines: what a closing with a disc a few times a line's width
// fills in by more than InkBelowMean, whatever lies around them; closed
// again over a pixel's gap, where a faint line crosses a dark check.
cv::Mat thinLines(const cv::Mat &smooth)
{
    const int side = std::max(5, meanWindow(smooth) / ThinLineWindowShare) | 1;
    cv::Mat filledIn, ink;
    cv::morphologyEx(smooth, filledIn, cv::MORPH_BLACKHAT, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side)));
    cv::threshold(filledIn, ink, InkBelowMean, 255, cv::THRESH_BINARY);
    cv::morphologyEx(ink, ink, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    return ink;
}

// The targets among the outlines of the ink: those with four holes that
// make one.
std::vector<FoundTarget> targetsIn(const cv::Mat &ink)
{
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy; // next, previous, first child, parent
    cv::findContours(ink, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    std::vector<FoundTarget> found;
    for (std::size_t outline = 0; outline < contours.size(); ++outline) {
        if (hierarchy[outline][3] >= 0)
            continue;
        std::vector<Hole> holes;
        for (int child = hierarchy[outline][2]; child >= 0 && holes.size() <= 4; child = hierarchy[child][0]) {
            const cv::Moments moments = cv::moments(contours[child]);
            if (moments.m00 >= SmallestHolePixels)
                holes.push_back({moments.m00, {moments.m10 / moments.m00, moments.m01 / moments.m00}});
        }
        FoundTarget target;
        if (holes.size() == 4 && targetOf(holes, cv::contourArea(contours[outline]), target))
            found.push_back(target);
    }
    return found;
}

} // namespace

std::vector<FoundTarget> findTargets(const cv::Mat &grey)
{
    cv::Mat smooth;
    cv::GaussianBlur(grey, smooth, cv::Size(), Smoothing);
    std::vector<FoundTarget> found = targetsIn(darkerThanAround(smooth));
    if (found.size() >= 4)
        return found;
    // Under a clear film lies whatever the table has, such as a tablecloth's
    // checks, darker than the mean at every edge. There a target's lines are
    // still the thin ones: what a closing fills in.
    for (const FoundTarget &target : targetsIn(thinLines(smooth)))
        if (std::none_of(found.begin(), found.end(), [&](const FoundTarget &known) { return cv::norm(known.centre - target.centre) < known.radius; }))
            found.push_back(target);
    return found;
}
