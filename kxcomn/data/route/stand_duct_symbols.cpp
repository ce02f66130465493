// Stand duct symbols: the points of the square and round symbols and the symbol block.
#include "kxcomn/data/route/stand_duct_symbols.h"

#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/line_crossings.h"
#include "kxcomn/data/plane_points.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using host::Point3d;

constexpr double kSquareMarkOffset = 12.5;  // type 2 lines beside the square's diagonal
constexpr double kOuterMargin = 25.0;       // outer rectangle of the large square symbol
constexpr double kFixedRadius = 70.0;       // round symbol without the size flag
constexpr double kFixedOffset = 10.0;
constexpr double kSizedOffset = 12.5;

bool IsAbsent(const Point3d& p)
{
    return p.IsEqualTo(Point3d::kOrigin);
}

Point3d Offset(const Point3d& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, p.z};
}

Point3d Polar(const Point3d& base, double angleDeg, double distance)
{
    return host::PolarPoint(base, host::DegToRad(angleDeg), distance);
}

Point3d Middle(const Point3d& a, const Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// Sets mark to where the line a-b meets the line c-d (both unbounded); unchanged when parallel.
void Cross(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, Point3d& mark)
{
    kxcomn::CrossLineWithLine(a, b, c, d, mark);
}

// Sets both marks to where the line through p in the direction angleDeg crosses the circle, in
// the order the intersection gives them; both unchanged unless there are two crossings.
void Chord(const Point3d& center, double radius, const Point3d& p, double angleDeg, Point3d& first,
           Point3d& second)
{
    const int kLineExtended = 2;
    const auto points =
        kxcomn::CrossCircleWithLine(center, radius, p, Polar(p, angleDeg, 1.0), kLineExtended);
    if (!points || points->size() != 2)
        return;
    first = (*points)[0];
    second = (*points)[1];
}

}  // namespace

