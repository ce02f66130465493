// The tee of a branch from a route piece, the cross at a tee and the tee in place of an elbow,
// turned and mirrored to the branch.
#include "tarvo/pipe/engine/fitting_placements.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <utility>

namespace {

using namespace tarvo::pipe;

// A direction in degrees (two decimals) reduced below 180.
double HalfTurnDegrees(const host::Point3d& a, const host::Point3d& b)
{
    // Opposite directions of one line become equal: 270 gives 90, and 180 gives 0.
    const double degrees = Degrees2(a, b);
    return degrees >= 180.0 ? degrees - 180.0 : degrees;
}

// The directions are rounded to two decimals, so their difference is compared with a tolerance
// rather than exactly.
bool AboutDegrees(double value, double target)
{
    return std::fabs(value - target) < 0.1;
}

}  // namespace

int PipeComn_DragPlaceTee(dragdata* drag, CPipeView* palette, host::Line* segment,
                          host::ObjectId routePiece)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    host::Point3d a;
    host::Point3d b;
    if (!RoutePieceEnds(routePiece, a, b)) {
        ShowTags(set, tags);
        return 0;
    }
    // Reverses the route's direction for a marked piece. The crossing angle stays the same, as it
    // ignores direction, but the tee's turn and the side tests are reversed.
    if (hostutil::HasXData(routePiece, L"JOINTDIR"))
        std::swap(a, b);
    const host::Point3d end = segment->End();
    // The difference lies from 0 to below 180, so one crossing can show up as two values: a route
    // at 170 and a branch at 35 give 135, which is a crossing of 45 degrees.
    const double d = std::fabs(HalfTurnDegrees(a, b) - HalfTurnDegrees(segment->Start(), end));
    const double along = host::AngleOf(a, b);
    const wchar_t* tag = nullptr;
    host::BlockReference* tee = nullptr;
    host::Point3d at;
    if (AboutDegrees(d, 90.0)) {
        tag = L"T90";
        tee = PreviewBlock(set, RuleComn_isDragFind(tag, &set));
        if (tee == nullptr) {
            ShowTags(set, tags);
            return 0;
        }
        // The tee is worked on with its transform cleared, and the point returned here is kept so
        // that Settle can put it back at the end.
        at = ClearBlockTransform(*tee);
        if (!JointDirectionChecked(palette))
            PipeComn_MirrorSymbolBlock(*tee);
        TurnInPlace(*tee, host::kPi);
    } else if (PipeDrag().m_shapeIndex != 0 && (AboutDegrees(d, 45.0) || AboutDegrees(d, 135.0))) {
        tag = L"T45";
        tee = PreviewBlock(set, RuleComn_isDragFind(tag, &set));
        if (tee == nullptr) {
            ShowTags(set, tags);
            return 0;
        }
        at = ClearBlockTransform(*tee);
        // A point square to the route, so that the line from at to it divides the route into two
        // directions. The side of the branch's end tells which way the branch leans; the 100 gives
        // the line a direction and does not scale anything.
        const host::Point3d across = host::PolarPoint(at, along + host::kHalfPi, 100.0);
        if (RuleComn_isSide(at, across, end) == 1)
            MirrorInPlace(*tee, 0.0);
        else
            TurnInPlace(*tee, host::kPi);
    } else {
        tags.push_back(L"TNO");
        (void)PipeComn_DragTurnPlainJoint(drag, along, host::AngleOf(segment->Start(), end),
                                          placed, L"TNO");
        FinishAndShow(drag, palette, segment, routePiece, placed, tags);
        return 0;
    }
    tags.push_back(tag);
    // The adjustments above were made in the block's unturned position, so the turn to the route
    // comes after them. The mirror follows the turn because its axis is the route's own angle.
    TurnInPlace(*tee, along);
    if (RuleComn_isSide(a, b, end) == 1)
        MirrorInPlace(*tee, along);
    Settle(*tee, at, PipeDrag().m_displayScale);
    placed.insert(placed.begin(), tee);
    FinishAndShow(drag, palette, segment, routePiece, placed, tags);
    return 0;
}

