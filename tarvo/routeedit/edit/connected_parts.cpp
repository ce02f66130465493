// The connected-part searches of the route edit and the equipment links of its model.
#include "tarvo/routeedit/edit/connected_parts.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/files.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/text.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kRoutePiece = 1;
constexpr int kEquipmentKind = 1000;
// Equipment reclassified by its note kind.
constexpr int kSpacingMark = 1000;
constexpr int kDuctNote = 1001;
// Symbol kinds that the widened search accepts on a route piece. The two tee kinds are among them,
// so widening only adds to the plain search.
constexpr std::array<int, 9> kSymbolKinds = {6, 7, 8, 9, 12, 17, 18, 31, 32};
constexpr std::array<int, 2> kTeeKinds = {31, 32};

// Classes of the group searches: route pieces, "RB" parts and equipment.
constexpr int kPieceClass = 1;
constexpr int kSymbolClass = 2;
constexpr int kEquipmentClass = 5;

template <std::size_t N>
bool In(const std::array<int, N>& kinds, int kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool IsNoteMark(int kind)
{
    return kind == kSpacingMark || kind == kDuctNote;
}

// The symbol kind, with equipment told apart by its note kind.
int SearchKind(host::ObjectId id)
{
    // Equipment leaves here as 1000 or 1001 only when its note kind is 1 or 2, and otherwise
    // becomes 0. After this call 1000 therefore means a spacing mark, although the raw kind of
    // equipment is the same number.
    const int kind = GetPartSymbolKind(id);
    if (kind != kEquipmentKind)
        return kind;
    switch (GetNotePartKind(id)) {
    case 1:
        return kSpacingMark;
    case 2:
        return kDuctNote;
    default:
        return 0;
    }
}

// Decides by kinds alone whether a pair is worth measuring. One side must be a route piece and the
// other a symbol, in either order. Plain search: 1 with 31 passes, 1 with 6 does not. Widened: 1
// with 6 and 6 with 1 both pass, while 6 with 31 and 1 with 1 fail.
bool Accepts(int partKind, int candidateKind, bool widened)
{
    if (widened) {
        if (partKind == kRoutePiece)
            return In(kSymbolKinds, candidateKind) || IsNoteMark(candidateKind);
        return candidateKind == kRoutePiece &&
               (In(kSymbolKinds, partKind) || IsNoteMark(partKind));
    }
    if (partKind == kRoutePiece)
        return In(kTeeKinds, candidateKind);
    return In(kTeeKinds, partKind) && candidateKind == kRoutePiece;
}

// Takes the first two marks on the connection layer as the axis. With fewer there is no axis, and
// the caller skips the pair.
std::optional<std::pair<host::Point3d, host::Point3d>> PieceEnds(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(piece, KXCONECT_LAYER);
    if (points.size() < 2)
        return std::nullopt;
    return std::pair{points[0], points[1]};
}

std::optional<host::Point3d> Position(host::ObjectId part)
{
    host::Point3d at;
    if (RootComn_GetOriginPoint(part, at) != 0)
        return std::nullopt;
    return at;
}

void AddCandidateOnce(host::ObjectIdList& out, host::ObjectId id)
{
    if (std::find(out.begin(), out.end(), id) == out.end())
        out.push_back(id);
}

void SearchConnectedSymbols(bool addNearEnds, int partKind, host::ObjectId part, double radius,
                            const host::ObjectIdList& candidates, host::ObjectIdList& out,
                            bool widened)
{
    // The search measures a symbol position against a piece axis, whichever of the two the part
    // is. The part's own side is read once here and the candidate supplies the other side inside
    // the loop.
    const bool partIsPiece = partKind == kRoutePiece;
    std::optional<std::pair<host::Point3d, host::Point3d>> partEnds;
    std::optional<host::Point3d> partPosition;
    double partWidth = 0.0;
    if (partIsPiece) {
        partEnds = PieceEnds(part);
        partWidth = GetRouteWidth(part);
    } else {
        partPosition = Position(part);
    }
    for (const host::ObjectId candidate : candidates) {
        if (candidate == part || candidate.IsNull())
            continue;
        const int candidateKind = SearchKind(candidate);
        if (!Accepts(partKind, candidateKind, widened))
            continue;
        const auto ends = partIsPiece ? partEnds : PieceEnds(candidate);
        // From here on ends belong to the piece and position to the symbol, so the distance tests
        // below need not know which one was the part.
        const auto position = partIsPiece ? Position(candidate) : partPosition;
        if (!ends || !position)
            continue;
        const double width = partIsPiece ? partWidth : GetRouteWidth(candidate);
        const host::Point3d& p = *position;
        // A symbol near an end is settled here. Without addNearEnds it is dropped, and the
        // continue keeps the axis test below from taking it after all, since it would often lie on
        // the axis too.
        if (p.DistanceTo(ends->first) <= radius || p.DistanceTo(ends->second) <= radius) {
            if (addNearEnds)
                AddCandidateOnce(out, candidate);
            continue;
        }
        host::Point3d foot;
        const double d = PerpendicularDistance(ends->first, ends->second, p, foot, 0);
        // A negative result is no usable distance, and it would otherwise pass the upper limit
        // below.
        if (d < 0)
            continue;
        const int symbolKind = partIsPiece ? candidateKind : partKind;
        // Note marks stand beside the axis, so the widened search gives them half the piece's
        // width. With a width of 300 and a radius of 20, a mark 120 from the axis is taken because
        // 120 is below 150.1, while a tee at 120 is not.
        if (d <= radius || (widened && IsNoteMark(symbolKind) && d <= width / 2 + 0.1))
            AddCandidateOnce(out, candidate);
    }
}

// A piece met through a route group, with the group it was first met in.
struct SeenPiece {
    host::ObjectId piece;
    host::ObjectId group;
};

// State carried from group to group during one ResolveConnectedRouteGroups call. It must outlive
// each single group, because a repeat can only be recognised against pieces met earlier.
struct GroupResolution {
    host::Point3d origin;
    std::vector<SeenPiece> seen;
    // Indexes stay valid while seen grows, where pointers to its elements might not. The list is
    // not emptied between groups, so earlier repeats are looked at again with each later one.
    std::vector<std::size_t> repeats;  // indexes into seen, for the whole search
    host::ObjectId result;
};

void LeaveGroup(host::ObjectId group, host::ObjectId piece)
{
    // Changes the drawing, not just the search state. A group that cannot be opened for writing is
    // left as it is.
    if (auto open = host::OpenForWrite<host::Group>(group))
        (void)open->Remove(piece);
}

// Whether the group has a fitting (else equipment) other than the piece at the point.
bool GroupHoldsPieceAt(host::ObjectId group, host::ObjectId piece, const host::Point3d& at)
{
    for (const int partClass : {kSymbolClass, kEquipmentClass}) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock5(group, piece, at, found, nullptr, partClass, 0);
        // The piece itself may be in the answer and must not count as its own neighbour.
        std::erase(found, piece);
        if (!found.empty())
            return true;
    }
    return false;
}

