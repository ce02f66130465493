// The operation frame around each construction tool.
#include "AddIn/GuideLine/ui/guide_commands.h"

#include "AddIn/GuideLine/area/bulk_delete.h"
#include "AddIn/GuideLine/area/specify_area.h"
#include "AddIn/GuideLine/leader/text_leader.h"
#include "AddIn/GuideLine/lines/equal_division.h"
#include "AddIn/GuideLine/lines/offset_lines.h"
#include "AddIn/GuideLine/lines/rectangle_division.h"
#include "AddIn/GuideLine/lines/single_lines.h"
#include "AddIn/GuideLine/ui/aux_dialog.h"
#include "AddIn/GuideLine/ui/guide_palette.h"
#include "AddIn/GuideLine/ui/guide_settings.h"
#include "AddIn/shared/frame_state.h"

#include "host/base/resources.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace guideline {

namespace {

// One flag for the process, shared by the scope below, IsBusy and ClearBusy.
bool& Busy()
{
    static bool busy = false;
    return busy;
}

// Clears the busy flag however the operation ends.
struct BusyScope {
    BusyScope() { Busy() = true; }
    ~BusyScope() { Busy() = false; }
    // A copy would clear the flag in its own destructor while the operation was still running.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

bool IsBusy()
{
    return Busy();
}

// Only lowers the flag; it does not stop an operation. Callers cancel or replace the running
// command themselves.
void ClearBusy()
{
    Busy() = false;
}

void RunOperation(void (*op)(), bool keepValues)
{
    AUXDlg* palette = Palette();
    if (palette == nullptr || Busy())
        return;
    // Commands that pass keepValues are started by buttons that have already saved the controls.
    if (!keepValues)
        palette->SaveControls();
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    host::Document* doc = host::DocumentManager::Get().Current();
    // Declared before the busy scope and so destroyed after it: the flag is cleared first, then
    // the document is unlocked.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    BusyScope busy;
    (void)palette->Item(aux_dialog::kDraw).Enable(false);
    // The palette is looked up again afterwards because the earlier pointer may no longer be
    // valid.
    op();
    // The operation may have closed the palette.
    if (AUXDlg* still = Palette())
        (void)still->Item(aux_dialog::kDraw).Enable(true);
}

void CommandSingleLines()
{
    RunOperation([] { RunSingleLines(Settings()); });
}

void CommandEqualDivision()
{
    RunOperation([] { RunEqualDivision(Settings()); });
}

void CommandTwoPointLine()
{
    RunOperation([] { RunTwoPointLine(Settings()); });
}

void CommandOffsetOrDivision()
{
    RunOperation([] {
        GuideSettings& settings = Settings();
        // Mode 2 is passed on as division kind 1 and mode 3 as kind 2; other modes, such as 1 from
        // 基準, draw offset lines.
        if (settings.m_mode == 2 || settings.m_mode == 3) {
            // The palette's start always begins without the side lock.
            DivisionSideLock() = {};
            RunRectangleDivision(settings, settings.m_mode - 1);
        } else {
            RunOffsetLines(settings);
        }
    });
}

void CommandTextLeader()
{
    RunOperation([] { RunTextLeader(Settings()); }, true);
}

void CommandSpecifyArea()
{
    RunOperation(RunSpecifyArea, true);
}

void RunBulkDelete()
{
    // Without keepValues, so the controls are read just before the deletion.
    RunOperation(BulkDelete);
}

}  // namespace guideline