int PipeComn_DragPlaceCross(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId tee)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    const auto part = host::OpenForRead<host::BlockReference>(tee);
    if (!part) {
        ShowTags(set, tags);
        return 0;
    }
    const host::Point3d at = part->Position();
    const host::Matrix3d transform = part->BlockTransform();
    int r = static_cast<int>(std::lround(host::RadToDeg(part->RotationRad()))) % 360;
    // Reduces the rotation to a half turn so that it compares with the segment's line: a tee at
    // 270 becomes 90, and a segment at 0 degrees gives c = 90.
    if (r > 179)
        r -= 180;
    const int c = std::abs(r - LineDegrees(segment->Start(), segment->End()));
    // A cross needs a segment in line with the tee's rotation or square to it. At other angles the
    // segment is finished with nothing placed.
    if (c != 0 && c != 90) {
        FinishAndShow(drag, palette, segment, tee, placed, tags);
        return 0;
    }
    // The cross takes over the tee's transform, mirroring included. Its own is cleared first,
    // since TransformBy adds to what the block already has. Settle then sets the tee's position
    // and the display scale.
    if (host::BlockReference* cross = PreviewBlock(set, RuleComn_isDragFind(L"CS", &set))) {
        (void)ClearBlockTransform(*cross);
        (void)cross->TransformBy(transform);
        Settle(*cross, at, PipeDrag().m_displayScale);
        tags.push_back(L"CS");
        placed.insert(placed.begin(), cross);
        PipeComn_DragFinishFitting(drag, palette, segment, tee, placed, tags);
    }
    ShowTags(set, tags);
    return 0;
}

int PipeComn_DragPlaceBranchTee(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId elbow)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(elbow, joined, 0, kxcomn::route::kPipeRouteKind);
    const auto part = host::OpenForRead<host::BlockReference>(elbow);
    if (!part) {
        ShowTags(set, tags);
        return 0;
    }
    const host::Point3d at = part->Position();
    const std::wstring name = PartNameOfId(elbow);
    const host::Point3d end = segment->End();
    int found = -1;
    host::Point3d e0;
    host::Point3d e1;
    for (size_t i = 0; i < joined.size(); ++i) {
        host::Point3d p;
        host::Point3d q;
        if (!RoutePieceEnds(joined[i], p, q))
            continue;
        const int along = LineDegrees(p, q);
        // Both ends must see the segment's end in the piece's own direction, which a parallel but
        // offset line fails. For a piece from (0,0) to (100,0), an end at (300,0) matches and one
        // at (300,50) does not. If several pieces match, the last one counts.
        if (along == LineDegrees(p, end) && along == LineDegrees(q, end)) {
            found = static_cast<int>(i);
            e0 = p;
            e1 = q;
        }
    }
    if (found < 0) {
        ShowTags(set, tags);
        return 0;
    }
    // The elbow's fourth letter chooses the tee: '9' takes the 90 degree one, any other letter or
    // a shorter name the 45 degree one.
    const wchar_t* tag = name.size() > 3 && name[3] == L'9' ? L"T90" : L"T45";
    host::BlockReference* tee = PreviewBlock(set, RuleComn_isDragFind(tag, &set));
    if (tee == nullptr) {
        ShowTags(set, tags);
        return 0;
    }
    tags.push_back(tag);
    (void)ClearBlockTransform(*tee);
    host::Point3d s = segment->Start();
    host::Point3d e = end;
    // The exchange turns the tee by half a turn and also reverses the side test below, which uses
    // the same two points.
    if (JointDirectionChecked(palette))
        std::swap(s, e);
    TurnInPlace(*tee, host::AngleOf(s, e));
    // With two joined pieces this is the elbow's other leg. If just one piece is joined, the size
    // check below fails and the tee is not mirrored.
    const size_t other = found == 1 ? 0 : 1;
    host::Point3d g0;
    host::Point3d g1;
    if (other < joined.size() && RoutePieceEnds(joined[other], g0, g1) &&
        RuleComn_isSide(s, e, g1) != 1)
        MirrorInPlace(*tee, host::AngleOf(e0, e1));
    // The point is the elbow's position, so the tee stands where the elbow was and not where its
    // preview block stood.
    Settle(*tee, at, PipeDrag().m_displayScale);
    placed.insert(placed.begin(), tee);
    PipeComn_DragFinishFitting(drag, palette, segment, elbow, placed, tags);
    ShowTags(set, tags);
    return 0;
}
