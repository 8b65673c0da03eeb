// SPDX-License-Identifier: GPL-3.0-or-later
#include "coveredfilms.h"

#include "allocation.h"
#include "deal.h"
#include "scheme.h"
#include "securerandom.h"

#include <QImage>
#include <stdexcept>
#include <vector>

namespace {

// Of each pixel's error, the part passed on. Passed on whole, the error
// answers the arrangement's random black with more noise in the next
// blocks; on photographs seven tenths shows the cover most alike.
constexpr float DiffusedError = 0.7f;

// How dark a block under a cover grey looks: 2 of 4 pixels black under
// white (255), 3 under black (0).
float blockDarkness(uchar grey)
{
    return (2.0f + (255 - grey) / 255.0f) / 4.0f;
}

// One film's halftone: the error not yet shown at each pixel of the pixel
// row being visited and of the one below it.
class Halftone
{
public:
    explicit Halftone(int width) : here(std::size_t(width) + 2), below(std::size_t(width) + 2) {}

    // Whether a block under `grey` whose top-left pixel is (x, ·) in this
    // row and the next is to show 3 black pixels: where its darkness with
    // the error owed to it is nearer 3/4 than 2/4. White and black show as
    // themselves, whatever the noise of the arrangements around them owes.
    bool darkBlock(int x, uchar grey) const
    {
        if (grey == 0 || grey == 255)
            return grey == 0;
        const float owed = here[x + 1] + here[x + 2] + below[x + 1] + below[x + 2];
        return blockDarkness(grey) + owed / 4 >= 5.0f / 8;
    }

    // Passes the error of pixel x, shown black or not where it should show
    // `darkness`, on to the pixels not yet visited, Floyd and Steinberg's
    // way, `step` the direction of the visit along the row.
    void pass(int x, float darkness, bool black, int step)
    {
        const float error = DiffusedError * (darkness + here[x + 1] - (black ? 1.0f : 0.0f));
        here[x + 1 + step] += error * 7 / 16;
        below[x + 1 - step] += error * 3 / 16;
        below[x + 1] += error * 5 / 16;
        below[x + 1 + step] += error * 1 / 16;
    }

    void nextRow()
    {
        here.swap(below);
        std::fill(below.begin(), below.end(), 0.0f);
    }

private:
    std::vector<float> here;
    std::vector<float> below;
};

} // namespace

std::array<MonoRaster, 2> dealCoveredFilms(const MonoRaster &secret, const QImage &cover1, const QImage &cover2)
{
    const QSize size(secret.width(), secret.height());
    if (cover1.size() != size || cover2.size() != size || cover1.format() != QImage::Format_Grayscale8
        || cover2.format() != QImage::Format_Grayscale8)
        throw std::invalid_argument("A secret and its two covers are pictures of one size, the covers greys");
    const int width = CoveredSide * size.width();
    std::array<MonoRaster, 2> films{newRaster(QSize(width, CoveredSide * size.height()), "film"),
                                    newRaster(QSize(width, CoveredSide * size.height()), "film")};
    std::array<Halftone, 2> halftones{Halftone(width), Halftone(width)};
    SecureRandom random;
    for (int y = 0; y < films[0].height(); ++y) {
        // Serpentine: every other row from the right, so no direction leaves its trace.
        const int step = y % 2 ? -1 : 1;
        for (int i = 0, x = step > 0 ? 0 : width - 1; i < width; ++i, x += step) {
            const int blockX = x / 2, blockY = y / 2;
            const std::array<uchar, 2> grey{cover1.constScanLine(blockY)[blockX], cover2.constScanLine(blockY)[blockX]};
            if (y % 2 == 0 && x % 2 == 0) { // a block's first pixel: rows from the left decide
                const CoveredRows rows = coveredRows(secret.isBlack(blockX, blockY), halftones[0].darkBlock(x, grey[0]),
                                                     halftones[1].darkBlock(x, grey[1]));
                const BlockOrder order = random.permutation(CoveredSide * CoveredSide);
                orBlock(films[0], CoveredSide, blockX, blockY, rows.film1, order);
                orBlock(films[1], CoveredSide, blockX, blockY, rows.film2, order);
            }
            for (int film = 0; film < 2; ++film)
                halftones[film].pass(x, blockDarkness(grey[film]), films[film].isBlack(x, y), step);
        }
        for (Halftone &halftone : halftones)
            halftone.nextRow();
    }
    return films;
}
