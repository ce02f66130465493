/*
 * Turns a picked or dragged outline into a coloured solid in the drawing. WorldOutline or
 * PolygonOutline first produces an Outline: a curve the code owns, plus its corners when it is
 * made of straight sides. MakeElement then checks the corners for crossings, makes a region,
 * extrudes it and adds the solid to the drawing. The kind record and the material come last,
 * because both are attached through the object id that only a stored solid has.
 */
#include "AddIn/3DStorey/element/make_element.h"

#include "AddIn/3DStorey/materials/material_settings.h"
#include "AddIn/Steel3D/solids.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/color.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <string>

namespace storey {

namespace {

constexpr wchar_t kNoRegion[] = L"\nｴﾗｰ:ﾘｰｼﾞｮﾝが生成出来ません。";
constexpr wchar_t kNoSolid[] = L"\nエラー:3Dソリッドが生成出来ません。";
constexpr double kOutlinePi = 3.141592653589793;
// A circle under a non-uniform scale is followed by this many chords.
constexpr int kEllipseChords = 96;

// Positive when b lies to the left of the line from o to a, negative to the right, zero on it; z
// is ignored. With o (0,0), a (1,0) and b (0,1) the result is 1.
double Cross(const host::Point3d& o, const host::Point3d& a, const host::Point3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Each segment's ends must lie strictly on opposite sides of the other. A zero fails the test, so
// segments that only touch at an end or lie along one line do not count as crossing.
bool SegmentsCross(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d)
{
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

void WriteKindRecord(host::ObjectId id, ElementKind kind)
{
    const host::StringList items{std::to_wstring(static_cast<int>(kind))};
    (void)ApiComn_appendAttributesArray(id, kStoreyApp, &items, true);
}

void GiveMaterial(host::ObjectId id, const ElementParams& params, int r, int g, int b)
{
    // The name is made from the colour alone, so elements of the same colour share one material
    // name whatever their transparency.
    const std::wstring name = MaterialName(r, g, b);
    if (!Steel3D_CreateMaterial(name, params.transparency, r, g, b))
        return;  // the solid keeps the drawing's default material
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const auto material = host::FindMaterial(*db, name);
    if (!material)
        return;
    if (auto solid = host::OpenForWrite<host::Entity>(id))
        (void)solid->SetMaterialId(*material);
}

}  // namespace

Outline PolygonOutline(std::vector<host::Point3d> points)
{
    // The curve is built before points is moved into the result; the other way round it would get
    // an emptied vector.
    auto curve = std::make_unique<host::Polyline3d>(points, true);
    return Outline{std::move(curve), std::move(points)};
}

// Compares each pair of sides that share no corner, side i running from corner i to the next. With
// four corners these are sides 0 and 2, and 1 and 3. An empty list, as a true circle has, gives
// false.
bool OutlineCrossesItself(const std::vector<host::Point3d>& corners)
{
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // neighbours through the closing side
            if (SegmentsCross(corners[i], corners[(i + 1) % n], corners[j], corners[(j + 1) % n]))
                return true;
        }
    }
    return false;
}

// Brings the picked entity into world coordinates and flattens it to the given level. The reason
// is reset first, so after a success it reads None; callers may pass null for it.
std::optional<Outline> WorldOutline(const host::Entity& picked, const host::Matrix3d& xform,
                                    double level, OutlineRefusal* why)
{
    if (why != nullptr)
        *why = OutlineRefusal::None;
    if (const auto* poly = host::Cast<host::Polyline>(&picked)) {
        if (!poly->IsClosed()) {
            if (why != nullptr)
                *why = OutlineRefusal::OpenPolyline;
            return std::nullopt;
        }
        // Vertices only: an arc segment becomes its chord.
        std::vector<host::Point3d> points;
        for (int i = 0; i < poly->NumVerts(); ++i) {
            if (auto p = poly->PointAt(i)) {
                host::Point3d world = xform * *p;
                // The level replaces z after the transform, so an outline from a tilted or raised
                // block is projected straight down or up onto the level.
                world.z = level;
                points.push_back(world);
            }
        }
        return PolygonOutline(std::move(points));
    }
    if (const auto* circle = host::Cast<host::Circle>(&picked)) {
        host::Point3d centre = xform * circle->Center();
        centre.z = level;
        // With an equal scale on all axes the circle stays a circle: radius 500 in a block scaled
        // by 2 gives 1000. The corners stay empty, as there are no straight sides to test.
        if (xform.IsUniScaledOrtho()) {
            return Outline{std::make_unique<host::Circle>(centre, host::Vector3d(0, 0, 1),
                                                          circle->Radius() * xform.ScaleFactor()),
                           {}};
        }
        // A non-uniform scale makes an ellipse of the circle: follow its transformed points.
        std::vector<host::Point3d> points;
        // The steps are 360 / 96 = 3.75 degrees. The loop stops before the full turn, because
        // PolygonOutline closes the curve and a repeated first point would add a side of no
        // length.
        for (int i = 0; i < kEllipseChords; ++i) {
            if (auto p = circle->PointAtParam(2.0 * kOutlinePi * i / kEllipseChords)) {
                host::Point3d world = xform * *p;
                world.z = level;
                points.push_back(world);
            }
        }
        return PolygonOutline(std::move(points));
    }
    if (why != nullptr)
        *why = OutlineRefusal::NotAnOutline;
    return std::nullopt;
}

host::ObjectId MakeElement(const Outline& outline, const ElementParams& params)
{
    // The crossing test comes before the region is attempted, and a missing curve is refused with
    // the same message. An empty id tells the caller that nothing was added.
    if (outline.curve == nullptr || OutlineCrossesItself(outline.corners)) {
        host::Print(kNoRegion);
        return {};
    }
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(*outline.curve, region)) {
        host::Print(kNoRegion);
        return {};
    }
    // The height runs along +Z: a clockwise outline's region faces down.
    const double along = region->Normal().z < 0.0 ? -params.height : params.height;
    std::unique_ptr<host::Solid3d> solid;
    if (!Steel3D_ExtrudeRegion(*region, along, solid)) {
        host::Print(kNoSolid);
        return {};
    }
    // The same three components colour the solid and name its material, so the two agree.
    const int r = ColourComponent(params.red);
    const int g = ColourComponent(params.green);
    const int b = ColourComponent(params.blue);
    (void)solid->SetColor(host::Color::FromRgb(static_cast<std::uint8_t>(r & 0xFF),
                                               static_cast<std::uint8_t>(g & 0xFF),
                                               static_cast<std::uint8_t>(b & 0xFF)));
    host::ObjectId id;
    // Zero means success. On failure the solid still belongs to the unique_ptr, which deletes it
    // on return; on success the pointer must be released, or the solid would be deleted while the
    // drawing holds it.
    if (KxComn_addEntity(solid.get(), &id) != 0) {
        host::Print(kNoSolid);
        return {};
    }
    (void)solid.release();  // the drawing has it now
    WriteKindRecord(id, params.kind);
    // A failure here does not undo the element: GiveMaterial reports nothing, and the id is
    // returned all the same.
    GiveMaterial(id, params, r, g, b);
    return id;
}

}  // namespace storey
