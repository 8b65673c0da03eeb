// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>

class QString;

// A photo or scan of a printed page, turned and mirrored as its file's
// orientation (EXIF) says, so that it lies as the camera's owner saw it.
struct Photo
{
    cv::Mat grey;         // see greyMat
    double dotsPerMm = 0; // the resolution the file states; 0 where it states none
};

// Reads the photo safely (readPicture: huge pictures are refused by their
// header). Throws FileError naming the file.
Photo readPhoto(const QString &path);
