// Straight route pieces of the lump move re-fitted to their end parts at the commit.
#include "tarvo/equipment/tools/routemove/lump_route_following.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/routemove/lump_piece_redraw.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_maker.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/routeedit/route_replace.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {
namespace {

constexpr int kFollowRackKind = 4;

host::Point3d PositionOfPart(host::ObjectId part)
{
    host::Point3d at;
    (void)RootComn_GetOriginPoint(part, at);
    return at;
}

void AppendOnceTo(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// The one neighbour of several at a point, as CollectEndNeighbours chooses it.
host::ObjectId ChosenNeighbour(const host::ObjectIdList& found, int pieceKind)
{
    for (host::ObjectId id : found)
        if (tarvo::RouteKindOf(id) == pieceKind && GetPartSubclassByName(id) >= 2)
            return id;
    for (host::ObjectId id : found)
        if (tarvo::RouteKindOf(id) == 0)
            return id;
    for (host::ObjectId id : found) {
        const int subclass = GetPartSubclassByName(id);
        if (tarvo::RouteKindOf(id) == pieceKind && (subclass == 0 || subclass == -1))
            return id;
    }
    return {};
}

// Every member of the part's route groups of its kind, once each.
host::ObjectIdList RouteGroupMembersOf(host::ObjectId part)
{
    const int kind = tarvo::RouteKindOf(part);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind < 0 ? 0 : kind, 0);
    host::ObjectIdList members;
    for (host::ObjectId group : groups) {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        for (host::ObjectId id : ids)
            AppendOnceTo(members, id);
    }
    return members;
}

// Of the pieces a rebuild made, the one whose length-point midpoint is nearest to far; the others
// are erased.
host::ObjectId KeepPieceNearest(const host::ObjectIdList& made, const host::Point3d& far)
{
    host::ObjectId kept;
    double best = 0;
    for (host::ObjectId id : made) {
        const std::vector<host::Point3d> marks = PartMarksOnLayer(id, KXLENGTH_LAYER);
        if (marks.size() < 2)
            continue;
        const double distance = MidPoint3d(marks[0], marks[1]).DistanceTo(far);
        if (kept.IsNull() || distance < best) {
            kept = id;
            best = distance;
        }
    }
    for (host::ObjectId id : made)
        if (id != kept)
            (void)RuleComn_eraseAll(id);
    return kept;
}

// The item of the list that the object is, or that it stands for after being placed.
LumpMoveItem* ItemStandingFor(LumpMoveItem* first, host::ObjectId id)
{
    for (LumpMoveItem* item = first; item != nullptr; item = item->next)
        if (item->objectId == id || (item->done && item->resultId == id))
            return item;
    return nullptr;
}

// Where a part stands now: a listed one at its result when placed, else at its preview; an
// unlisted one where it is.
host::Point3d CurrentPositionOf(LumpMoveItem* first, host::ObjectId id)
{
    const LumpMoveItem* listed = ItemStandingFor(first, id);
    if (listed == nullptr)
        return PositionOfPart(id);
    if (listed->done)
        return PositionOfPart(listed->resultId);
    if (const auto* preview = listed->preview != nullptr
                                  ? host::Cast<host::BlockReference>(listed->preview)
                                  : nullptr)
        return preview->Position();
    return PositionOfPart(listed->objectId);
}

// The line of the piece beyond a bend, from its end at the bend (given as corner) to its far
// end, and whether it moves with the set. A listed piece runs where it is going: between its
// result's length points once placed, else between its preview's, except that a far end held by
// a part that stays keeps the piece's own far connection point.
struct BeyondLine {
    host::Point3d far;
    bool listed = false;
};
BeyondLine LineBeyondBend(LumpMoveItem* first, host::ObjectId beyond, const host::Point3d& corner,
                          const host::Point3d& cornerNow, const std::vector<host::Point3d>& marks)
{
    const bool firstNear = marks[0].DistanceTo(corner) <= marks[1].DistanceTo(corner);
    BeyondLine line{firstNear ? marks[1] : marks[0], false};
    const LumpMoveItem* listed = ItemStandingFor(first, beyond);
    if (listed == nullptr)
        return line;
    line.listed = true;
    if (listed->done) {
        const std::vector<host::Point3d> placed =
            PartMarksOnLayer(listed->resultId, KXLENGTH_LAYER);
        if (placed.size() == 2)
            line.far = placed[0].DistanceTo(cornerNow) <= placed[1].DistanceTo(cornerNow)
                           ? placed[1]
                           : placed[0];
        return line;
    }
    const std::vector<host::Point3d> ends = PartMarksOnLayer(beyond, KXCONECT_LAYER);
    const host::ObjectId group = RuleComn_getGroupID(beyond, tarvo::RouteKindOf(beyond));
    if (ends.size() == 2 && !group.IsNull()) {
        const host::Point3d& farEnd =
            ends[0].DistanceTo(line.far) <= ends[1].DistanceTo(line.far) ? ends[0] : ends[1];
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock5(group, beyond, farEnd, found, nullptr, 0, 0);
        for (host::ObjectId id : found) {
            const int partClass = GetPartClassByName(id);
            if ((partClass == kClassEquipment || partClass == kClassSymbol) &&
                ItemStandingFor(first, id) == nullptr)
                return {farEnd, true};
        }
    }
    if (const auto* preview = listed->preview != nullptr
                                  ? host::Cast<host::BlockReference>(listed->preview)
                                  : nullptr)
        line.far = line.far + (preview->Position() - PositionOfPart(beyond));
    return line;
}

// A wiring bend at the end of a re-created wire (from wireFar to wireNear), refitted as an arc at
// its current place between the wire and the piece beyond it: its old radius, shrunk in steps of
// 配線曲がり調整値 until it fits. A piece beyond that stays is rebuilt at the new bend; one that
// moves with the set is left to its own following. A bend that stays is erased at once; a listed
// one is replaced by the new bend in its item and goes at the end. The new bend; null when the
// bend is left as it is.
host::ObjectId RefitWiringBend(LumpMoveItem* first, host::ObjectId oldWire, host::ObjectId bend,
                               const host::Point3d& wireFar, const host::Point3d& wireNear)
{
    const host::ObjectId group = RuleComn_getGroupID(bend, tarvo::RouteKindOf(bend));
    const std::vector<host::Point3d> ends = PartMarksOnLayer(bend, KXCONECT_LAYER);
    if (group.IsNull() || ends.size() != 2)
        return {};
    host::ObjectId beyond;
    for (const host::Point3d& end : ends) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock5(group, bend, end, found, nullptr, 0, 0);
        for (host::ObjectId id : found) {
            if (id != oldWire && GetPartClassByName(id) == kClassRoutePiece) {
                beyond = id;
                break;
            }
        }
        if (!beyond.IsNull())
            break;
    }
    const std::vector<host::Point3d> beyondMarks = PartMarksOnLayer(beyond, KXLENGTH_LAYER);
    if (beyond.IsNull() || beyondMarks.size() != 2)
        return {};
    const host::Point3d corner = CurrentPositionOf(first, bend);
    const BeyondLine beyondLine =
        LineBeyondBend(first, beyond, PositionOfPart(bend), corner, beyondMarks);
    const host::Point3d& beyondFar = beyondLine.far;
    double radius = GetPartArcRadius(bend);
    const kxcomn::esg::Point side{(wireFar.x + beyondFar.x) * 0.5, (wireFar.y + beyondFar.y) * 0.5};
    kxcomn::esg::Arcs fillet{};
    kxcomn::esg::Line trimmedWire{};
    kxcomn::esg::Line trimmedBeyond{};
    if (FitWiringBendArc(side, {{wireFar.x, wireFar.y}, {wireNear.x, wireNear.y}},
                         {{corner.x, corner.y}, {beyondFar.x, beyondFar.y}}, radius, fillet,
                         trimmedWire, trimmedBeyond) != 0 ||
        radius <= 0)
        return {};
    const double toRadians = std::numbers::pi / 180.0;
    host::Arc arc({fillet.center.x, fillet.center.y, 0}, host::Vector3d::kZAxis, radius,
                  fillet.startAngle * toRadians, fillet.endAngle * toRadians);
    arc.SetDatabaseDefaults();
    host::ObjectId refitted;
    if (RuleComn_createArcBlock(&arc, corner, &refitted) != 0 || refitted.IsNull())
        return {};
    (void)CopyPieceProperties(bend, refitted);
    CopyRouteGroups(bend, refitted);
    host::ObjectIdList rebuilt;
    // Split at the new bend: the part towards the far end stays, the stub at the old bend goes.
    if (!beyondLine.listed &&
        RuleComn_rootReplace(&WiringRoute_RebuildPieceAlongLine, beyond, refitted, rebuilt, nullptr,
                             tarvo::RouteKindOf(beyond), true, false, false) == 0) {
        const host::ObjectId kept = KeepPieceNearest(rebuilt, beyondFar);
        if (!kept.IsNull())
            (void)UpdatePieceLength(kept);
    }
    LumpMoveItem* bendItem = nullptr;
    if (first != nullptr && first->FindItem(bend, &bendItem) && !bendItem->done) {
        bendItem->resultId = refitted;
        bendItem->done = true;
        bendItem->eraseAtEnd = true;
    } else {
        (void)RuleComn_eraseAll(bend);
    }
    return refitted;
}

