// SPDX-License-Identifier: GPL-3.0-or-later
#include "printmeasure.h"

#include "placement.h"
#include "scan.h"
#include "sheet.h"

#include <opencv2/imgproc.hpp>
#include <algorithm>

namespace {

// Samples a share pixel's row is read at, along the row: a run's ends are
// found to this share of a pixel.
constexpr int SamplesPerPixel = 16;
// Ink and paper are the light at these quantiles of the share's samples.
constexpr double InkQuantile = 0.05;
constexpr double PaperQuantile = 0.95;

cv::Point2d mapped(const Homography &h, cv::Point2d at)
{
    const cv::Vec3d p = h * cv::Vec3d(at.x, at.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

// Share pixels a photo pixel: the four sides between the targets in the
// sheet over the same in the photo.
double sharePixelsPerPhotoPixel(const Homography &shareToPhoto, const SheetLayout &layout)
{
    const Quad sheet = sheetTargets(layout);
    double onSheet = 0, inPhoto = 0;
    for (int i = 0; i < 4; ++i) {
        onSheet += cv::norm(sheet[(i + 1) % 4] - sheet[i]);
        inPhoto += cv::norm(mapped(shareToPhoto, sheet[(i + 1) % 4]) - mapped(shareToPhoto, sheet[i]));
    }
    return onSheet / inPhoto;
}

// The share's rows read through their centres, SamplesPerPixel samples a pixel.
cv::Mat rowLight(const cv::Mat &grey, const Homography &shareToPhoto, int width, int height)
{
    const Homography samples(1.0 / SamplesPerPixel, 0, 0.5 / SamplesPerPixel, 0, 1, 0.5, 0, 0, 1);
    cv::Mat light;
    cv::warpPerspective(grey, light, cv::Mat(shareToPhoto * samples), cv::Size(width * SamplesPerPixel, height),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return light;
}

// Midway between ink and paper.
int midLight(const cv::Mat &light)
{
    std::vector<uchar> levels(light.begin<uchar>(), light.end<uchar>());
    const auto at = [&](double quantile) {
        auto nth = levels.begin() + std::ptrdiff_t(quantile * double(levels.size() - 1));
        std::nth_element(levels.begin(), nth, levels.end());
        return int(*nth);
    };
    return (at(InkQuantile) + at(PaperQuantile)) / 2;
}

// The mean length of black runs less that of white runs, in samples, of
// the runs that lie wholly within a row.
double blackOverWhiteRun(const cv::Mat &light)
{
    const int mid = midLight(light);
    double length[2] = {0, 0};
    long count[2] = {0, 0};
    for (int y = 0; y < light.rows; ++y) {
        const uchar *row = light.ptr<uchar>(y);
        int start = 0;
        for (int x = 1; x <= light.cols; ++x) {
            if (x < light.cols && (row[x] < mid) == (row[start] < mid))
                continue;
            if (start > 0 && x < light.cols) {
                const int black = row[start] < mid;
                length[black] += x - start;
                ++count[black];
            }
            start = x;
        }
    }
    if (count[0] == 0 || count[1] == 0)
        return 0;
    return length[1] / double(count[1]) - length[0] / double(count[0]);
}

} // namespace

PrintMeasure measurePrint(const cv::Mat &grey, const ScanResult &read, const SheetLayout &layout, double dotsPerMm)
{
    PrintMeasure measure;
    const double mmPerPhotoPixel = 1 / dotsPerMm;
    measure.pixelMm = mmPerPhotoPixel / sharePixelsPerPhotoPixel(read.shareToPhoto, layout);
    measure.scalePercent = 100 * (measure.pixelMm / layout.pixelMm - 1);
    const cv::Mat light = rowLight(grey, read.shareToPhoto, read.share.width(), read.share.height());
    // Black runs 2s longer, white ones 2s shorter: 4s apart.
    measure.inkSpreadMm = blackOverWhiteRun(light) / SamplesPerPixel * measure.pixelMm / 4;
    return measure;
}