namespace kxcomn::route {

void PlaceSquareSymbol(SquareSymbolPoints& points, int sizeFlag, int type, double width,
                       double depth, double angleDeg, const Point3d& center)
{
    Point3d* corner = points.corner;
    Point3d* mark = points.mark;
    const double w = width / 2.0;
    const double d = depth / 2.0;
    corner[0] = {corner[0].x - w, corner[0].y + d, 0.0};
    corner[1] = {corner[1].x + w, corner[1].y + d, 0.0};
    corner[2] = {corner[2].x - w, corner[2].y - d, 0.0};
    corner[3] = {corner[3].x + w, corner[3].y - d, 0.0};
    std::copy(corner, corner + 4, points.copy);

    switch (type) {
        case 0:
            mark[0] = corner[2], mark[1] = corner[1], mark[2] = corner[0], mark[3] = corner[3];
            break;
        case 1:
            mark[0] = corner[2], mark[1] = corner[1];
            break;
        case 3:
            mark[0] = corner[2], mark[1] = corner[1], mark[2] = center, mark[3] = corner[3];
            break;
        case 2: {
            // The two lines run beside the diagonal corner 3 - corner 2, so they are measured
            // from the rectangle's own middle wherever the caller put it.
            const Point3d middle = Middle(corner[2], corner[1]);
            const double alphaDeg = host::RadToDeg(std::atan2(depth, width));
            const Point3d p1 = Polar(middle, alphaDeg + 90.0, kSquareMarkOffset);
            const Point3d p2 = Polar(p1, alphaDeg, kSquareMarkOffset);
            const Point3d p3 = Polar(middle, alphaDeg + 270.0, kSquareMarkOffset);
            const Point3d p4 = Polar(p3, alphaDeg, kSquareMarkOffset);
            Cross(corner[2], corner[0], p1, p2, mark[0]);  // left side
            Cross(corner[0], corner[1], p1, p2, mark[1]);  // top side
            Cross(corner[2], corner[3], p3, p4, mark[2]);  // bottom side
            Cross(corner[3], corner[1], p3, p4, mark[3]);  // right side
            break;
        }
        default:
            break;
    }

    if (angleDeg != 0.0) {
        for (Point3d& p : points.corner)
            p = TurnedAbout(center, p, angleDeg);
        for (Point3d& p : points.mark)
            if (!IsAbsent(p))
                p = TurnedAbout(center, p, angleDeg);
        for (Point3d& p : points.copy)
            p = TurnedAbout(center, p, angleDeg);
    }

    // The margin follows the drawing axes, not the symbol's turn.
    if (sizeFlag != 0) {
        points.outer[0] = Offset(corner[0], -kOuterMargin, kOuterMargin);
        points.outer[1] = Offset(corner[1], kOuterMargin, kOuterMargin);
        points.outer[2] = Offset(corner[2], -kOuterMargin, -kOuterMargin);
        points.outer[3] = Offset(corner[3], kOuterMargin, -kOuterMargin);
    }
}

void PlaceRoundSymbol(RoundSymbolPoints& points, int sizeFlag, int type, double radius,
                      double angleDeg, const Point3d& center)
{
    Point3d* mark = points.mark;
    points.radius = sizeFlag != 0 ? radius : kFixedRadius;
    points.offset = sizeFlag != 0 ? kSizedOffset : kFixedOffset;
    const double r = points.radius;

    switch (type) {
        case 0:
            Chord(center, r, center, 45.0, mark[0], mark[1]);
            Chord(center, r, center, 135.0, mark[2], mark[3]);
            break;
        case 1:
            Chord(center, r, center, 45.0, mark[0], mark[1]);
            break;
        case 2:
            Chord(center, r, Polar(center, 135.0, points.offset), 45.0, mark[0], mark[1]);
            Chord(center, r, Polar(center, 315.0, points.offset), 45.0, mark[2], mark[3]);
            break;
        case 3: {
            Chord(center, r, center, 45.0, mark[0], mark[1]);
            Point3d a = mark[3], b = mark[3];
            Chord(center, r, center, 135.0, a, b);
            mark[3] = a.x > b.x ? a : b;  // the end at 315 degrees
            break;
        }
        default:
            break;
    }

    if (angleDeg != 0.0) {
        for (Point3d& p : points.mark)
            if (!IsAbsent(p))
                p = TurnedAbout(center, p, angleDeg);
        for (double* a : {&points.startDeg, &points.endDeg}) {
            *a += angleDeg;
            if (*a >= 360.0)
                *a -= 360.0;
        }
    }
}

}  // namespace kxcomn::route

extern "C" {

int KxComn_KakuStandSauctPointCal(int sizeFlag, int type, double width, double depth,
                                  double angleDeg, Point3d center, Point3d& corner1,
                                  Point3d& corner2, Point3d& corner3, Point3d& corner4,
                                  Point3d& copy1, Point3d& copy2, Point3d& copy3, Point3d& copy4,
                                  Point3d& mark1, Point3d& mark2, Point3d& mark3, Point3d& mark4,
                                  Point3d& outer1, Point3d& outer2, Point3d& outer3,
                                  Point3d& outer4) noexcept
{
    return host::Guarded(0, [&] {
        Point3d* outputs[4][4] = {{&corner1, &corner2, &corner3, &corner4},
                                  {&copy1, &copy2, &copy3, &copy4},
                                  {&mark1, &mark2, &mark3, &mark4},
                                  {&outer1, &outer2, &outer3, &outer4}};
        kxcomn::route::SquareSymbolPoints points;
        Point3d* lists[4] = {points.corner, points.copy, points.mark, points.outer};
        for (int list = 0; list < 4; ++list)
            for (int i = 0; i < 4; ++i)
                lists[list][i] = *outputs[list][i];
        kxcomn::route::PlaceSquareSymbol(points, sizeFlag, type, width, depth, angleDeg, center);
        for (int list = 0; list < 4; ++list)
            for (int i = 0; i < 4; ++i)
                *outputs[list][i] = lists[list][i];
        return 0;
    });
}

int KxComn_MaruStandSauctPointCal(int sizeFlag, int type, double radius, double angleDeg,
                                  Point3d center, double& radiusUsed, double& offsetUsed,
                                  double& startAngleDeg, double& endAngleDeg, Point3d& mark1,
                                  Point3d& mark2, Point3d& mark3, Point3d& mark4) noexcept
{
    return host::Guarded(0, [&] {
        kxcomn::route::RoundSymbolPoints points{
            radiusUsed, offsetUsed, startAngleDeg, endAngleDeg, {mark1, mark2, mark3, mark4}};
        kxcomn::route::PlaceRoundSymbol(points, sizeFlag, type, radius, angleDeg, center);
        radiusUsed = points.radius;
        offsetUsed = points.offset;
        startAngleDeg = points.startDeg;
        endAngleDeg = points.endDeg;
        mark1 = points.mark[0];
        mark2 = points.mark[1];
        mark3 = points.mark[2];
        mark4 = points.mark[3];
        return 0;
    });
}

}  // extern "C"

