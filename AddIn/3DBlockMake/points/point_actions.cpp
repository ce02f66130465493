/*
 * Carries a round of point editing on both sides of the dialog: PreparePointStore brings the store
 * in line with the drawing before it opens, and ActOnPointDialog turns its end code into a change
 * of drawing and store. The actions share the one store behind Points(), whose lists are matched
 * by index, so adding or deleting a point has to keep those lists and the count in step. The
 * prompt loops run until an answer comes back without Normal status.
 */
#include "AddIn/3DBlockMake/points/point_actions.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/entities/entity_ops.h"
#include "AddIn/3DBlockMake/points/point_store.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>

namespace block3d {

namespace {

constexpr wchar_t kUnregisteredQuestion[] =
    L"\n属性が確定していない接続点があります。\nこのままダイアログを閉じますか。";

// The current document locked for the duration of an action that changes the drawing.
class ActionLock {
public:
    // The lock is taken only when there is a current document, and it lasts until the object
    // leaves scope, so it also covers the prompts of an action.
    ActionLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock.emplace(*doc);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

void BringDrawingToFront()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

}  // namespace

void PreparePointStore()
{
    // Only the first round empties the store; later rounds keep the working values and flags
    // gathered so far.
    if (!State().pointEditing) {
        ClearPoints();
        State().pointEditing = true;
    }
    // The order matters: the scan sets ids and count, loading fills the value lists up to the
    // number of ids, and restoring limits the current index by the count.
    ScanConnectionPoints();
    LoadNewPoints();
    RestoreRegistered();
}

void CreatePointsAtPrompt()
{
    ActionLock lock;
    (void)KxComn_createLayer(kConnectLayer, nullptr);
    BringDrawingToFront();
    for (;;) {
        const auto answer = host::PromptPoint({.prompt = BlockText(text::kCreatePrompt)});
        if (answer.status != host::Status::Normal)
            break;
        (void)AddConnectionPoint(answer.value, kConnectLayer);
        AddPointToWorkingSet();
    }
    // AddConnectionPoint leaves the count alone, so it is brought up to date once the loop ends.
    Points().count = static_cast<int>(Points().ids.size());
    Points().current = 0;
}

host::ObjectId PickPointOnLayer(const std::wstring& prompt, const std::wstring& layer)
{
    BringDrawingToFront();
    for (;;) {
        const auto answer = host::PickEntity({.prompt = prompt});
        if (answer.status != host::Status::Normal)
            return {};
        host::ObjectId layerId;
        // The read open ends with this if, so the entity is closed again before it is opened for
        // writing below.
        if (auto entity = host::OpenForRead<host::Entity>(answer.value.entity))
            layerId = entity->LayerId();
        if (CheckLayerLock(layerId) == 1)
            continue;
        auto point = host::OpenForWrite<host::PointEntity>(answer.value.entity);
        if (point && host::EqualCaseless(point->Layer(), layer))
            return answer.value.entity;
    }
}

void DeletePickedPoints()
{
    ActionLock lock;
    for (;;) {
        const host::ObjectId picked =
            PickPointOnLayer(BlockText(text::kDeletePrompt), kConnectLayer);
        if (picked.IsNull())
            break;
        const host::ObjectIdList& ids = Points().ids;
        // The index is looked up first because RemovePoint needs it; a picked point that the store
        // does not list is erased from the drawing only.
        const auto found = std::find(ids.begin(), ids.end(), picked);
        (void)RuleComn_eraseAll(picked);
        if (found != ids.end())
            RemovePoint(static_cast<std::size_t>(found - ids.begin()));
    }
    Points().count = static_cast<int>(Points().ids.size());
}

void ShowPointNumbers()
{
    ActionLock lock;
    (void)DrawPointNumbers(Points().positions);
    (void)WaitForPick(BlockText(text::kCheckPrompt));
    EraseNumberLabels();
}

bool ClosePointCycle()
{
    if (HasUnregisteredPoint() &&
        host::ShowMessageBox({}, kUnregisteredQuestion, L"", host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Information) == host::kIdNo) {
        Points().reopenMode = 99;
        return false;
    }
    EraseNumberLabels();
    Points().reopenMode = 0;
    return true;
}

bool ActOnPointDialog(int endCode)
{
    switch (endCode) {
        case point_end::kOk:
            EraseNumberLabels();
            ScanConnectionPoints();
            return true;
        case point_end::kClose:
            // The result is inverted: ClosePointCycle says true for closed, while true here means
            // another round.
            return !ClosePointCycle();
        case point_end::kCreate:
            CreatePointsAtPrompt();
            return true;
        case point_end::kDelete:
            DeletePickedPoints();
            return true;
        case point_end::kCheck:
            ShowPointNumbers();
            return true;
        case point_end::kRegister:
            RegisterCurrentPoint();
            return true;
        default:
            return true;
    }
}

}  // namespace block3d
