// SPDX-License-Identifier: GPL-3.0-or-later
#include "photomodel.h"

#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where the page's point, in millimetres from the frame's centre, lies in
// the photo, before the photo's frame is placed: the page mirrored, turned
// in its plane, tilted about its horizontal axis and seen by a pinhole
// camera whose scale at the frame's centre is `dotsPerMm`.
cv::Point2d seen(cv::Point2d mm, const Shot &shot, double dotsPerMm)
{
    const double turn = shot.turnDegrees * CV_PI / 180;
    const double tilt = shot.tiltDegrees * CV_PI / 180;
    const double x = shot.mirrored ? -mm.x : mm.x;
    const double turnedX = x * std::cos(turn) - mm.y * std::sin(turn);
    const double turnedY = x * std::sin(turn) + mm.y * std::cos(turn);
    const double depth = CameraMm - turnedY * std::sin(tilt);
    const double scale = dotsPerMm * CameraMm / depth;
    return {turnedX * scale, turnedY * std::cos(tilt) * scale};
}

// The A4 sheet's half width: its sides lie this far from the frame's centre.
constexpr double HalfSheetMm = 105;

// Where a point of the page, in millimetres from the frame's centre, seems
// to lie to the camera when the sheet curls: lifted by curlMm × (x / 105)²,
// nearer the camera, it looks farther from the centre. Given where it
// seems, the point itself, found by fixed-point iteration.
cv::Point2d uncurled(cv::Point2d seemingMm, double curlMm)
{
    cv::Point2d mm = seemingMm;
    for (int i = 0; i < 6; ++i) {
        const double lift = curlMm * (mm.x / HalfSheetMm) * (mm.x / HalfSheetMm);
        mm = seemingMm * ((CameraMm - lift) / CameraMm);
    }
    return mm;
}

// Where a lens with radial distortion k1 shows what a perfect lens shows at
// `perfect` (in focal lengths from the optical axis), inverted: the point a
// perfect lens would show for what this lens shows at `distorted`.
cv::Point2d undistorted(cv::Point2d distorted, double k1)
{
    cv::Point2d perfect = distorted;
    for (int i = 0; i < 8; ++i)
        perfect = distorted / (1 + k1 * perfect.dot(perfect));
    return perfect;
}

// A table with things on it: grey noise, lines, rings without crosses and
// crosses without rings, filled blobs.
cv::Mat clutteredTable(cv::Size size)
{
    cv::Mat table(size, CV_8UC1);
    cv::RNG random(7);
    random.fill(table, cv::RNG::UNIFORM, 90, 170);
    cv::GaussianBlur(table, table, cv::Size(), 3);
    for (int i = 0; i < 150; ++i) {
        const cv::Point at(random.uniform(0, size.width), random.uniform(0, size.height));
        const int r = random.uniform(5, 60);
        const cv::Scalar ink(random.uniform(0, 256));
        switch (i % 4) {
        case 0: cv::line(table, at, at + cv::Point(random.uniform(-200, 200), random.uniform(-200, 200)), ink, random.uniform(1, 4)); break;
        case 1: cv::circle(table, at, r, ink, random.uniform(1, 3)); break;
        case 2: cv::line(table, at - cv::Point(r, 0), at + cv::Point(r, 0), ink, 2); cv::line(table, at - cv::Point(0, r), at + cv::Point(0, r), ink, 2); break;
        default: cv::ellipse(table, at, cv::Size(r, r / 2), random.uniform(0, 180), 0, 360, ink, cv::FILLED);
        }
    }
    return table;
}

// A printed page of small text: lines 4.5 mm apart of words in letters
// 2.5 mm high, their strokes 0.3 mm wide.
cv::Mat printedText(cv::Size size, double dotsPerMm)
{
    cv::Mat page(size, CV_8UC1, cv::Scalar(235));
    cv::RNG random(3);
    const double height = 2.5 * dotsPerMm;
    const double scale = cv::getFontScaleFromHeight(cv::FONT_HERSHEY_SIMPLEX, int(height));
    const int stroke = std::max(1, int(std::lround(0.3 * dotsPerMm)));
    for (double y = height; y < size.height + height; y += 4.5 * dotsPerMm) {
        std::string line;
        while (int(line.size()) * height * 0.6 < size.width)
            line += random.uniform(0, 6) == 0 ? ' ' : char('a' + random.uniform(0, 26));
        cv::putText(page, line, cv::Point(0, int(y)), cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar(30), stroke, cv::LINE_AA);
    }
    return page;
}

// What lies under a clear film, seen from `dotsPerMm` photo pixels a
// millimetre: a gingham tablecloth of 12 mm checks, its stripes mid-grey
// and their crossings dark; a desk of strongly grained wood, its late wood
// a dark line about a millimetre wide every 5 mm, wavy, across light early
// wood with fine streaks along the grain; or a printed page.
cv::Mat underTheFilm(Shot::Under under, cv::Size size, double dotsPerMm)
{
    if (under == Shot::Text)
        return printedText(size, dotsPerMm);
    cv::Mat surface(size, CV_8UC1);
    cv::RNG random(5);
    std::vector<double> streaks(std::size_t(size.height) + 1);
    for (double &streak : streaks)
        streak = random.gaussian(12);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const double xMm = x / dotsPerMm, yMm = y / dotsPerMm;
            double light;
            if (under == Shot::Gingham) {
                const bool across = std::fmod(yMm + 100, 12) < 6, down = std::fmod(xMm + 100, 12) < 6;
                light = across && down ? 70 : across || down ? 150 : 230;
            } else {
                const double ring = yMm + 4 * std::sin(xMm / 30) + 1.5 * std::sin(xMm / 9 + yMm / 50);
                const double phase = ring / 5 - std::floor(ring / 5);
                light = 200 - 110 * std::exp(-std::pow((phase - 0.5) / 0.1, 2)) + streaks[std::size_t(y)];
            }
            surface.at<uchar>(y, x) = cv::saturate_cast<uchar>(light + random.gaussian(4));
        }
    return surface;
}

} // namespace

