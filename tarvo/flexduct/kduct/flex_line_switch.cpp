// The single/double-line switch of a flexible-duct route: the switch list from the route group,
// the lock check before anything changes, every part switched (equipment reloaded from its
// drawing in every mode), the pieces re-fitted to the parts' new connection points, and a route
// without parts redrawn piece by piece.
#include "tarvo/flexduct/kduct/flex_line_switch.h"

#include "tarvo/duct/parts/equipment_block_reload.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/part_hatch_explode.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/parts/route_piece_makers.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <vector>

namespace {

using namespace tarvo::duct;

constexpr int kFlexSwitchRouteKind = 2;
// These kinds are compared with the result of DuctCore_GetPartKind. Equipment is 0, so a plain
// truth test on a kind would take equipment for nothing.
constexpr int kFlexPieceKind = 1;
constexpr int kFlexEquipmentKind = 0;
constexpr int kFlexStandKind = 8;
constexpr int kFlexPieceClass = 1;  // RootComn_GetConnectBlock3 class filter: "RT" pieces

using FlexPieceCallback = int (*)(host::ObjectId, host::Line*, host::Point3d, host::Point3d,
                                  host::ObjectId*, double*);

// Holds what differs between the two directions, so one set of functions serves both. The flag,
// the attribute and the callback must agree, as they do in the two entry points at the end.
struct FlexTarget {
    int flag;  // 1 double-line, 0 single-line
    const wchar_t* nameAttribute;
    unsigned progress;  // text id
    FlexPieceCallback callback;
};

bool FlexListHas(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Kind 1, the pieces, is left out because pieces are re-fitted through the parts they join. Kind
// 12 and kinds above 15 are skipped as well.
bool IsFlexSwitchedKind(int kind)
{
    return kind == 0 || (kind >= 2 && kind <= 11) || (kind >= 13 && kind <= 15);
}

// An empty optional means that the group could not be opened, which differs from a group without
// members.
std::optional<host::ObjectIdList> FlexGroupMembers(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return std::nullopt;
    return opened->AllEntityIds();
}

double FlexPieceLevel(host::ObjectId id)
{
    return host::WtoF(CAttributeData().GetValueAttID(id, L"S401"));
}

// The pieces of the part within the group whose level matches the part's (not for equipment and
// stands); for a rectangular part a piece at a connection with its own height there.
host::ObjectIdList FlexPiecesOfPart(host::ObjectId part, host::ObjectId group, int kind)
{
    host::ObjectIdList pieces;
    int count = 0;
    (void)RootComn_GetConnectBlock3(group, part, pieces, &count, kFlexPieceClass,
                                    kFlexSwitchRouteKind);
    // Equipment and stands keep every connected piece, whatever its level.
    if (kind == kFlexEquipmentKind || kind == kFlexStandKind)
        return pieces;
    host::StringList heights;
    const double level = KDuctParts_GetConnectionHeights(part, heights);
    // The shape text is S016, or S041 when S016 is empty; "KAKU" in any letter case makes the part
    // rectangular.
    const bool rectangular = SameTextNoCase(CAttributeData().GetValueAttID(part, L"S016").empty()
                                                ? CAttributeData().GetValueAttID(part, L"S041")
                                                : CAttributeData().GetValueAttID(part, L"S016"),
                                            L"KAKU");
    // Stays at the default point when the part can't be read as a block reference.
    host::Point3d origin;
    {
        auto reference = host::OpenForRead<host::Entity>(part);
        if (auto* block = reference ? host::Cast<host::BlockReference>(reference.get()) : nullptr)
            origin = block->Position();
    }
    // Runs from the back so that an erase doesn't shift the entries still to be visited.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const double height = FlexPieceLevel(pieces[i]);
        double expected = level;
        if (rectangular) {
            host::Point3d start, end;
            if (RuleComn_rootPoint(pieces[i], start, end, false) == 0) {
                // The end farther from the part's insertion point shows which way the piece
                // leaves, so the connection point nearest to it is taken as the piece's own. With
                // the part at x = 0 and a piece from 100 to 900, the search starts from 900. Equal
                // distances take the start.
                host::Point3d far = end.DistanceTo(origin) > start.DistanceTo(origin) ? end : start;
                host::Point3d near;
                int number = 0;
                host::ObjectId self = part;
                // Connection point n (numbered from 1) takes Zn, as in the duct route switch.
                if (KxComn_GetNearConnectPoint(self, far, near, &number) == 0 && number >= 1 &&
                    static_cast<std::size_t>(number) <= heights.size() &&
                    !heights[static_cast<std::size_t>(number) - 1].empty())
                    expected = host::WtoF(heights[static_cast<std::size_t>(number) - 1]);
            }
        }
        // The comparison is exact, without tolerance: a piece at 2500.5 is dropped from a part at
        // 2500. If no height was found for the connection, expected is still the part's level.
        if (height != expected)
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return pieces;
}

// Picks the callback for the form the piece already has, so a piece outside the switch is
// re-fitted without changing between single and double.
FlexPieceCallback FlexKeepDrawingCallback(host::ObjectId piece)
{
    return DuctParts_IsDoublePiece(piece, 0) != 0 ? &KDuctParts_RedrawPieceDouble
                                                  : &KDuctParts_RedrawPieceSingle;
}

// The line exists only for this call and is not added to the drawing; the callback must be done
// with it on return.
void FlexRedrawBetween(host::ObjectId piece, FlexPieceCallback callback, const host::Point3d& start,
                       const host::Point3d& end)
{
    host::Line line(start, end);
    host::ObjectId none;
    (void)callback(piece, &line, start, end, &none, nullptr);
}

// Re-fits piece L to part P's new shape.
void FlexRefitPiece(host::ObjectId piece, host::ObjectId part, int kind, bool firstPart,
                    const host::ObjectIdList& switchList, const host::ObjectIdList& parts,
                    const FlexTarget& target)
{
    // Towards double, only pieces in the switch list change form. Towards single, a piece outside
    // the list changes too, unless it hangs on the first switched part. So an unlisted piece at
    // the second part becomes single in a single-line switch but keeps its form in a double-line
    // one.
    const bool inList = FlexListHas(switchList, piece);
    const bool takesTarget = target.flag == 1 ? inList : (inList || !firstPart);
    const FlexPieceCallback callback =
        takesTarget ? target.callback : FlexKeepDrawingCallback(piece);
    // Equipment skips the replacement and goes straight to the redraw below. For other parts, -1
    // and -2 lead to that redraw too, and any other result ends the work here.
    if (kind != kFlexEquipmentKind) {
        host::ObjectIdList made;
        const int result = RuleComn_rootReplace(callback, piece, part, made, nullptr,
                                                kFlexSwitchRouteKind, false, false, false);
        if (result != -1 && result != -2) {
            KDuctParts_SetSingleDoubleFlag(piece, target.flag);
            // The replacement can make further pieces, which need the same flag as the piece they
            // came from.
            for (const host::ObjectId id : made)
                KDuctParts_SetSingleDoubleFlag(id, target.flag);
            PipeComn_UpdateDisplay();
            return;
        }
    }
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    // Each end that lies within 1.0 of a connection point of a part named "RB..." is moved to that
    // part's insertion point. An end 0.4 away moves, one 1.0 away stays. The loop stops at the
    // first such part, even if its reference can't be opened.
    for (host::Point3d* point : {&start, &end}) {
        for (const host::ObjectId other : parts) {
            host::Point3d at;
            int number = 0;
            host::ObjectId candidate = other;
            if (PartNameOf(other).starts_with(L"RB") &&
                KxComn_GetNearConnectPoint(candidate, *point, at, &number) == 0 &&
                at.DistanceTo(*point) < 1.0) {
                if (auto reference = host::OpenForRead<host::BlockReference>(other))
                    *point = reference->Position();
                break;
            }
        }
    }
    FlexRedrawBetween(piece, callback, start, end);
    PipeComn_UpdateDisplay();
    // A piece that kept its form keeps its flag as well.
    if (takesTarget)
        KDuctParts_SetSingleDoubleFlag(piece, target.flag);
}

// Takes the parts one after another: collect the pieces, switch the part, explode its hatches,
// re-fit the pieces, repair the group. The hidden lines follow once, after the last part.
void FlexSwitchRouteWithParts(const host::ObjectIdList& switchList, const host::ObjectIdList& parts,
                              host::ObjectId group, double scale, const FlexTarget& target)
{
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(tarvo::LoadText(target.progress), 0, static_cast<int>(parts.size()));
    bool firstPart = true;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        (void)meter.SetPosition(static_cast<int>(index));
        const host::ObjectId part = parts[index];
        const int kind = DuctCore_GetPartKind(part);
        // A skipped kind leaves firstPart set, so "first" means the first part that is really
        // switched.
        if (!IsFlexSwitchedKind(kind))
            continue;
        // Must come before the part is redrawn: the choice measures the pieces against the
        // connection points and heights of the old shape, which the switch may move.
        const host::ObjectIdList pieces = FlexPiecesOfPart(part, group, kind);
        if (kind == kFlexEquipmentKind)
            KDuctParts_ReloadPartBlock(part, target.nameAttribute);
        else
            KDuctParts_SwitchPartDrawing(part, target.nameAttribute, scale);
        (void)ExplodePartHatches(part);
        // Runs after the switch, because the pieces are fitted to the part's new connection
        // points.
        for (const host::ObjectId piece : pieces)
            FlexRefitPiece(piece, part, kind, firstPart, switchList, parts, target);
        std::wstring groupName;
        // Starts as true, so a group that can't be opened is left alone.
        bool member = true;
        // The group is closed again at the end of this statement, before the call below changes
        // its members.
        if (auto opened = host::OpenForRead<host::Group>(group))
            member = opened->Has(part);
        if (!member)
            (void)RootComn_AddGroupMember(group, part, groupName);
        firstPart = false;
    }
    // Needs the finished route, so it runs once after the loop instead of after each part.
    DuctParts_UpdateHiddenLinesAfterSwitch(target.flag, switchList);
    (void)meter.Restore();
}

// With no part to fit to, each piece is redrawn between its own two ends. A piece whose ends can't
// be read is skipped and keeps its flag.
void FlexSwitchRouteWithoutParts(const host::ObjectIdList& switchList, const FlexTarget& target)
{
    for (const host::ObjectId piece : switchList) {
        host::Point3d start, end;
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            continue;
        FlexRedrawBetween(piece, target.callback, start, end);
        KDuctParts_SetSingleDoubleFlag(piece, target.flag);
    }
}

// Mode 0 asks for a direction and switches that range, mode 2 switches just the ids given, and any
// other mode takes the whole group. All of them need the first id to belong to a group that can be
// opened, since the parts look up their pieces there.
void RunFlexSwitch(host::ObjectIdList ids, double scale, int mode, const FlexTarget& target)
{
    flex::KDuctEngineState& engine = flex::KDuctEngine();
    // Remembered up front and set again by finish, because the redraws work with shared engine
    // state. Every return below has to call finish first, and a new early exit must do the same.
    const double symbolLength = engine.symbolLength;
    const auto finish = [&] { (void)KDuctCore_SetSymbolLength(symbolLength); };
    if (ids.empty()) {
        finish();
        return;
    }
    // The first id alone decides the route; groups of the other ids are not looked at.
    const host::ObjectId group = RuleComn_getGroupID(ids.front(), kFlexSwitchRouteKind);
    std::optional<host::ObjectIdList> members =
        group.IsNull() ? std::nullopt : FlexGroupMembers(group);
    if (!members) {
        finish();
        return;
    }
    host::ObjectIdList switchList = *members;
    if (mode == 0) {
        const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(ids.front());
        // The prompt appears only if the first link field of the first id is 2, this route kind.
        // Otherwise mode 0 acts on the whole group without asking.
        if (fields && !fields->empty() && host::WtoI((*fields)[0]) == kFlexSwitchRouteKind) {
            const host::Answer<host::Point3d> answer =
                host::PromptPoint({.prompt = tarvo::LoadText(tarvo::res::kSwitchDirectionPrompt)});
            host::ObjectId first = ids.front();
            host::Point3d picked = answer.value;
            host::Point3d nearest;
            // A cancelled prompt, or a walk that finds nothing, switches the whole group. The
            // flexible-duct route shares the duct route's direction walk.
            if (answer.status == host::Status::Normal &&
                KxComn_GetNearConnectPoint(first, picked, nearest, nullptr) == 0) {
                host::ObjectIdList range;
                DuctParts_CollectSwitchRange(ids.front(), nearest, switchList, range);
                if (!range.empty())
                    switchList = std::move(range);
            }
        }
    } else if (mode == 2) {
        // The group found above still serves the piece search, though its other members are not on
        // the list.
        switchList = ids;
    }

    // Checking and sorting share one loop, and nothing is drawn until it has run to the end.
    // Everything that isn't a piece counts as a part here; unsupported kinds drop out later.
    host::ObjectIdList parts;
    for (const host::ObjectId id : switchList) {
        // A locked member, a locked current layer or a member that cannot be opened stops the
        // whole switch before anything has changed.
        if (KxceComn_CheckEntityLayerLock(id, false) != 0) {
            finish();
            return;
        }
        if (DuctCore_GetPartKind(id) != kFlexPieceKind)
            parts.push_back(id);
    }
    // A list holding just pieces has no part to drive the re-fit, so it takes the simpler path.
    if (!parts.empty())
        FlexSwitchRouteWithParts(switchList, parts, group, scale, target);
    else
        FlexSwitchRouteWithoutParts(switchList, target);
    finish();
}

}  // namespace

// Flag 1, the SDNM attribute and the double-line callback go together. The ids are taken by value
// and moved on, so the caller's list is not changed.
void KChgeComn_SwitchToDouble(host::ObjectIdList ids, double scale, int mode)
{
    RunFlexSwitch(std::move(ids), scale, mode,
                  {1, L"SDNM", tarvo::res::kDoubleLineProgress, &KDuctParts_RedrawPieceDouble});
}

// The mirror of the double-line entry: flag 0 also widens the set of pieces that change form, as
// FlexRefitPiece decides.
void KChgeComn_SwitchToSingle(host::ObjectIdList ids, double scale, int mode)
{
    RunFlexSwitch(std::move(ids), scale, mode,
                  {0, L"SSNM", tarvo::res::kSingleLineProgress, &KDuctParts_RedrawPieceSingle});
}
