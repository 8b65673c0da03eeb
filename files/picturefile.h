// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <functional>

class QImage;
class QString;

// Reads a picture in any format Qt reads (PNG, JPEG, GIF, BMP, SVG where
// Qt's SVG plugin is installed): decoded straight at the size that `fitted`
// gives for the size its header declares where Qt's reader can (PNG, JPEG,
// SVG), else whole. Throws FileError naming the file when it cannot be
// read, and, by its header and before any pixel is decoded, when it is too
// large to decode safely, such as a picture bomb.
QImage readPicture(const QString &path, const std::function<QSize(const QSize &)> &fitted);
