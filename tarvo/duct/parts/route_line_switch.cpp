// The two route switches: the switch list (group, direction walk or the given ids), the lock
// check before anything changes, the parts with their pieces re-fitted, the remaining pieces and
// the hidden lines.
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/parts/route_line_switch_facts.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/flex_switch_routines.h"
#include "tarvo/duct/parts/part_hatch_explode.h"
#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/duct/parts/route_piece_makers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tarvo::duct {
namespace line_switch {

struct Target {
    bool toDouble = false;
    int flag = 0;
    const wchar_t* nameAttribute = L"SSNM";
    unsigned progressText = res::kSingleLineProgress;
    RouteLineMaker callback = &DuctParts_RedrawPieceSingle;
};

constexpr Target kToDouble{true, 1, L"SDNM", res::kDoubleLineProgress,
                           &DuctParts_RedrawPieceDouble};
constexpr Target kToSingle{false, 0, L"SSNM", res::kSingleLineProgress,
                           &DuctParts_RedrawPieceSingle};

bool ListHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HasRecord(host::ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    return hostutil::ReadXDataStrings(id, app, strings) == hostutil::XDataRead::Found;
}

// The keep-route-symbols setting, as the settings loading and the add-in's configuration set it.
bool KeepRouteSymbols()
{
    return tarvo::annotation::RouteSigns().keepRouteSigns;
}

// What one switch call works with.
struct Run {
    explicit Run(const Target& t) : target(t) {}
    const Target& target;
    int mode = 0;
    double scale = 1.0;
    host::ObjectId group;
    host::ObjectIdList switchList;
    host::ObjectIdList parts;
    SwitchFacts* facts = nullptr;
    bool keepSymbols = false;
    // Each part's first place in parts; set when every part is among the facts' candidates, so
    // that "the part at a piece's end" is found through the facts' grid.
    std::unordered_map<host::ObjectId, std::size_t> partOrder;
    bool partsAmongFacts = false;
};

// The first part of run.parts (in its order) other than the piece with a connection point at the
// point, as RootComn_GetConnectBlock7 over run.parts with the "RB" class lists it first.
std::optional<host::ObjectId> PartAtPieceEnd(Run& run, host::ObjectId piece,
                                             const host::Point3d& point)
{
    if (!run.partsAmongFacts) {
        host::ObjectIdList at;
        (void)RootComn_GetConnectBlock7(run.parts, piece, point, at, nullptr, 2, 0);
        return at.empty() ? std::nullopt : std::optional<host::ObjectId>(at.front());
    }
    std::optional<host::ObjectId> first;
    std::size_t firstOrder = SIZE_MAX;
    for (const host::ObjectId id : run.facts->At(point, piece, L"RB", 0)) {
        const auto order = run.partOrder.find(id);
        if (order != run.partOrder.end() && order->second < firstOrder) {
            firstOrder = order->second;
            first = id;
        }
    }
    return first;
}

// Fills run.partOrder and run.partsAmongFacts once the facts are made.
void OrderParts(Run& run)
{
    run.partOrder.clear();
    for (std::size_t i = 0; i < run.parts.size(); ++i)
        run.partOrder.emplace(run.parts[i], i);
    const std::unordered_set<host::ObjectId> candidates(run.facts->Candidates().begin(),
                                                        run.facts->Candidates().end());
    run.partsAmongFacts = std::all_of(run.parts.begin(), run.parts.end(), [&](host::ObjectId id) {
        return candidates.contains(id);
    });
}

// Whether the piece is drawn with the double-line callback: the target's for a piece in the
// list (single-line: also any piece of a part after the first), else by its own flag.
bool UsesDouble(const Run& run, host::ObjectId piece, bool afterFirst)
{
    const bool inList = ListHolds(run.switchList, piece);
    if (run.target.toDouble && inList)
        return true;
    if (!run.target.toDouble && (inList || afterFirst))
        return false;
    return DuctParts_IsDoublePiece(piece, 0) != 0;
}

void WriteFlag(host::ObjectId id, int flag)
{
    DuctParts_SetSingleDoubleFlag(id, flag);
}

void RefreshScreen(host::ObjectId id)
{
    (void)RuleComn_blockRefresh(id);
    PipeComn_UpdateDisplay();
}

// The piece's snapshot before its redraw when route symbols are kept (not in mode 0), so that
// the rebuild after it puts back its notes, symbols and hidden-line gaps.
std::optional<tarvo::routeedit::RoutePieceSnapshot> SnapshotForSwitch(const Run& run,
                                                                      host::ObjectId piece)
{
    if (!run.keepSymbols || run.mode == kSwitchAskDirection)
        return std::nullopt;
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    if (tarvo::rebuild::CollectRouteRun(piece, snapshot, nullptr) != 0)
        return std::nullopt;
    return snapshot;
}

// The rebuild from the snapshot taken before the redraw (nothing without one).
void RebuildAlongRun(const Run& run, host::ObjectId piece,
                     std::optional<tarvo::routeedit::RoutePieceSnapshot>& snapshot)
{
    if (!snapshot)
        return;
    tarvo::rebuild::RebuildRoutePart(piece, snapshot->origin, *snapshot, nullptr, nullptr, nullptr);
    if (run.target.toDouble)
        DuctCore_RefreshFittingBlock(piece);
}

// While a piece is redrawn in the other line form, its size, height and use notes are remembered
// first and looked up rescaled by the note writers, so each comes back at its distance from the
// axis and as it was written; the list is emptied afterwards.
class SwitchNotesRemembered {
public:
    explicit SwitchNotesRemembered(host::ObjectId piece)
    {
        (void)BuildRouteSizeNoteText(piece, 2, tarvo::routeedit::SavedNotes(), 2);
        tarvo::routeedit::RescaleNotes = 1;
    }
    ~SwitchNotesRemembered()
    {
        tarvo::routeedit::RescaleNotes = 0;
        tarvo::routeedit::SavedNotes().clear();
    }
    SwitchNotesRemembered(const SwitchNotesRemembered&) = delete;
    SwitchNotesRemembered& operator=(const SwitchNotesRemembered&) = delete;
};

// Redraws the piece between its own ends with the callback and writes the flag.
void RedrawBetweenEnds(host::ObjectId piece, RouteLineMaker callback, host::Point3d start,
                       host::Point3d end)
{
    host::Line line(start, end);
    host::ObjectId made;
    double length = 0.0;
    const SwitchNotesRemembered notes(piece);
    (void)callback(piece, &line, start, end, &made, &length);
}

// The route rule's re-fit of a piece redrawn in place, over the call's facts: the piece's end
// at the part (found by the part's connection points before its switch) moves to the part's
// connection point in line with the piece nearest that end, the other end stays. nullopt where
// the rule makes nothing: no readable ends, no connection point of the part, or the part still
// at that end while nothing else holds the other one.
struct RefitLine {
    host::Point3d start, end;            // in the piece's direction
    host::Point3d measureStart, measureEnd;
};

std::optional<RefitLine> RefitAlong(Run& run, host::ObjectId piece, host::ObjectId part,
                                    const std::vector<host::Point3d>& oldPoints)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0 || oldPoints.empty())
        return std::nullopt;
    auto distance = [&](const host::Point3d& p) {
        double best = -1.0;
        for (const host::Point3d& q : oldPoints)
            if (best < 0.0 || q.DistanceTo(p) < best)
                best = q.DistanceTo(p);
        return best;
    };
    const bool atStart = distance(start) <= distance(end);
    host::Point3d attached = atStart ? start : end;
    const host::Point3d other = atStart ? end : start;
    host::Point3d moved = attached;
    if (RuleComn_rootReplace2(piece, part, moved, &attached, 2) != 0 && moved.IsEqualTo(attached))
        return std::nullopt;
    // What holds the other end: its parts, else (alone) another piece.
    const host::ObjectIdList touching = run.facts->At(other, piece, L"", 2);
    if (moved.DistanceTo(attached) <= run.facts->Tolerance() && touching.empty())
        return std::nullopt;
    host::ObjectId holder;
    for (const host::ObjectId id : touching) {
        if (!host::StartsWithCaseless(run.facts->Name(id), L"RT")) {
            holder = id;
            break;
        }
    }
    if (holder.IsNull() && touching.size() == 1)
        holder = touching.front();
    host::Point3d otherMeasure = other;
    if (!holder.IsNull())
        (void)RuleComn_getMeasurePoint(otherMeasure, holder, other, piece);
    const host::Point3d partMeasure = run.facts->Position(part).value_or(moved);
    if (atStart)
        return RefitLine{moved, other, partMeasure, otherMeasure};
    return RefitLine{other, moved, otherMeasure, partMeasure};
}

