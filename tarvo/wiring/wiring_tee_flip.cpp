// The R-branch symbol turned to the other side of its branch.
#include "tarvo/wiring/wiring_tee_flip.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/wiring/wiring_branch_commit.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/angles.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tarvo::wiring {
namespace {

namespace esg = kxcomn::esg;

// Passed to each route-group call here, so that lookup, rebuild and regrouping work on groups of
// the same kind.
constexpr int kTeeRouteKind = 3;
constexpr int kTeeJoinedPieces = 3;
constexpr int kStraightWiringKind = 1;
constexpr double kTeeSameConnection = 1.0;
// Whole length of the breaking line; half of it lies on each side of the crossing.
constexpr double kTeeBreakLength = 1000.0;

// On a tie a wins, so a piece of zero length still gives a point.
host::Point3d FartherFrom(const host::Point3d& from, const host::Point3d& a, const host::Point3d& b)
{
    return from.DistanceTo(a) >= from.DistanceTo(b) ? a : b;
}

// The first wiring piece other than the symbol touching it at the point.
std::optional<host::ObjectId> PieceJoinedAt(host::ObjectId symbol, const host::Point3d& point)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, symbol, touching, 0, kTeeRouteKind);
    // The call's status is dropped and the list alone decides: an empty list, or one holding just
    // the symbol, gives none.
    for (const host::ObjectId id : touching)
        if (id != symbol)
            return id;
    return std::nullopt;
}

std::optional<std::array<host::Point3d, 2>> EndsOfPiece(host::ObjectId piece)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return std::nullopt;
    return std::array<host::Point3d, 2>{start, end};
}

std::optional<host::Point3d> TeeBaseOf(host::ObjectId symbol)
{
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

host::ObjectIdList PiecesJoinedToTee(host::ObjectId symbol)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(symbol, joined, 0, kTeeRouteKind);
    // The symbol itself must not count, because FlipOneTee compares the size of this list with
    // kTeeJoinedPieces.
    std::erase(joined, symbol);
    return joined;
}

void TeeMemberByBlock(host::Entity& entity)
{
    (void)entity.SetColorIndex(0);
    (void)entity.SetLinetype(L"ByBlock");
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
}

// The entities must be in block coordinates, and the block takes ownership of them. It stops at
// the first entity that is refused, with the earlier ones already in the definition;
// MakeTeeArcBlock therefore erases its new block on failure.
bool AppendToTeeDefinition(host::ObjectId reference,
                           std::vector<std::unique_ptr<host::Entity>> entities)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(insert->BlockRecordId());
    if (!block)
        return false;
    for (auto& entity : entities)
        if (!block->AppendEntity(std::move(entity)))
            return false;
    return true;
}

// The symbol shows the new reference's block and takes its placement; the new reference, now
// showing the symbol's old block, goes with that block.
bool TakeNewTeeBlock(host::ObjectId symbol, host::ObjectId made)
{
    host::ObjectId newBlock;
    host::Point3d position;
    double rotation = 0;
    {
        auto fresh = host::OpenForRead<host::BlockReference>(made);
        if (!fresh)
            return false;
        newBlock = fresh->BlockRecordId();
        position = fresh->Position();
        rotation = fresh->RotationRad();
    }
    host::ObjectId oldBlock;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(symbol);
        if (!reference)
            return false;
        oldBlock = reference->BlockRecordId();
        (void)reference->SetBlockRecordId(newBlock);
        (void)reference->SetPosition(position);
        (void)reference->SetRotationRad(rotation);
    }
    // The old block has to be handed over before the erase, since until then the reference about
    // to be erased still shows the block the symbol has just taken.
    if (auto fresh = host::OpenForWrite<host::BlockReference>(made))
        (void)fresh->SetBlockRecordId(oldBlock);
    (void)RuleComn_eraseAll(made);
    return true;
}

// The members of the symbol as world entities; empty when it cannot be exploded.
std::vector<std::unique_ptr<host::Entity>> ExplodedTee(host::ObjectId symbol)
{
    std::vector<std::unique_ptr<host::Entity>> parts;
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    // A failed explode may leave some parts behind; they are dropped so that callers see all
    // members or none.
    if (!reference || reference->Explode(parts) != host::Status::Ok)
        parts.clear();
    return parts;
}

bool IsStraightWiringPiece(host::ObjectId id)
{
    return GetWiringPartKind(id) == kStraightWiringKind;
}