// A repeated piece stays in the group where a fitting or equipment meets it at its end nearer
// the part and leaves the other; the chosen group replaces the current one.
void ResolveDuplicateConnection(host::ObjectId& current, GroupResolution& state)
{
    host::ObjectId chosen;
    for (const std::size_t index : state.repeats) {
        if (index >= state.seen.size())
            continue;
        SeenPiece& repeated = state.seen[index];
        // The piece was recorded under this same group, for instance when it was reached both
        // directly and through a symbol, so there is nothing to choose between.
        if (repeated.group == current)
            continue;
        host::Point3d nearest;
        double distance = 0.0;
        // The end nearer the part decides the group. Without that end neither group can be
        // preferred, and the piece stays in both.
        if (RootComn_GetNearConnectPoint(repeated.piece, state.origin, nearest, distance) != 0)
            continue;
        // The group recorded first is asked first and wins when both have a fitting or equipment
        // at that end.
        if (GroupHoldsPieceAt(repeated.group, repeated.piece, nearest)) {
            LeaveGroup(current, repeated.piece);
            chosen = repeated.group;
        } else if (GroupHoldsPieceAt(current, repeated.piece, nearest)) {
            LeaveGroup(repeated.group, repeated.piece);
            // The record must follow the piece to its remaining group, or a later pass over the
            // repeats would compare against a group it has left.
            repeated.group = current;
            chosen = current;
        }
    }
    // Replaced only after the loop, so every repeat is judged against the group being merged. If
    // several repeats choose, the last choice stands.
    if (!chosen.IsNull())
        current = chosen;
}