// Re-fits piece L of part P to P's connection points, else redraws it between its own ends
// (each kept on the connection point of a part of the parts list there).
void RefitPiece(Run& run, host::ObjectId piece, host::ObjectId part, int kind, bool afterFirst,
                const std::vector<host::Point3d>& oldPoints)
{
    RefreshScreen(piece);
    const bool useDouble = UsesDouble(run, piece, afterFirst);
    if (kind != 0) {
        if (const std::optional<RefitLine> refit = RefitAlong(run, piece, part, oldPoints)) {
            host::Line line(refit->start, refit->end);
            host::ObjectId made;
            double length = 0.0;
            const RouteLineMaker callback =
                useDouble ? &DuctParts_RedrawPieceDouble : &DuctParts_RedrawPieceSingle;
            {
                const SwitchNotesRemembered notes(piece);
                (void)callback(piece, &line, refit->measureStart, refit->measureEnd, &made,
                               &length);
            }
            // The measured length follows the new length points, as the route rule writes it
            // for the lines it makes.
            (void)DuctCore_SetAttrInt(
                piece, refit->measureStart.DistanceTo(refit->measureEnd), L"S304");
            WriteFlag(piece, run.target.flag);
            run.facts->Refresh(piece);
            PipeComn_UpdateDisplay();
            return;
        }
    }
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    // An end at an "RB" part of the parts list goes to that part's connection point there, so
    // that the piece stays joined to it (its insertion point would pull the piece into the part,
    // where the part's own re-fit no longer finds it).
    for (host::Point3d* endPoint : {&start, &end}) {
        const std::optional<host::ObjectId> at = PartAtPieceEnd(run, piece, *endPoint);
        if (!at)
            continue;
        host::ObjectId joined = *at;
        host::Point3d nearest;
        if (KxComn_GetNearConnectPoint(joined, *endPoint, nearest, nullptr) == 0)
            *endPoint = nearest;
    }
    std::optional<tarvo::routeedit::RoutePieceSnapshot> snapshot = SnapshotForSwitch(run, piece);
    RedrawBetweenEnds(piece,
                      useDouble ? &DuctParts_RedrawPieceDouble : &DuctParts_RedrawPieceSingle,
                      start, end);
    RebuildAlongRun(run, piece, snapshot);
    RefreshScreen(piece);
    if (useDouble == run.target.toDouble)
        WriteFlag(piece, run.target.flag);
    run.facts->Refresh(piece);
}

