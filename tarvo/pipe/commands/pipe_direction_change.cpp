// KX_PIPE_DIRCHG: the selection table of turnable parts, the straight pieces rebuilt backwards,
// the symbols re-inserted for the other direction and joined again, and the plan counterparts of
// a section drawing's symbols.
#include "tarvo/pipe/commands/pipe_direction_change.h"

#include "tarvo/common/document_guards.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/pipe/common/part_views.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/standin/stand_ins.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/common/routines/pick_first.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSelected = 5100;
constexpr int kCancelled = -5002;
constexpr int kStraightPiece = 1;
constexpr int kPieceKind = 1;

struct TurnRow {
    std::array<const wchar_t*, 3> prefixes;
    std::array<PipeDirectionTurn, 6> cells;  // an empty code: no cell
};

// Tested from the top: "RBST9" is found before the "RBST" row.
const TurnRow kTurnRows[] = {
    {{L"RBT9", L"RBST9", nullptr},
     {{{L"180", L"02"}, {L"180", L"01"}, {L"180", L"04"}, {L"180", L"03"}, {L"180", L"05"},
       {L"180", L"06"}}}},
    {{L"RBL9", L"RB90L", L"RBSL"},
     {{{L"90", L"02"}, {L"270", L"01"}, {L"180", L"06"}, {L"180", L"05"}, {L"180", L"04"},
       {L"180", L"03"}}}},
    {{L"RBL4", nullptr, nullptr}, {{{L"135", L"02"}, {L"225", L"01"}, {}, {}, {}, {}}}},
    {{L"RBC", nullptr, nullptr}, {{{L"180", L"02"}, {L"180", L"01"}, {}, {}, {}, {}}}},
    {{L"RBST", nullptr, nullptr},
     {{{L"180", L"01"}, {L"180", L"02"}, {L"180", L"03"}, {L"180", L"04"}, {L"180", L"05"},
       {L"180", L"06"}}}},
};

bool BeginsWithAny(std::wstring_view name, const std::array<const wchar_t*, 3>& prefixes)
{
    for (const wchar_t* prefix : prefixes)
        if (prefix != nullptr && name.starts_with(prefix))
            return true;
    return false;
}

// The part's name: its element name, else its block's.
std::wstring PartName(host::ObjectId part)
{
    std::wstring name = tarvo::ElementNameOf(part);
    if (name.empty())
        name = hostutil::BlockNameOf(part).value_or(L"");
    return name;
}

struct TableRow {
    host::ObjectId id;
    PipeDirectionTurn turn;
};

std::vector<TableRow> TableOf(const host::ObjectIdList& selected)
{
    std::vector<TableRow> rows;
    for (const host::ObjectId id : selected) {
        const auto fields = tarvo::LinkFieldsOf(id);
        if (!fields || fields->size() < 6 || (*fields)[0] != L"1")
            continue;
        if (auto turn = PipeComn_DirectionTurnFor(PartName(id), host::WtoI((*fields)[5])))
            rows.push_back({id, std::move(*turn)});
    }
    return rows;
}

host::ObjectId DefinitionOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::Entity>(reference);
    return opened ? opened->ReferencedBlockId() : host::ObjectId();
}

// The flow marks (arcs on the route-sign layer) of the piece's block turned round.
void SwapFlowArcs(host::ObjectId piece)
{
    host::ObjectIdList arcs;
    if (auto record = host::OpenForRead<host::BlockRecord>(DefinitionOf(piece)))
        for (const host::ObjectId id : record->EntityIds())
            arcs.push_back(id);
    for (const host::ObjectId id : arcs) {
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc || !host::EqualCaseless(arc->Layer(), KXRTSIGN_LAYER))
            continue;
        const double start = arc->StartAngleRad();
        (void)arc->SetStartAngleRad(arc->EndAngleRad());
        (void)arc->SetEndAngleRad(start);
    }
}