bool HoldsTeeId(const std::vector<host::ObjectId>& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The hidden-line gaps the symbol's old arc and its joined pieces left in crossing wiring:
// pieces overlapping the symbol where the old arc crossed them, and pieces overlapping a joined
// piece (but not the symbol) where that piece crosses them.
void MendGapsAroundTee(const host::Arc& oldArc, const std::vector<host::ObjectId>& overlapping,
                       const host::ObjectIdList& joined)
{
    // Joined pieces are skipped because RebuildPiecesAtTee makes them anew afterwards.
    for (const host::ObjectId id : overlapping)
        if (!HoldsTeeId(joined, id) && IsStraightWiringPiece(id))
            (void)BreakPieceAtCrossing(id, oldArc);
    for (const host::ObjectId piece : joined) {
        const auto ends = EndsOfPiece(piece);
        if (!ends)
            continue;
        // The piece is taken as the straight line between its two ends, whatever its real shape.
        const host::Line line((*ends)[0], (*ends)[1]);
        std::vector<host::ObjectId> near;
        (void)KxceComn_SelectOverlapping(piece, near);
        // Pieces in overlapping were already dealt with against the old arc, so each is left out
        // here.
        for (const host::ObjectId id : near)
            if (id != piece && !HoldsTeeId(overlapping, id) && !HoldsTeeId(joined, id) &&
                IsStraightWiringPiece(id))
                (void)BreakPieceAtCrossing(id, line);
    }
}

// The symbol out of its route group while its joined pieces are rebuilt against it (hidden, so
// that the rebuilds do not cut against it), then back in that group alone.
void RebuildPiecesAtTee(host::ObjectId symbol, const host::ObjectIdList& joined)
{
    (void)KxceComn_AutoHideEntity(symbol);
    // The group has to be read before the symbol leaves it; the id is needed again at the end to
    // put the symbol back.
    const host::ObjectId group = RuleComn_getGroupID(symbol, kTeeRouteKind);
    if (!group.IsNull())
        (void)RootComn_DelGroupMember(group, symbol);
    if (auto entity = host::OpenForWrite<host::Entity>(symbol))
        (void)entity->SetVisible(false);
    for (const host::ObjectId piece : joined) {
        host::ObjectIdList made;
        (void)RuleComn_rootReplace(&RebuildWiringPiece, piece, symbol, made, nullptr,
                                   kTeeRouteKind, false, true, false);
    }
    if (auto entity = host::OpenForWrite<host::Entity>(symbol))
        (void)entity->SetVisible(true);
    // Any group that holds the symbol after the rebuilds is deleted. This must come before the
    // symbol rejoins its former group, or that group would be in the list and be deleted too.
    host::ObjectIdList groups;
    if (KxceComn_GetObjectGroups(symbol, groups, false))
        for (const host::ObjectId owner : groups)
            (void)RootComn_DelGroup(owner);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, symbol, name);
    }
}

// The copy of the arc fitted on the other side of the branch; the fitting points and that side.
struct TeeTurn {
    TeeFitPoints fit;
    host::Point3d side;
};
std::optional<TeeTurn> TurnOfArc(host::ObjectId symbol, const host::Arc& arc,
                                 const host::Point3d& base)
{
    const auto six = FindTeePoints(symbol, arc);
    if (!six)
        return std::nullopt;
    TeeTurn turn{TeeFitPointsOf(*six, base), {}};
    // Only the side is taken from the mirrored centre; the fit works out the real centre. With the
    // base at (0,0), the branch's far end at (0,800) and the old centre at (150,150), the side
    // point is (-150,150).
    turn.side = arc.Center();
    turn.side.TransformBy(host::Matrix3d::Mirroring(base, turn.fit.branchC));
    return turn;
}