// Merges the pieces met in the group into the seen list; the number of new ones.
int MergeConnected(const host::ObjectIdList& pieces, host::ObjectId group, GroupResolution& state)
{
    // Counts what this group adds. Three pieces of which one is already in seen give one repeat
    // and a return value of 2.
    int repeats = 0;
    for (const host::ObjectId piece : pieces) {
        const auto seen = std::find_if(state.seen.begin(), state.seen.end(),
                                       [&](const SeenPiece& s) { return s.piece == piece; });
        if (seen == state.seen.end()) {
            state.seen.push_back({piece, group});
        } else {
            state.repeats.push_back(static_cast<std::size_t>(seen - state.seen.begin()));
            ++repeats;
        }
    }
    // A repeat makes the result the group just resolved, replacing an earlier one. Without repeats
    // the first group that brought a piece keeps its place.
    if (repeats > 0) {
        host::ObjectId current = group;
        ResolveDuplicateConnection(current, state);
        state.result = current;
    } else if (state.result.IsNull()) {
        state.result = group;
    }
    return static_cast<int>(pieces.size()) - repeats;
}

}  // namespace

int GetNotePartKind(host::ObjectId part)
{
    const std::wstring name = CAttributeData().GetValueAttID(part, L"SNAM");
    if (name.empty())
        return 0;
    if (name == tarvo::LoadText(tarvo::res::kSpacingMarkName))
        return 1;
    if (name == tarvo::LoadText(tarvo::res::kDuctNoteName))
        return 2;
    return 0;
}

double GetRouteWidth(host::ObjectId part)
{
    CAttributeData attributes;
    // Any S016 value other than KAKU, including a missing one, is read as the non-rectangular case
    // and takes S120.
    const bool rectangular =
        host::CompareCaseless(attributes.GetValueAttID(part, L"S016"), L"KAKU") == 0;
    return ApiComn_atof(attributes.GetValueAttID(part, rectangular ? L"S121" : L"S120").c_str());
}

int CollectConnectedParts(int addNearEnds, const host::ObjectIdList& candidates,
                          host::ObjectId part, host::ObjectIdList& out, int* count, int mode)
{
    // The outputs are reset before the part is checked, so the -1 return also leaves an empty list
    // and a zero count.
    out.clear();
    if (count != nullptr)
        *count = 0;
    if (tarvo::MarksOn(part, KXCONECT_LAYER).size() < 2)
        return -1;
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    // The radius depends only on whether the scale is above 1: a scale of 50 gives 20.0, and a
    // scale of exactly 1 gives 0.2.
    const double radius = scale > 1.0 ? 20.0 : 0.2;
    SearchConnectedSymbols(addNearEnds != 0, SearchKind(part), part, radius, candidates, out,
                           mode == 1);
    if (count != nullptr)
        *count = static_cast<int>(out.size());
    return 0;
}

