/*
 * Carries out an extraction in two steps, because the destination has to be the working drawing
 * before anything is copied into it. ExtractRun reads the frame path while the old drawing is
 * still current, opens or creates the destination and sends the second command; ExtractContinue
 * then takes the working database as target and gathers the dialog's choices and the recorded own
 * drawing into one input.
 */
#include "AddIn/KXExtract/run/extract_commands.h"

#include "AddIn/KXExtract/run/extraction_run.h"
#include "AddIn/KXExtract/run/run_state.h"
#include "AddIn/KXExtract/ui/extract_palette.h"
#include "AddIn/KXExtract/ui/main_dialog.h"
#include "hostutil/commands.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

namespace kxextract {

std::optional<std::filesystem::path> ExtractTemplate()
{
    // The template is kept as the DXF of the same name; its letters' case may differ.
    return host::FindCaseless(host::PathToText(host::HostRoot() / "Template" / "Kxce.dxf"));
}

void ExtractRun()
{
    CMainDlg* dialog = ExtractDialog();
    if (dialog == nullptr)
        return;
    std::wstring destination;
    dialog->GetDestinationPath(destination);
    // Cleared first so that no path of an earlier run survives when there is no working drawing,
    // and read before Open or New changes which drawing that is.
    FramePath().clear();
    if (const host::Database* own = host::WorkingDatabase())
        FramePath() = Extract_FindFramePath(*own);
    auto& documents = host::DocumentManager::Get();
    (void)documents.EnableActivation();
    // Stays the result when no destination is given and no template is found, so the log line
    // names the template.
    host::Result<host::Document*> made = host::Error{host::Status::FileNotFound, L"Kxce.dwt"};
    if (!destination.empty()) {
        made = documents.Open(host::NormalizePath(destination));
    } else if (const auto templateFile = ExtractTemplate()) {
        made = documents.New(*templateFile);
    }
    if (!made) {
        host::LogLine(L"KX_EXTRACT_RUN: " + made.error().message);
        return;
    }
    (void)ApiComn_sendCommand(L"KX_EXTRACT_CONT", true, false, true);
}

void ExtractContinue()
{
    CMainDlg* dialog = ExtractDialog();
    host::Database* target = host::WorkingDatabase();
    if (dialog == nullptr || target == nullptr)
        return;
    ExtractionInput input;
    input.own = OwnDatabase();
    input.ownDocument = OwnDocument();
    input.sources = dialog->Sources();
    input.settings = dialog->Settings();
    input.framePath = FramePath();
    (void)ExtractInto(*target, input);
}

}  // namespace kxextract