bool KeepsRouteSymbols()
{
    return tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON") ||
           tarvo::pipe::KeepRouteMarks() != 0;
}

// A straight piece rebuilt from its second connection point to its first; false when its points
// cannot be read or the rebuild fails.
bool ReversePiece(host::ObjectId piece)
{
    const std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (ends.size() < 2 || lengths.size() < 2)
        return false;
    if (tarvo::ReadOption(L"QMTOOL").find(L"ON") != std::wstring::npos &&
        CPipeRoot().IsRootSD(piece) == 0)
        SwapFlowArcs(piece);
    // With route symbols kept the reversed piece gets back its symbol and hidden-line gaps from
    // its snapshot; its notes are the replacement's own.
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    const bool keep = KeepsRouteSymbols() && tarvo::rebuild::CollectRouteRun(piece, snapshot, nullptr) == 0;
    if (PipeComn_rootReplaceBlock(piece, ends[1], ends[0], lengths[1], lengths[0]) != 0)
        return false;
    if (keep)
        tarvo::rebuild::RedrawRebuiltPartFromSnapshot(piece, snapshot);
    KxceComn_Draw3D(piece, 2, 1);
    return true;
}

void RecomputeHiddenLines(host::ObjectId part)
{
    if (KxceComn_UndoHide(part) != -1)
        (void)KxceComn_AutoHideEntity(part);
}

// Each piece connected before the re-insertion joined to the symbol again; the new pieces are
// reported for the 3D view.
void Rejoin(host::ObjectId symbol, const host::ObjectIdList& pieces)
{
    for (const host::ObjectId piece : pieces) {
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, piece, symbol, made, nullptr, kPieceKind,
                                 false, false, false) == 0)
            KxceComn_Draw3DList(made, 2, 0);
    }
}

host::ObjectIdList ConnectedPieces(host::ObjectId part)
{
    host::ObjectIdList pieces;
    (void)RuleComn_getGroupRootIDs(part, pieces, 0, kPieceKind);
    return pieces;
}

void TurnSymbol(host::ObjectId symbol, const std::wstring& rotation, const std::wstring& code)
{
    const host::ObjectIdList pieces = ConnectedPieces(symbol);
    CPipeRoot root;
    PipeComn_InsertProgramPart(root, symbol, rotation, code);
    RecomputeHiddenLines(symbol);
    KxceComn_Draw3D(symbol, 2, 0);
    Rejoin(symbol, pieces);
}

// The direction code the plan counterpart is looked up with: element 2 of the part's KX_PLANE
// record, "A" without one.
std::wstring PlanDirection(host::ObjectId part)
{
    const auto record = hostutil::XDataStrings(part, tarvo::kPlaneLinkApp);
    if (record && record->size() > 2 && !(*record)[2].empty())
        return (*record)[2];
    return L"A";
}

// In a section drawing: each remaining part's plan counterpart turned as the section part now
// is and joined again in the plan.
void TurnPlanCounterparts(const std::vector<TableRow>& rows, host::ObjectIdList& handled)
{
    host::Document* section = host::DocumentManager::Get().Current();
    SecPlanRecord record;
    if (rows.empty() || CSecCtrl::FindPlanOfDocument(&record, section) != 2 ||
        record.plan == nullptr)
        return;
    host::Document& plan = *record.plan;
    const host::DocumentLock lock(plan);
    if (lock.status() != host::Status::Ok)
        return;
    struct Counterpart {
        host::ObjectId section, plan;
    };
    std::vector<Counterpart> counterparts;
    for (const TableRow& row : rows) {
        host::ObjectId linked;
        if (KxceComn_GetPlaneLink(row.id, plan, nullptr, &linked) == 0 && !linked.IsNull())
            counterparts.push_back({row.id, linked});
    }
    tarvo::CurrentDocumentGuard former;
    if (counterparts.empty() || !former.SwitchTo(plan))
        return;
    for (const Counterpart& c : counterparts) {
        double angleDeg = 0.0;
        std::wstring drawing, code;
        if (KxceComn_MakeProgPartBlock(c.section, PlanDirection(c.section), L"T", angleDeg,
                                       drawing, &code) != 0)
            continue;
        if (auto reference = host::OpenForWrite<host::BlockReference>(c.plan))
            (void)reference->SetRotationRad(0.0);
        else
            continue;
        const host::ObjectIdList pieces = ConnectedPieces(c.plan);
        CPipeRoot root;
        PipeComn_InsertProgramPart(root, c.plan, host::Format(L"%lf", angleDeg), code);
        KxceComn_Draw3D(c.plan, 2, 0);
        RecomputeHiddenLines(c.plan);
        Rejoin(c.plan, pieces);
        KxceComn_Refresh3DView();
        handled.push_back(c.section);
    }
}

}  // namespace

