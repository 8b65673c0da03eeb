// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the Velunor application icon: an orange, shaded small stellated
// dodecahedron on a transparent background. Writes into the directory given
// as the only argument the window's velunor.png and velunor.ico (64 pixels),
// and for the desktop's icon theme icons/velunor-N.png at every size the
// theme asks for and icons/velunor.svg, drawn by the same painter calls.
//
// Built by the project as the target make_icon.
// Run:   QT_QPA_PLATFORM=offscreen build/tools/make_icon resources

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kIconSize = 64;
// The sizes of the desktop's hicolor icon theme.
constexpr int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Drawing large and scaling down gives smoother edges than antialiasing alone.
constexpr int kRenderSize = 512;
const QColor kBaseColour(255, 140, 0);

struct Triangle {
    QVector3D a, b, c;
};

// A cube's corners plus the cyclic shifts of (0, ±1/φ, ±φ).
std::vector<QVector3D> dodecahedronVertices()
{
    const float phi = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<QVector3D> vertices;
    for (float a : {1.0f, -1.0f}) {
        for (float b : {1.0f, -1.0f}) {
            for (float c : {1.0f, -1.0f})
                vertices.push_back(QVector3D(a, b, c));
            vertices.push_back(QVector3D(0, a / phi, b * phi));
            vertices.push_back(QVector3D(a / phi, b * phi, 0));
            vertices.push_back(QVector3D(b * phi, 0, a / phi));
        }
    }
    return vertices;
}

// The twelve face normals of that dodecahedron point along the cyclic
// shifts of (0, ±φ, ±1).
std::vector<QVector3D> faceDirections()
{
    const float phi = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<QVector3D> dirs;
    for (float s : {1.0f, -1.0f}) {
        for (float t : {1.0f, -1.0f}) {
            dirs.push_back(QVector3D(0, s * phi, t).normalized());
            dirs.push_back(QVector3D(s * phi, t, 0).normalized());
            dirs.push_back(QVector3D(t, 0, s * phi).normalized());
        }
    }
    return dirs;
}

// The five core vertices of the face with the given normal, ordered
// counter-clockwise when seen from outside.
std::vector<QVector3D> faceRing(const QVector3D &normal)
{
    std::vector<QVector3D> ring;
    for (const QVector3D &v : dodecahedronVertices()) {
        // Face vertices lie at the inradius (≈1.38); the next ring is at ≈0.33.
        if (QVector3D::dotProduct(v, normal) > 1.2f)
            ring.push_back(v);
    }
    const QVector3D centre = QVector3D::dotProduct(ring[0], normal) * normal;
    const QVector3D u = (ring[0] - centre).normalized();
    const QVector3D w = QVector3D::crossProduct(normal, u);
    std::sort(ring.begin(), ring.end(), [&](const QVector3D &p, const QVector3D &q) {
        return std::atan2(QVector3D::dotProduct(p - centre, w), QVector3D::dotProduct(p - centre, u))
            < std::atan2(QVector3D::dotProduct(q - centre, w), QVector3D::dotProduct(q - centre, u));
    });
    return ring;
}

// Each dodecahedron face carries a five-sided pyramid. The apex sits where
// the neighbouring face planes meet, at √5 times the core's inradius, which
// makes the spike sides coplanar pentagrams.
std::vector<Triangle> smallStellatedDodecahedron()
{
    std::vector<Triangle> triangles;
    for (const QVector3D &normal : faceDirections()) {
        const std::vector<QVector3D> ring = faceRing(normal);
        const float inradius = QVector3D::dotProduct(ring[0], normal);
        const QVector3D apex = normal * inradius * std::sqrt(5.0f);
        for (size_t i = 0; i < ring.size(); ++i)
            triangles.push_back({ring[i], ring[(i + 1) % ring.size()], apex});
    }
    return triangles;
}