// The route maker of the rack rebuild at a fitting. A drawn rack piece ("RTM") is a copy of the
// piece (its own block, records and width) drawn again along the line by the rack engine's piece
// builder (crack_rootReplaceBlock); -1, and no copy left, when the builder failed or is not
// installed, so the replacement leaves the piece as it is. A plain rack route line is made anew
// by the rack engine's maker.
int RebuildRackPieceAlong(host::ObjectId oldPiece, host::Line* line, host::Point3d lengthStart,
                          host::Point3d lengthEnd, host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = {};
    if (line == nullptr)
        return -1;
    if (!tarvo::PartNameOf(oldPiece).starts_with(L"RTM"))
        return tarvo::rack::RackPieceMaker(oldPiece, line, lengthStart, lengthEnd, newId, length);
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(oldPiece);
    if (copy.IsNull())
        return -1;
    host::ObjectId made;
    const int result =
        crack_rootReplaceBlock(copy, line, lengthStart, lengthEnd, &made, length);
    if (result != 0 || made != copy) {
        (void)RuleComn_eraseAll(copy);
        return -1;
    }
    if (newId != nullptr)
        *newId = copy;
    return 0;
}

// The moved rack piece rebuilt at each fitting that stays, in turn: the replacement at a fitting
// keeps both sides of it, and of the two the piece reaching the end of the piece away from the
// fitting goes on. The piece that stands for the moved one now; itself when nothing was rebuilt.
host::ObjectId RebuildRackAtFittings(host::ObjectId moved, const host::ObjectIdList& fittings)
{
    host::ObjectId current = moved;
    for (host::ObjectId fitting : fittings) {
        std::vector<host::Point3d> ends = PartMarksOnLayer(current, KXCONECT_LAYER);
        host::ObjectIdList made;
        if (ends.size() < 2 ||
            RuleComn_rootReplace(&RebuildRackPieceAlong, current, fitting, made, nullptr,
                                 kFollowRackKind, true, false, false) != 0 ||
            made.empty())
            continue;
        host::ObjectId kept;
        // Measured from the fitting: the piece itself is gone once the replacement ran.
        SelectRoute(fitting, ends, made, kept);
        if (!kept.IsNull())
            current = kept;
    }
    return current;
}

