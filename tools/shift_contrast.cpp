// SPDX-License-Identifier: GPL-3.0-or-later
// How much of the secret a stack of two printed films still shows when the
// film on top lies shifted: a pair of 2 × 2 blocks at 0.4 mm a pixel
// against a random-grid pair at 0.8 mm, both 80 × 40 mm for one secret of
// 100 × 50 pixels. Each film is printed by a model of a printer at 600 dpi
// whose toner grows every black square by the ink spread on each side; the
// second film lies shifted by 0 to 1.5 block pixels (0.4 mm each) along x
// or along both x and y. The contrast is the black share of the stack
// where the secret is black less where it is white. Prints the table and
// draws docs/shift-contrast.png from it.
// Run:   QT_QPA_PLATFORM=offscreen build/tools/shift_contrast docs/shift-contrast.png
#include "keygenerator.h"
#include "monoraster.h"
#include "randomgrid.h"
#include "shareencoder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double DotsPerMm = 600 / 25.4;
constexpr double BlockPixelMm = 0.4;
const QVector<double> Shifts = {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5}; // in block pixels
const QVector<double> Spreads = {0, 0.04, 0.08};                     // mm
constexpr int PlotWidth = 640, PlotHeight = 420, Margin = 60;

// A film as a printer puts it on paper: a dot black where a black pixel,
// grown by the spread, covers its centre.
struct Printed
{
    int width = 0, height = 0;
    std::vector<unsigned char> black;
    bool at(int x, int y) const { return black[std::size_t(y) * width + x]; }
};

Printed print(const MonoRaster &film, double pixelMm, double spreadMm)
{
    Printed dots{int(film.width() * pixelMm * DotsPerMm), int(film.height() * pixelMm * DotsPerMm), {}};
    dots.black.resize(std::size_t(dots.width) * dots.height);
    const auto pixel = [&](double mm, int count) { return std::clamp(int(std::floor(mm / pixelMm)), 0, count - 1); };
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x) {
            const double u = (x + 0.5) / DotsPerMm, v = (y + 0.5) / DotsPerMm;
            bool black = false;
            for (int py = pixel(v - spreadMm, film.height()); py <= pixel(v + spreadMm, film.height()) && !black; ++py)
                for (int px = pixel(u - spreadMm, film.width()); px <= pixel(u + spreadMm, film.width()) && !black; ++px)
                    black = film.isBlack(px, py);
            dots.black[std::size_t(y) * dots.width + x] = black;
        }
    return dots;
}

// The stack's contrast with the second film `shift` dots off, over the dots
// that both films cover, by the secret's pixel under each dot of the first;
// not over the border that a key and its share 2 hold alike, which no
// secret changes (see FirstEncoded).
double contrast(const Printed &a, const Printed &b, QPoint shift, const MonoRaster &secret)
{
    long black[2] = {0, 0}, all[2] = {0, 0};
    const double secretPixelMm = a.width / DotsPerMm / secret.width();
    for (int y = std::max(0, shift.y()); y < std::min(a.height, b.height + shift.y()); ++y)
        for (int x = std::max(0, shift.x()); x < std::min(a.width, b.width + shift.x()); ++x) {
            const int sx = std::min(int((x + 0.5) / DotsPerMm / secretPixelMm), secret.width() - 1);
            const int sy = std::min(int((y + 0.5) / DotsPerMm / secretPixelMm), secret.height() - 1);
            if (sx < FirstEncoded || sy < FirstEncoded)
                continue;
            const int s = secret.isBlack(sx, sy);
            black[s] += a.at(x, y) || b.at(x - shift.x(), y - shift.y());
            ++all[s];
        }
    return double(black[1]) / all[1] - double(black[0]) / all[0];
}

// A secret of squares of 10 × 10 pixels, black and white in turn.
MonoRaster checkedSecret()
{
    MonoRaster secret(100, 50);
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x)
            if ((x / 10 + y / 10) % 2 == 0)
                secret.setPixel(x, y, MonoRaster::Black);
    return secret;
}

struct Curve
{
    QString name;
    QColor colour;
    Qt::PenStyle style;
    QVector<double> contrasts;
};

