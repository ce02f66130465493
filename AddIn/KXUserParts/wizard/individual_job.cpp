/*
 * Runs the individual registration as a loop: JobUser prepares the state for its entry step and
 * calls RunStep until that returns kRunEnds. Steps 0 to 6 collect the geometry, ask for the
 * folder, run the pages and edit the points, leaving their choices in the shared
 * UserPartsWizardState; a step's result both sets its mark and picks the step that follows. Step 7
 * opens the palette and ends the run, so steps 8 and 9 are reached by a later call with
 * kEntryConfirmed. An existing part passes over step 4 in both directions.
 */
#include "AddIn/KXUserParts/wizard/individual_job.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/pages/master_page.h"
#include "AddIn/KXUserParts/pages/part_name_page.h"
#include "AddIn/KXUserParts/pages/view_page.h"
#include "AddIn/KXUserParts/points/connection_string.h"
#include "AddIn/KXUserParts/points/point_step.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"
#include "AddIn/KXUserParts/table/table_rows.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/page_runners.h"
#include "AddIn/KXUserParts/wizard/wizard_drawing.h"
#include "AddIn/KXUserParts/wizard/wizard_window.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <tuple>
#include <type_traits>

namespace kxup {

namespace {

constexpr int kStepNext = 0;
constexpr int kStepBack = 2;
constexpr int kStepCancel = -1;
// RunStep returns step numbers, not step results, so this value has to stay clear of both: 0 and 2
// are valid steps there.
constexpr int kRunEnds = -100;  // the run ends

constexpr int kMasterIndexFields = 5;

// The mark is stored even without a frame; repainting is the one part that needs the window.
void SetState(UserPartsWizardState& state, int step, int value, JobUserFrame* frame)
{
    state.stepStates[static_cast<std::size_t>(step)] = value;
    if (frame != nullptr)
        frame->PaintMarks(state);
}

// A page's result turned into the step's state: done on next and back, not done on cancel.
void SettleState(UserPartsWizardState& state, int step, int result, JobUserFrame* frame)
{
    // Any other result leaves the step under way, because the same step is about to run again.
    if (result == kStepNext || result == kStepBack)
        SetState(state, step, kStepDone, frame);
    else if (result == kStepCancel)
        SetState(state, step, kStepNotDone, frame);
}

bool FileExists(const std::wstring& path)
{
    return !path.empty() && host::IsRegularFile(path);
}

int RunPartNameStep(UserPartsWizardState& state)
{
    CUserPartsdlg3 page;
    // Coming back from the view page opens this page with the name entered before.
    if (!state.partName.empty())
        page.SetPartName(state.partName);
    const int code = page.DoModal(state.targetFolder);
    const PartNameFields& fields = page.Fields();
    const int result = PartNamePageStepResult(code, fields);
    // On back or cancel the state keeps the values of the last accepted name.
    if (result != kStepNext)
        return result;
    state.levelName = fields.folderDisplayName;
    state.partName = fields.partName;
    state.tableFileName = fields.tableFileName;
    state.bareName = fields.partNameCopy;
    state.tablePath = fields.tablePath;
    state.dxfBasePath = fields.partPath;
    // Decided anew each time a name is accepted. It governs the directions offered in step 3, the
    // skipping of step 4 and the table that ConfirmationRows reads.
    state.existingPart = FileExists(state.tablePath);
    if (state.existingPart)
        (void)LoadConnectionPointsFromTable(state.tablePath, state.currentColumns, state.points);
    return kStepNext;
}

int RunViewStep(UserPartsWizardState& state)
{
    const int result = RunViewPage(state.existingPart ? 1 : 0);
    // Six end codes, one for each direction: 11 to 16 become views 1 to 6, so 13 gives 3.
    if (result >= view_page::kFirstEndCode && result < view_page::kFirstEndCode + 6) {
        state.view = result - 10;
        return kStepNext;
    }
    // A page result of 0 means back here, but 0 is also kStepNext; passed on unchanged, it would
    // move the job forward without a view.
    return result == 0 ? kStepBack : result;
}

int RunMasterStep(UserPartsWizardState& state)
{
    CUserPartsdlg4 page;
    // A reference into the state: the indexes are written back whatever the result, so even after
    // back the page reopens at the last selection.
    auto& i = state.categoryIndexes;
    page.SetLevelIndexes(i[0], i[1], i[2], i[3], i[4]);
    const int code = page.DoModal();
    page.GetLevelIndexes(i[0], i[1], i[2], i[3], i[4]);
    // The indexes are passed one by one above, so a change to the array's size has to stop the
    // build here.
    static_assert(std::tuple_size_v<std::decay_t<decltype(i)>> == kMasterIndexFields);
    const int result = MasterPageStepResult(code);
    // The folder and table are taken over on next alone; back and cancel leave the earlier choice
    // standing.
    if (result == kStepNext) {
        state.categoryFolder = page.Choice().ResultFolder();
        state.categoryTable = page.Choice().ResultTable();
    }
    return result;
}

void ConfirmAttributes(UserPartsWizardState& state, JobUserFrame* frame)
{
    // Stays under way after this run ends. The next entry marks it done, whether the palette was
    // confirmed (step 8) or the points are wanted again (step 6).
    SetState(state, 7, kStepUnderWay, frame);
    // Kept in the state as well as shown, and built before the palette opens because that is what
    // it displays.
    state.attributeRows = ConfirmationRows(state);
    // The palette takes the wizard's place until its buttons continue the job (both are titled
    // ユーザ部品登録; the continuations show the wizard again).
    ShowWizard(false);
    (void)ShowAttributePalette(state.attributeRows, state.tablePath, state.partName,
                               state.levelName);
    host::PrintF(L"\n");
    SetPointDisplay(3, 1.0);
    (void)SendWizardCommand(L"REGEN");
}

// One step; the next step, or kRunEnds.
int RunStep(UserPartsWizardState& state, int step, JobUserFrame* frame)
{
    switch (step) {
        case 0: {
            SetState(state, 0, kStepUnderWay, frame);
            (void)CollectDrawingGeometry(state);
            // Without geometry there is nothing to register, so the job stops before asking for
            // anything.
            if (state.entities.empty()) {
                SetState(state, 0, kStepNotDone, frame);
                return kRunEnds;
            }
            SetState(state, 0, kStepDone, frame);
            return 1;
        }
        case 1:
            SetState(state, 1, kStepUnderWay, frame);
            // Cancelling the folder dialog ends the run; this step has no way back to step 0.
            if (ChooseTargetFolder(state) != 0) {
                SetState(state, 1, kStepNotDone, frame);
                return kRunEnds;
            }
            SetState(state, 1, kStepDone, frame);
            return 2;
        case 2: {
            SetState(state, 2, kStepUnderWay, frame);
            const int result = RunPartNameStep(state);
            SettleState(state, 2, result, frame);
            // Next goes to 3, back to the folder dialog, cancel ends the run, and any other result
            // opens the page again.
            return result == kStepNext ? 3 : result == kStepBack ? 1 : result == kStepCancel ? kRunEnds : 2;
        }
        case 3: {
            SetState(state, 3, kStepUnderWay, frame);
            const int result = RunViewStep(state);
            SettleState(state, 3, result, frame);
            // An existing part already has its own table, so it needs no master table: 3 leads to
            // 5, while a new part goes through 4.
            if (result == kStepNext)
                return state.existingPart ? 5 : 4;
            return result == kStepBack ? 2 : result == kStepCancel ? kRunEnds : 3;
        }
        case 4: {
            SetState(state, 4, kStepUnderWay, frame);
            const int result = RunMasterStep(state);
            SettleState(state, 4, result, frame);
            return result == kStepNext ? 5 : result == kStepBack ? 3 : result == kStepCancel ? kRunEnds : 4;
        }
        case 5: {
            SetState(state, 5, kStepUnderWay, frame);
            const int result = RunLayerPage();
            SettleState(state, 5, result, frame);
            host::PrintF(L"\r\n");
            if (result == kStepNext)
                return 6;
            // Mirrors the choice made in step 3, so that back from the layer page never opens a
            // master page the user did not pass.
            if (result == kStepBack)
                return state.existingPart ? 3 : 4;
            return result == kStepCancel ? kRunEnds : 5;
        }
        case 6: {
            SetState(state, 6, kStepUnderWay, frame);
            const int result = EditPointElements(state);
            SettleState(state, 6, result, frame);
            return result == kStepNext ? 7 : result == kStepBack ? 5 : result == kStepCancel ? kRunEnds : 6;
        }
        case 7:
            ConfirmAttributes(state, frame);
            // The run ends although the job does not: the palette's buttons send commands that
            // start a new run.
            return kRunEnds;
        case 8:
            SetState(state, 7, kStepDone, frame);
            SetState(state, 8, kStepUnderWay, frame);
            // Without a window there is no button to enable, but the step still counts as done.
            if (frame != nullptr)
                frame->EnableRegister();
            SetState(state, 8, kStepDone, frame);
            host::PrintF(L"\n");
            return 9;
        case 9:
            // This step has no work of its own; it only sets the last mark before the run ends.
            SetState(state, 9, kStepUnderWay, frame);
            SetState(state, 9, kStepDone, frame);
            host::PrintF(L"\n");
            return kRunEnds;
        default:
            return kRunEnds;
    }
}

}  // namespace

std::wstring StartFolder(int jobKind)
{
    const unsigned key = jobKind == kJobBatch ? res::kMakerPartsKey : res::kUserPartsKey;
    if (std::optional<std::wstring> folder = MainSetting(key))
        return *folder;
    // Only the fallback gets a trailing backslash: a standard folder C:\Std becomes C:\Std\, while
    // the folder set for the job kind is returned as it is.
    if (std::optional<std::wstring> standard = MainSetting(res::kStandardPartsKey))
        return *standard + L"\\";
    return {};
}

int ChooseTargetFolder(UserPartsWizardState& state)
{
    const std::optional<std::wstring> folder =
        host::BrowseForFolder(LoadText(res::kChooseFolder), StartFolder(state.jobKind));
    // An empty answer counts as no choice, and the target folder chosen earlier stays.
    if (!folder || folder->empty())
        return -1;
    state.targetFolder = *folder;
    return 0;
}

void ReloadRegisteredPoints(UserPartsWizardState& state)
{
    (void)LoadConnectionPointsFromTable(state.tablePath, state.currentColumns, state.points);
    const std::size_t count = state.points.size();
    state.registeredPoints.resize(count);
    // Flags are matched to points by index. Existing ones are kept, added ones start at 0 and
    // surplus ones are dropped: {0, 1} becomes {0, 1, 0} for three points.
    state.pointFlags.resize(count, 0);
    PointColumns blank;
    // A blanked point holds one space in each column, not empty strings, and keeps its place so
    // that the three lists stay parallel.
    blank.fill(L" ");
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring& kind = state.points[i][0];
        // A flag set earlier is enough by itself, whatever the kind. Registering sets the flag
        // too, so the point stays registered on the next reload.
        if (state.pointFlags[i] != 0 || kind == L"P" || kind == L"D") {
            state.registeredPoints[i] = state.points[i];
            state.pointFlags[i] = 1;
        } else {
            state.registeredPoints[i] = blank;
            state.pointFlags[i] = 0;
        }
    }
}