// Whether a neighbour at the end of a reversed piece is turned with it, by its part code.
bool TurnsWithReversedPiece(host::ObjectId neighbour)
{
    const int code = GetPartSubclassByName(neighbour);
    if (code == 3 || code == 6)
        return true;
    if (code != 2 && code != 5 && code != 13 && code != 14)
        return false;
    const int kind = tarvo::RouteKindOf(neighbour);
    // The arm angle of a duct fitting is taken as its bend angle between its connection points.
    const bool rightAngle = GetPartBendAngle(neighbour) == 90;
    if (kind == 1 || kind == 3)
        return true;
    if (kind == 2)
        return code != 2 || rightAngle;
    return rightAngle;
}

// A fitting at the end of a piece whose direction reversed is turned and mirrored so that it
// faces the piece again; direction is the piece's direction at that end in whole degrees.
void TurnAndMirrorNeighbour(host::ObjectId neighbour, double direction, int pieceKind)
{
    {
        auto reference = host::OpenForWrite<host::BlockReference>(neighbour);
        if (!reference)
            return;
        double rotation = static_cast<int>(
            std::fmod(host::RadToDeg(reference->RotationRad()) + 360.0, 360.0) + 0.5);
        if (pieceKind == kFollowRackKind) {
            // A rack fitting is turned only, not mirrored.
            const double turned =
                RackFittingTurn(rotation, direction, GetPartSubclassByName(neighbour));
            (void)reference->SetRotationRad(host::DegToRad(turned));
            reference = {};
            (void)KxceComn_AutoHideEntity(neighbour);
            return;
        }
        const double folded = rotation >= 180 ? rotation - 180 : rotation;
        const double d = direction >= 180 ? direction - 180 : direction;
        if (pieceKind == 2 && DuctCore_GetLinkKind(neighbour) == 0)
            rotation = 2 * d;
        else if ((d >= 90) != (folded >= 90))
            rotation = rotation + 180 >= 360 ? rotation - 180 : rotation + 180;
        (void)reference->SetRotationRad(host::DegToRad(rotation));
        host::Scale3d scale = reference->ScaleFactors();
        scale.sx = -scale.sx;
        (void)reference->SetScaleFactors(scale);
    }
    if (tarvo::RouteKindOf(neighbour) == 2)
        (void)SyncMirroredFittingBlock(neighbour);
    (void)KxceComn_AutoHideEntity(neighbour);
}

}  // namespace

