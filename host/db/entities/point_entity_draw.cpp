// The mark of a point entity in a view, so that points show in pictures of a drawing.
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/world_draw.h"

#include <cstdint>
#include <variant>

namespace host {
namespace {

constexpr double kMarkHalfPixels = 4.0;

template <class T>
T HeaderNumber(const Database* db, const wchar_t* name, T fallback)
{
    if (db == nullptr)
        return fallback;
    const auto value = db->HeaderVar(name);
    if (!value)
        return fallback;
    if (const auto* whole = std::get_if<std::int16_t>(&value->value))
        return static_cast<T>(*whole);
    if (const auto* real = std::get_if<double>(&value->value))
        return static_cast<T>(*real);
    return fallback;
}

}  // namespace

void PointEntity::DrawInViewport(ViewportDraw& draw) const
{
    const Database* db = draw.GetDatabase();
    // PDMODE's figure (its circle and square bits aside): 2 an upright cross, 3 a diagonal one;
    // 0 is the dot Draw gives and 1 nothing.
    const int figure = HeaderNumber<int>(db, L"PDMODE", 0) & 0x1F;
    if (figure != 2 && figure != 3)
        return;
    // PDSIZE in drawing units; one relative to the view (0 or below) as a few pixels.
    // The mark keeps that size inside a scaled block: the block's scale is taken back out.
    const double size = HeaderNumber<double>(db, L"PDSIZE", 0.0);
    const double blockScale = draw.Geometry().ModelTransform().ScaleFactor();
    const double worldHalf = size > 0.0 ? size / 2 : kMarkHalfPixels * draw.Viewport().pixelSize;
    const double half = blockScale > 0.0 ? worldHalf / blockScale : worldHalf;
    const Point3d& p = m_position;
    const bool diagonal = figure == 3;
    const Vector3d one = diagonal ? Vector3d(half, half, 0) : Vector3d(half, 0, 0);
    const Vector3d other = diagonal ? Vector3d(half, -half, 0) : Vector3d(0, half, 0);
    const Point3d first[] = {p - one, p + one};
    const Point3d second[] = {p - other, p + other};
    draw.Geometry().Polyline(first);
    draw.Geometry().Polyline(second);
}

}  // namespace host