// The height check of a part's pieces: a piece stays when its S401 equals the height of the
// connection it leaves from, which is the part's S401 except at an arm of a rectangular fitting
// with a height offset (its connection height).
void DropPiecesAtOtherHeights(host::ObjectId part, host::ObjectIdList& pieces)
{
    host::StringList heights;
    const double level = DuctParts_GetConnectionHeights(part, heights);
    const bool rectangular = DuctCore_IsRoundShape(part) == 0;
    host::Point3d origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        origin = reference->Position();
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const host::ObjectId piece = pieces[i];
        CAttributeData attributes;
        const double height = host::WtoF(attributes.GetValueAttID(piece, L"S401").c_str());
        double expected = level;
        if (rectangular) {
            std::vector<host::Point3d> ends;
            host::ObjectId id = piece;
            (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
            host::Point3d far;
            if (ends.size() >= 2) {
                far = ends[1].DistanceTo(origin) > ends[0].DistanceTo(origin) ? ends[1] : ends[0];
            } else if (auto reference = host::OpenForRead<host::BlockReference>(piece)) {
                far = reference->Position();
            }
            host::ObjectId p = part;
            host::Point3d nearest;
            int number = 0;
            // Connection point n (numbered from 1) takes Zn: the fittings number their
            // connection points in the order of their arms.
            if (KxComn_GetNearConnectPoint(p, far, nearest, &number) == 0 && number >= 1 &&
                static_cast<std::size_t>(number) <= heights.size())
                expected = host::WtoF(heights[static_cast<std::size_t>(number) - 1].c_str());
        }
        if (height != expected)
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The part switch the duct family has registered (the plug-in registers its own at load).
void SwitchOnePart(host::ObjectId part, const std::wstring& nameAttribute, double scale)
{
    const FittingRebuilders& rebuilders = FittingRebuildersOf(FittingFamily::Duct);
    if (rebuilders.libraryRedraw != nullptr)
        (void)rebuilders.libraryRedraw(part, nameAttribute, scale);
    else
        DuctParts_SwitchPartDrawing(part, nameAttribute, scale);
}

bool SwitchedKind(int kind)
{
    return kind == 0 || (kind >= 2 && kind <= 11) || (kind >= 13 && kind <= 15);
}

// A route with parts.
void SwitchWithParts(Run& run)
{
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(run.target.progressText), 0, static_cast<int>(run.parts.size()));
    bool afterFirst = false;
    for (std::size_t i = 0; i < run.parts.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        const host::ObjectId part = run.parts[i];
        const int kind = DuctCore_GetPartKind(part);
        if (!SwitchedKind(kind))
            continue;
        host::ObjectIdList pieces;
        (void)ConnectedPiecesAmong(*run.facts, part, pieces, L"RT", 2);
        const std::vector<host::Point3d> oldPoints = run.facts->Points(part);
        if (kind != 0 && kind != 8)
            DropPiecesAtOtherHeights(part, pieces);
        if (kind == 0) {
            if (run.mode == kSwitchAskDirection) {
                std::wstring unused;
                ChgeComn_SwitchEquipmentSymbol(part, run.target.nameAttribute, unused);
            }
        } else {
            SwitchOnePart(part, run.target.nameAttribute, run.scale);
        }
        (void)ExplodePartHatches(part);
        run.facts->Refresh(part);
        for (const host::ObjectId piece : pieces)
            RefitPiece(run, piece, part, kind, afterFirst, oldPoints);
        bool member = true;
        if (auto group = host::OpenForRead<host::Group>(run.group))
            member = group->Has(part);
        if (!member) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(run.group, part, groupName);
        }
        afterFirst = true;
    }
    for (const host::ObjectId piece : run.switchList) {
        if (DuctCore_GetPartKind(piece) != 1)
            continue;
        const int flag = DuctParts_IsDoublePiece(piece, 0);
        if ((flag != 0) == run.target.toDouble)
            continue;
        host::Point3d start, end;
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            continue;
        RedrawBetweenEnds(piece, run.target.callback, start, end);
        WriteFlag(piece, run.target.flag);
    }
    DuctParts_UpdateHiddenLinesAfterSwitch(run.target.flag, run.switchList);
    (void)meter.Restore();
}