cv::Mat photograph(const cv::Mat &page, double pageDotsPerMm, const Shot &shot, const QRectF &frame, double pixelMm)
{
    const double dotsPerMm = shot.photoPixels / pixelMm;
    const QPointF centre = frame.center();
    // The frame's corners in the photo give its size and where it starts.
    std::vector<cv::Point2f> pageMm, photoPoints;
    for (const QPointF &corner : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}) {
        pageMm.emplace_back(corner.x() - centre.x(), corner.y() - centre.y());
        photoPoints.emplace_back(seen({corner.x() - centre.x(), corner.y() - centre.y()}, shot, dotsPerMm));
    }
    const cv::Rect bounds = cv::boundingRect(photoPoints);
    for (cv::Point2f &point : photoPoints)
        point -= cv::Point2f(bounds.tl());
    // Each photo pixel looks at a point of the page: back through the lens's
    // distortion, the camera's pose and the sheet's curl. The optical axis
    // passes through the frame's centre, a focal length CameraMm away.
    cv::Mat seenToPage;
    cv::invert(cv::getPerspectiveTransform(pageMm, photoPoints), seenToPage);
    const double focal = dotsPerMm * CameraMm;
    cv::Mat mapX(bounds.size(), CV_32F), mapY(bounds.size(), CV_32F);
    for (int v = 0; v < bounds.height; ++v)
        for (int u = 0; u < bounds.width; ++u) {
            const cv::Point2d seenAt = undistorted(cv::Point2d(u + bounds.x, v + bounds.y) / focal, shot.k1) * focal - cv::Point2d(bounds.tl());
            const cv::Vec3d flat = cv::Matx33d(seenToPage) * cv::Vec3d(seenAt.x, seenAt.y, 1);
            const cv::Point2d mm = uncurled({flat[0] / flat[2], flat[1] / flat[2]}, shot.curlMm);
            mapX.at<float>(v, u) = float((mm.x + centre.x()) * pageDotsPerMm);
            mapY.at<float>(v, u) = float((mm.y + centre.y()) * pageDotsPerMm);
        }
    cv::Mat photo = shot.clutter ? clutteredTable(bounds.size()) : cv::Mat(bounds.size(), CV_8UC1, cv::Scalar(128));
    if (shot.under == Shot::Paper) {
        cv::remap(page, photo, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    } else {
        // Clear film lets through what lies under it where it has no toner.
        cv::Mat film;
        cv::remap(page, film, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
        cv::multiply(underTheFilm(shot.under, bounds.size(), dotsPerMm), film, photo, 1.0 / 255);
    }
    if (shot.blurPixels > 0)
        cv::GaussianBlur(photo, photo, cv::Size(), shot.blurPixels * shot.photoPixels);
    if (shot.discPixels > 0) {
        const int radius = int(std::ceil(shot.discPixels * shot.photoPixels));
        cv::Mat disc = cv::Mat::zeros(2 * radius + 1, 2 * radius + 1, CV_32F);
        cv::circle(disc, cv::Point(radius, radius), radius, cv::Scalar(1), cv::FILLED);
        cv::filter2D(photo, photo, -1, disc / cv::sum(disc)[0]);
    }
    if (shot.gradient) {
        cv::Mat light(photo.size(), CV_32F);
        for (int y = 0; y < light.rows; ++y)
            for (int x = 0; x < light.cols; ++x)
                light.at<float>(y, x) = 1 - 0.5f * (float(x) / light.cols + float(y) / light.rows) / 2;
        photo.convertTo(photo, CV_32F);
        photo = photo.mul(light);
        photo.convertTo(photo, CV_8U);
    }
    if (shot.shadow != 1)
        for (int x = 0; x < photo.cols; ++x) {
            const double into = std::clamp((double(x) / photo.cols - 0.6) / 0.1, 0.0, 1.0);
            photo.col(x).convertTo(photo.col(x), -1, 1 - into * (1 - shot.shadow));
        }
    if (shot.exposure != 1)
        photo.convertTo(photo, CV_8U, shot.exposure);
    if (shot.noise > 0) {
        cv::Mat noise(photo.size(), CV_16S);
        cv::RNG(11).fill(noise, cv::RNG::NORMAL, 0, shot.noise);
        cv::Mat noisy;
        cv::add(photo, noise, noisy, cv::noArray(), CV_8U);
        photo = noisy;
    }
    if (shot.bayer) {
        // A grey page, white-balanced: each sensor pixel holds the light at
        // its place, and the other two colours there are interpolated.
        cv::Mat colour;
        cv::cvtColor(photo, colour, cv::COLOR_BayerBG2BGR);
        cv::cvtColor(colour, photo, cv::COLOR_BGR2GRAY);
    }
    if (shot.sharpen > 0) {
        cv::Mat smooth;
        cv::GaussianBlur(photo, smooth, cv::Size(), 1);
        cv::addWeighted(photo, 1 + shot.sharpen, smooth, -shot.sharpen, 0, photo);
    }
    return photo;
}