namespace {

// Collects the symbol's entities in drawing order; snaps gets the snap points (top, left, bottom,
// right).
class SymbolBuilder {
public:
    explicit SymbolBuilder(host::LineWeight outlineWeight) : m_outlineWeight(outlineWeight) {}

    std::vector<std::unique_ptr<host::Entity>> entities;
    Point3d snaps[4];

    // Outline and marks.
    void Outline(std::unique_ptr<host::Entity> entity)
    {
        Weighted(std::move(entity), m_outlineWeight);
    }
    void Outline(const Point3d& a, const Point3d& b) { Outline(MakeLine(a, b)); }
    // The outer rectangle.
    void Fine(const Point3d& a, const Point3d& b)
    {
        Weighted(MakeLine(a, b), host::LineWeight::W000);
    }
    // The copy on the hidden-line layer takes everything from its layer.
    void Hidden(std::unique_ptr<host::Entity> entity)
    {
        if (entity == nullptr)
            return;
        (void)entity->SetLayer(KXHIDE_LAYER);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        (void)entity->SetColorIndex(256);
        (void)entity->SetLinetype(L"ByLayer");
        entities.push_back(std::move(entity));
    }
    void Hidden(const Point3d& a, const Point3d& b) { Hidden(MakeLine(a, b)); }

private:
    static std::unique_ptr<host::Entity> MakeLine(const Point3d& a, const Point3d& b)
    {
        return hostutil::MakeLine(a, b);
    }
    void Weighted(std::unique_ptr<host::Entity> entity, host::LineWeight weight)
    {
        if (entity == nullptr)
            return;
        (void)entity->SetLineWeight(weight);
        entities.push_back(std::move(entity));
    }

