// KX_LUMP_MOVE: the selected program parts move together, previewed as a drag from a base point;
// a lone wiring bend goes to the wiring drag move instead. Every hidden object is shown again on
// every path and the run is one undo step.
#include "tarvo/equipment/tools/routemove/lump_move_command.h"

#include "tarvo/equipment/tools/routemove/lump_move_drag.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/plugin_lists.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <optional>

namespace tarvo::equipment {
namespace {

constexpr wchar_t kCommandName[] = L"KX_LUMP_MOVE";
constexpr wchar_t kWiringDragCommand[] = L"KX_WELBOW_DRAGMOVE";
constexpr wchar_t kNothingSelected[] = L"対象となる要素がありません。\n";
constexpr wchar_t kNothingToMove[] = L"\nERROR:対象となる要素がありません。";
constexpr wchar_t kBasePointPrompt[] = L"\n基点を指示:";
constexpr wchar_t kCancelled[] = L"\nｷｬﾝｾﾙされました。\n";
constexpr wchar_t kDragPrompt[] = L"一括移動";
constexpr wchar_t kLinkedMoveOption[] = L"連動移動(WM)";
constexpr int kLumpWiringKind = 3;

// Whatever way the run ends: the sections and 3D are told of the moved route objects, what the
// run set aside is erased, what was hidden and not committed is shown again, and the run's
// record and flag are cleared. The whole run is one undo step.
class LumpMoveRunGuard {
public:
    explicit LumpMoveRunGuard(host::Database* db) : m_db(db)
    {
        if (m_db != nullptr)
            host::BeginUndoGroup(*m_db);
        gblLumpMove = true;
    }
    ~LumpMoveRunGuard()
    {
        LumpMoveRun& run = CurrentLumpMove();
        ReportMovedRoutes(run);
        for (LumpMoveItem* item = run.list.First(); item != nullptr; item = item->next) {
            item->preview = nullptr;  // the drag owned it
            if (item->eraseAtEnd)
                (void)RuleComn_eraseAll(item->objectId);
            else if (item->objectId != item->resultId)
                ShowEntity(item->objectId, true);
        }
        run.list.Clear();
        run.adjustedNeighbours.clear();
        gblLumpMove = false;
        if (m_db != nullptr)
            (void)host::EndUndoGroup(*m_db);
    }
    LumpMoveRunGuard(const LumpMoveRunGuard&) = delete;
    LumpMoveRunGuard& operator=(const LumpMoveRunGuard&) = delete;

private:
    static void ReportMovedRoutes(const LumpMoveRun& run)
    {
        host::ObjectIdList moved;
        for (LumpMoveItem* item = run.list.First(); item != nullptr; item = item->next) {
            const int kind = item->routeKind;
            if (kind > 0 && kind != kLumpWiringKind && !item->resultId.IsNull())
                moved.push_back(item->resultId);
        }
        moved.insert(moved.end(), run.adjustedNeighbours.begin(), run.adjustedNeighbours.end());
        if (moved.empty())
            return;
        host::ObjectIdList forSections = moved;
        tarvo::UpdateLinkedSections(forSections);
        host::ObjectIdList for3d = moved;
        KxceComn_Draw3DList(for3d, 2, 1);
    }

    host::Database* m_db;
};

// A section drawing with a linked plan runs the command in the plan.
bool SentToLinkedPlan(host::Document* doc)
{
    if (CSecCtrl::GetDocumentRole(doc) == CSecCtrl::kPlanWithSectionsRole)
        return false;
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(doc, plan) || plan == nullptr || plan == doc)
        return false;
    host::SendOptions options;
    options.echo = false;
    (void)plan->SendString(std::wstring(kCommandName) + L"\n", options);
    (void)host::DocumentManager::Get().Activate(*plan);
    return true;
}

// The pick-first set, else the user's selection of block references; none when that failed.
std::optional<host::ObjectIdList> SelectedObjects(host::Document* doc)
{
    host::ObjectIdList picked = doc->PickFirst();
    if (!picked.empty())
        return picked;
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    auto set = host::SelectionSet::Select(L"", &filter);
    if (!set)
        return std::nullopt;
    return set->Ids();
}

bool IsProgramPartReference(host::ObjectId id)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return false;
        definition = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    // Besides the anonymous part blocks, the named blocks of drawn rack pieces ("RTM…"), so a
    // rack run moves with its parts.
    return block && (block->Name().starts_with(L"*U") || block->Name().starts_with(L"RTM"));
}

