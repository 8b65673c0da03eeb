// SPDX-License-Identifier: GPL-3.0-or-later
// How many blocks scan reads broken as a photo blurs and as its JPEG
// compression coarsens: a key share's page is drawn as a camera would see
// it square on, three photo pixels a share pixel, then blurred and stored
// as JPEG, and read back as scan reads it. Prints the table and draws
// docs/scan-error-curve.png from it.
// Run:   QT_QPA_PLATFORM=offscreen build/tools/scan_error_curve docs/scan-error-curve.png
#include "blocks.h"
#include "keygenerator.h"
#include "matimage.h"
#include "monoraster.h"
#include "pixelsize.h"
#include "placement.h"
#include "sharesampler.h"
#include "sheetfiles.h"
#include "targets.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Photo pixels a share pixel: what the README asks a photo to have.
constexpr double PhotoPixels = 3;
// The blurs, Gaussian σ in share pixels, and the JPEG qualities tried; 0 is lossless.
const QVector<double> Blurs = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2};
const QVector<int> Qualities = {10, 20, 30, 40, 50, 60, 70, 80, 90, 0};
// The JPEG curve is drawn at the blur where compression starts to tell, σ
// 0.5; the blur curve lossless.
constexpr int CameraBlurIndex = 5;
// scan refuses a photo with more of its blocks broken (MostBrokenShare).
constexpr double RefusedPercent = 10;
// The plot: two panels side by side, each this size in pixels, with this margin.
constexpr int PanelWidth = 480, PanelHeight = 360, Margin = 56;

// The key share's page as a camera square on sees it.
cv::Mat photographedPage(const MonoRaster &key)
{
    SheetOptions options;
    const SheetSet sheets = pairSheets(key, key, options, QDate(2026, 1, 1));
    const double dotsPerMm = PhotoPixels / sheets.layout.pixelMm;
    QImage page(QSize(int(sheets.layout.page.width() * dotsPerMm), int(sheets.layout.page.height() * dotsPerMm)), QImage::Format_Grayscale8);
    page.setDotsPerMeterX(int(dotsPerMm * 1000));
    page.setDotsPerMeterY(int(dotsPerMm * 1000));
    page.fill(Qt::white);
    QPainter painter(&page);
    drawSheet(painter, sheets.layout, sheets.pages[0], sheets.labels);
    painter.end();
    return greyMat(page);
}

// The share of broken blocks read from the page blurred by σ share pixels
// and stored at the JPEG quality (0: not compressed); all of them where
// the targets are lost, since scan then reads none.
double brokenShare(const cv::Mat &page, const SheetLayout &layout, const MonoRaster &key, double blur, int quality)
{
    cv::Mat photo = page.clone();
    if (blur > 0)
        cv::GaussianBlur(photo, photo, cv::Size(), blur * PhotoPixels);
    if (quality > 0) {
        std::vector<uchar> jpeg;
        cv::imencode(".jpg", photo, jpeg, {cv::IMWRITE_JPEG_QUALITY, quality});
        photo = cv::imdecode(jpeg, cv::IMREAD_GRAYSCALE);
    }
    try {
        const Homography shareToPhoto = placement(sheetTargets(layout), targetQuads(findTargets(photo), layout).front(), Orientations[0]);
        const BlockRead read = readBlocks(pixelContrast(photo, followFilm(photo, shareToPhoto, key), cv::Rect(0, 0, key.width(), key.height())));
        return double(read.broken) / (key.width() / 2 * (key.height() / 2));
    } catch (const std::exception &) {
        return 1;
    }
}

// One panel: broken blocks in per cent over xs, its axes labelled.
void drawPanel(QPainter &painter, const QRect &panel, const QVector<double> &xs, const QVector<double> &broken, const QString &xLabel,
               const QString &title)
{
    const QRectF plot = panel.adjusted(Margin, Margin / 2, -Margin / 4, -Margin);
    const double top = 100;
    const auto at = [&](double x, double y) {
        return QPointF(plot.left() + (x - xs.first()) / (xs.last() - xs.first()) * plot.width(), plot.bottom() - y / top * plot.height());
    };
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (const double x : xs)
        if (xs.size() < 11 || std::lround(x * 10) % 2 == 0)
            painter.drawText(QRectF(at(x, 0) - QPointF(30, -4), QSizeF(60, 20)), Qt::AlignHCenter | Qt::AlignTop, QString::number(x));
    for (int y = 0; y <= top; y += 20)
        painter.drawText(QRectF(at(xs.first(), y) - QPointF(44, 10), QSizeF(40, 20)), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(y));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 20), Qt::AlignHCenter, xLabel);
    painter.drawText(QRectF(plot.left(), panel.top(), plot.width(), Margin / 2), Qt::AlignCenter, title);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(at(xs.first(), RefusedPercent), at(xs.last(), RefusedPercent));
    painter.drawText(at(xs.first(), RefusedPercent) + QPointF(6, -4), QStringLiteral("scan refuses above"));
    QPolygonF curve;
    for (int i = 0; i < xs.size(); ++i)
        curve << at(xs[i], 100 * broken[i]);
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.drawPolyline(curve);
    for (const QPointF &point : curve)
        painter.drawEllipse(point, 3, 3);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scan_error_curve PLOT.png\n");
        return 2;
    }
    const MonoRaster key = newKeyShare(400, 200);
    const SheetLayout layout = sheetLayout(key.width(), key.height(), SheetOptions());
    const cv::Mat page = photographedPage(key);

    std::printf("broken blocks, %% of %d, at %.0f photo pixels a share pixel\nblur σ \\ JPEG", key.width() / 2 * (key.height() / 2), PhotoPixels);
    for (const int quality : Qualities)
        std::printf("%7s", quality > 0 ? qPrintable(QString::number(quality)) : "none");
    std::printf("\n");
    QVector<QVector<double>> broken;
    for (const double blur : Blurs) {
        std::printf("%13.1f", blur);
        broken.append(QVector<double>());
        for (const int quality : Qualities) {
            broken.last().append(brokenShare(page, layout, key, blur, quality));
            std::printf("%7.2f", 100 * broken.last().last());
        }
        std::printf("\n");
    }

    QVector<double> lossless, atCameraBlur, qualities;
    for (const QVector<double> &row : broken)
        lossless.append(row.last());
    for (int i = 0; i + 1 < Qualities.size(); ++i) {
        qualities.append(Qualities[i]);
        atCameraBlur.append(broken[CameraBlurIndex][i]);
    }
    QImage plot(2 * PanelWidth, PanelHeight, QImage::Format_RGB32);
    plot.fill(Qt::white);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPanel(painter, QRect(0, 0, PanelWidth, PanelHeight), Blurs, lossless, QStringLiteral("blur σ, share pixels"),
              QStringLiteral("Broken blocks against blur (lossless)"));
    drawPanel(painter, QRect(PanelWidth, 0, PanelWidth, PanelHeight), qualities, atCameraBlur, QStringLiteral("JPEG quality"),
              QStringLiteral("Broken blocks against JPEG quality (blur σ %1)").arg(Blurs[CameraBlurIndex]));
    painter.end();
    return plot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
