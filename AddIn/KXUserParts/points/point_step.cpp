#include "AddIn/KXUserParts/points/point_step.h"

#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/pages/point_page.h"
#include "AddIn/KXUserParts/points/connection_string.h"
#include "AddIn/KXUserParts/points/point_marks.h"
#include "AddIn/KXUserParts/points/point_picks.h"
#include "AddIn/KXUserParts/points/point_rows.h"
#include "AddIn/KXUserParts/prep/code_layers.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"
#include "AddIn/KXUserParts/wizard/step_marks.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <memory>

namespace kxup {

namespace {

constexpr int kAgain = 1;

// The current document locked for writing for the scope, when there is one.
class WriteLock {
public:
    WriteLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock = std::make_unique<host::DocumentLock>(*doc);
    }

private:
    std::unique_ptr<host::DocumentLock> m_lock;
};

kxup::PointPageData PageData(const UserPartsWizardState& state)
{
    PointPageData data;
    data.attributeEditing = PointViewSelector(state) == 1 ? 1 : 0;
    data.originSwitch = state.originSwitch;
    data.connectionSwitch = state.connectionSwitch;
    data.pointCount = state.pointsFound;
    data.currentIndex = state.currentPoint;
    data.originId = state.originId;
    data.origin = state.origin;
    data.current = state.currentColumns;
    data.ids = state.connectionIds;
    data.positions = state.connectionPositions;
    data.rows = state.points;
    return data;
}

void TakeBack(UserPartsWizardState& state, const PointPageData& data)
{
    state.originSwitch = data.originSwitch;
    state.connectionSwitch = data.connectionSwitch;
    state.currentPoint = data.currentIndex;
    if (data.ids.empty())
        return;  // the page held no points: nothing of theirs to take back
    state.currentColumns = data.current;
    state.points = data.rows;
}

int PlaceOrigin(UserPartsWizardState& state)
{
    const WriteLock lock;
    (void)KxComn_createLayer(kOriginLayer, nullptr);
    ActivateDrawingWindow();
    const host::Answer<host::Point3d> at =
        host::PromptPoint({.prompt = LoadText(res::kOriginPrompt)});
    if (at.status == host::Status::Normal) {
        EraseOriginMarks(state, kOriginLayer);
        state.originId = PlaceOriginPoint(state, kOriginLayer, at.value);
        state.origin = at.value;
    }
    return 4;
}

int AddConnectionPoints(UserPartsWizardState& state)
{
    const WriteLock lock;
    (void)KxComn_createLayer(kConnectionLayer, nullptr);
    ActivateDrawingWindow();
    for (;;) {
        const host::Answer<host::Point3d> at =
            host::PromptPoint({.prompt = LoadText(res::kPointPrompt)});
        if (at.status != host::Status::Normal)
            break;
        const host::ObjectId id = RedrawConnectionPoints(
            kConnectionLayer, at.value, state.connectionIds, state.connectionPositions);
        if (PointViewSelector(state) == 1)
            AddPointRow(state, true, id, at.value);
    }
    state.currentPoint = 0;
    return 5;
}

int DeleteConnectionPoints(UserPartsWizardState& state)
{
    const WriteLock lock;
    for (;;) {
        host::ObjectId picked;
        if (PickPointOnLayer(LoadText(res::kDeletePrompt), kConnectionLayer, picked) !=
            static_cast<int>(host::Status::Normal))
            break;
        const auto found =
            std::find(state.connectionIds.begin(), state.connectionIds.end(), picked);
        (void)RuleComn_eraseAll(picked);
        if (found != state.connectionIds.end() && PointViewSelector(state) == 1)
            RemovePointRow(state, static_cast<std::size_t>(found - state.connectionIds.begin()));
    }
    return 6;
}

int ShowNumbers(const UserPartsWizardState& state)
{
    const WriteLock lock;
    DrawConnectionNumbers(state);
    (void)WaitForEnter(LoadText(res::kWaitAfterCheck));
    EraseConnectionNumbers();
    return 7;
}

int TakePurpose(UserPartsWizardState& state)
{
    const WriteLock lock;
    state.purposeText.clear();
    for (;;) {
        host::ObjectId picked;
        std::wstring text;
        if (PickTextOnLayer(host::Format(LoadText(res::kPurposePrompt), state.purposeText),
                            kNoteLayer, picked, text) != static_cast<int>(host::Status::Normal))
            break;
        state.purposeText = text;
    }
    if (!state.purposeText.empty() && LookUpPurpose(state.purposeText, state.purposeString) == 0)
        (void)ApplyConnectionString(state, state.purposeString);
    return 9;
}

}  // namespace

int PointViewSelector(const UserPartsWizardState& state)
{
    return state.jobKind == kJobBatch ? state.maker.view : 1;
}

int RunPointElementPage(UserPartsWizardState& state)
{
    CUserPartsDlg6 page;
    page.SetPointData(PageData(state));
    page.SetView(state.jobKind == kJobBatch ? state.maker.view : state.view);
    const int code = page.DoModal(state.jobKind);
    TakeBack(state, page.GetPointData());
    switch (code) {
        case point_page::kEndNext:
            return 0;
        case point_page::kEndCancel:
            return -1;
        case point_page::kEndBack:
            return 2;
        default:
            break;
    }
    return code >= point_page::kEndOrigin && code <= point_page::kEndTakePurpose ? code : kAgain;
}

int EditPointElements(UserPartsWizardState& state, StepMarks* marks)
{
    state.stepStates[kPointStep] = kStepUnderWay;
    if (marks != nullptr)
        marks->Paint(state);

    state.pointsFound = RescanConnectionPoints(state);
    const int working = static_cast<int>(state.points.size());
    int registered = static_cast<int>(state.pointFlags.size());
    if (registered == 0 && working > 0) {
        SeedRegisteredRows(state);
        registered = working;
    }
    state.registeredAtEntry = registered;
    GrowPointRows(state, state.pointsFound, working, registered);
    LoadCurrentPoint(state, state.pointsFound);

    int result = kAgain;
    switch (RunPointElementPage(state)) {
        case 0:
            state.stepStates[kPointStep] = kStepDone;
            EraseConnectionNumbers();
            state.pointsFound = RescanConnectionPoints(state);
            result = 0;
            break;
        case 2:
            state.stepStates[kPointStep] = kStepDone;
            result = 2;
            break;
        case 4:
            result = PlaceOrigin(state);
            break;
        case 5:
            result = AddConnectionPoints(state);
            break;
        case 6:
            result = DeleteConnectionPoints(state);
            break;
        case 7:
            result = ShowNumbers(state);
            break;
        case 8:
            if (PointViewSelector(state) == 1)
                RegisterPointRow(state);
            result = 8;
            break;
        case 9:
            result = TakePurpose(state);
            break;
        case -1:
            EraseConnectionNumbers();
            state.stepStates[kPointStep] = kStepNotDone;
            result = -1;
            break;
        default:
            break;
    }
    if (marks != nullptr)
        marks->Paint(state);
    host::Print(L"\r\n");
    return result;
}

}  // namespace kxup