// Turns one symbol. False when its new block could not be made.
bool FlipOneTee(host::ObjectId symbol, const TeeBlockMaker& maker)
{
    const host::ObjectIdList joined = PiecesJoinedToTee(symbol);
    if (static_cast<int>(joined.size()) != kTeeJoinedPieces)
        return true;
    const std::optional<host::Point3d> base = TeeBaseOf(symbol);
    if (!base)
        return true;
    // The old arcs are taken out as world copies first, because the symbol shows another block
    // once the first arc is turned.
    const std::vector<std::unique_ptr<host::Entity>> members = ExplodedTee(symbol);
    const bool hide = IsHideSwitchOn();
    std::vector<host::ObjectId> overlapping;
    // Collected while the symbol still shows its old arc, whose crossings are the ones to be
    // mended.
    if (hide)
        (void)KxceComn_SelectOverlapping(symbol, overlapping);
    bool replaced = false;
    // The first arc that can be turned builds the new block, and later ones are added to it. The
    // joined pieces stay untouched until the loop ends, because each further arc finds its fitting
    // points through them.
    for (const auto& member : members) {
        const auto* arc = dynamic_cast<const host::Arc*>(member.get());
        if (arc == nullptr || host::EqualCaseless(arc->Layer(), KXHIDE_LAYER))
            continue;
        const std::optional<TeeTurn> turn = TurnOfArc(symbol, *arc, *base);
        if (!turn)
            continue;
        // A copy is fitted because the unturned arc is still needed below for mending the gaps it
        // left.
        std::unique_ptr<host::Arc> fitted(static_cast<host::Arc*>(arc->Clone().release()));
        if (!replaced) {
            const host::ObjectId made = maker(*fitted, turn->fit, turn->side);
            if (made.IsNull())
                return false;
            if (!TakeNewTeeBlock(symbol, made))
                return false;
            KxComn_ExChangeProperties(symbol, 0);
            (void)RuleComn_blockRefresh(symbol);
            PipeComn_UpdateDisplay();
            // From here on the remaining arcs go into the symbol's new block; one that does not
            // fit is left out without failing the symbol.
            replaced = true;
        } else if (FitArcToLines(*fitted, turn->fit, turn->side) == 0) {
            (void)AddArcToTeeBlock(symbol, *fitted);
        }
        if (hide)
            MendGapsAroundTee(*arc, overlapping, joined);
    }
    // If no arc was turned, the symbol is unchanged and its pieces need no rebuild.
    if (replaced)
        RebuildPiecesAtTee(symbol, joined);
    return true;
}

}  // namespace

bool IsWiringTee(host::ObjectId id)
{
    if (!host::OpenForRead<host::BlockReference>(id))
        return false;
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return false;
    // The whole first field has to match: "3|x" passes and "31|x" does not.
    const host::StringList fields = host::Split(link.front(), L"|");
    if (fields.empty() || fields.front() != L"3")
        return false;
    // Zero-filled, so the name reads as empty and the test below fails if the call writes nothing.
    std::array<wchar_t, 260> buffer{};
    (void)KxComn_GetIDByBlockName(id, buffer.data());
    const std::wstring name(buffer.data());
    return name.size() >= 4 && host::EqualCaseless(name.substr(0, 4), L"RBT-");
}

std::optional<std::array<host::Point3d, 6>> FindTeePoints(host::ObjectId symbol,
                                                          const host::Arc& arc)
{
    const std::optional<host::Point3d> base = TeeBaseOf(symbol);
    if (!base)
        return std::nullopt;
    const std::optional<host::ObjectId> atBase = PieceJoinedAt(symbol, *base);
    if (!atBase)
        return std::nullopt;
    // The arc's end points in world coordinates whatever its normal, so that an arc drawn
    // clockwise (normal -Z) gives the same ends as its counter-clockwise twin.
    const auto start = arc.StartPoint();
    const auto end = arc.EndPoint();
    if (!start || !end)
        return std::nullopt;
    // The arc may start on the run or on the branch; which piece is which is settled by direction
    // further down.
    const std::optional<host::ObjectId> atStart = PieceJoinedAt(symbol, *start);
    const std::optional<host::ObjectId> atEnd = PieceJoinedAt(symbol, *end);
    if (!atStart || !atEnd)
        return std::nullopt;
    const auto first = EndsOfPiece(*atBase);
    auto second = EndsOfPiece(*atStart);
    auto third = EndsOfPiece(*atEnd);
    if (!first || !second || !third)
        return std::nullopt;
    // The second piece has to be the one parallel to the piece at the base. If the base piece runs
    // along X and the arc starts on a branch along Y, the two are swapped and the run piece comes
    // second.
    if (!RuleComn_isDirection((*first)[0], (*first)[1], (*second)[0], (*second)[1], true))
        std::swap(second, third);
    // Tested again after a possible swap: when neither piece is parallel to the base piece there
    // is no run to fit against, and the result is none.
    if (!RuleComn_isDirection((*first)[0], (*first)[1], (*second)[0], (*second)[1], true))
        return std::nullopt;
    return std::array<host::Point3d, 6>{(*first)[0],  (*first)[1],  (*second)[0],
                                        (*second)[1], (*third)[0], (*third)[1]};
}

