// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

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
    std::vector<float> sizes(read.sureness.begin<float>(), read.sureness.end<float>());
    if (sizes.empty())
        return read;
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    const float typical = std::max(sizes[sizes.size() / 2], 1e-3f);
    read.sureness /= typical;
    read.broken = cv::countNonZero(read.sureness < LeastSureness);
    return read;
}
