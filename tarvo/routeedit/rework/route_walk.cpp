// One walk of the route network search.
#include "tarvo/routeedit/rework/route_walk.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/routeedit/rework/connected_walks.h"
#include "tarvo/routeedit/rework/equipment_pass.h"
#include "tarvo/routeedit/rework/route_search_step.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/search_member_index.h"
#include "tarvo/routeedit/rework/two_point_order.h"
#include "tarvo/routeedit/rework/walk_symbol_dispatch.h"

#include "tarvo/duct/core/route_edit_state.h"

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <string>

namespace {

constexpr int kWalkPieceClass = 1;
constexpr int kWalkSymbolClass = 2;
constexpr int kWalkEquipmentClass = 5;
constexpr int kWalkStandSymbolCode = 12;
constexpr int kWalkRbrdCode = 13;
constexpr int kWalkElbowCode = 3;
// How many route pieces beyond the current part one step's queries can reach: the step looks
// past the symbol next to the piece beyond it and across the symbol there.
constexpr int kWalkStepPieceHops = 4;

bool WalkListHas(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool WalkCodeIn(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A non-zero number in the part's SHDR attribute ends the walk there.
bool HasShdrNumber(host::ObjectId part)
{
    const std::wstring value = tarvo::pipe::PartAttribute(part, L"SHDR");
    return !value.empty() && std::wcstod(value.c_str(), nullptr) != 0.0;
}

// The stop part among the symbols at a point the walk meets equipment: none the current part,
// one that symbol; with several the non-stand symbols are marked visited and the last is the
// stop, a stand symbol (the last of them, marked visited) preferred.
host::ObjectId ChooseStopAmong(RouteWalk& w, const host::ObjectIdList& symbols)
{
    if (symbols.empty())
        return w.current;
    if (symbols.size() == 1)
        return symbols.front();
    host::ObjectId lastOther, lastStand;
    for (host::ObjectId s : symbols) {
        if (GetPartSymbolCode(s) == kWalkStandSymbolCode) {
            lastStand = s;
        } else {
            IdArray_AddUnique(w.main, s);
            lastOther = s;
        }
    }
    if (!lastStand.IsNull()) {
        IdArray_AddUnique(w.main, lastStand);
        return lastStand;
    }
    return lastOther;
}

// QM pass-through: the equipment's piece in line at the same height with agreeing link fields
// becomes the current part. The walk leaves it by its point away from the equipment: at the
// point nearest to the old one it would meet the same equipment again and pass back.
bool PassThroughEquipment(RouteWalk& w, const host::ObjectIdList& equipment)
{
    for (host::ObjectId unit : equipment) {
        const host::ObjectId candidate =
            RouteEdit_FindEquipmentPassCandidate(*w.members, unit, w.current);
        if (candidate.IsNull() || !RouteEdit_LinkFieldsLetWalkPass(w.current, candidate))
            continue;
        host::Point3d nearest, away;
        if (OrderTwoConnectPoints(candidate, w.point, nearest, away) != 0)
            continue;
        IdArray_AddUnique(w.main, unit);
        w.current = candidate;
        w.point = away;
        return true;
    }
    return false;
}

void AddBoth(host::ObjectIdList& a, host::ObjectIdList& b, const host::ObjectIdList& ids)
{
    IdArray_AppendUnique(a, ids);
    IdArray_AppendUnique(b, ids);
}

// The step stopped the walk at the symbol next (reached from the current part).
void StopAfterStep(RouteWalk& w, host::ObjectId next, int code, host::ObjectId continuation,
                   const host::ObjectIdList& follow, const host::ObjectIdList& others)
{
    const int nextCode = GetPartSymbolCode(next);
    if (!w.firstVariant && WalkCodeIn(code, {105, 8, 118})) {
        for (host::ObjectId f : follow)
            if (GetPartSymbolCode(f) != kWalkStandSymbolCode) {
                w.stop = f;
                break;
            }
        AddBoth(w.main2, w.main, follow);
        AddBoth(w.sub, w.sub2, others);
        return;
    }
    if (nextCode == kWalkRbrdCode) {
        const bool ends = w.firstVariant
                              ? WalkCodeIn(code, {1, 4, 18, 22})
                              : WalkCodeIn(code, {1, 4, 5, 170, 404, 1103, 1104, 1110, 1117,
                                                  1200, 1313});
        if (!ends || follow.empty())
            return;
        w.stop = follow.back();
        AddBoth(w.main2, w.main, {next, w.stop});
        AddBoth(w.main2, w.main, follow);
        AddBoth(w.sub, w.sub2, others);
        return;
    }
    if (continuation.IsNull()) {
        w.stop = next;
    } else {
        w.stop = continuation;
        const int c = GetPartSymbolCode(continuation);
        const bool standType =
            w.firstVariant ? (c == 10 || c == 11) : (c == 10 || c == 11 || c == 35);
        if (standType) {
            AddBoth(w.main2, w.main, {next});
            AddBoth(w.main2, w.main, follow);
        }
        IdArray_AddUnique(w.main2, next);
        IdArray_AddUnique(w.main, continuation);
        if (!w.firstVariant && tarvo::routeedit::TwoPartSearchFlag())
            AddBoth(w.main2, w.main, follow);
    }
    AddBoth(w.sub, w.sub2, others);
}

// No symbol and no equipment at the symbol next, only route pieces: the re-make dispatch says
// where the walk goes on. True when it goes on.
bool DispatchAtSymbol(RouteWalk& w, host::ObjectId next, host::ObjectIdList& pieces)
{
    host::ObjectId further;
    host::ObjectIdList ends;
    host::Point3d furtherPoint;
    // The first walk of modes 1 and 4 only looks for the end of the run, so elbows pass it
    // (its continuation list names the elbow symbol); the step option still goes to the step.
    const int followElbows = w.firstVariant ? 1 : w.stepOption;
    const int dispatched = RouteWalk_DispatchAtSymbol(
        w.mode, followElbows, w.routeKind, w.current, next, pieces, w.point, further, ends,
        furtherPoint, w.firstVariant ? 0 : (w.targetPassed ? 1 : 0));
    const int nextCode = GetPartSymbolCode(next);
    // The 90-degree and incline elbows pass the first walk as the "RBL" elbow (3) does.
    const bool goesOn =
        dispatched == 0 && !further.IsNull() &&
        (!w.firstVariant || w.mode != 1 || RouteWalk_IsElbowLikeCode(nextCode) ||
         WalkCodeIn(nextCode, {3, 6, 10, 11, 13, 14, 101}));
    if (goesOn) {
        IdArray_AppendUnique(w.sub, ends);
        w.current = further;
        w.point = furtherPoint;
        return true;
    }
    w.stop = next;
    AddBoth(w.sub, w.sub2, ends);
    const bool addAcross = w.firstVariant ? WalkCodeIn(nextCode, {4, 10, 11}) : dispatched != 0;
    if (addAcross && !further.IsNull()) {
        host::ObjectId symbol, piece;
        FindAcrossSymbol(w.routeKind, *w.members, further, furtherPoint, symbol, piece);
        if (w.firstVariant)
            AddBoth(w.sub, w.sub2, {further});
        for (host::ObjectId id : {symbol, piece})
            if (!id.IsNull())
                w.firstVariant ? AddBoth(w.sub, w.sub2, {id}) : IdArray_AddUnique(w.sub, id);
    }
    return false;
}

// One step of the walk at the current part and point; false when the walk ends.
bool WalkOneStep(RouteWalk& w, std::size_t& limit)
{
    if (w.current == w.target && !w.target.IsNull()) {
        if (w.targetMark != 0)
            w.targetPassed = true;
        else
            w.stepOption = 0;
    }
    IdArray_AddUnique(w.main, w.current);
    w.endedAt = w.current;
    w.endPoint = w.point;

    host::ObjectIdList symbols, equipment;
    int count = 0;
    (void)RouteEdit_GetConnectBlocks(*w.members, w.current, w.point, symbols, count,
                                     kWalkSymbolClass, w.routeKind);
    (void)RootComn_GetConnectBlock7(*w.members, w.current, w.point, equipment, &count,
                                    kWalkEquipmentClass, 0);
    if (!equipment.empty()) {
        if (w.passEquipment && PassThroughEquipment(w, equipment))
            return true;
        if (w.firstVariant) {
            // The second walk turns away from this end, so the equipment is carried over the
            // turn in the second sub list; otherwise a run picked towards it would lose it.
            w.stop = ChooseStopAmong(w, symbols);
            AddBoth(w.sub, w.sub2, equipment);
        } else {
            IdArray_AppendUnique(w.main, symbols);
            w.stop = equipment.front();
            IdArray_AppendUnique(w.sub, equipment);
        }
        return false;
    }
    if (symbols.empty()) {
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock7(*w.members, w.current, w.point, pieces, &count,
                                        kWalkPieceClass, 0);
        if (pieces.empty())
            w.stop = w.current;
        return false;
    }
    IdArray_AppendUnique(w.main, symbols);
    const host::ObjectId next = symbols.front();
    w.lastSymbol = next;
    host::ObjectIdList connected, nextEquipment;
    if (w.firstVariant)
        (void)RootComn_GetConnectBlock4(*w.members, next, connected, kWalkSymbolClass,
                                        w.routeKind);
    else
        (void)RouteEdit_GetAllConnectBlocks(*w.members, next, connected, kWalkSymbolClass,
                                            w.routeKind);
    (void)RootComn_GetConnectBlock4(*w.members, next, nextEquipment, kWalkEquipmentClass, 0);
    if (!nextEquipment.empty()) {
        if (w.firstVariant) {
            if (connected.size() == 1)
                IdArray_AddUnique(w.sub, connected.front());
            else if (!connected.empty())
                (void)ChooseStopAmong(w, connected);
            IdArray_AppendUnique(w.sub2, connected);
            w.stop = connected.empty() ? w.current : next;
            AddBoth(w.sub, w.sub2, nextEquipment);  // carried over the turn, as above
        } else {
            if (w.mode == 0)
                AddBoth(w.sub, w.sub2, connected);
            else
                AddBoth(w.main, w.main2, connected);
            AddBoth(w.sub, w.sub2, nextEquipment);
            w.stop = next;
        }
        return false;
    }
    if (connected.empty()) {
        host::ObjectIdList pieces;
        (void)RouteEdit_GetAllConnectBlocks(*w.members, next, pieces, kWalkPieceClass,
                                            w.routeKind);
        if (pieces.empty()) {
            w.stop = next;
            return false;
        }
        if (!DispatchAtSymbol(w, next, pieces))
            return false;
        if (w.firstVariant)
            ++limit;
        return true;
    }

    const int nextCode = GetPartSymbolCode(next);
    if (w.firstVariant && WalkCodeIn(nextCode, {7, 8, 9, 17, 18}))
        for (host::ObjectId s : connected)
            if (WalkCodeIn(GetPartSymbolCode(s), {10, 11, 23, 25, 26, 27}))
                w.stepOption = 0;
    // Two RBL elbows touching each other end the simple rules' step (99), while the pair table
    // passes them as one symbol chain (119); the first walk only looks for the end of the run,
    // so at such a pair it asks the table as the second walk does.
    int stepOption = w.stepOption;
    if (w.firstVariant && stepOption == 0 && nextCode == kWalkElbowCode)
        for (host::ObjectId s : connected)
            if (GetPartSymbolCode(s) == kWalkElbowCode)
                stepOption = 1;
    host::ObjectIdList follow, others;
    host::ObjectId continuation;
    host::Point3d continuationPoint;
    int code = 0;
    const int stepped = RouteEdit_SearchStep(
        w.firstVariant ? 4 : 3, w.mode == 0 ? 0 : 1, stepOption, w.current, next, *w.members,
        w.routeKind, connected, follow, others, w.point, continuation, continuationPoint, code,
        w.targetPassed ? 1 : 0);
    if ((w.firstVariant || w.mode != 0) && HasShdrNumber(next))
        continuation = host::ObjectId{};
    const bool goesOn =
        !continuation.IsNull() &&
        (w.firstVariant ? (code == 119 || (stepped == 0 && WalkCodeIn(nextCode, {7, 8, 9, 13, 14,
                                                                                 17, 18})))
                        : stepped == 0);
    if (!goesOn) {
        StopAfterStep(w, next, code, continuation, follow, others);
        return false;
    }
    IdArray_AppendUnique(w.main, follow);
    IdArray_AppendUnique(w.sub, others);
    w.current = continuation;
    w.point = continuationPoint;
    if (w.firstVariant)
        ++limit;
    return true;
}

}  // namespace

void RouteEdit_RunWalk(RouteWalk& w)
{
    const bool mode2 = w.targetMark == 2;
    if (mode2)
        gRouteSearchMode2 = 1;
    std::size_t limit = w.members->size();
    const host::ObjectIdList* group = w.members;
    host::ObjectIdList nearby;
    host::ObjectId previous;
    for (std::size_t step = 0; step < limit; ++step) {
        if (w.current.IsNull())
            break;
        if (step > 0 && WalkListHas(w.main, w.current))
            break;
        if (w.stopAtTarget && !w.target.IsNull() &&
            (previous == w.target || w.lastSymbol == w.target))
            break;
        previous = w.current;
        if (w.index != nullptr) {
            nearby = w.index->Around(w.current, kWalkStepPieceHops);
            w.members = &nearby;
        }
        const bool goesOn = WalkOneStep(w, limit);
        w.members = group;
        if (!goesOn)
            break;
    }
    if (mode2)
        gRouteSearchMode2 = 0;
}