void TurnNeighboursOfReversedPiece(LumpMoveItem* first, const host::ObjectIdList& neighbours,
                                   const std::array<host::Point3d, 2>& oldEnds,
                                   const std::vector<host::Point3d>& movedEnds, int kind)
{
    if (neighbours.empty() || movedEnds.size() < 2)
        return;
    // The ends at the neighbours before (O) and after (Q) the move.
    std::array<host::Point3d, 2> o{};
    std::array<host::Point3d, 2> q{};
    for (std::size_t k = 0; k < neighbours.size() && k < 2; ++k) {
        // A placed neighbour's old place is where its duplicate stands.
        LumpMoveItem* listed = ItemStandingFor(first, neighbours[k]);
        const bool moved = listed != nullptr;
        const host::Point3d position =
            PositionOfPart(moved && listed->done ? listed->objectId : neighbours[k]);
        const std::size_t end = oldEnds[0].DistanceTo(position) < oldEnds[1].DistanceTo(position)
                                    ? 0
                                    : 1;
        o[k] = oldEnds[end];
        if (moved) {
            const host::Point3d now = PositionOfPart(listed->done ? listed->resultId
                                                                  : neighbours[k]);
            q[k] = movedEnds[0].DistanceTo(now) < movedEnds[1].DistanceTo(now) ? movedEnds[0]
                                                                                : movedEnds[1];
        } else {
            q[k] = o[k];
        }
        if (neighbours.size() == 1) {
            o[1] = oldEnds[1 - end];
            q[1] = movedEnds[1 - end];
        }
    }
    const double before = WholeDegreesFromTo(o[0], o[1]);
    const double after = WholeDegreesFromTo(q[0], q[1]);
    if (before == after)
        return;
    for (std::size_t k = 0; k < neighbours.size() && k < 2; ++k) {
        if (ItemStandingFor(first, neighbours[k]) != nullptr ||
            !TurnsWithReversedPiece(neighbours[k]))
            continue;
        TurnAndMirrorNeighbour(neighbours[k], k == 0 ? before : after, kind);
        CurrentLumpMove().adjustedNeighbours.push_back(neighbours[k]);
    }
}

double RackFittingTurn(double rotation, double direction, int subclass)
{
    double turned = rotation;
    if (std::fabs(rotation - direction) == 180)
        turned = subclass == 2 ? direction - 90 : rotation - 180;
    else if (subclass == 2)
        turned = direction;
    return turned < 0 ? turned + 360 : turned;
}

int PartSubclassOfName(const std::wstring& name)
{
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    if (!name.starts_with(L"RB") || name.size() < 3)
        return name.starts_with(L"RB") ? 12 : -1;
    switch (name[2]) {
        case L'4': return 10;
        case L'C': return 4;
        case L'E': return 9;
        case L'L': return 2;
        case L'R': return 8;
        case L'S':
            if (name.size() > 3 && name[3] == L'L')
                return 5;
            if (name.size() > 3 && name[3] == L'T')
                return 6;
            return 7;
        case L'T': return 3;
        case L'9': return 11;
        default: return 12;
    }
}

