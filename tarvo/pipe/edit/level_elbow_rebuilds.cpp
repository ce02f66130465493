// Rise and drop pairs in place of an elbow, and the flat elbow in place of a pair.
#include "tarvo/pipe/edit/level_elbow_rebuilds.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/level_fitting_place.h"
#include "tarvo/pipe/edit/part_orientation.h"
#include "tarvo/pipe/edit/piece_join.h"
#include "tarvo/pipe/edit/route_split.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using tarvo::pipe::PartAttribute;

// Exchanges an elbow between two pieces for a pair of level-change fittings with a riser, or turns
// such a place back into one flat elbow or a straight joined piece. Both entry points read the old
// fitting and collect the old level elbows first, then create the replacement, and erase the old
// parts only once that has succeeded. Splitting the neighbouring pieces comes last, because it
// needs the new part's id. The parents and branches lists are shared with the caller and are
// passed on to the splitting calls.
constexpr int kElbowPieceKind = 1;

double ElbowHeight(host::ObjectId part)
{
    return host::WtoF(PartAttribute(part, L"S401"));
}

// The views of the upper and lower level-change elbow and the turn taken off both.
struct PairViews {
    const wchar_t* upper;
    const wchar_t* lower;
    double turnDegrees;
};

// Upper means the fitting on the first piece and lower the one on the second, whatever their real
// heights: with rising true, the first piece is the lower one. The turn is 0 when both flags agree
// and 180 when they differ, and changing both flags exchanges the two views.
PairViews PairViewsFor(bool rising, bool atFirstEnd)
{
    if (rising)
        return atFirstEnd ? PairViews{L"05", L"03", 0} : PairViews{L"04", L"06", 180};
    return atFirstEnd ? PairViews{L"06", L"04", 180} : PairViews{L"03", L"05", 0};
}

// Whether the point lies at the piece's end rather than its start (ties count as the end).
bool AtPieceEnd(host::ObjectId piece, const host::Point3d& point)
{
    host::Point3d start, end;
    // A piece whose end points cannot be read is treated as if the point lay at its end.
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return true;
    return !(point.DistanceTo(start) < point.DistanceTo(end));
}

// Turns a reference toward the piece's connection point farthest from the base, less the turn.
std::function<void(host::BlockReference&)> TurnToward(const CPipeRoot& root, host::ObjectId piece,
                                                      const host::Point3d& base,
                                                      double turnDegrees)
{
    // Starts at the base so that the angle is taken from a defined point even if the lookup leaves
    // it unset.
    host::Point3d far = base;
    (void)root.GetFarConnectPoint(piece, base, far);
    const double rotation = host::AngleOf(base, far) - host::DegToRad(turnDegrees);
    // The angle is worked out beforehand and captured by value, so the callback no longer needs
    // the piece or the root when the reference is finally turned.
    return [rotation](host::BlockReference& reference) { (void)reference.SetRotationRad(rotation); };
}

// Splits the piece at the part when its connection state is no longer the recorded one.
void SplitWhereChanged(const CPipeRoot& root, host::ObjectId piece, int recorded,
                       host::ObjectId part, host::ObjectIdList* parents,
                       host::ObjectIdList* branches)
{
    // The recorded state must come from before the new fitting was placed; comparing against a
    // later reading would find no change and skip the split.
    if (tarvo::pipe::ConnectionState(piece) != recorded)
        (void)tarvo::pipe::SplitPieceAtPart(root, piece, part, parents, branches);
}

void HideElbowParts(const host::ObjectIdList& parts)
{
    for (host::ObjectId id : parts)
        (void)KxceComn_AutoHideEntity(id);
}

// The whole-degree direction from the point to the piece's connection point nearest it, below 180.
int DirectionBelow180(const host::Point3d& from, host::ObjectId piece)
{
    const auto nearest = tarvo::NearestConnection(piece, from);
    const host::Point3d to = nearest ? nearest->point : from;
    // Folding makes opposite directions equal: 10 and 190 both give 10, which is how two pieces
    // running on in one line are recognised. Without a connection point the angle is taken from
    // the point to itself.
    return RuleComn_getIntAngle(from, to) % 180;
}

void RemoveFromSet(host::ObjectIdList* set, host::ObjectId id)
{
    if (set != nullptr)
        set->erase(std::remove(set->begin(), set->end(), id), set->end());
}

