// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MonoRaster;
class QImage;
class QSize;

// The y at which the key share "Bild 1" lies in the view; share 2 lies
// exactly on it, and the message shows, when Bild2Top is this too.
constexpr int KeyShareTop = 50;

// The picture of the paint box: white ground, the key share opaque at
// (x0, 50), share 2 as if printed on clear film (only its black pixels land)
// at (x0, bild2Top), then the captions "Bild 1" at (x0, 25) and "Bild 2" at
// (x0, 285), where x0 = (width − 400) / 2 centres the shares. Share 2 is
// clipped to the view for any bild2Top. Captions are 10 point "Verdana".
// The result is in QImage::Format_RGB32. A view is drawn quickest once the
// last one is no longer held: the rows whose pixels did not change are kept.
QImage stackingView(const MonoRaster &keyShare, const MonoRaster &share2, int bild2Top, const QSize &size);
