// Dimension follow-up of a route edit: which parts moved and by how much, the points a part is
// measured between, and the extension lines of a rotated dimension set after the measured part.
#include "tarvo/routeedit/edit/dimension_follow.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <optional>

namespace tarvo::routeedit {
namespace {

// Extended data under this name holds the handles of the parts a dimension measures.
// FollowRouteDimension reads it and rewrites it when a part was rebuilt.
constexpr wchar_t kDimensionApp[] = L"KX_DIMENSION";

bool Same(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) <= kDimensionPointTolerance;
}

// The object a handle names in the dimension's drawing, erased objects included; none when the
// handle names nothing.
std::optional<host::ObjectId> ObjectNamed(host::ObjectId dimension, const std::wstring& text)
{
    host::Database* db = dimension.GetDatabase();
    // The text must parse as a handle and the drawing must know it. Handles are only unique within
    // one drawing, hence the database of the dimension itself.
    const std::optional<host::Handle> handle = host::Handle::FromText(text);
    if (db == nullptr || !handle)
        return std::nullopt;
    const auto id = db->IdFromHandle(*handle);
    if (!id || id->IsNull())
        return std::nullopt;
    return *id;
}

// True when X1 belongs to end A: it lies on A, or on A's side of the perpendicular bisector of
// A-B.
bool FirstLineAtA(const host::Point3d& a, const host::Point3d& b, const host::Point3d& x1)
{
    if (Same(a, x1))
        return true;
    // Example: A (0,0) and B (100,0) give the middle (50,0) and a dividing line from (50,-10000)
    // to (50,10000). An X1 at (10,30) lies on the same side as A, so the first extension line
    // belongs to A.
    const host::Point3d middle = a + (b - a) * 0.5;
    host::Vector3d across(-(b - a).y, (b - a).x, 0.0);
    // A and B coincide in plan, so no bisector exists and normalising a zero vector must be
    // avoided. A is taken.
    if (across.Length() <= 0.0)
        return true;
    across = across.Normal() * 10000.0;
    const host::Point3d from = middle - across, to = middle + across;
    return RuleComn_isSide(from, to, a) == RuleComn_isSide(from, to, x1);
}

// The first route piece of the model, other than erased, measured between points that agree
// with A-B: one end on its place and the same direction (either way).
host::ObjectId RebuiltPieceFor(const RouteEditModel& model, const host::Point3d& a,
                               const host::Point3d& b)
{
    for (const auto& record : model.pieces) {
        std::vector<host::Point3d> q;
        GetDimensionPoints(record->piece, q);
        if (q.size() < 2)
            continue;
        // One unchanged end is enough, since the edit may have moved the other. The direction test
        // then rules out another piece that merely shares that end.
        if ((Same(q[0], a) || Same(q[1], b)) && RuleComn_isDirection(q[0], q[1], a, b, true))
            return record->piece;
    }
    return {};
}

}  // namespace

bool GetPartMoveOffset(host::ObjectId part, const RouteEditModel& model, host::Matrix3d* offset)
{
    // Pieces are searched before the other parts, and the first record for the part settles the
    // answer. On false the offset is left unwritten.
    for (const auto& record : model.pieces) {
        if (record->piece != part)
            continue;
        const std::vector<host::Point3d> now = tarvo::ConnectPointsOf(part);
        if (now.size() < 2)
            return false;
        if (Same(now[0], record->ends[0]) && Same(now[1], record->ends[1]))
            return false;
        // The translation is that of the first end, while a move of either end counts as moved.
        if (offset != nullptr)
            *offset = host::Matrix3d::Translation(now[0] - record->ends[0]);
        return true;
    }
    for (const auto& record : model.parts) {
        if (record->part != part)
            continue;
        // Points are compared by index, so lists of different length cannot be paired and the part
        // counts as not moved.
        if (record->movedPoints.size() != record->initialPoints.size())
            return false;
        // The first point that differs supplies the offset, and later points are not compared.
        for (std::size_t i = 0; i < record->movedPoints.size(); ++i) {
            if (Same(record->movedPoints[i], record->initialPoints[i]))
                continue;
            if (offset != nullptr)
                *offset =
                    host::Matrix3d::Translation(record->movedPoints[i] - record->initialPoints[i]);
            return true;
        }
        return false;
    }
    return false;
}

void GetDimensionPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    CAttributeData attributes;
    const bool square = attributes.GetValueAttID(part, L"S016") == L"KAKU";
    // Square parts skip the length marks and are measured between connection points. Other parts
    // fall back to those only when they have fewer than two length marks. The result can still be
    // short, so callers check its size.
    points = square ? std::vector<host::Point3d>() : tarvo::MarksOn(part, KXLENGTH_LAYER);
    if (points.size() < 2)
        points = tarvo::MarksOn(part, KXCONECT_LAYER);
}

