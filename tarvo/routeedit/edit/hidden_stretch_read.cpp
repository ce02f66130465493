// Reading a route piece's hidden stretches back from its drawn lines: the broken-off stretches
// that hold no note, each as a quadrilateral in drawing coordinates.
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"
#include "tarvo/routeedit/edit/model_services.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/routeedit/edit/rebuild/drawn_width.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kStretchEndSlack = 0.1;     // a drawn line this near a piece end starts there
constexpr double kStretchHalfAcross = 1.0;   // half the width of a single-line stretch's area
constexpr double kStretchPushOut = 1.0;      // a double-line area reaches this beyond the sides
// Makes a reference line long enough to stand for a whole side, so that separate drawn pieces of
// that side can be tested against it.
constexpr double kStretchReferenceReach = 999999.9;
// How far a CIP line's distance from the axis may differ from half the spread; exactly 1.0 still
// passes.
constexpr double kStretchCipSlack = 1.0;
// The same kind of limit for a kind 4 piece against half its S121, but here exactly 0.5 is already
// too much.
constexpr double kStretchRackSlack = 0.5;

using StretchSegment = std::pair<host::Point3d, host::Point3d>;

host::Vector3d StretchDirection(double degrees)
{
    const double radians = host::DegToRad(degrees);
    return {std::cos(radians), std::sin(radians), 0.0};
}

double StretchWholeDegrees(const host::Point3d& a, const host::Point3d& b)
{
    return static_cast<double>(RuleComn_getIntAngle(a, b));
}

// The foot of p on the infinite line a-b; p itself for a line of no length.
host::Point3d StretchFoot(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    host::Point3d foot = p;
    (void)PerpendicularDistance(a, b, p, foot, 3);
    return foot;
}

double StretchPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The line a-b extended far both ways along its whole-degree direction.
StretchSegment StretchReferenceLine(const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d along = kStretchReferenceReach * StretchDirection(StretchWholeDegrees(a, b));
    return {a - along, b + along};
}

// The sorting of lines into sides takes 0 as lying on the reference line and a positive answer as
// lying beside it.
int StretchSideOf(const StretchSegment& reference, const host::Point3d& p)
{
    return RuleComn_isSide1(reference.first, reference.second, p);
}

// What the walk over the piece's definition found, block coordinates.
struct StretchMembers {
    std::vector<host::Point3d> connects, lengths;
    std::vector<StretchSegment> sides;
    bool hasHideEntities = false;
};

StretchMembers ReadStretchMembers(const host::BlockRecord& record)
{
    StretchMembers members;
    for (const host::ObjectId id : record.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        // Tested ahead of the type checks, so an entity of whatever type on this layer counts,
        // points included.
        if (host::EqualCaseless(layer, KXHIDE_LAYER))
            members.hasHideEntities = true;
        if (const auto* point = host::Cast<host::PointEntity>(entity.get())) {
            if (host::EqualCaseless(layer, KXCONECT_LAYER))
                members.connects.push_back(point->Position());
            else if (host::EqualCaseless(layer, KXLENGTH_LAYER))
                members.lengths.push_back(point->Position());
            // A point ends here whatever its layer; the rest concerns drawn lines only.
            continue;
        }
        const auto* line = host::Cast<host::Line>(entity.get());
        if (line == nullptr || !tarvo::routeedit::IsSideLine(*line))
            continue;
        members.sides.emplace_back(line->Start(), line->End());
    }
    return members;
}

// The piece as GetHiddenStretchQuads reads it, block coordinates.
struct StretchPiece {
    host::ObjectId id;
    int kind = 0;
    bool singleLine = true;
    host::Point3d c1, c2;  // connection points, the first nearer the piece's position
    host::Point3d l1, l2;  // length points, in the direction c1-c2
    // Whole degrees from l1 to l2, taken once the two are in their final order.
    double axisDegrees = 0.0;
    std::vector<host::Point3d> marks;
};

// Only the answer 1 counts as a mark. With ownTolerance the piece's own id goes along, otherwise a
// null id; the far end of a double line is the one place that asks for it.
bool StretchMarkNear(const StretchPiece& piece, const host::Point3d& x, bool ownTolerance)
{
    return MatchPointAlongAxis(piece.c1, piece.c2, x, piece.marks, nullptr, nullptr,
                               ownTolerance ? piece.id : host::ObjectId()) == 1;
}

