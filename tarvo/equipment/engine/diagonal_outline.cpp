// A variable part drawn by its outline.
#include "tarvo/equipment/engine/diagonal_outline.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"

#include "hostutil/standard_linetypes.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cmath>
#include <memory>

namespace tarvo::equipment {
namespace {

// p turned about the origin by -angle (radians) after being taken relative to it.
host::Point3d IntoOutlineFrame(const host::Point3d& p, const host::Point3d& origin, double angle)
{
    // Turning by the negative angle lays a direction of that angle along x: with the origin at (0,
    // 0) and an angle of 90 degrees, (0, 5) becomes (5, 0). The height is dropped, so the outline
    // is flat.
    const double dx = p.x - origin.x, dy = p.y - origin.y;
    const double c = std::cos(-angle), s = std::sin(-angle);
    return {dx * c - dy * s, dx * s + dy * c, 0};
}

host::Point3d OutlineMiddle(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

host::Point3d Shifted(const host::Point3d& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, p.z};
}

void AppendOutlineLine(host::BlockRecord& record, const host::Point3d& a, const host::Point3d& b,
                       const std::wstring& layer, const std::wstring& lineType)
{
    // Layer and line type are set while the line is still owned here; the append moves it into the
    // record.
    auto line = std::make_unique<host::Line>(a, b);
    (void)line->SetLayer(layer);
    (void)line->SetLinetype(lineType);
    (void)record.AppendEntity(std::move(line));
}

void AppendOutlinePoint(host::BlockRecord& record, const host::Point3d& at,
                        const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)record.AppendEntity(std::move(point));
}

// The layers the outline's entities go on, made in the drawing when it lacks them.
void EnsureOutlineLayers(host::Database& db)
{
    // Run before the drawing starts, so that each layer name given to an entity below already
    // exists.
    for (const std::wstring& layer : {std::wstring(L"0"), std::wstring(L"3"), KXHIDE_LAYER,
                                      KXCONECT_LAYER, KXSNAP_LAYER})
        (void)host::FindOrAddLayer(db, layer);
}

// The named line type when the drawing has it or the standard line type file gives it; else
// the line keeps its layer's.
std::wstring UsableOutlineLinetype(host::Database& db, const std::wstring& name)
{
    // The table is opened anew on each call and released on return, so it is not held open during
    // the load and the second call sees what the load added.
    const auto known = [&] {
        auto table = db.OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
        return table && table->Has(name);
    };
    if (known())
        return name;
    (void)hostutil::LoadStandardLinetype(db, name);
    // The table itself is asked again, so the load's own result does not matter.
    return known() ? name : L"ByLayer";
}

}  // namespace

// The value reads as offset/line type/extension: "50/DASHED/20" gives 50, DASHED and 20. A lone
// "50" sets just the offset and leaves the line type empty, which means no inner line is drawn.
DiagonalOutlineInnerLine ParseOutlineInnerLine(const std::wstring& value)
{
    DiagonalOutlineInnerLine inner;
    const host::StringList fields = host::Split(value, L"/");
    const auto field = [&](std::size_t i) {
        return i < fields.size() ? host::Trim(fields[i]) : std::wstring();
    };
    // An absent or blank number keeps the default of the struct instead of being converted from
    // empty text.
    if (!field(0).empty())
        inner.edgeOffset = host::WtoF(field(0));
    inner.lineType = field(1);
    if (!field(2).empty())
        inner.extension = host::WtoF(field(2));
    return inner;
}

