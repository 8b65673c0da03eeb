// SPDX-License-Identifier: GPL-3.0-or-later
#include "matimage.h"

#include <QImage>

cv::Mat greyMat(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The QImage's rows are padded to 32 bits; the matrix is told its stride
    // and copies the pixels, since `grey` goes away.
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()), grey.bytesPerLine()).clone();
}