int GetPartSubclassByName(host::ObjectId part)
{
    return PartSubclassOfName(tarvo::PartNameOf(part));
}

host::ObjectId PlaceAtPreview(LumpMoveItem* first, host::ObjectId id, bool autoHide)
{
    LumpMoveItem* item = nullptr;
    if (first == nullptr || !first->FindItem(id, &item))
        return {};
    if (item->done || item->preview == nullptr)
        return item->resultId;
    host::ObjectId duplicate;
    if (!DuplicateRoutePiece(id, duplicate))
        return {};
    const auto* preview = host::Cast<host::BlockReference>(item->preview);
    if (preview != nullptr) {
        if (auto reference = host::OpenForWrite<host::BlockReference>(id))
            (void)reference->SetPosition(preview->Position());
    }
    ShowEntity(id, true);
    ShowEntity(duplicate, false);
    if (preview != nullptr && autoHide)
        (void)KxceComn_AutoHideEntity(id);
    item->resultId = id;
    item->done = true;
    item->objectId = duplicate;
    item->eraseAtEnd = true;
    return id;
}

bool CollectEndNeighbours(host::ObjectId piece, host::ObjectIdList& neighbours)
{
    const int kind = tarvo::RouteKindOf(piece);
    const host::ObjectIdList members = RouteGroupMembersOf(piece);
    for (const host::Point3d& end : PartMarksOnLayer(piece, KXCONECT_LAYER)) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock7(members, piece, end, found, nullptr, 0, 0);
        if (found.size() == 1)
            AppendOnceTo(neighbours, found[0]);
        else if (found.size() > 1)
            AppendOnceTo(neighbours, ChosenNeighbour(found, kind));
    }
    return !neighbours.empty();
}

int NearestConnectPointIndex(const std::array<host::Point3d, 2>& pieceEnds,
                             host::ObjectId neighbour)
{
    const host::Point3d position = PositionOfPart(neighbour);
    // On a tie the second end.
    const host::Point3d& end = pieceEnds[0].DistanceTo(position) < pieceEnds[1].DistanceTo(position)
                                   ? pieceEnds[0]
                                   : pieceEnds[1];
    const std::vector<host::Point3d> points = PartMarksOnLayer(neighbour, KXCONECT_LAYER);
    int nearest = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (nearest < 0 ||
            points[i].DistanceTo(end) < points[static_cast<std::size_t>(nearest)].DistanceTo(end))
            nearest = static_cast<int>(i);
    }
    return nearest;
}