bool IsLoneWiringBend(const host::ObjectIdList& picked)
{
    if (picked.size() != 1)
        return false;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(picked[0], kind);
    return kind == kLumpWiringKind && GetPartClassByName(picked[0]) == kClassBend;
}

void BuildMoveList(LumpMoveRun& run, const host::ObjectIdList& picked)
{
    bool lockedLeftOut = false;
    for (host::ObjectId id : picked) {
        if (!IsProgramPartReference(id))
            continue;
        if (KxceComn_CheckEntityLayerLock(id, false) != 0) {
            lockedLeftOut = true;
            continue;
        }
        if (!IsBlockFreeOfLockedLayers(id)) {
            host::Print(kLumpLockedLayerWarning);
            continue;
        }
        run.list.Append(id);
    }
    if (lockedLeftOut)
        host::Print(kLumpLockedLayerWarning);
}

// The base point; none after a cancel.
std::optional<host::Point3d> AskBasePoint()
{
    host::PromptOptions options;
    options.prompt = kBasePointPrompt;
    for (;;) {
        const auto answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal)
            return answer.value;
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
    }
}

void RunLumpDrag(LumpMoveRun& run)
{
    CDrag drag;
    for (LumpMoveItem* item = run.list.First(); item != nullptr; item = item->next) {
        DescribeLumpItem(*item, run.basePoint);
        if (MakeLumpPreview(*item))
            (void)drag.Append(item->preview);
    }
    drag.AddOption(L"WM", kLinkedMoveOption);
    drag.SetOptionFunc(&LumpMoveOption);
    drag.DistEnabled(1, 15.0, 1, 10.0, 10.0, 0, nullptr, 1);
    // The parts are moved here, not turned or mirrored by the user: no repair of their blocks.
    const bool watched = MirrorWatch();
    MirrorWatch() = false;
    (void)drag.Dynamic(kDragPrompt, &LumpMoveAccept, &LumpMoveCancel, &LumpMoveUpdate, nullptr,
                       run.list.First(), &LumpMoveStart);
    MirrorWatch() = watched;
    for (LumpMoveItem* item = run.list.First(); item != nullptr; item = item->next)
        item->preview = nullptr;
    drag.RemoveAll(1);
}

}  // namespace

void RunLumpMoveCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || SentToLinkedPlan(doc))
        return;
    const std::optional<host::ObjectIdList> picked = SelectedObjects(doc);
    if (!picked)
        return;
    if (picked->empty()) {
        host::Print(kNothingSelected);
        return;
    }
    if (IsLoneWiringBend(*picked)) {
        HandedWiringFitting() = picked->front();
        doc->SetPickFirst({});
        (void)ApiComn_sendCommand(kWiringDragCommand, true, true, false);
        return;
    }
    LumpMoveRun& run = CurrentLumpMove();
    run.list.Clear();
    run.adjustedNeighbours.clear();
    LumpMoveRunGuard guard(&doc->GetDatabase());
    BuildMoveList(run, *picked);
    if (run.list.Empty()) {
        host::Print(kNothingToMove);
        return;
    }
    const std::optional<host::Point3d> base = AskBasePoint();
    if (!base) {
        host::Print(kCancelled);
        return;
    }
    run.basePoint = *base;
    RunLumpDrag(run);
}

}  // namespace tarvo::equipment