std::optional<PipeDirectionTurn> PipeComn_DirectionTurnFor(std::wstring_view name, int code)
{
    for (const TurnRow& row : kTurnRows) {
        if (!BeginsWithAny(name, row.prefixes))
            continue;
        if (code < 1 || code > 6 || row.cells[static_cast<std::size_t>(code - 1)].code.empty())
            return std::nullopt;
        return row.cells[static_cast<std::size_t>(code - 1)];
    }
    if (name.starts_with(L"RT"))
        return PipeDirectionTurn{L"0", L"00"};
    return std::nullopt;
}

int PipeComn_SelectDirectionParts(host::ObjectIdList& ids, std::vector<std::wstring>& rotations,
                                  std::vector<std::wstring>& codes)
{
    // A route end hands its pieces over as the pick-first selection: they are taken before the
    // implied set is emptied, and only without them is the user asked.
    host::ObjectIdList selected;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        selected = doc->PickFirst();
    tarvo::ClearPickFirstSelection();
    if (selected.empty()) {
        auto chosen = host::SelectionSet::Select(L"");
        if (!chosen)
            return chosen.status() == host::Status::Cancel ? kCancelled
                                                           : static_cast<int>(chosen.status());
        selected = chosen->Ids();
    }
    for (TableRow& row : TableOf(selected)) {
        ids.push_back(row.id);
        rotations.push_back(std::move(row.turn.rotation));
        codes.push_back(std::move(row.turn.code));
    }
    return kSelected;
}

void PipeComn_ChangeDirection()
{
    tarvo::PostActivateToDocument();
    host::ObjectIdList ids;
    std::vector<std::wstring> rotations, codes;
    if (PipeComn_SelectDirectionParts(ids, rotations, codes) != kSelected)
        return;
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < ids.size(); ++i)
        rows.push_back({ids[i], {rotations[i], codes[i]}});
    // Straight pieces, from the last row to the first; locked parts and symbols stay.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const host::ObjectId id = rows[i].id;
        if (KxceComn_CheckEntityLayerLock(id, false) == 1 ||
            PipeComn_PgetPartsType(id) != kStraightPiece)
            continue;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        (void)ReversePiece(id);
    }
    KxceComn_Suspend3D(1, false);
    std::vector<TableRow> symbols;
    for (const TableRow& row : rows) {
        // A part on a locked layer is left as it is.
        if (KxceComn_CheckEntityLayerLock(row.id, false) == 1)
            continue;
        TurnSymbol(row.id, row.turn.rotation, row.turn.code);
        symbols.push_back(row);
    }
    host::ObjectIdList handled;
    TurnPlanCounterparts(symbols, handled);
    for (const TableRow& row : symbols) {
        if (std::find(handled.begin(), handled.end(), row.id) != handled.end())
            continue;
        const std::wstring name = PartName(row.id);
        if (name.starts_with(L"RBSL") || name.starts_with(L"RB90L"))
            RecomputeHiddenLines(row.id);
    }
    KxceComn_Suspend3D(0, false);
    KxceComn_Refresh3DView();
}
