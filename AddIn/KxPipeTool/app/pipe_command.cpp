/*
 * Runs the pipe tool command from the settings file path in the add-in's state. It stops with a
 * message box when the library paths cannot be found or the start check fails, and otherwise runs
 * the dialog modally.
 */
#include "AddIn/KxPipeTool/app/pipe_command.h"

#include "AddIn/KxPipeTool/app/library_paths.h"
#include "AddIn/KxPipeTool/app/peer_calls.h"
#include "AddIn/KxPipeTool/dialog/pipe_dialog.h"
#include "AddIn/KxPipeTool/library/definition_files.h"
#include "AddIn/shared/frame_state.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxpipetool {

namespace {

constexpr wchar_t kNoSettings[] = L"環境設定ファイルが読込めません。";

void Refuse(const std::wstring& message)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), message, L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

void PipeToolCommand()
{
    // The dialog's texts are this module's for the length of the command.
    const host::ScopedResourceModule ours(host::ThisModule());
    const std::wstring& settings = kxaddin::State().settingsFile;
    const auto paths = LibraryPathsFrom(settings);
    if (!paths)
        return Refuse(kNoSettings);
    // A WriteFailure that holds a value is the message to show; an empty one lets the command go
    // on.
    if (const WriteFailure failed = CheckStart(paths->pipeTable, paths->templateBase))
        return Refuse(*failed);
    CPipeDialog dialog(*paths, settings);
    (void)dialog.RunModal();
    // Asked after the dialog has closed, whichever way it was closed, so one reload covers all
    // changes made in it.
    if (dialog.Changed())
        RefreshPipePalette(host::MainFrame().Handle());
}

}  // namespace kxpipetool