TeeFitPoints TeeFitPointsOf(const std::array<host::Point3d, 6>& six, const host::Point3d& base)
{
    // Taking the far ends makes the run span both of its pieces. For a base at (0,0) and a piece
    // from (10,0) to (2000,0), the distances are 10 and 2000, so (2000,0) is taken.
    return TeeFitPoints{FartherFrom(base, six[0], six[1]), FartherFrom(base, six[2], six[3]), base,
                        FartherFrom(base, six[4], six[5])};
}

int FitArcToLines(host::Arc& arc, const TeeFitPoints& fit, const host::Point3d& sidePoint)
{
    // The two midpoints lie on either side of the branch line, each in the corner between the
    // branch and one half of the run. With base (0,0), A (-1000,0), B (1000,0) and C (0,800) they
    // are (-500,400) and (500,400).
    const host::Point3d towardsA = MidPointOf(fit.branchC, fit.runA);
    const host::Point3d towardsB = MidPointOf(fit.branchC, fit.runB);
    const bool sideOfA = RuleComn_isSide(fit.branchC, fit.base, towardsA) ==
                         RuleComn_isSide(fit.branchC, fit.base, sidePoint);
    // The fillet gets the midpoint on the same side as sidePoint, not sidePoint itself, so the
    // caller's point only has to be on the right side of the branch. In that example (-150,150)
    // selects (-500,400).
    const host::Point3d side = sideOfA ? towardsA : towardsB;
    // The fit is done in the XY plane; heights are dropped and the centre is set at Z 0.
    const esg::Line run{{fit.runA.x, fit.runA.y}, {fit.runB.x, fit.runB.y}};
    const esg::Line branch{{fit.base.x, fit.base.y}, {fit.branchC.x, fit.branchC.y}};
    double radius = arc.Radius();
    esg::Arcs fillet{};
    esg::Line runTrimmed{}, branchTrimmed{};
    // The arc is written only after this test, so on -1 it is unchanged. The radius is read from
    // the fillet afterwards, as it may be smaller than the one asked for.
    if (FilletWithShrinkingRadius({side.x, side.y}, run, branch, radius, fillet, runTrimmed,
                                  branchTrimmed) != 0 ||
        fillet.radius <= 0)
        return -1;
    (void)arc.SetCenter(host::Point3d(fillet.center.x, fillet.center.y, 0));
    (void)arc.SetNormal(host::Vector3d(0, 0, 1));
    (void)arc.SetRadius(fillet.radius);
    (void)arc.SetStartAngleRad(host::DegToRad(fillet.startAngle));
    (void)arc.SetEndAngleRad(host::DegToRad(fillet.endAngle));
    return 0;
}

// The caller's arc is itself refitted, so pass a copy if the old one is still needed.
host::ObjectId MakeTeeArcBlock(host::Arc& arc, const TeeFitPoints& fit,
                               const host::Point3d& sidePoint)
{
    if (FitArcToLines(arc, fit, sidePoint) != 0)
        return {};
    host::ObjectId block;
    if (RuleComn_createArcBlock(&arc, fit.base, &block) != 0 || block.IsNull())
        return {};
    // Both lists are read before the base point is added below, and they are paired by index:
    // world coordinates to test against the run, block coordinates to draw with.
    const std::vector<host::Point3d> world = ConnectPointsOfPart(block);
    const auto local = GetBlockConnectPointsLocal(block, KXCONECT_LAYER);
    std::vector<std::unique_ptr<host::Entity>> added;
    // The block was made with fit.base as its base point, so the block origin stands for the
    // symbol's base.
    auto centre = std::make_unique<host::PointEntity>(host::Point3d());
    (void)centre->SetLayer(KXCONECT_LAYER);
    added.push_back(std::move(centre));
    // With unequal counts the pairing by index would not hold, and no line is added.
    if (local && local->size() == world.size())
        for (std::size_t i = 0; i < world.size(); ++i)
            if (IsPointOnSegment(fit.runA, fit.runB, world[i])) {
                // Closes the stretch between the arc and the base. An arc of radius 150 about
                // (-150,150) meets the run at (-150,0), so the line goes from there to a base at
                // (0,0). Only the first point on the run gets one.
                auto stub = std::make_unique<host::Line>((*local)[i], host::Point3d());
                TeeMemberByBlock(*stub);
                added.push_back(std::move(stub));
                break;
            }
    if (!AppendToTeeDefinition(block, std::move(added))) {
        (void)RuleComn_eraseAll(block);
        return {};
    }
    // The record goes on the block definition, not on the reference.
    if (auto insert = host::OpenForRead<host::BlockReference>(block))
        (void)hostutil::WriteXDataStrings(insert->BlockRecordId(), L"KX_ELEMENT",
                                          {kBranchElement});
    return block;
}

