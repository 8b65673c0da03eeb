// SPDX-License-Identifier: GPL-3.0-or-later
#include "showthrough.h"

#include "monoraster.h"

#include <opencv2/imgproc.hpp>
#include <cmath>

namespace {

// The clear pixels around a pixel: a square this many share pixels a side,
// wide enough to hold some whatever the noise, narrow enough that uneven
// light is even across it.
constexpr int AroundPixels = 9;
constexpr double MostDeparture = 0.25;

} // namespace

double showingThrough(const cv::Mat &light, const MonoRaster &read)
{
    cv::Mat clear(light.size(), CV_32F);
    for (int y = 0; y < light.rows; ++y)
        for (int x = 0; x < light.cols; ++x)
            clear.at<float>(y, x) = read.isBlack(x, y) ? 0.0f : 1.0f;
    cv::Mat clearLight = light.mul(clear), sum, count;
    const cv::Size around(AroundPixels, AroundPixels);
    cv::boxFilter(clearLight, sum, -1, around, cv::Point(-1, -1), false, cv::BORDER_REFLECT);
    cv::boxFilter(clear, count, -1, around, cv::Point(-1, -1), false, cv::BORDER_REFLECT);
    int clearPixels = 0, departing = 0;
    for (int y = 0; y < light.rows; ++y)
        for (int x = 0; x < light.cols; ++x)
            if (clear.at<float>(y, x) > 0) {
                const double mean = sum.at<float>(y, x) / count.at<float>(y, x);
                ++clearPixels;
                departing += std::abs(light.at<float>(y, x) - mean) > MostDeparture * mean;
            }
    return clearPixels > 0 ? double(departing) / clearPixels : 0;
}
