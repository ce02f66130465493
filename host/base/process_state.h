// The host library's process-wide state: its one reset, and the pieces that reset reaches beside
// the public ones. The whole list, in reset order and with what is kept and why, is
// ResetProcessState in host/editor/process_state.cpp. All of it is main thread only, like every
// host call.
#pragma once

#include "host/export.h"

namespace host {

// Puts the host's process-wide state back to how a process starts: no drawing open, no window,
// nothing queued, system variables, prompts, selection sets and the clipboard as new. Modules
// stay loaded, and what they registered stays (commands, context menus, string tables, classes,
// window-gone listeners). Main thread only; never while a command, prompt or dialog runs. Test
// programs call it before each case; defined at the top of the library
// (host/editor/process_state.cpp), where every folder's state is in reach.
HOST_API void ResetProcessState();

// The pieces ResetProcessState reaches that have no reset of their own in a public header; each
// is defined beside its state and called only from ResetProcessState.
namespace state {
// base/paths.cpp: the host root (found again on next use) and the last file-call error.
void ResetPaths();
// base/file_check_rounds.cpp: no round of file checks under way.
void ResetFileCheckRounds();
// base/random.cpp: the random sequence and its fixed seed.
void ResetRandom();
// base/key_store.cpp: the key store (opened again under the root on next use).
void ResetKeyStore();
// ui/pump.cpp: posted messages, timers, the quit request, the front handler, the cursor.
void ResetPump();
// ui/clock.cpp: the virtual calendar time, back to the clock's fixed start.
void ResetCalendarTime();
// ui/image_list.cpp: the drag image and its recorded steps.
void ResetImageDrag();
// ui/clipboard_text.cpp: the clipboard's text and its holder.
void ResetClipboardText();
// ui/message_hooks.cpp: message hooks and window-message filters.
void ResetMessageHooks();
// editor/editor_reactors.cpp: the editor reactors.
void ResetEditorReactors();
// editor/prompts.cpp: the last keyword and the last typed text prompts offer again.
void ResetPromptMemory();
// editor/prompts_support.cpp: the stand-in variables (LASTPOINT and the like).
void ResetStandInVars();
// editor/selection_filter.cpp: selection filters added while no drawing was open.
void ResetSelectionFilters();
// editor/input_points.cpp: input-point monitors and filter added while no drawing was open.
void ResetInputPointsWithoutDocument();
// editor/selection.cpp: selection sets, the previous selection and the selection replacement.
void ResetSelection();
// editor/redraw.cpp: highlight marks.
void ResetRedrawMarks();
// editor/command_line_window.cpp: text typed into the command-line windows.
void ResetCommandLineWindows();
// editor/host_commands/clipboard_commands.cpp: the clipboard drawing.
void ResetClipboard();
// editor/expressions.cpp: the LISP files loaded.
void ResetLoadedLispFiles();
// editor/lisp_functions.cpp: the LISP functions plug-ins defined per document.
void ResetLispFunctions();
// editor/data_problems.cpp: the product-data problems reported.
void ResetDataProblems();
// db/entities/solid3d.cpp: the stored records of the last models solids stored, and the keys of
// the models read from stored records.
void ResetSolidModelRecords();
}  // namespace state

}  // namespace host
