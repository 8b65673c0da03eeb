// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharesampler.h"

#include <opencv2/imgproc.hpp>

namespace {

// The side of the window of the mean light, in share pixels: four blocks.
constexpr int MeanWindowPixels = 8;

} // namespace

cv::Mat sampledLight(const cv::Mat &grey, const FilmWarp &warp, const cv::Rect &region)
{
    // Each pixel of the region sampled at its centre: bilinear sampling
    // weighs the photo pixels within one of the centre, the middle of a share
    // pixel three or more photo pixels wide.
    cv::Mat mapX(region.size(), CV_32F), mapY(region.size(), CV_32F);
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            const cv::Point2d at = warp.toPhoto(cv::Point2d(region.x + x + 0.5, region.y + y + 0.5));
            mapX.at<float>(y, x) = float(at.x);
            mapY.at<float>(y, x) = float(at.y);
        }
    cv::Mat light;
    cv::remap(grey, light, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    light.convertTo(light, CV_32F);
    return light;
}

cv::Mat pixelContrast(const cv::Mat &light)
{
    cv::Mat mean;
    cv::blur(light, mean, cv::Size(MeanWindowPixels, MeanWindowPixels), cv::Point(-1, -1), cv::BORDER_REFLECT);
    return light - mean;
}
