// Renders the Velunor application icon: an orange, shaded small stellated
// dodecahedron on a transparent background. Writes velunor.png and
// velunor.ico into the directory given as the only argument.
//
// Built by the project as the target make_icon.
// Run:   QT_QPA_PLATFORM=offscreen build/tools/make_icon resources

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPolygonF>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kIconSize = 64;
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

QImage renderLarge()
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

    QImage image(kRenderSize, kRenderSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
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
    return image;
}

QImage renderIcon()
{
    return renderLarge()
        .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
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

    const QImage icon = renderIcon();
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