int ResolveConnectedRouteGroups(host::ObjectId part, const host::ObjectIdList& groups,
                                host::ObjectId& group)
{
    GroupResolution state;
    if (const auto origin = Position(part))
        state.origin = *origin;
    int sum = 0;
    for (const host::ObjectId routeGroup : groups) {
        host::ObjectIdList members;
        // The member list is not used further. Reading it only shows that the group is readable,
        // and a group that is not gets skipped.
        if (GetGroupMemberIds(routeGroup, members) != 0)
            continue;
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock3(routeGroup, part, pieces, nullptr, kPieceClass, 0);
        // First the pieces that touch the part directly, then those one symbol away. The direct
        // ones are merged first, so meeting them again behind a symbol adds nothing to the sum.
        if (!pieces.empty())
            sum += MergeConnected(pieces, routeGroup, state);
        host::ObjectIdList symbols;
        (void)RootComn_GetConnectBlock3(routeGroup, part, symbols, nullptr, kSymbolClass, 0);
        for (const host::ObjectId symbol : symbols) {
            // A fresh list per symbol, because the whole list is merged each time and its size
            // enters the count.
            host::ObjectIdList behind;
            (void)RootComn_GetConnectBlock3(routeGroup, symbol, behind, nullptr, kPieceClass, 0);
            if (!behind.empty())
                sum += MergeConnected(behind, routeGroup, state);
        }
    }
    // One distinct piece gives one clear group. With a sum of 0 or of 2 and more, the caller's
    // group is left unchanged. For example, one piece met in two groups gives 1 + 0 = 1 and the
    // group is written.
    if (sum == 1)
        group = state.result;
    return sum;
}

void LinkPartsAtEquipmentPoints(host::ObjectId equipment, tarvo::routeedit::RouteEditModel& model)
{
    for (const auto& record : model.parts) {
        if (!record)
            continue;
        // The old link is cleared before any test, so a record that drops out at one of the checks
        // below does not keep a link from an earlier call.
        record->equipment = {};
        record->equipmentPoint = -1;
        record->ownPoint = -1;
        const int type = PipeComn_PgetPartsType(record->part);
        if (type == -1 || type == 0 || type == 1 || type == 7)
            continue;
        const auto at = Position(record->part);
        if (!at)
            continue;
        // The nearest connection point is found from the part's insertion point, then must
        // practically coincide with it. A gap of 0.05 links, a gap of 0.2 does not.
        host::Point3d nearest;
        double distance = 0.0;
        if (RootComn_GetNearConnectPoint(equipment, *at, nearest, distance) != 0 ||
            nearest.DistanceTo(*at) > 0.1)
            continue;
        int pointCount = 0;
        record->equipment = equipment;
        // The same place is numbered twice, once among the equipment's points and once among the
        // part's own, so that both sides of the joint can be found from the record.
        record->equipmentPoint = RootComn_GetConnectPointNo(equipment, nearest, pointCount);
        record->ownPoint = RootComn_GetConnectPointNo(record->part, nearest, pointCount);
    }
}

void LinkConnectionEntryToEquipment(unsigned index, host::ObjectId equipment,
                                    tarvo::routeedit::RouteEditModel& model)
{
    // Set at the first match. The loop still runs to the end afterwards, because the remaining
    // records must have their old links cleared.
    bool linked = false;
    for (const auto& record : model.pieces) {
        if (!record)
            continue;
        record->equipment = {};
        record->equipmentPoint = 0;
        // 0 is also the value of a link at the start, so the equipment id, not this number, tells
        // whether the record is linked.
        record->equipmentEnd = 0;
        if (linked)
            continue;
        // The start is tested before the end, so a piece that has the part at both ends is linked
        // at its start. The point number is copied from the matching end and not searched again.
        if (record->startPart == index) {
            record->equipment = equipment;
            record->equipmentPoint = record->startPartPoint;
            record->equipmentEnd = 0;
            linked = true;
        } else if (record->endPart == index) {
            record->equipment = equipment;
            record->equipmentPoint = record->endPartPoint;
            record->equipmentEnd = 1;
            linked = true;
        }
    }
}