// A route of straight pieces only: every piece redrawn in the target drawing, no meter.
void SwitchPiecesOnly(Run& run)
{
    for (const host::ObjectId piece : run.switchList) {
        host::Point3d start, end;
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            continue;
        std::optional<tarvo::routeedit::RoutePieceSnapshot> snapshot =
            SnapshotForSwitch(run, piece);
        // Without its run kept, the piece still keeps the gaps other routes cut into it.
        tarvo::routeedit::RoutePieceSnapshot gapsOnly;
        if (!snapshot)
            (void)tarvo::rebuild::ReadPartGapPoints(piece, gapsOnly.gapPoints);
        RedrawBetweenEnds(piece, run.target.callback, start, end);
        WriteFlag(piece, run.target.flag);
        RebuildAlongRun(run, piece, snapshot);
        if (!gapsOnly.gapPoints.empty())
            tarvo::rebuild::RedrawRebuiltPartFromSnapshot(piece, gapsOnly);
        RefreshScreen(piece);
    }
}

// Restores what the switch changes of the duct engine on every way out.
class EngineKept {
public:
    explicit EngineKept(bool busDuct)
        : m_symbolLength(DuctCore_GetSymbolLength()), m_busDuct(DuctEngine().busDuctRoute),
          m_restoreBusDuct(busDuct)
    {
    }
    ~EngineKept()
    {
        DuctCore_SetSymbolLength(m_symbolLength);
        if (m_restoreBusDuct)
            DuctEngine().busDuctRoute = m_busDuct;
    }
    EngineKept(const EngineKept&) = delete;
    EngineKept& operator=(const EngineKept&) = delete;

private:
    double m_symbolLength;
    int m_busDuct;
    bool m_restoreBusDuct;
};

