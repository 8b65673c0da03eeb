// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <opencv2/core.hpp>

// A model of a phone photographing a printed page or film: the page turned,
// mirrored and tilted before a pinhole camera, the sheet curling towards
// it, the lens's radial distortion, what lies on the table around it or
// under a clear film, blur or defocus, uneven light, sensor noise, a colour
// sensor's mosaic and the phone's sharpening. The tests of scan and the
// error curve in the README take their photos from it.

// The camera looks at the frame's centre from this far, in millimetres.
constexpr double CameraMm = 300;

// How a photo is taken.
struct Shot
{
    double turnDegrees = 0; // clockwise on the screen
    bool mirrored = false;  // the film seen from its back
    double tiltDegrees = 0; // the page's top leaning away from the camera
    double photoPixels = 3; // photo pixels a share pixel, at the frame's centre
    double blurPixels = 0;  // Gaussian σ in share pixels
    double discPixels = 0;  // or the radius of a defocused lens's disc, in share pixels
    double curlMm = 0;      // the A4 sheet's two long sides lifted this much off the desk, bending the film across
    double k1 = 0;          // the lens's radial distortion, as OpenCV has it: r in focal lengths, negative for a barrel
    double exposure = 1;    // the light let in, as a share of what shows white paper white; more burns it out
    double noise = 0;       // Gaussian σ in grey levels, on each of the sensor's pixels
    bool bayer = false;     // a colour sensor: each pixel sees one colour of a Bayer mosaic, and the photo is demosaiced
    double sharpen = 0;     // the phone's unsharp mask: this many times the detail finer than σ 1 photo pixel added back
    int jpegQuality = 0;    // stored as JPEG at this quality; 0: losslessly
    bool gradient = false;  // the light falls to half from one corner to the opposite
    double shadow = 1;      // the light over the right third of the frame, as a share of the rest: the phone's shadow, its edge soft over a tenth
    bool clutter = false;   // the page lies on a cluttered table
    enum Under { Paper, Gingham, Wood, Text } under = Paper; // printed on paper, or on clear film lying on a tablecloth, a wooden desk or a printed page
};

// The grey photo of `page`, a grey picture of the page at `pageDotsPerMm`
// dots a millimetre, that shows `frame` (millimetres on the page) taken so,
// `shot.photoPixels` photo pixels to a share pixel of `pixelMm`.
cv::Mat photograph(const cv::Mat &page, double pageDotsPerMm, const Shot &shot, const QRectF &frame, double pixelMm);
