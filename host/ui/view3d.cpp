#include "host/ui/view3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

bool CameraAxes(const Camera3d& camera, Vector3d& right, Vector3d& up, Vector3d& forward)
{
    const Vector3d dir = camera.target - camera.eye;
    const double dirLength = dir.Length();
    if (!(dirLength > 0) || !std::isfinite(dirLength))
        return false;
    const Vector3d f = dir / dirLength;
    Vector3d r = f.CrossProduct(camera.up);
    const double rLength = r.Length();
    if (!(rLength > 1e-12) || !std::isfinite(rLength))
        return false;
    r /= rLength;
    forward = f;
    right = r;
    up = r.CrossProduct(f);
    return true;
}

bool ProjectToPixel(const Camera3d& camera, int width, int height, const Point3d& p, double& x,
                    double& y, double& depth)
{
    Vector3d right, up, forward;
    if (width <= 0 || height <= 0 || !(camera.fieldWidth > 0) || !(camera.fieldHeight > 0) ||
        !CameraAxes(camera, right, up, forward))
        return false;
    const Vector3d v = p - camera.target;
    x = width / 2.0 + v.DotProduct(right) * width / camera.fieldWidth;
    y = height / 2.0 - v.DotProduct(up) * height / camera.fieldHeight;
    depth = v.DotProduct(forward);
    return true;
}

namespace {

struct ScreenPoint {
    double x, y, z;
};

Rgba ShadeOf(Rgba color, double light)
{
    const auto scale = [light](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::clamp(c * light, 0.0, 255.0));
    };
    return {scale(color.r), scale(color.g), scale(color.b), 255};
}

// Fills the triangle where it is nearer than what the depth buffer holds.
void FillTriangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, Rgba color,
                  std::vector<double>& depths, Bitmap& out)
{
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-12)
        return;
    const int w = out.Width();
    const int h = out.Height();
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int py = y0; py <= y1; ++py) {
        const double sy = py + 0.5;
        for (int px = x0; px <= x1; ++px) {
            const double sx = px + 0.5;
            const double wa = ((b.x - sx) * (c.y - sy) - (b.y - sy) * (c.x - sx)) / area;
            const double wb = ((c.x - sx) * (a.y - sy) - (c.y - sy) * (a.x - sx)) / area;
            const double wc = 1.0 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0)
                continue;
            const double z = wa * a.z + wb * b.z + wc * c.z;
            double& held = depths[static_cast<std::size_t>(py) * w + px];
            if (z < held) {
                held = z;
                out.Set(px, py, color);
            }
        }
    }
}

}  // namespace

Bitmap RenderTriangles(const Camera3d& camera, const std::vector<Triangle3d>& triangles,
                       int width, int height, Rgba background)
{
    Bitmap out(width, height, background);
    Vector3d right, up, forward;
    if (out.IsEmpty() || !(camera.fieldWidth > 0) || !(camera.fieldHeight > 0) ||
        !CameraAxes(camera, right, up, forward))
        return out;
    std::vector<double> depths(static_cast<std::size_t>(width) * height,
                               std::numeric_limits<double>::infinity());
    const double sx = width / camera.fieldWidth;
    const double sy = height / camera.fieldHeight;
    const auto toScreen = [&](const Point3d& p) {
        const Vector3d v = p - camera.target;
        return ScreenPoint{width / 2.0 + v.DotProduct(right) * sx,
                           height / 2.0 - v.DotProduct(up) * sy, v.DotProduct(forward)};
    };
    for (const Triangle3d& t : triangles) {
        const Vector3d normal = (t.b - t.a).CrossProduct(t.c - t.a);
        const double length = normal.Length();
        if (!(length > 0))
            continue;
        const double facing = std::fabs(normal.DotProduct(forward)) / length;
        FillTriangle(toScreen(t.a), toScreen(t.b), toScreen(t.c),
                     ShadeOf(t.color, 0.4 + 0.6 * facing), depths, out);
    }
    return out;
}

}  // namespace host