// Empties the shared list of parts on every way out.
class SharedListKept {
public:
    SharedListKept() { PartSwitchList().clear(); }
    ~SharedListKept() { PartSwitchList().clear(); }
    SharedListKept(const SharedListKept&) = delete;
    SharedListKept& operator=(const SharedListKept&) = delete;
};

void Switch(const Target& target, host::ObjectIdList ids, double scale, int mode)
{
    if (!ids.empty() && IsFlexibleDuctPart(ids.front()) != 0) {
        if (target.toDouble)
            tarvo::duct::SwitchFlexRouteToDouble(std::move(ids), scale, mode);
        else
            tarvo::duct::SwitchFlexRouteToSingle(std::move(ids), scale, mode);
        return;
    }
    const EngineKept kept(target.toDouble);
    if (target.toDouble && !ids.empty() && DuctCore_GetBD1(ids.front()) != 0)
        DuctEngine().busDuctRoute = 1;
    if (ids.empty())
        return;

    Run run(target);
    run.mode = mode;
    run.scale = scale;
    run.keepSymbols = KeepRouteSymbols();
    run.group = RuleComn_getGroupID(ids.front(), 2);
    {
        auto group = host::OpenForRead<host::Group>(run.group);
        if (!group)
            return;
        run.switchList = group->AllEntityIds();
    }
    bool replacedLeftOut = false;
    if (target.toDouble) {
        for (std::size_t i = run.switchList.size(); i-- > 0;) {
            const host::ObjectId id = run.switchList[i];
            if (HasRecord(id, L"KX_DUCTPARA_KAKU") || HasRecord(id, L"KX_DUCTPARA_MARU")) {
                run.switchList.erase(run.switchList.begin() + static_cast<std::ptrdiff_t>(i));
                replacedLeftOut = true;
            }
        }
    }
    if (mode == kSwitchAskDirection) {
        int linkKind = -1;
        (void)RootComn_GetBlockRootKind(ids.front(), linkKind);
        if (linkKind == 2) {
            host::PromptOptions options;
            options.prompt = LoadText(res::kSwitchDirectionPrompt);
            const host::Answer<host::Point3d> answer = host::PromptPoint(options);
            if (answer.status == host::Status::Normal) {
                host::ObjectId first = ids.front();
                host::Point3d picked = answer.value;
                host::Point3d nearest;
                if (KxComn_GetNearConnectPoint(first, picked, nearest, nullptr) == 0) {
                    SwitchFacts rangeFacts(run.switchList);
                    host::ObjectIdList range;
                    CollectSwitchRange(rangeFacts, ids.front(), nearest, range);
                    if (!range.empty())
                        run.switchList = std::move(range);
                }
            }
        }
    }
    if (replacedLeftOut)
        host::Print(LoadText(res::kReplacedDuctsLeftOut));
    if (mode == kSwitchGivenIds)
        run.switchList = ids;

    // Every member is checked before anything changes: one locked member stops the whole run.
    for (const host::ObjectId id : run.switchList) {
        if (KxceComn_CheckEntityLayerLock(id, false) != 0)
            return;
        if (DuctCore_GetPartKind(id) != 1)
            run.parts.push_back(id);
    }

    SwitchFacts facts([&] {
        host::ObjectIdList members;
        if (auto group = host::OpenForRead<host::Group>(run.group))
            members = group->AllEntityIds();
        return members;
    }());
    run.facts = &facts;
    OrderParts(run);
    const SharedListKept shared;
    if (!run.parts.empty()) {
        PartSwitchList() = run.parts;
        SwitchWithParts(run);
    } else {
        SwitchPiecesOnly(run);
    }
}

}  // namespace line_switch
}  // namespace tarvo::duct

void ChgeComn_SwitchToDouble(host::ObjectIdList ids, double scale, int mode)
{
    tarvo::duct::line_switch::Switch(tarvo::duct::line_switch::kToDouble, std::move(ids), scale,
                                     mode);
}

void ChgeComn_SwitchToSingle(host::ObjectIdList ids, double scale, int mode)
{
    tarvo::duct::line_switch::Switch(tarvo::duct::line_switch::kToSingle, std::move(ids), scale,
                                     mode);
}