    host::LineWeight m_outlineWeight;
};

void BuildSquare(SymbolBuilder& b, int type, double angleDeg, int sizeFlag, double width,
                 double depth)
{
    kxcomn::route::SquareSymbolPoints p;
    kxcomn::route::PlaceSquareSymbol(p, sizeFlag, type, width, depth, angleDeg, Point3d::kOrigin);
    const Point3d* c = p.corner;
    b.Outline(c[0], c[1]);
    b.Outline(c[0], c[2]);
    b.Outline(c[1], c[3]);
    b.Outline(c[2], c[3]);
    if (sizeFlag != 0) {
        const Point3d* o = p.outer;
        b.Fine(o[0], o[1]);
        b.Fine(o[0], o[2]);
        b.Fine(o[1], o[3]);
        b.Fine(o[2], o[3]);
    }
    if (!IsAbsent(p.mark[0]) && !IsAbsent(p.mark[1]))
        b.Outline(p.mark[0], p.mark[1]);
    if (!IsAbsent(p.mark[3]))
        b.Outline(p.mark[2], p.mark[3]);
    const Point3d* h = p.copy;
    b.Hidden(h[0], h[1]);
    b.Hidden(h[1], h[3]);
    b.Hidden(h[3], h[2]);
    b.Hidden(h[2], h[0]);
    b.snaps[0] = Middle(c[0], c[1]);
    b.snaps[1] = Middle(c[0], c[2]);
    b.snaps[2] = Middle(c[2], c[3]);
    b.snaps[3] = Middle(c[1], c[3]);
}

void BuildRound(SymbolBuilder& b, int type, int arc, double angleDeg, int sizeFlag, double radius)
{
    kxcomn::route::RoundSymbolPoints p;
    kxcomn::route::PlaceRoundSymbol(p, sizeFlag, type, radius, angleDeg, Point3d::kOrigin);
    if (arc != 0) {
        b.Outline(hostutil::MakeArc(Point3d::kOrigin, p.radius, host::DegToRad(p.startDeg),
                                    host::DegToRad(p.endDeg)));
    } else {
        b.Outline(hostutil::MakeCircle(Point3d::kOrigin, p.radius));
    }
    b.Hidden(hostutil::MakeCircle(Point3d::kOrigin, p.radius));
    if (!IsAbsent(p.mark[0]))
        b.Outline(p.mark[0], p.mark[1]);
    if (!IsAbsent(p.mark[3]))
        b.Outline(p.mark[2], p.mark[3]);
    // The snap points mark the duct's nominal size, not the drawn radius, and do not turn.
    const double snapAngles[4] = {90.0, 180.0, 270.0, 0.0};
    for (int i = 0; i < 4; ++i)
        b.snaps[i] = Polar(Point3d::kOrigin, snapAngles[i], radius);
}

std::unique_ptr<host::Entity> MarkPoint(const Point3d& at, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)point->SetLineWeight(host::LineWeight::W000);
    return point;
}

int MakeStandDuctBlock(host::Entity** reference, int shape, int type, int arc,
                       const Point3d& insertion, double angleDeg, int sizeFlag, double size1,
                       double size2)
{
    *reference = nullptr;
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RBS", 4);
    if (!name)
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;

    const bool snap = kxcomn::ReadMainSetting(L"ｵﾌﾟｼｮﾝ", L"STAND_SNAP") == L"ON";
    SymbolBuilder builder(sizeFlag != 0 ? host::LineWeight::W000 : host::LineWeight::W005);
    if (shape != 0)
        BuildSquare(builder, type, angleDeg, sizeFlag, size1, size2);
    else
        BuildRound(builder, type, arc, angleDeg, sizeFlag, size1);
    for (int i = 0; i < 2; ++i)
        builder.entities.push_back(MarkPoint(Point3d::kOrigin, KXCONECT_LAYER));
    if (snap)
        for (const Point3d& p : builder.snaps)
            builder.entities.push_back(MarkPoint(p, KXSNAP_LAYER));

    {
        // The record must be in the drawing before it can take entities.
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        auto definition = db->OpenForWrite<host::BlockRecord>(*added);
        if (!definition)
            return -1;
        (void)definition->SetOrigin(Point3d::kOrigin);
        for (auto& entity : builder.entities)
            (void)definition->AppendEntity(std::move(entity));
    }

    std::unique_ptr<host::BlockReference> made;
    if (hostutil::MakeInsert(made, *name, insertion, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return -1;
    *reference = made.release();
    return 0;
}

}  // namespace

extern "C" int KxComn_makeStandDuctBlock(host::Entity** reference, int shape, int type, int arc,
                                         Point3d insertion, double angleDeg, int sizeFlag,
                                         double size1, double size2) noexcept
{
    if (reference == nullptr)
        return -1;
    *reference = nullptr;
    return host::Guarded(-1, [&] {
        return MakeStandDuctBlock(reference, shape, type, arc, insertion, angleDeg, sizeFlag, size1,
                                  size2);
    });
}
