// Standard arrowhead blocks: each name's geometry, and the block made from it the first time a
// drawing asks for it.
#include "host/db/entities/arrow_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/solid.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace host::arrowhead {

namespace {

using Parts = std::vector<std::unique_ptr<Entity>>;

constexpr std::array<std::wstring_view, 20> kNames = {
    L"_ClosedFilled", L"_ClosedBlank", L"_Closed",     L"_Dot",         L"_ArchTick",
    L"_Oblique",      L"_Open",        L"_Origin",     L"_Origin2",     L"_Open90",
    L"_Open30",       L"_DotSmall",    L"_DotBlank",   L"_Small",       L"_BoxBlank",
    L"_BoxFilled",    L"_DatumBlank",  L"_DatumFilled", L"_Integral",   L"_None",
};

// A quarter circle as a polyline bulge: tan(90 deg / 4).
const double kQuarterBulge = std::tan(std::atan(1.0) / 2.0);

Point3d P(double x, double y) { return Point3d(x, y, 0.0); }

void AddLine(Parts& parts, double x1, double y1, double x2, double y2)
{
    parts.push_back(std::make_unique<Line>(P(x1, y1), P(x2, y2)));
}

void AddCircle(Parts& parts, double radius)
{
    parts.push_back(std::make_unique<Circle>(Point3d::kOrigin, Vector3d::kZAxis, radius));
}

// A filled triangle (a solid repeats its last corner).
void AddFilledTriangle(Parts& parts, Point3d a, Point3d b, Point3d c)
{
    parts.push_back(std::make_unique<Solid>(a, b, c, c));
}

std::unique_ptr<Polyline> MakePolyline(std::initializer_list<Point2d> points, bool closed,
                                       double width = 0.0)
{
    auto pline = std::make_unique<Polyline>();
    int index = 0;
    for (const Point2d& p : points)
        (void)pline->AddVertexAt(index++, p);
    (void)pline->SetClosed(closed);
    if (width > 0.0)
        (void)pline->SetConstantWidth(width);
    return pline;
}

// A filled dot: a closed polyline of two half circles whose width fills it to the centre.
void AddFilledDot(Parts& parts, double radius)
{
    auto pline = MakePolyline({Point2d(-radius / 2.0, 0.0), Point2d(radius / 2.0, 0.0)}, true,
                              radius);
    (void)pline->SetBulgeAt(0, 1.0);
    (void)pline->SetBulgeAt(1, 1.0);
    parts.push_back(std::move(pline));
}

// Our own drawing of each standard arrowhead, one unit long, tip at the origin, pointing along +X.
Parts GeometryOf(std::wstring_view name)
{
    Parts parts;
    const double wing = 1.0 / 6.0;  // half the back of the closed arrows, as the default one
    if (name == L"_ClosedBlank" || name == L"_Closed") {
        parts.push_back(MakePolyline({Point2d(0, 0), Point2d(-1, wing), Point2d(-1, -wing)}, true));
        if (name == L"_Closed")
            AddLine(parts, -1, 0, 0, 0);
    } else if (name == L"_Dot") {
        AddFilledDot(parts, 0.25);
    } else if (name == L"_DotSmall") {
        AddFilledDot(parts, 1.0 / 16.0);
    } else if (name == L"_DotBlank") {
        AddCircle(parts, 0.25);
    } else if (name == L"_Origin") {
        AddCircle(parts, 0.5);
    } else if (name == L"_Origin2") {
        AddCircle(parts, 0.5);
        AddCircle(parts, 0.25);
    } else if (name == L"_Open" || name == L"_Open90" || name == L"_Open30") {
        const double back = name == L"_Open90" ? 0.5 : 1.0;
        const double half = name == L"_Open90"   ? 0.5
                            : name == L"_Open30" ? std::tan(std::atan(1.0) / 3.0)  // 15 degrees
                                                 : wing;
        AddLine(parts, 0, 0, -back, half);
        AddLine(parts, 0, 0, -back, -half);
    } else if (name == L"_Small") {
        AddFilledTriangle(parts, P(0, 0), P(-0.5, wing / 2.0), P(-0.5, -wing / 2.0));
    } else if (name == L"_Oblique") {
        AddLine(parts, -0.5, -0.5, 0.5, 0.5);
    } else if (name == L"_ArchTick") {
        parts.push_back(MakePolyline({Point2d(-0.5, -0.5), Point2d(0.5, 0.5)}, false, 0.15));
    } else if (name == L"_BoxBlank") {
        parts.push_back(MakePolyline(
            {Point2d(-0.5, -0.5), Point2d(0.5, -0.5), Point2d(0.5, 0.5), Point2d(-0.5, 0.5)},
            true));
    } else if (name == L"_BoxFilled") {
        // Solid corners run in Z order.
        parts.push_back(
            std::make_unique<Solid>(P(-0.5, -0.5), P(0.5, -0.5), P(-0.5, 0.5), P(0.5, 0.5)));
    } else if (name == L"_DatumBlank") {
        parts.push_back(MakePolyline({Point2d(0, 0.5), Point2d(-1, 0), Point2d(0, -0.5)}, true));
    } else if (name == L"_DatumFilled") {
        AddFilledTriangle(parts, P(0, 0.5), P(-1, 0), P(0, -0.5));
    } else if (name == L"_Integral") {
        auto pline = MakePolyline({Point2d(-0.45, -0.45), Point2d(0, 0), Point2d(0.45, 0.45)},
                                  false);
        (void)pline->SetBulgeAt(0, kQuarterBulge);
        (void)pline->SetBulgeAt(1, -kQuarterBulge);
        parts.push_back(std::move(pline));
    }
    // "_None" stays empty: the block exists so the name resolves, and draws nothing.
    for (auto& part : parts) {
        (void)part->SetLayer(L"0");
        (void)part->SetColor(Color::ByBlock());
    }
    return parts;
}

}  // namespace

std::span<const std::wstring_view> StandardNames()
{
    return kNames;
}

std::optional<std::wstring> StandardName(std::wstring_view name)
{
    for (std::wstring_view standard : kNames) {
        if (EqualCaseless(standard, name))
            return std::wstring(standard);
    }
    return std::nullopt;
}

Result<ObjectId> EnsureBlock(Database& db, std::wstring_view name)
{
    const auto standard = StandardName(name);
    if (name.empty() || standard == std::wstring(kNames.front()))
        return ObjectId{};
    {
        auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
        if (!table)
            return Result<ObjectId>(table.status(), L"block table cannot be opened");
        if (auto existing = table->GetId(name))
            return existing;
    }
    if (!standard)
        return Result<ObjectId>(Status::KeyNotFound,
                                L"no arrowhead block " + std::wstring(name));
    Result<ObjectId> added = Status::Error;
    {
        auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
        if (!table)
            return Result<ObjectId>(table.status(), L"block table cannot be opened");
        added = table->Add(std::make_unique<BlockRecord>(*standard));
        if (!added)
            return added;
    }
    auto block = db.OpenForWrite<BlockRecord>(*added);
    if (!block)
        return Result<ObjectId>(block.status(), L"arrowhead block cannot be opened");
    for (auto& part : GeometryOf(*standard)) {
        if (auto appended = block->AppendEntity(std::move(part)); !appended)
            return Result<ObjectId>(appended.status(), appended.error().message);
    }
    return added;
}

}  // namespace host::arrowhead