void FollowStraightPiece(LumpMoveItem* first, LumpMoveItem& item, int kind, double moveAngleDeg)
{
    const host::ObjectId piece = item.objectId;
    const std::vector<host::Point3d> oldEnds = PartMarksOnLayer(piece, KXCONECT_LAYER);
    if (oldEnds.size() < 2)
        return;  // left to the general commit
    double h = WholeDegreesFromTo(oldEnds[0], oldEnds[1]);
    const double l = static_cast<int>(moveAngleDeg + 0.5);
    if (h < l)
        h += 360;
    if (h != l && h - l != 180) {
        (void)PlaceAtPreview(first, piece, true);  // across the move: moved as it is
        return;
    }
    MovedPieceRun run = CollectMovedPieceRun(piece);
    host::ObjectIdList neighbours;
    (void)CollectEndNeighbours(piece, neighbours);
    if (neighbours.size() > 2)
        return;
    const std::array<host::Point3d, 2> ends{oldEnds[0], oldEnds[1]};
    const host::ObjectId moved = PlaceAtPreview(first, piece, false);
    if (moved.IsNull())
        return;
    // Whichever way the re-fit ends, the piece standing for the moved one is redrawn.
    struct RedrawAtEnd {
        LumpMoveItem& item;
        MovedPieceRun& run;
        ~RedrawAtEnd() { RedrawMovedPiece(item.resultId, run); }
    } redraw{item, run};
    const std::vector<host::Point3d> movedEnds = PartMarksOnLayer(moved, KXCONECT_LAYER);
    std::vector<host::ObjectId> standing;
    std::vector<int> indexes;
    for (host::ObjectId neighbour : neighbours) {
        LumpMoveItem* listed = ItemStandingFor(first, neighbour);
        // A neighbour another piece has placed already is measured at its old place.
        indexes.push_back(NearestConnectPointIndex(
            ends, listed != nullptr && listed->done ? listed->objectId : neighbour));
        if (listed != nullptr) {
            const host::ObjectId placed =
                listed->done ? listed->resultId : PlaceAtPreview(first, neighbour, true);
            standing.push_back(placed.IsNull() ? neighbour : placed);
        } else {
            standing.push_back(neighbour);
        }
    }
    if (standing.empty() || movedEnds.size() < 2) {
        (void)KxceComn_AutoHideEntity(moved);
        return;
    }
    TurnNeighboursOfReversedPiece(first, neighbours, ends, movedEnds, kind);
    if (kind == kFollowRackKind) {
        host::ObjectIdList fixed;
        for (host::ObjectId neighbour : neighbours)
            if (ItemStandingFor(first, neighbour) == nullptr)
                fixed.push_back(neighbour);
        const host::ObjectId rebuilt = RebuildRackAtFittings(moved, fixed);
        if (rebuilt == moved)
            (void)KxceComn_AutoHideEntity(moved);
        item.resultId = rebuilt;
        tarvo::rack::UpdateRackEndSymbols(rebuilt);
        return;
    }
    auto pointOf = [](host::ObjectId part, int index) -> std::optional<host::Point3d> {
        const std::vector<host::Point3d> points = PartMarksOnLayer(part, KXCONECT_LAYER);
        if (index < 0 || static_cast<std::size_t>(index) >= points.size())
            return std::nullopt;
        return points[static_cast<std::size_t>(index)];
    };
    const std::vector<host::Point3d> lengths = PartMarksOnLayer(moved, KXLENGTH_LAYER);
    const std::optional<host::Point3d> e0 = pointOf(standing[0], indexes[0]);
    if (!e0 || lengths.size() < 2)
        return;
    std::optional<host::Point3d> e1;
    if (standing.size() == 2)
        e1 = pointOf(standing[1], indexes[1]);
    else
        e1 = lengths[0].DistanceTo(*e0) > lengths[1].DistanceTo(*e0) ? lengths[0] : lengths[1];
    if (!e1)
        return;
    host::Point3d start = *e0;
    host::Point3d end = *e1;
    if (start.DistanceTo(lengths[0]) > start.DistanceTo(lengths[1]))
        std::swap(start, end);
    (void)RootReplaceBlockByKind(kind, moved, start, end, start, end);
    AlignLengthPoints(moved);
    (void)UpdatePieceLength(moved);
    (void)KxceComn_AutoHideEntity(moved);
}

bool CollectWiringNeighbours(host::ObjectId piece, host::ObjectIdList& neighbours)
{
    const int kind = tarvo::RouteKindOf(piece);
    const host::ObjectIdList members = RouteGroupMembersOf(piece);
    for (const host::Point3d& end : PartMarksOnLayer(piece, KXCONECT_LAYER)) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock7(members, piece, end, found, nullptr, 0, 0);
        for (host::ObjectId id : found) {
            const int partKind = tarvo::RouteKindOf(id);
            if ((partKind == 0 || partKind == kind) &&
                GetPartClassByName(id) != kClassRoutePiece)
                AppendOnceTo(neighbours, id);
        }
    }
    return !neighbours.empty();
}

