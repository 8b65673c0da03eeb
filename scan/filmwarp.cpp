// SPDX-License-Identifier: GPL-3.0-or-later
#include "filmwarp.h"

#include "monoraster.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int CellPixels = 40;       // 20 × 20 blocks: enough for a clear peak, small against a curl
constexpr double ReachPixels = 3;    // the farthest shift looked for
constexpr double WeakestPeak = 0.3;  // of the median cell's peak; below, a cell's own shift is not trusted
// Nor is it where its blocks agree with the other's less than this share
// of the most they could: where the secret is grey, black and white mixed
// block by block, their agreements cancel where the share lies, and the
// highest agreement is chance.
constexpr double LeastAgreeingShare = 0.4;

cv::Point2d mapped(const Homography &h, cv::Point2d at)
{
    const cv::Vec3d p = h * cv::Vec3d(at.x, at.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

// The photo's light at a point, bilinear, its pixels' centres at whole
// coordinates as OpenCV has them; the nearest edge's outside it.
double lightAt(const cv::Mat &grey, cv::Point2d at)
{
    const double x = std::clamp(at.x, 0.0, grey.cols - 1.001);
    const double y = std::clamp(at.y, 0.0, grey.rows - 1.001);
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const uchar *top = grey.ptr<uchar>(y0), *bottom = grey.ptr<uchar>(y0 + 1);
    return (top[x0] * (1 - fx) + top[x0 + 1] * fx) * (1 - fy) + (bottom[x0] * (1 - fx) + bottom[x0 + 1] * fx) * fy;
}

// A cell's pixel centres in the photo, and how the photo moves there as the
// share shifts: near enough the same for every pixel of a cell, so that a
// shifted pixel lies at its centre plus the shift so mapped.
struct CellInPhoto
{
    cv::Rect cell;
    std::vector<cv::Point2d> centres; // row by row
    cv::Matx22d perSharePixel;
};

CellInPhoto cellInPhoto(const Homography &h, const cv::Rect &cell)
{
    CellInPhoto seen{cell, {}, {}};
    for (int y = cell.y; y < cell.br().y; ++y)
        for (int x = cell.x; x < cell.br().x; ++x)
            seen.centres.push_back(mapped(h, cv::Point2d(x + 0.5, y + 0.5)));
    const cv::Point2d middle(cell.x + cell.width / 2.0, cell.y + cell.height / 2.0);
    const cv::Point2d at = mapped(h, middle);
    const cv::Point2d across = mapped(h, middle + cv::Point2d(1, 0)) - at, down = mapped(h, middle + cv::Point2d(0, 1)) - at;
    seen.perSharePixel = cv::Matx22d(across.x, down.x, across.y, down.y);
    return seen;
}

// How well the blocks of a cell, read with the share shifted, agree with
// the other share's: each block's diagonal contrast, signed by the other's
// pattern there, summed; its size, whether the secret there is mostly white
// or mostly black. A random grid's pixels are read in pairs side by side,
// the light's step from one to the other signed by the other share's: its
// noise agrees with itself only where it lies. Every `stride`-th block
// across and down is read. And the most it could be: the sum's terms' sizes.
struct Agreement
{
    double value = -1;
    double most = 0;
};

Agreement agreement(const cv::Mat &grey, const CellInPhoto &seen, const MonoRaster &other, FilmGrid grid, cv::Point2d shift, int stride)
{
    const cv::Point2d moved = seen.perSharePixel * cv::Vec2d(shift.x, shift.y);
    const int width = seen.cell.width;
    double sum = 0, most = 0;
    for (int y = 0; y + 1 < seen.cell.height; y += 2 * stride)
        for (int x = 0; x + 1 < width; x += 2 * stride) {
            const auto light = [&](int dx, int dy) { return lightAt(grey, seen.centres[std::size_t((y + dy) * width + x + dx)] + moved); };
            const auto black = [&](int dx, int dy) { return other.isBlack(seen.cell.x + x + dx, seen.cell.y + y + dy); };
            if (grid == FilmGrid::Random) {
                for (int dy = 0; dy < 2; ++dy) {
                    const double term = (light(1, dy) - light(0, dy)) * (int(black(0, dy)) - int(black(1, dy)));
                    sum += term;
                    most += std::abs(term);
                }
            } else {
                const double diagonal = light(1, 0) + light(0, 1) - light(0, 0) - light(1, 1); // large where (0, 0) and (1, 1) are black
                sum += black(0, 0) ? diagonal : -diagonal;
                most += std::abs(diagonal);
            }
        }
    return {std::abs(sum), most};
}

// The shift at which a cell agrees best, and the share of the most it
// could agree that it does there.
struct Peak
{
    cv::Point2d shift;
    double agreement = -1;
    double share = 0;
};

Peak bestShift(const cv::Mat &grey, const CellInPhoto &seen, const MonoRaster &other, FilmGrid grid, cv::Point2d around, double reach,
               double step, int stride = 1)
{
    Peak best;
    for (double dy = -reach; dy <= reach + 1e-9; dy += step)
        for (double dx = -reach; dx <= reach + 1e-9; dx += step) {
            const cv::Point2d shift = around + cv::Point2d(dx, dy);
            const Agreement a = agreement(grey, seen, other, grid, shift, stride);
            if (a.value > best.agreement)
                best = {shift, a.value, a.most > 0 ? a.value / a.most : 0};
        }
    return best;
}

// The shift at which a cell agrees best, found coarse to fine: a peak is
// about a share pixel wide, so that half pixels apart never miss it, and a
// quarter of the blocks show where it lies to an eighth of a pixel.
Peak bestShift(const cv::Mat &grey, const Homography &h, const MonoRaster &other, FilmGrid grid, const cv::Rect &cell)
{
    const CellInPhoto seen = cellInPhoto(h, cell);
    Peak peak = bestShift(grey, seen, other, grid, {}, ReachPixels, 0.5, 2);
    peak = bestShift(grey, seen, other, grid, peak.shift, 0.75, 0.25, 2);
    return bestShift(grey, seen, other, grid, peak.shift, 0.125, 0.125);
}

// The share's four corner cells, clockwise from the top left.
std::array<cv::Rect, 4> cornerCells(const MonoRaster &other)
{
    const int right = std::max(0, other.width() - CellPixels), bottom = std::max(0, other.height() - CellPixels);
    std::array<cv::Rect, 4> cells;
    const cv::Point corners[] = {cv::Point(0, 0), cv::Point(right, 0), cv::Point(right, bottom), cv::Point(0, bottom)};
    for (std::size_t i = 0; i < 4; ++i)
        cells[i] = cv::Rect(corners[i], cv::Size(CellPixels, CellPixels)) & cv::Rect(0, 0, other.width(), other.height());
    return cells;
}

} // namespace

double placementFit(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid)
{
    double fit = 0;
    for (const cv::Rect &cell : cornerCells(other))
        fit += bestShift(grey, cellInPhoto(shareToPhoto, cell), other, grid, {}, ReachPixels, 0.5, 2).agreement;
    return fit;
}

double borderFit(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid, int borderPixels)
{
    const cv::Rect share(0, 0, other.width(), other.height());
    double fit = 0;
    for (const cv::Rect &cell : cornerCells(other)) {
        std::vector<cv::Rect> strips; // of the border, along the top and the left edge
        if (cell.y == 0)
            strips.push_back(cv::Rect(cell.x, 0, cell.width, borderPixels) & share);
        if (cell.x == 0)
            strips.push_back(cv::Rect(0, cell.y, borderPixels, cell.height) & share);
        for (const cv::Rect &strip : strips)
            fit += bestShift(grey, cellInPhoto(shareToPhoto, strip), other, grid, {}, ReachPixels, 0.5, 1).agreement;
    }
    return fit;
}

Homography cornersFollowed(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid)
{
    if (other.width() < 2 * CellPixels || other.height() < 2 * CellPixels)
        return shareToPhoto;
    cv::Point2f share[4], photo[4];
    const std::array<cv::Rect, 4> cells = cornerCells(other);
    for (std::size_t i = 0; i < 4; ++i) {
        const cv::Point2d centre(cells[i].x + cells[i].width / 2.0, cells[i].y + cells[i].height / 2.0);
        share[i] = cv::Point2f(centre);
        const Peak peak = bestShift(grey, shareToPhoto, other, grid, cells[i]);
        photo[i] = cv::Point2f(mapped(shareToPhoto, centre + (peak.share >= LeastAgreeingShare ? peak.shift : cv::Point2d())));
    }
    return Homography(cv::getPerspectiveTransform(share, photo));
}

cv::Point2d FilmWarp::toPhoto(cv::Point2d share) const
{
    if (shifts.empty())
        return mapped(shareToPhoto, share);
    // Between the cells' centres, bilinear; beyond the outer ones, theirs.
    const double cx = std::clamp(share.x / cellPixels - 0.5, 0.0, shifts.cols - 1.0);
    const double cy = std::clamp(share.y / cellPixels - 0.5, 0.0, shifts.rows - 1.0);
    const int x0 = std::min(int(cx), shifts.cols - 1), y0 = std::min(int(cy), shifts.rows - 1);
    const int x1 = std::min(x0 + 1, shifts.cols - 1), y1 = std::min(y0 + 1, shifts.rows - 1);
    const double fx = cx - x0, fy = cy - y0;
    const auto at = [&](int x, int y) { return cv::Point2d(shifts.at<cv::Vec2d>(y, x)); };
    const cv::Point2d shift = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    return mapped(shareToPhoto, share + shift);
}

FilmWarp followFilm(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid)
{
    FilmWarp warp{shareToPhoto, cv::Mat(), CellPixels};
    const int columns = (other.width() + CellPixels - 1) / CellPixels;
    const int rows = (other.height() + CellPixels - 1) / CellPixels;
    std::vector<Peak> peaks;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const cv::Rect cell = cv::Rect(column * CellPixels, row * CellPixels, CellPixels, CellPixels) & cv::Rect(0, 0, other.width(), other.height());
            peaks.push_back(bestShift(grey, shareToPhoto, other, grid, cell));
        }
    std::vector<double> strengths;
    for (const Peak &peak : peaks)
        strengths.push_back(peak.agreement);
    std::nth_element(strengths.begin(), strengths.begin() + strengths.size() / 2, strengths.end());
    const double weakest = WeakestPeak * strengths[strengths.size() / 2];
    const auto trusted = [&](const Peak &peak) { return peak.agreement >= weakest && peak.share >= LeastAgreeingShare; };
    warp.shifts.create(rows, columns, CV_64FC2);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // A weak cell takes the median of its trusted neighbours' shifts, or none.
            cv::Point2d shift = peaks[row * columns + column].shift;
            if (!trusted(peaks[row * columns + column])) {
                std::vector<double> xs, ys;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int r = row + dy, c = column + dx;
                        if (r >= 0 && r < rows && c >= 0 && c < columns && trusted(peaks[r * columns + c])) {
                            xs.push_back(peaks[r * columns + c].shift.x);
                            ys.push_back(peaks[r * columns + c].shift.y);
                        }
                    }
                shift = {};
                if (!xs.empty()) {
                    std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
                    std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
                    shift = {xs[xs.size() / 2], ys[ys.size() / 2]};
                }
            }
            warp.shifts.at<cv::Vec2d>(row, column) = cv::Vec2d(shift.x, shift.y);
        }
    return warp;
}
