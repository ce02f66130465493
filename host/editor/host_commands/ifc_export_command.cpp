// -AecifcExport: model space as an IFC file. It asks for the time stamp, the organisation, the
// file and a last Enter that starts the export; Esc at any prompt, or waiting when the export
// starts, cancels it and writes nothing.
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/host_commands/ifc_export_writer.h"
#include "host/editor/prompts.h"

#include <filesystem>

namespace host::commands {

namespace {

void RunIfcExport()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr) {
        Print(L"No drawing is open.");
        MarkCommandFailed();
        return;
    }
    IfcExportNames names;
    const auto stamp = AskName(L"Enter time stamp: ");
    if (!stamp)
        return;
    names.timeStamp = *stamp;
    const auto organization = AskName(L"Enter organization: ");
    if (!organization)
        return;
    names.organization = *organization;
    const auto file = AskName(L"Enter IFC file name: ");
    if (!file)
        return;
    if (file->empty()) {
        Print(L"No IFC file named.");
        MarkCommandFailed();
        return;
    }
    if (!AskName(L"Press Enter to export: "))
        return;
    if (UserBreak()) {
        MarkCommandCancelled();
        return;
    }
    const std::filesystem::path target = PathBesideDrawing(*file);
    if (WriteIfcExport(doc->GetDatabase(), names, target) != Status::Ok) {
        Print(Format(L"IFC file could not be written: %s", PathToText(target)));
        MarkCommandFailed();
        return;
    }
    Print(Format(L"IFC file written: %s", PathToText(target)));
}

}  // namespace

void AddIfcExportCommand(CommandStack& stack)
{
    AddHostCommand(stack, L"-AecifcExport", CommandFlags::Modal, RunIfcExport);
}

}  // namespace host::commands
