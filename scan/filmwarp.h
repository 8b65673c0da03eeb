// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blocks.h"
#include "placement.h"

#include <opencv2/core.hpp>

class MonoRaster;

// Where each point of the share lies in the photo: the homography that the
// targets give, after a shift, in share pixels, that follows the film where
// it does not lie flat or the lens bends straight lines. The shift is
// measured for cells of the share and interpolated between their centres.
struct FilmWarp
{
    Homography shareToPhoto;
    cv::Mat shifts;      // CV_64FC2, one a cell; empty: none
    int cellPixels = 1;

    cv::Point2d toPhoto(cv::Point2d share) const;
};

// How well the share placed so agrees with `other` in its four corner
// cells, each at the shift that fits it best: large in the orientation in
// which the share lies, however the film bends, and small in the others.
double placementFit(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid);

// How well the share placed so agrees with `other` along its top and left
// edges, in strips `borderPixels` wide by its corners, each at the shift
// that fits it best: the border that both shares of a pair hold alike, so
// that any film of the pair fits alike, whatever its secret, and what is
// no film of it fits hardly at all.
double borderFit(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid, int borderPixels);

// The placement that the share's four corner cells give, each moved by the
// shift at which it agrees best with `other`: where a placement is off by
// a pixel or two, as one from the share's outline is, its corners then lie
// where the share's do. A corner whose blocks agree too little keeps its
// place, and a share too small for four cells apart the placement.
Homography cornersFollowed(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid);

// A film that lies flat, seen through a perfect lens: the homography alone.
inline FilmWarp flatFilm(const Homography &shareToPhoto)
{
    return {shareToPhoto, cv::Mat(), 1};
}

// The warp that follows the film: in each cell, the shift at which the
// blocks read agree best with those of `other`, the other share of the
// pair, which equals the share read wherever the secret is white and is its
// complement where it is black, so that either way the agreement peaks
// where the share lies and nowhere else. A cell without a clear peak, such
// as one under glare, takes its neighbours' shift.
FilmWarp followFilm(const cv::Mat &grey, const Homography &shareToPhoto, const MonoRaster &other, FilmGrid grid);
