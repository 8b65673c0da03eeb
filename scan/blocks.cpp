// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocks.h"

#include "monoraster.h"
#include "patterns.h"

namespace {

bool broken(const MonoRaster &share, int x, int y, const MonoRaster &a, const MonoRaster &b)
{
    return !blockIs(share, x, y, a) && !blockIs(share, x, y, b);
}

} // namespace

int brokenBlockCount(const MonoRaster &share)
{
    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    int count = 0;
    for (int y = 0; y + 1 < share.height(); y += 2)
        for (int x = 0; x + 1 < share.width(); x += 2)
            count += broken(share, x, y, a, b);
    return count;
}

MonoRaster mended(const MonoRaster &share, const cv::Mat &contrast)
{
    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    MonoRaster whole = share;
    for (int y = 0; y + 1 < share.height(); y += 2)
        for (int x = 0; x + 1 < share.width(); x += 2) {
            if (!broken(share, x, y, a, b))
                continue;
            const auto at = [&](int dx, int dy) { return contrast.at<float>(y + dy, x + dx); };
            const MonoRaster &darker = at(0, 0) + at(1, 1) < at(1, 0) + at(0, 1) ? a : b;
            for (int d = 0; d < 4; ++d)
                whole.setPixel(x + d % 2, y + d / 2, darker.pixel(d % 2, d / 2));
        }
    return whole;
}