void FollowWiringPiece(LumpMoveItem* first, LumpMoveItem& item)
{
    const host::ObjectId piece = item.objectId;
    const std::vector<host::Point3d> oldEnds = PartMarksOnLayer(piece, KXCONECT_LAYER);
    const auto* piecePreview =
        item.preview != nullptr ? host::Cast<host::BlockReference>(item.preview) : nullptr;
    if (oldEnds.size() < 2 || piecePreview == nullptr)
        return;
    MovedPieceRun run = CollectMovedPieceRun(piece);
    host::ObjectIdList neighbours;
    if (!CollectWiringNeighbours(piece, neighbours)) {
        // A wire with nothing at its ends moves as it is, and the end mark at it moves along:
        // the duplicate left at the old place still meets the mark there.
        if (!PlaceAtPreview(first, piece, true).IsNull()) {
            MoveEndMarks(first, item.objectId, piece);
            RedrawMovedPiece(piece, run);
        }
        return;
    }
    int listedCount = 0;
    for (host::ObjectId neighbour : neighbours) {
        const int partClass = GetPartClassByName(neighbour);
        const bool listed = ItemStandingFor(first, neighbour) != nullptr;
        if (partClass != kClassEquipment && partClass != kClassBend && !listed)
            return;
        listedCount += listed ? 1 : 0;
    }
    // The piece's ends where its preview stands.
    const host::Vector3d offset = piecePreview->Position() - PositionOfPart(piece);
    const std::array<host::Point3d, 2> previewEnds{oldEnds[0] + offset, oldEnds[1] + offset};
    std::array<std::optional<host::Point3d>, 2> ends;
    std::array<host::ObjectId, 2> bendsToRefit{};
    std::array<host::ObjectId, 2> bendsAtEnds{};  // the bends the new wire is cut back at
    for (host::ObjectId neighbour : neighbours) {
        LumpMoveItem* listed = ItemStandingFor(first, neighbour);
        const host::Point3d position = PositionOfPart(
            listed != nullptr && listed->done ? listed->objectId : neighbour);
        const std::size_t end =
            position.DistanceTo(oldEnds[1]) <= position.DistanceTo(oldEnds[0]) ? 1 : 0;
        const bool bend = GetPartClassByName(neighbour) == kClassBend;
        if (listed != nullptr && bend && !listed->done) {
            // A bend that moves with the set: the wire runs to its new corner, where it is
            // refitted below.
            ends[end] = CurrentPositionOf(first, neighbour);
            bendsToRefit[end] = neighbour;
        } else if (listed != nullptr && bend) {
            // A bend already refitted from its other side: the wire runs to its corner.
            ends[end] = CurrentPositionOf(first, neighbour);
            bendsAtEnds[end] = listed->resultId;
        } else if (listed != nullptr) {
            // A moved part: the wire follows its end of the moved piece.
            if (!listed->done)
                (void)PlaceAtPreview(first, neighbour, true);
            ends[end] = previewEnds[end];
        } else {
            // A part that stays keeps the wire at its old end; a bend is refitted to it.
            ends[end] = oldEnds[end];
            if (bend)
                bendsToRefit[end] = neighbour;
        }
    }
    for (std::size_t end = 0; end < 2; ++end)
        if (!ends[end])
            ends[end] = previewEnds[end];
    for (std::size_t end = 0; end < 2; ++end) {
        if (bendsToRefit[end].IsNull())
            continue;
        bendsAtEnds[end] =
            RefitWiringBend(first, piece, bendsToRefit[end], *ends[1 - end], *ends[end]);
        LumpMoveItem* bendItem = nullptr;
        if (bendsAtEnds[end].IsNull() && first->FindItem(bendsToRefit[end], &bendItem) &&
            !bendItem->done) {
            // Not refitted: a moving bend goes to its preview and the wire to its moved end.
            (void)PlaceAtPreview(first, bendsToRefit[end], true);
            ends[end] = previewEnds[end];
        }
    }
    if (listedCount == static_cast<int>(neighbours.size()) && neighbours.size() >= 2)
        return;  // everything around it moves: the piece moves as it is
    host::Line line(*ends[0], *ends[1]);
    host::ObjectId made;
    if (RuleComn_rootBlock(&line, *ends[0], *ends[1], &made, nullptr) != 0 || made.IsNull())
        return;
    (void)CopyPieceProperties(piece, made);
    if (const host::ObjectId group = RuleComn_getGroupID(piece, tarvo::RouteKindOf(piece));
        !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, made, name);
    }
    for (std::size_t end = 0; end < 2; ++end) {
        host::ObjectIdList rebuilt;
        const int pieceKind = tarvo::RouteKindOf(piece);
        if (!bendsAtEnds[end].IsNull() &&
            RuleComn_rootReplace(&WiringRoute_RebuildPieceAlongLine, made, bendsAtEnds[end],
                                 rebuilt, nullptr, pieceKind, false, false, false) == 0 &&
            !rebuilt.empty())
            made = KeepPieceNearest(rebuilt, *ends[1 - end]);
    }
    if (made.IsNull())
        return;
    (void)UpdatePieceLength(made);
    (void)KxceComn_AutoHideEntity(made);
    item.resultId = made;
    item.done = true;
    item.eraseAtEnd = true;
    if (neighbours.size() == 1)
        MoveEndMarks(first, piece, made);
    RedrawMovedPiece(made, run);
}

}  // namespace tarvo::equipment