QVector3D rotateToView(const QVector3D &p)
{
    const float yaw = 0.45f;
    const float pitch = -0.55f;
    const float x1 = p.x() * std::cos(yaw) + p.z() * std::sin(yaw);
    const float z1 = -p.x() * std::sin(yaw) + p.z() * std::cos(yaw);
    const float y2 = p.y() * std::cos(pitch) - z1 * std::sin(pitch);
    const float z2 = p.y() * std::sin(pitch) + z1 * std::cos(pitch);
    return {x1, y2, z2};
}

// Mild perspective (viewer on +z) so the near spikes look slightly larger.
QPointF project(const QVector3D &p, float radius)
{
    const float viewerDistance = 6.0f * radius;
    const float perspective = viewerDistance / (viewerDistance - p.z());
    const float scale = kRenderSize * 0.47f / (radius * 1.08f);
    return {kRenderSize / 2.0 + p.x() * perspective * scale,
            kRenderSize / 2.0 - p.y() * perspective * scale};
}

QColor shade(const QVector3D &normal)
{
    const QVector3D light = QVector3D(-0.7f, 0.65f, 0.8f).normalized();
    const float lambert = std::max(0.0f, QVector3D::dotProduct(normal, light));
    const float intensity = 0.3f + 0.8f * lambert;
    auto channel = [&](int c) { return std::clamp(int(c * intensity), 0, 255); };
    return QColor(channel(kBaseColour.red()), channel(kBaseColour.green()),
                  channel(kBaseColour.blue()));
}

// Draws the star on a square of kRenderSize.
void paintStar(QPainter &painter)
{
    std::vector<Triangle> triangles = smallStellatedDodecahedron();
    float radius = 0.0f;
    for (Triangle &t : triangles) {
        t = {rotateToView(t.a), rotateToView(t.b), rotateToView(t.c)};
        radius = std::max({radius, t.a.length(), t.b.length(), t.c.length()});
    }

    // Painter's algorithm: draw the farthest faces first.
    std::sort(triangles.begin(), triangles.end(), [](const Triangle &p, const Triangle &q) {
        return p.a.z() + p.b.z() + p.c.z() < q.a.z() + q.b.z() + q.c.z();
    });

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Triangle &t : triangles) {
        const QVector3D normal = QVector3D::normal(t.a, t.b, t.c);
        if (normal.z() <= 0.0f)
            continue; // faces turned away are hidden by the closed surface
        const QColor fill = shade(normal);
        painter.setBrush(fill);
        painter.setPen(QPen(fill.darker(170), kRenderSize / 160.0, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(QPolygonF({project(t.a, radius), project(t.b, radius),
                                       project(t.c, radius)}));
    }
}

QImage renderLarge()
{
    QImage image(kRenderSize, kRenderSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintStar(painter);
    return image;
}

QImage renderIcon(int size)
{
    return renderLarge()
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

bool writeSvg(const QString &path)
{
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(kRenderSize, kRenderSize));
    generator.setViewBox(QRect(0, 0, kRenderSize, kRenderSize));
    generator.setTitle(QStringLiteral("Velunor"));
    QPainter painter(&generator);
    paintStar(painter);
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output-dir>\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.mkpath(".")) {
        std::fprintf(stderr, "make_icon: cannot create %s\n", argv[1]);
        return 1;
    }

    const QDir themeDir(outDir.filePath("icons"));
    if (!themeDir.mkpath(".")) {
        std::fprintf(stderr, "make_icon: cannot create %s\n", qPrintable(themeDir.path()));
        return 1;
    }
    for (const int size : kThemeSizes) {
        const QString path = themeDir.filePath(QStringLiteral("velunor-%1.png").arg(size));
        if (!renderIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!writeSvg(themeDir.filePath("velunor.svg"))) {
        std::fprintf(stderr, "make_icon: cannot write velunor.svg\n");
        return 1;
    }

    const QImage icon = renderIcon(kIconSize);
    const QString pngPath = outDir.filePath("velunor.png");
    const QString icoPath = outDir.filePath("velunor.ico");
    if (!icon.save(pngPath, "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(pngPath));
        return 1;
    }
    // Qt's ico plugin (Debian's qt6-base) writes the Windows icon.
    if (!QImageWriter(icoPath, "ico").write(icon)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(icoPath));
        return 1;
    }
    return 0;
}