// Branch S: the stretches between the drawn pieces of a single line, in block coordinates.
std::vector<host::Point3d> SingleLineStretches(const StretchPiece& piece,
                                               std::vector<host::Point3d> a)
{
    std::vector<host::Point3d> quads;
    tarvo::routeedit::SortPointsByDistance(piece.l1, a);
    // Copied because the list loses or gains points below, while both end tests and the line the
    // ends are projected on need the original outermost points.
    const host::Point3d d0 = a.front(), dn = a.back();
    const host::Vector3d forwards = StretchDirection(piece.axisDegrees);
    // A line drawn up to c1 has no break there, so its outer point goes. If drawing starts later
    // and a mark stands at that point, the break is a hidden stretch and gets a start 0.1 before
    // c1. Without a mark the gap is not counted and the point goes too.
    if (StretchPlanDistance(StretchFoot(piece.c1, piece.c2, d0), piece.c1) <= kStretchEndSlack)
        a.erase(a.begin());
    else if (const host::Point3d k = StretchFoot(piece.c1, piece.c2, d0);
             StretchMarkNear(piece, k, false))
        a.insert(a.begin(), StretchFoot(d0, dn, piece.c1) - kStretchEndSlack * forwards);
    else
        a.erase(a.begin());
    if (a.empty())
        return quads;
    if (StretchPlanDistance(StretchFoot(piece.c1, piece.c2, dn), piece.c2) <= kStretchEndSlack)
        a.pop_back();
    else if (const host::Point3d r = StretchFoot(piece.c1, piece.c2, dn);
             StretchMarkNear(piece, r, false))
        a.push_back(StretchFoot(d0, dn, piece.c2) + kStretchEndSlack * forwards);
    else
        a.pop_back();
    const host::Vector3d up = kStretchHalfAcross * StretchDirection(piece.axisDegrees + 90.0);
    for (std::size_t k = 0; k + 1 < a.size(); k += 2) {
        // A gap in which a note stands is not reported as hidden.
        if (tarvo::routeedit::HasNotesInBand(piece.id, a[k], a[k + 1]))
            continue;
        // The corners run forwards on one side and back on the other, so the outline does not
        // cross itself. For 30-50 at angle 0 they are (30,1), (50,1), (50,-1), (30,-1) relative to
        // the axis.
        quads.insert(quads.end(), {a[k] + up, a[k + 1] + up, a[k + 1] - up, a[k] - up});
    }
    return quads;
}

// Branch D: the stretches between the drawn pieces of both sides, in block coordinates; empty
// when the sides end with different counts.
std::vector<host::Point3d> DoubleLineStretches(const StretchPiece& piece,
                                               std::vector<host::Point3d> a,
                                               std::vector<host::Point3d> b)
{
    tarvo::routeedit::SortPointsByDistance(piece.l1, a);
    tarvo::routeedit::SortPointsByDistance(piece.l1, b);
    // For these kinds a point on the wrong side of the axis is mirrored over it, which leaves a on
    // side 2 and b on side 1, whichever side line was met first.
    if (piece.kind == 1 || piece.kind == 2) {
        MirrorPointsToSide(2, piece.l1, piece.l2, a);
        MirrorPointsToSide(1, piece.l1, piece.l2, b);
    }
    const host::Vector3d forwards = StretchDirection(piece.axisDegrees);
    // Measures from the point's foot on the axis, so only the distance along the piece counts and
    // not the offset of the side line.
    const auto nearEnd = [&](const host::Point3d& p, const host::Point3d& end) {
        return StretchPlanDistance(StretchFoot(piece.c1, piece.c2, p), end) <= kStretchEndSlack;
    };
    // Both sides have to reach c1 for the end to count as drawn; if only one does, the mark
    // decides for both. Either way the two lists change by the same number of points, which the
    // comparison of counts below relies on.
    if (nearEnd(a.front(), piece.c1) && nearEnd(b.front(), piece.c1)) {
        a.erase(a.begin());
        b.erase(b.begin());
    } else if (StretchMarkNear(piece, StretchFoot(piece.c1, piece.c2, b.front()), false)) {
        // Each side gets its new end on its own line, 0.1 before c1, so the area keeps the width
        // between the sides.
        const host::Point3d onA = StretchFoot(a.front(), a.back(), piece.c1) - kStretchEndSlack * forwards;
        const host::Point3d onB = StretchFoot(b.front(), b.back(), piece.c1) - kStretchEndSlack * forwards;
        a.insert(a.begin(), onA);
        b.insert(b.begin(), onB);
    } else {
        a.erase(a.begin());
        b.erase(b.begin());
    }
    if (a.empty() || b.empty())
        return {};
    if (nearEnd(a.back(), piece.c2) && nearEnd(b.back(), piece.c2)) {
        a.pop_back();
        b.pop_back();
    } else if (StretchMarkNear(piece, StretchFoot(piece.c1, piece.c2, b.back()), true)) {
        const host::Point3d onA = StretchFoot(a.front(), a.back(), piece.c2) + kStretchEndSlack * forwards;
        const host::Point3d onB = StretchFoot(b.front(), b.back(), piece.c2) + kStretchEndSlack * forwards;
        a.push_back(onA);
        b.push_back(onB);
    } else {
        a.pop_back();
        b.pop_back();
    }
    std::vector<host::Point3d> quads;
    // The gaps of the two sides are matched by position in the lists. With different counts a pair
    // could join unrelated breaks, so no area is given at all.
    if (a.size() != b.size() || a.empty())
        return quads;
    // Goes along side a and back along side b: gaps of 30-50 on both give a30, a50, b50, b30.
    for (std::size_t k = 0; k + 1 < a.size(); k += 2)
        quads.insert(quads.end(), {a[k], a[k + 1], b[k + 1], b[k]});
    return quads;
}

