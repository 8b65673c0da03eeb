// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharesampler.h"

#include "monoraster.h"

#include <opencv2/imgproc.hpp>

namespace {

// The side of the window of the mean light, in share pixels: four blocks.
constexpr int MeanWindowPixels = 8;

} // namespace

cv::Mat pixelContrast(const cv::Mat &grey, const Homography &shareToPhoto, const cv::Rect &region)
{
    // Each pixel of the region sampled at its centre: bilinear sampling
    // weighs the photo pixels within one of the centre, the middle of a share
    // pixel three or more photo pixels wide.
    const Homography centres(1, 0, region.x + 0.5, 0, 1, region.y + 0.5, 0, 0, 1);
    cv::Mat light;
    cv::warpPerspective(grey, light, cv::Mat(shareToPhoto * centres), region.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                        cv::BORDER_REPLICATE);
    light.convertTo(light, CV_32F);
    cv::Mat mean;
    cv::blur(light, mean, cv::Size(MeanWindowPixels, MeanWindowPixels), cv::Point(-1, -1), cv::BORDER_REFLECT);
    return light - mean;
}

MonoRaster darkPixels(const cv::Mat &contrast)
{
    MonoRaster pixels(contrast.cols, contrast.rows);
    for (int y = 0; y < contrast.rows; ++y) {
        const float *row = contrast.ptr<float>(y);
        for (int x = 0; x < contrast.cols; ++x)
            if (row[x] < 0)
                pixels.setPixel(x, y, MonoRaster::Black);
    }
    return pixels;
}