void CopySegmentIds(const RouteEditModel& model, host::ObjectIdList& ids)
{
    ids.clear();
    for (const auto& record : model.pieces)
        ids.push_back(record->piece);
}

int FollowRouteDimension(host::ObjectId dimensionId, const host::Point3d& a, const host::Point3d& b,
                         const RouteEditModel& model)
{
    auto dimension = host::OpenForWrite<host::RotatedDimension>(dimensionId);
    if (!dimension)
        return -1;
    const host::Point3d x1 = dimension->XLine1Point(), x2 = dimension->XLine2Point(),
                        line = dimension->DimLinePoint();
    const host::StringList named =
        hostutil::XDataStrings(*dimension, kDimensionApp).value_or(host::StringList());
    if (named.empty())
        return 0;

    // A dimension over several parts is moved as a whole, and only if each named part moved. One
    // handle that fails or one part that stayed leaves it alone. The offset applied is that of the
    // last part named.
    if (named.size() >= 2) {
        host::Matrix3d move;
        for (const std::wstring& handle : named) {
            const std::optional<host::ObjectId> part = ObjectNamed(dimensionId, handle);
            if (!part || !GetPartMoveOffset(*part, model, &move))
                return 0;
        }
        (void)dimension->TransformBy(move);
        return 0;
    }

    std::optional<host::ObjectId> part = ObjectNamed(dimensionId, named.front());
    // An edit can replace a piece by a new object. The dimension is tied to the piece now on that
    // stretch, and the new handle is stored so that the next edit finds it directly.
    if (part && part->IsErased()) {
        const host::ObjectId rebuilt = RebuiltPieceFor(model, a, b);
        if (!rebuilt.IsNull()) {
            (void)KxceComn_SetXData(*dimension, kDimensionApp, {rebuilt.GetHandle().ToText()});
            part = rebuilt;
        }
    }
    if (!part)
        return 0;

    // Decided from the old points a and b, because the extension lines still stand where they were
    // before the edit.
    const bool firstAtA = FirstLineAtA(a, b, x1);
    std::vector<host::Point3d> now;
    GetDimensionPoints(*part, now);
    if (now.size() < 2)
        return 0;
    const bool aKept = Same(now[0], a), bKept = Same(now[1], b);
    const bool x1OnA = Same(x1, a), x1OnB = Same(x1, b);
    const bool x2OnA = Same(x2, a), x2OnB = Same(x2, b);
    // The shift is that of the end that moved. When both moved it is B's: with B going from
    // (100,0) to (150,0) it is (50,0).
    const host::Vector3d shift = (aKept || !bKept) ? now[1] - b : now[0] - a;

    host::Point3d newX1 = x1, newX2 = x2, newLine = line;
    // Only B moved, so only its extension line follows. The dimension line point goes along with
    // the second extension line but stays when the first one moves. With X2 at (100,0), the line
    // point at (100,20) and a shift of (50,0), they become (150,0) and (150,20).
    if (aKept && !bKept) {
        if (firstAtA) {
            newX2 = x2 + shift;
            newLine = line + shift;
        } else {
            newX1 = x1 + shift;
        }
    } else if (!aKept && bKept) {
        if (firstAtA) {
            newX1 = x1 + shift;
        } else {
            newX2 = x2 + shift;
            newLine = line + shift;
        }
    } else if (!aKept && !bKept) {
        const bool x1OnEnd = x1OnA || x1OnB, x2OnEnd = x2OnA || x2OnB;
        // Both ends moved, perhaps by different amounts, so lines that stood on the ends are set
        // on the new ends instead of being shifted.
        if (x1OnEnd && x2OnEnd) {
            newX1 = x1OnA ? now[0] : now[1];
            newX2 = x2OnA ? now[0] : now[1];
            // Keeps the old distance between the dimension line and X2. With X2 going from (100,0)
            // to (130,0), a line point at (100,20) becomes (130,20).
            newLine = newX2 + (line - x2);
        } else if (x1OnEnd) {
            // Only one extension line stood on an end, so that one is shifted while the other line
            // and the dimension line point stay.
            newX1 = x1 + shift;
        } else if (x2OnEnd) {
            newX2 = x2 + shift;
        }
    }
    // An exact comparison is enough because untouched points are plain copies. When nothing
    // changed, the writes and the block rebuild are skipped.
    if (newX1.DistanceTo(x1) == 0.0 && newX2.DistanceTo(x2) == 0.0 &&
        newLine.DistanceTo(line) == 0.0)
        return 0;
    (void)dimension->SetXLine1Point(newX1);
    (void)dimension->SetXLine2Point(newX2);
    (void)dimension->SetDimLinePoint(newLine);
    // The dimension's block shows the old points until it is built again.
    (void)dimension->RecomputeBlock();
    return 0;
}

}  // namespace tarvo::routeedit