void drawPlot(const QString &file, const QVector<Curve> &curves)
{
    QImage plot(PlotWidth, PlotHeight, QImage::Format_RGB32);
    plot.fill(Qt::white);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(Margin, Margin / 2, PlotWidth - Margin * 1.3, PlotHeight - Margin * 1.6);
    const double low = -0.4, high = 0.6;
    const auto at = [&](double shift, double c) {
        return QPointF(area.left() + shift / Shifts.last() * area.width(), area.bottom() - (c - low) / (high - low) * area.height());
    };
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (const double shift : Shifts)
        painter.drawText(QRectF(at(shift, low) + QPointF(-30, 4), QSizeF(60, 20)), Qt::AlignHCenter, QString::number(shift));
    for (double c = low; c <= high + 1e-9; c += 0.2)
        painter.drawText(QRectF(at(0, c) - QPointF(50, 10), QSizeF(44, 20)), Qt::AlignRight | Qt::AlignVCenter, QString::number(c, 'f', 1));
    painter.drawText(QRectF(area.left(), area.bottom() + 22, area.width(), 20), Qt::AlignHCenter,
                     QStringLiteral("shift along x, in block pixels of 0.4 mm"));
    painter.drawText(QRectF(area.left(), 4, area.width(), 20), Qt::AlignHCenter, QStringLiteral("Contrast of the stack, printed at 600 dpi"));
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(at(0, 0), at(Shifts.last(), 0));
    int legend = 0;
    for (const Curve &curve : curves) {
        QPolygonF line;
        for (int i = 0; i < Shifts.size(); ++i)
            line << at(Shifts[i], curve.contrasts[i]);
        painter.setPen(QPen(curve.colour, 2, curve.style));
        painter.drawPolyline(line);
        const QPointF key(area.right() - 262, area.top() + 16 + 18 * legend++);
        painter.drawLine(key, key + QPointF(24, 0));
        painter.setPen(Qt::black);
        painter.drawText(key + QPointF(30, 5), curve.name);
    }
    painter.end();
    plot.save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shift_contrast PLOT.png\n");
        return 2;
    }
    const MonoRaster secret = checkedSecret();
    const MonoRaster key = newKeyShare(2 * secret.width(), 2 * secret.height());
    const MonoRaster share2 = encodeShare(key, secret);
    const QList<MonoRaster> grids = randomGridFilms(secret, 2);
    std::printf("contrast of the stack, the second film shifted by block pixels of %.1f mm\n%-13s %-7s %-5s", BlockPixelMm, "films",
                "spread", "along");
    for (const double shift : Shifts)
        std::printf("%7g", shift);
    std::printf("\n");
    QVector<Curve> curves;
    for (const double spread : Spreads) {
        const Printed printed[2][2] = {{print(key, BlockPixelMm, spread), print(share2, BlockPixelMm, spread)},
                                       {print(grids[0], 2 * BlockPixelMm, spread), print(grids[1], 2 * BlockPixelMm, spread)}};
        for (int kind = 0; kind < 2; ++kind)
            for (const bool diagonal : {false, true}) {
                QVector<double> contrasts;
                std::printf("%-13s %-7g %-5s", kind == 0 ? "2 × 2 blocks" : "random grid", spread, diagonal ? "x, y" : "x");
                for (const double shift : Shifts) {
                    const int dots = int(std::lround(shift * BlockPixelMm * DotsPerMm));
                    contrasts << contrast(printed[kind][0], printed[kind][1], QPoint(dots, diagonal ? dots : 0), secret);
                    std::printf("%7.3f", contrasts.last());
                }
                std::printf("\n");
                if (!diagonal && spread < 0.05)
                    curves.append({QStringLiteral("%1, ink spread %2 mm").arg(kind == 0 ? "2 × 2 blocks" : "random grid").arg(spread),
                                   kind == 0 ? QColor(200, 40, 40) : QColor(30, 80, 200), spread == 0 ? Qt::SolidLine : Qt::DashLine,
                                   contrasts});
            }
    }
    drawPlot(QString::fromLocal8Bit(argv[1]), curves);
    return 0;
}
