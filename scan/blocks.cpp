// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocks.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <cmath>
#include <vector>

namespace {

// The blocks around a block, this many a side, tell the light it lies in.
constexpr int AroundBlocks = 7;
// In shadow, a block's diagonals differ less, but no less surely: down to
// this share of the light, a tile's blocks are judged by their own median.
constexpr float ShadowFloor = 0.25f;

float median(const cv::Mat &values)
{
    std::vector<float> all(values.begin<float>(), values.end<float>());
    std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(all.size() / 2), all.end());
    return all[all.size() / 2];
}

// Each 2 × 2 block's pattern, by its darker diagonal; the sureness unscaled.
void readDiagonals(const cv::Mat &contrast, BlockRead &read)
{
    read.sureness.create(contrast.rows / 2, contrast.cols / 2, CV_32F);
    for (int by = 0; by < read.sureness.rows; ++by)
        for (int bx = 0; bx < read.sureness.cols; ++bx) {
            const auto at = [&](int dx, int dy) { return contrast.at<float>(2 * by + dy, 2 * bx + dx); };
            // Positive where (0, 0) and (1, 1) are the darker diagonal.
            const float diagonal = at(1, 0) + at(0, 1) - at(0, 0) - at(1, 1);
            const bool mainDiagonal = diagonal > 0;
            read.share.setPixel(2 * bx, 2 * by, mainDiagonal ? MonoRaster::Black : MonoRaster::White);
            read.share.setPixel(2 * bx + 1, 2 * by + 1, mainDiagonal ? MonoRaster::Black : MonoRaster::White);
            read.share.setPixel(2 * bx + 1, 2 * by, mainDiagonal ? MonoRaster::White : MonoRaster::Black);
            read.share.setPixel(2 * bx, 2 * by + 1, mainDiagonal ? MonoRaster::White : MonoRaster::Black);
            read.sureness.at<float>(by, bx) = std::abs(diagonal);
        }
}

// Each pixel black where it is darker than the light around it.
void readPixels(const cv::Mat &contrast, BlockRead &read)
{
    read.sureness = cv::abs(contrast);
    for (int y = 0; y < contrast.rows; ++y)
        for (int x = 0; x < contrast.cols; ++x)
            if (contrast.at<float>(y, x) < 0)
                read.share.setPixel(x, y, MonoRaster::Black);
}

} // namespace

BlockRead readBlocks(const cv::Mat &contrast, FilmGrid grid)
{
    BlockRead read{MonoRaster(contrast.cols, contrast.rows), cv::Mat(), 0};
    if (grid == FilmGrid::Random)
        readPixels(contrast, read);
    else
        readDiagonals(contrast, read);
    if (read.sureness.empty())
        return read;
    const float typical = std::max(median(read.sureness), 1e-3f);
    // Each block against the median block in the light around it: where a
    // shadow dims the light, its contrast falls alike. The light is told by
    // the mean contrast of the blocks around against the share's, never
    // less than ShadowFloor of it, so that glare, which leaves no contrast
    // at all, stays broken.
    cv::Mat around;
    cv::blur(read.sureness, around, cv::Size(AroundBlocks, AroundBlocks), cv::Point(-1, -1), cv::BORDER_REFLECT);
    const float mean = std::max(float(cv::mean(read.sureness)[0]), 1e-3f);
    cv::Mat light = cv::min(cv::max(around / mean, ShadowFloor), 1.0f);
    read.sureness /= light * typical;
    read.broken = cv::countNonZero(read.sureness < LeastSureness);
    return read;
}
