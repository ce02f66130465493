// The one list of the host library's process-wide state and its reset (declared in
// host/base/process_state.h). It sits in the editor folder, the top of the library, because the
// reset goes from documents down to windows, input and the base settings. Main thread only.
#include "host/base/process_state.h"

#include "host/base/result.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/xref_content.h"
#include "host/geom/tolerance.h"
#include "host/ui/clock.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/menu_kit.h"
#include "host/ui/pump.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/status_panes.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

namespace host {

// Kept on purpose: they belong to what is loaded or registered, not to what a run did with it.
// - the plug-in registry (editor/plugin.cpp) and resource string tables (base/resources.cpp):
//   modules stay loaded and keep their tables;
// - commands (editor/command_stack.cpp) and context menus (editor/context_menus.cpp): added by
//   loaded modules, which remove them on unload (test fixtures remove their own groups);
// - classes (db/class_info.cpp, db/register_classes.cpp), the name pool (db/name_pool.cpp) and
//   the open-databases registry (db/database.cpp): filled once, or owned by live databases;
// - window classes and window-gone listeners (ui/window_registry.cpp, ui/window_destroy.cpp),
//   the mouse routing (ui/input_messages.cpp) and the write-access rule (db/write_access.cpp):
//   set once by the folder above them;
// - the main frame object (ui/frame_window.cpp): its windows go with all others and are made
//   again on the next call;
// - modal and modeless dialog lists (ui/dialog.cpp, ui/modeless_dialogs.cpp): entries go with
//   their dialog objects;
// - the clock's time (ui/clock.cpp): virtual time only moves on, and every reader takes
//   differences; its mode is reset below;
// - the program's own module handle (base/modules.cpp) and the DXF reader's warnings
//   (dxf/reader.cpp): the one never changes, the others are emptied by every read;
// - counters that hand out keys (document slots, database attachments, hook ids): a key never
//   comes back, so nothing stale can name a new owner;
// - the shared meshes of primitive solids (solid/primitive_meshes.cpp): weak references only, so
//   a mesh lives while a solid holds it and no case sees another's.
void ResetProcessState()
{
    // Documents first: their per-document state (variables, views, selection filters, input
    // points, locks) goes with them.
    DocumentManager::Get().CloseAll();
    state::ResetSelectionFilters();
    state::ResetInputPointsWithoutDocument();
    state::ResetCommandLineWindows();
    state::ResetSelection();
    state::ResetRedrawMarks();
    state::ResetClipboard();
    state::ResetLoadedLispFiles();
    state::ResetLispFunctions();
    state::ResetDataProblems();
    state::ResetSolidModelRecords();
    state::ResetPromptMemory();
    state::ResetXrefContents();
    state::ResetStandInVars();
    state::ResetEditorReactors();
    ResetSysVars();

    // Windows with their controls, canvases, accelerators and timers; what they posted on the
    // way out is pumped before the messages, timers and cursor are dropped.
    DestroyAllWindows();
    (void)SetWindowCreateHook(nullptr);
    PumpUntilIdle();
    (void)TakeQuit();
    state::ResetPump();
    state::ResetMessageHooks();
    state::ResetImageDrag();
    state::ResetClipboardText();
    ResetMenuKit();
    StatusProgress() = ProgressMeter{};
    ApplicationStatusBar().Reset();
    InputQueue::Get().Clear();
    Transcript::Get().Clear();
    ReleaseAllKeys();
    SetScreenSizePx(kDefaultScreenSizePx);
    Clock::Get().SetMode(ClockMode::Virtual);
    state::ResetCalendarTime();

    SetTolerance(Tolerance{});
    SetLogSink(nullptr);
    state::ResetKeyStore();
    state::ResetPaths();
    state::ResetFileCheckRounds();
    state::ResetRandom();
}

}  // namespace host