// Returns the first hit in the order the root collected them, or a null id when nothing is left
// after leaving out the part itself and the skipped ones.
host::ObjectId FirstNeighbour(const CPipeRoot& root, host::ObjectId part,
                              const host::ObjectIdList& candidates, int mode,
                              const host::ObjectIdList& skipped)
{
    host::ObjectIdList found;
    (void)root.CollectConnectedParts(part, candidates, found, mode, true);
    for (host::ObjectId id : found)
        if (id != part && std::find(skipped.begin(), skipped.end(), id) == skipped.end())
            return id;
    return {};
}

// The two pieces joined where they run on in one line; the part beyond the old pair then ends
// the joined piece.
int JoinInLine(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
               host::ObjectId second, host::ObjectId beyond, const host::ObjectIdList& levelElbows,
               host::ObjectIdList* parents, host::ObjectIdList* branches)
{
    // Both pieces must be of this kind; otherwise -1 is returned before anything is changed.
    if (PipeComn_PgetPartsType(first) != kElbowPieceKind || PipeComn_PgetPartsType(second) != kElbowPieceKind)
        return -1;
    host::ObjectId joined = second;
    if (PipeComn_JoinPieces(root, first, joined) != 0)
        return -1;
    // The first piece carries the route on after the join, so the second must leave both lists or
    // later steps would still work on it.
    RemoveFromSet(parents, second);
    RemoveFromSet(branches, second);
    // Erasing waits until the join has succeeded, so a refused join leaves the elbow and the level
    // elbows in place.
    tarvo::pipe::ErasePlaced(levelElbows);
    tarvo::pipe::ErasePlaced({elbow});
    if (!beyond.IsNull())
        (void)PipeComn_ReplaceRouteAtPart(first, beyond, nullptr, root.mode, false, false);
    return 0;
}

}  // namespace