// Pushes each corner of a double-line area 1 unit away from the axis l1-l2 (drawing
// coordinates), along the axis when its side is undecided.
void PushStretchCornersOut(std::vector<host::Point3d>& quads, const host::Point3d& l1,
                           const host::Point3d& l2, double axisDegrees)
{
    // An axis and its reverse give the same direction: 0 and 180 both give 90, while 90 and 270
    // both give 180.
    const double outwardsOfSide2 = axisDegrees < 180.0 ? axisDegrees + 90.0 : axisDegrees - 90.0;
    for (host::Point3d& p : quads) {
        const int side = RuleComn_isSide1(l1, l2, p);
        if (side == 2)
            p = p + kStretchPushOut * StretchDirection(outwardsOfSide2);
        else if (side == 1)
            p = p - kStretchPushOut * StretchDirection(outwardsOfSide2);
        else
            p = p + kStretchPushOut * StretchDirection(axisDegrees);
    }
}

}  // namespace

// Reads the points and side lines of the piece's block, brings connection and length points into
// one direction, sorts the lines into one or two sides and has the gaps between them turned into
// areas. All of this runs in block coordinates; only the finished corners are moved into the
// drawing.
int GetHiddenStretchQuads(host::ObjectId part, std::vector<host::Point3d>& quads)
{
    // The list is filled again only at the very end, so a return of -1 always leaves it empty.
    quads.clear();
    StretchPiece piece;
    piece.id = part;
    if (RootComn_GetBlockRootKind(part, piece.kind) != 0 || piece.kind <= 0)
        return -1;
    piece.singleLine = CPipeRoot().IsRootSD(part) == 0;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    const host::Matrix3d toWorld = reference->BlockTransform();
    // The piece's position is in drawing coordinates and the points in its definition are not, so
    // they can be compared only through the inverse. A transform without one ends the read.
    const std::optional<host::Matrix3d> toBlock = toWorld.Inverse();
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record || !toBlock)
        return -1;
    StretchMembers members = ReadStretchMembers(*record);
    // More points than two are accepted, but only the first two of each kind are used.
    if (members.connects.size() < 2 || members.lengths.size() < 2)
        return -1;
    // The first connection point is the one nearer the piece's position.
    const host::Point3d position = *toBlock * reference->Position();
    piece.c1 = members.connects[0];
    piece.c2 = members.connects[1];
    if (StretchPlanDistance(piece.c2, position) < StretchPlanDistance(piece.c1, position))
        std::swap(piece.c1, piece.c2);
    piece.l1 = members.lengths[0];
    piece.l2 = members.lengths[1];
    const int turn = std::abs(RuleComn_getIntAngle(piece.l1, piece.l2) -
                              RuleComn_getIntAngle(piece.c1, piece.c2));
    // A difference of 91 to 269 degrees means that the length points run against the connection
    // points: 10 and 190 differ by 180 and are swapped, 350 and 10 differ by 340 and are kept. The
    // order matters because the drawn points are sorted from l1 while the first of them is tested
    // against c1.
    if (turn >= 91 && turn <= 269)
        std::swap(piece.l1, piece.l2);
    // Has to follow the swap, so that this direction leads from the c1 end towards the c2 end.
    piece.axisDegrees = StretchWholeDegrees(piece.l1, piece.l2);
    (void)GetHideMarkPoints(part, piece.marks, true, nullptr);

    double cipHalfWidth = 0.0, rackHalfWidth = 0.0;
    bool cip = false;
    if (!piece.singleLine && piece.kind == 1) {
        // Needs the lines of the whole piece, so it is worked out before they are sorted into
        // sides.
        cipHalfWidth = tarvo::routeedit::SpreadAcrossAxis(members.sides, piece.c1, piece.c2) / 2.0;
        cip = host::EqualCaseless(GetLinkField(*reference, 4), L"CIP");
    } else if (!piece.singleLine && piece.kind == 4) {
        CAttributeData attributes;
        rackHalfWidth = host::WtoF(attributes.GetValueAttID(part, L"S121")) / 2.0;
    }

    std::vector<host::Point3d> listA, listB;
    std::optional<StretchSegment> reference1, reference2;
    // The remainder lets a line match the axis whichever end it was drawn from: 30 and 210 both
    // give 30.
    const int axisHalfTurn = static_cast<int>(piece.axisDegrees) % 180;
    for (const auto& [s, t] : members.sides) {
        // A single line has no sides to tell apart, so its lines are taken without the tests
        // below.
        if (piece.singleLine) {
            listA.insert(listA.end(), {s, t});
            continue;
        }
        if (RuleComn_getIntAngle(s, t) % 180 != axisHalfTurn)
            continue;
        if (cip) {
            const double ds = StretchPlanDistance(s, StretchFoot(piece.l1, piece.l2, s));
            const double dt = StretchPlanDistance(t, StretchFoot(piece.l1, piece.l2, t));
            // Both ends must lie about half the spread from the axis. With a half spread of 50, a
            // line at 49 is kept and one at 40 is dropped as not being an outer side.
            if (std::fabs(ds - cipHalfWidth) > kStretchCipSlack ||
                std::fabs(dt - cipHalfWidth) > kStretchCipSlack)
                continue;
        } else if (piece.kind == 4) {
            // Measured from l1 to the drawn line extended, so a piece of the side far along the
            // axis gives the same offset as one near l1.
            const double offset = StretchPlanDistance(piece.l1, StretchFoot(s, t, piece.l1));
            if (std::fabs(offset - rackHalfWidth) >= kStretchRackSlack)
                continue;
        }
        // The first line to pass the tests fixes side one. Later lines on its extension join the
        // same list, which gathers the pieces of a broken side.
        if (!reference1)
            reference1 = StretchReferenceLine(s, t);
        const int sideS = StretchSideOf(*reference1, s), sideT = StretchSideOf(*reference1, t);
        if (sideS == 0 && sideT == 0) {
            listA.insert(listA.end(), {s, t});
            continue;
        }
        // Set anew by each line that lies wholly beside side one, just before that line is tested
        // against it. A line with one end on side one leaves it as it was.
        if (sideS > 0 && sideT > 0)
            reference2 = StretchReferenceLine(s, t);
        if (reference2 && StretchSideOf(*reference2, s) == 0 && StretchSideOf(*reference2, t) == 0)
            listB.insert(listB.end(), {s, t});
    }

    // A single line with a section drawing and hidden-line entities is read as a double line,
    // which finds no second side.
    CAttributeData attributes;
    const std::wstring sectionDrawing = attributes.GetValueAttID(part, L"SDWG");
    // An SDWG value of "-" counts as no section drawing, just like an empty one.
    const bool branchD = !piece.singleLine || (!sectionDrawing.empty() && sectionDrawing != L"-" &&
                                               members.hasHideEntities);
    std::vector<host::Point3d> found;
    if (!branchD) {
        // One drawn line, two points, is the least the stretch functions can work with, as they
        // take the first and last point without asking.
        if (listA.size() < 2)
            return -1;
        found = SingleLineStretches(piece, std::move(listA));
    } else {
        if (piece.singleLine || listA.size() < 2 || listB.size() < 2)
            return -1;
        found = DoubleLineStretches(piece, std::move(listA), std::move(listB));
    }
    // Has to come before the push below, so that its 1 unit is measured in the drawing and not
    // scaled with the block.
    for (host::Point3d& p : found)
        p = toWorld * p;
    if (branchD)
        PushStretchCornersOut(found, toWorld * piece.l1, toWorld * piece.l2, piece.axisDegrees);
    quads = std::move(found);
    return quads.empty() ? -1 : 0;
}