host::StringList ConfirmationRows(const UserPartsWizardState& state)
{
    // Stays as BuildTableLines leaves it, since its result is not looked at; empty rows make
    // ShowAttributePalette return false.
    host::StringList rows;
    (void)BuildTableLines(state, state.existingPart ? state.tablePath : state.categoryTable, rows);
    return rows;
}

int JobUser(UserPartsWizardState& state, int entryStep, JobUserFrame* frame)
{
    if (entryStep == kEntryStart) {
        // Copied by value before the part's data is cleared, then put back, so the defaults set in
        // the wizard survive a new start.
        const PointColumns defaults = state.newPointDefaults;
        ClearPartData(state);
        state.newPointDefaults = defaults;  // the wizard's, not the part's
    } else if (entryStep == kEntryPoints) {
        // The table may have changed while the palette was open, so the points are read again
        // before step 6 edits them.
        ReloadRegisteredPoints(state);
        state.stepStates[7] = kStepDone;
    } else if (entryStep == kEntryConfirmed) {
        state.stepStates[7] = kStepDone;
    }
    // Shows the marks as prepared above before the first step opens a page over them.
    if (frame != nullptr)
        frame->PaintMarks(state);
    int step = entryStep;
    for (;;) {
        const int next = RunStep(state, step, frame);
        // Returns the step that ended the run, not the marker: cancelling the view page gives 3,
        // and a job waiting at the palette gives 7.
        if (next == kRunEnds)
            return step;
        step = next;
    }
}

}  // namespace kxup