namespace tarvo::pipe {

// Places the first piece's fitting, the riser and the second piece's fitting in that order, each
// only if the one before exists. Returns 0 on success and -1 when any of the three could not be
// made.
int RebuildLevelElbows(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                       host::ObjectId second, host::ObjectIdList* parents,
                       host::ObjectIdList* branches)
{
    const double upperHeight = ElbowHeight(first);  // H, the first piece's
    const double lowerHeight = ElbowHeight(second); // I, the second piece's
    const OldFitting old = ReadOldFitting(elbow);
    const PairViews views = PairViewsFor(upperHeight < lowerHeight, AtPieceEnd(first, old.position));
    // Collected before placing anything, so the new fittings cannot be among the parts erased
    // further down.
    const host::ObjectIdList levelElbows =
        ConnectedLevelElbows(root, elbow, BothSets(parents, branches), true);
    const int firstState = ConnectionState(first);
    const int secondState = ConnectionState(second);

    // One placement record serves both fittings. Only prefix, view, orientation and S401 are set
    // again for the second, so size, position, kind, line kind and other piece stay as filled in
    // here.
    FittingPlacement placement;
    placement.kind = tarvo::pipe::ElbowTableKind(elbow);
    placement.otherPiece = first;
    placement.sizeText = old.ports;
    placement.firstSize = old.firstPort;
    placement.at = old.position;
    placement.lineKind = root.IsRootSD(first) == 1 ? 1 : 0;
    placement.prefix = L"RBSLU";
    placement.view = views.upper;
    placement.orient = TurnToward(root, first, old.position, views.turnDegrees);
    placement.s401 = PipeComn_FormatNumber2(upperHeight);
    const host::ObjectId upper = PlaceLevelFitting(root, old, placement);
    host::ObjectId riser;
    // The call's result is ignored; a riser id that is still null is what marks the failure. The
    // riser spans from the first piece's height to the second's, for example from 3000 to 2500.
    if (!upper.IsNull())
        (void)PipeComn_InsertSpecialPart(root, old.position, first, upperHeight, lowerHeight, L"",
                                         &riser, true, nullptr, L"RBS");
    placement.prefix = L"RBSLD";
    placement.view = views.lower;
    placement.orient = TurnToward(root, second, old.position, views.turnDegrees);
    placement.s401 = PipeComn_FormatNumber2(lowerHeight);
    const host::ObjectId lower = riser.IsNull() ? host::ObjectId{} : PlaceLevelFitting(root, old, placement);
    // This single test covers all three failures, since a missing fitting or riser leaves the
    // lower one null too. The old elbow has not been erased at this point, and the ids handed over
    // for erasing may be null.
    if (lower.IsNull()) {
        ErasePlaced({upper, riser});
        return -1;
    }
    KxceComn_Draw3D(riser, 0, 0);
    ErasePlaced(levelElbows);
    ErasePlaced({elbow});
    SplitWhereChanged(root, first, firstState, upper, parents, branches);
    SplitWhereChanged(root, second, secondState, lower, parents, branches);
    HideElbowParts({upper, riser, lower});
    return 0;
}

// Chooses by the angle between the two pieces: in line they are joined, at 90, 45 or 135 degrees a
// flat elbow is placed, and anything else returns -1.
int RestoreFlatElbow(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                     host::ObjectId second, host::ObjectIdList* parents,
                     host::ObjectIdList* branches)
{
    const host::ObjectIdList both = BothSets(parents, branches);
    // Must be read while the old elbow still exists; it decides at the end whether the first piece
    // is split.
    const bool touchedFirst = PipeComn_PartsTouch(elbow, first);
    const host::ObjectIdList levelElbows = ConnectedLevelElbows(root, elbow, both, true);
    // Leaves out the elbow and its level elbows, so the search from the neighbour goes onward
    // along the route and does not turn back.
    host::ObjectIdList skipped = levelElbows;
    skipped.push_back(elbow);
    const host::ObjectId neighbour = FirstNeighbour(root, elbow, both, 2, {});
    const host::ObjectId beyond =
        neighbour.IsNull() ? host::ObjectId{} : FirstNeighbour(root, neighbour, both, 2, skipped);
    // Also true when there is no neighbour at all, so the second piece is then still split at the
    // new elbow.
    const bool neighbourOnRoute =
        neighbour.IsNull() || !FirstNeighbour(root, neighbour, both, 1, {}).IsNull();
    host::ObjectId adjacent;
    // Only the return value matters here; zero ends the rebuild before any part is placed or
    // erased.
    if (root.FindConnectedSide(adjacent, elbow, parents, branches, true) == 0)
        return -1;

    const OldFitting old = ReadOldFitting(elbow);
    // Pieces at 30 and 120 give 90, and at 0 and 135 give 135. The comparison is exact in whole
    // degrees, so 44 or 91 is refused.
    const int d = std::abs(DirectionBelow180(old.position, first) -
                           DirectionBelow180(old.position, second));
    if (d == 0)
        return JoinInLine(root, elbow, first, second, beyond, levelElbows, parents, branches);
    if (d != 90 && d != 45 && d != 135)
        return -1;

    host::Point3d a, b, c, e;
    (void)RuleComn_rootPoint(first, a, b, false);
    (void)RuleComn_rootPoint(second, c, e, false);
    FittingPlacement placement;
    // 45 and 135 share one kind and prefix, because folded directions give either number for the
    // same bend.
    placement.kind = d == 90 ? tarvo::pipe::ElbowTableKind(elbow) : L"45L";
    placement.prefix = d == 90 ? L"RBL9" : L"RBL4";
    placement.otherPiece = first;
    placement.sizeText = old.ports;
    placement.firstSize = old.firstPort;
    placement.view = L"01";
    placement.at = old.position;
    placement.lineKind = root.IsRootSD(first) == 1 ? 1 : 0;
    // The position and the four end points are copied into the callback, but the root is held by
    // reference and must outlive the placement.
    placement.orient = [&root, d, at = old.position, points = std::vector<host::Point3d>{a, b, c, e}](
                           host::BlockReference& reference) {
        OrientPartByFourPoints(root, d == 90, reference, at, points);
    };
    placement.s401 = PartAttribute(first, L"S401");
    const host::ObjectId flat = PlaceLevelFitting(root, old, placement);
    // Nothing has been erased yet, so a failed placement keeps the old elbow and level elbows.
    if (flat.IsNull())
        return -1;
    ErasePlaced(levelElbows);
    ErasePlaced({elbow});
    // The split results are ignored: once the flat elbow stands and the old parts are gone, the
    // rebuild reports 0.
    if (neighbourOnRoute)
        (void)SplitPieceAtPart(root, second, flat, parents, branches);
    if (touchedFirst)
        (void)SplitPieceAtPart(root, first, flat, parents, branches);
    HideElbowParts({flat});
    return 0;
}

}  // namespace tarvo::pipe