DiagonalOutlineSides DrawDiagonalOutline(const DiagonalOutlineCorners& corners,
                                         const DiagonalOutlineInnerLine& inner,
                                         host::ObjectId recordId)
{
    // The record has to belong to the working database, because the layers and the line type are
    // prepared there.
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    EnsureOutlineLayers(*db);
    const bool innerLine = !inner.lineType.empty();
    const std::wstring innerLinetype =
        innerLine ? UsableOutlineLinetype(*db, inner.lineType) : std::wstring();
    auto record = host::OpenForWrite<host::BlockRecord>(recordId);
    if (!record)
        return {};
    // The corners first and second lie diagonally opposite; A and B are the two between them, and
    // the flag picks which one sets the direction of the outline.
    const host::Point3d& referenceCorner = corners.referenceIsB ? corners.cornerB : corners.cornerA;
    const host::Point3d& otherCorner = corners.referenceIsB ? corners.cornerA : corners.cornerB;
    // The angle of the side from first to the reference corner. Turning everything back by it
    // makes that side horizontal: with first as origin at (0, 0) and the reference at (30, 40), r
    // becomes (50, 0) up to rounding.
    const double angle = std::atan2(referenceCorner.y - corners.first.y,
                                    referenceCorner.x - corners.first.x);
    const host::Point3d p1 = IntoOutlineFrame(corners.first, corners.origin, angle);
    const host::Point3d p2 = IntoOutlineFrame(corners.second, corners.origin, angle);
    const host::Point3d r = IntoOutlineFrame(referenceCorner, corners.origin, angle);
    const host::Point3d q = IntoOutlineFrame(otherCorner, corners.origin, angle);

    // The edges run round the outline, each starting where the one before ended, and p1 to r comes
    // first.
    const std::array<std::array<host::Point3d, 2>, 4> edges{{{p1, r}, {r, p2}, {p2, q}, {q, p1}}};
    for (const auto& edge : edges)
        AppendOutlineLine(*record, edge[0], edge[1], L"0", L"CONTINUOUS");
    // In the turned frame r lies to the right of p1 at the same height, so subtracting the
    // extension at one end and adding it at the other lengthens the line both ways. With p1 (0,
    // 0), r (50, 0), offset 10 and extension 5 it runs from (-5, 10) to (55, 10).
    const host::Point3d l1 = Shifted(p1, -inner.extension, inner.edgeOffset);
    const host::Point3d l2 = Shifted(r, inner.extension, inner.edgeOffset);
    if (innerLine)
        AppendOutlineLine(*record, l1, l2, L"3", innerLinetype);
    // The same four edges again, this time on the hide layer.
    for (const auto& edge : edges)
        AppendOutlineLine(*record, edge[0], edge[1], KXHIDE_LAYER, L"CONTINUOUS");
    // One connection point in the middle of each side.
    for (const auto& edge : edges)
        AppendOutlinePoint(*record, OutlineMiddle(edge[0], edge[1]), KXCONECT_LAYER);
    // The frame's zero point, which is where corners.origin lands after the turn.
    AppendOutlinePoint(*record, host::Point3d::kOrigin, KXSNAP_LAYER);
    AppendOutlinePoint(*record, p1, KXSNAP_LAYER);
    AppendOutlinePoint(*record, r, KXSNAP_LAYER);
    if (innerLine) {
        // This point lies on the inner line when the origin is on the side from p1 to r, since the
        // line's offset is counted from that side.
        AppendOutlinePoint(*record, host::Point3d(0, inner.edgeOffset, 0), KXSNAP_LAYER);
        AppendOutlinePoint(*record, l1, KXSNAP_LAYER);
        AppendOutlinePoint(*record, l2, KXSNAP_LAYER);
    }
    // The two sides that meet at p1, reference side first; the turn does not change their lengths.
    return {p1.DistanceTo(r), p1.DistanceTo(q)};
}

int BuildDiagonalOutline(CKikiDlg& /*palette*/, host::ObjectId record)
{
    const KikiRectDragState& drag = KikiRectDrag();
    KikiVariablePart& part = KikiPlacement().variablePart;
    // The values are matched to the members by position, so a change in the member order of
    // DiagonalOutlineCorners has to be followed here.
    const DiagonalOutlineCorners corners{drag.base, drag.cursor, drag.cornerP, drag.cornerQ,
                                         drag.reference, drag.qSide};
    const DiagonalOutlineSides sides = DrawDiagonalOutline(
        corners,
        {part.outlineEdgeOffset, part.outlineInnerLineType, part.outlineInnerExtension}, record);
    // The measured lengths go back into the same variable part that supplied the inner line's
    // settings.
    part.outlineRefLength = sides.reference;
    part.outlineOtherLength = sides.other;
    return 0;
}

}  // namespace tarvo::equipment