int AddArcToTeeBlock(host::ObjectId symbol, const host::Arc& arc)
{
    std::optional<host::Matrix3d> toBlock;
    host::Point3d position;
    {
        auto insert = host::OpenForRead<host::BlockReference>(symbol);
        if (!insert)
            return -1;
        toBlock = insert->BlockTransform().Inverse();
        position = insert->Position();
    }
    // A transform without an inverse gives no way into block coordinates, so nothing is added.
    if (!toBlock)
        return -1;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(symbol);
    std::vector<std::unique_ptr<host::Entity>> added;
    for (const auto& end : {arc.StartPoint(), arc.EndPoint()}) {
        if (!end)
            continue;
        // Compared in world coordinates. With the symbol at (0,0) and a connection point at
        // (-150,0), an arc end at (-100,0) lies on the segment between them and gets no point of
        // its own.
        const bool known = std::any_of(points.begin(), points.end(), [&](const host::Point3d& p) {
            return p.DistanceTo(*end) < kTeeSameConnection || IsPointOnSegment(position, p, *end);
        });
        if (known)
            continue;
        host::Point3d inBlock = *end;
        inBlock.TransformBy(*toBlock);
        auto point = std::make_unique<host::PointEntity>(inBlock);
        (void)point->SetLayer(KXCONECT_LAYER);
        added.push_back(std::move(point));
    }
    // The caller's arc stays in world coordinates with its own properties; only the copy is moved
    // into the block and set to by-block.
    std::unique_ptr<host::Arc> copy(static_cast<host::Arc*>(arc.Clone().release()));
    TeeMemberByBlock(*copy);
    (void)copy->TransformBy(*toBlock);
    added.push_back(std::move(copy));
    if (!AppendToTeeDefinition(symbol, std::move(added)))
        return -1;
    (void)RuleComn_blockRefresh(symbol);
    PipeComn_UpdateDisplay();
    return 0;
}

bool BreakPieceAtCrossing(host::ObjectId piece, const host::Entity& entity)
{
    if (!IsStraightWiringPiece(piece))
        return false;
    const auto ends = EndsOfPiece(piece);
    if (!ends)
        return false;
    const host::Line axis((*ends)[0], (*ends)[1]);
    std::vector<host::Point3d> crossings;
    // Only crossings within both the piece and the entity count, not those on their extensions.
    if (host::IntersectWith(axis, entity, host::Intersect::OnBothOperands, crossings) !=
            host::Status::Ok ||
        crossings.empty())
        return false;
    const host::Vector3d along = (*ends)[1] - (*ends)[0];
    // A piece without length has no direction to turn into a perpendicular.
    if (along.Length() <= 0)
        return false;
    // The direction turned a quarter in plan and scaled to 500. For a piece from (0,0) to (2000,0)
    // crossed at (700,0), the breaking line goes from (700,-500) to (700,500).
    const host::Vector3d across =
        host::Vector3d(-along.y, along.x, 0).Normal() * (kTeeBreakLength / 2.0);
    const host::Point3d& at = crossings.front();
    return KxceComn_BreakByLine(piece, at - across, at + across, {}, {}, 0, 0);
}

void FlipTeeArcs(const host::ObjectIdList& symbols, host::ObjectIdList& retry,
                 const TeeBlockMaker& maker)
{
    // Failures are appended and retry is not cleared here, so the caller passes it empty. An id
    // listed twice is turned twice.
    for (const host::ObjectId symbol : symbols)
        if (IsWiringTee(symbol) && !FlipOneTee(symbol, maker))
            retry.push_back(symbol);
}

void FlipTeeArcsWithRetries(const host::ObjectIdList& symbols, const TeeBlockMaker& maker)
{
    host::ObjectIdList work = symbols;
    host::ObjectIdList retry;
    FlipTeeArcs(work, retry, maker);
    // Only failures go round again, so a turned symbol is not turned back. With 5 symbols and 2
    // failures a second pass runs on those 2; if both fail again the counts are equal and the loop
    // ends. Each repeat has fewer symbols, so it must stop.
    while (!retry.empty() && retry.size() != work.size()) {
        work = std::move(retry);
        // A moved-from list has no guaranteed content, so it is emptied before the next pass
        // appends to it.
        retry.clear();
        FlipTeeArcs(work, retry, maker);
    }
}

}  // namespace tarvo::wiring
