// -AecifcImport: an IFC2X3 file into a new drawing. It asks for the IFC file, where to import
// ("n": a new drawing), the drawing's name, what to do with an existing one ("o": overwrite),
// how to start it ("t": from a template) and the template, how the objects come in ("x": as an
// external reference), whether their property sets come too ("i") and a last "y" that starts
// it. The new drawing is opened and its -VIEW command run there, which the import's watchers
// wait for. Esc at any prompt imports nothing.
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/base/atomic_file.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/host_commands/ifc_import_drawing.h"
#include "host/editor/host_commands/ifc_import_reader.h"
#include "host/editor/prompts.h"

#include <filesystem>

namespace host::commands {

namespace ifc_import_command {

// A template named from the root of the template folder ("\ifc\ifc.dwt") lies in the system
// folder; one with a drive or a relative one is taken as any other path.
std::filesystem::path TemplatePath(const std::wstring& name)
{
    if (name.starts_with(L'\\') && !name.starts_with(L"\\\\"))
        return NormalizePath(PathToText(SystemFolder()) + L"/" + name.substr(1));
    return PathBesideDrawing(name);
}

// Drawings are written as DXF: a ".dwg" name becomes the ".dxf" beside it, with a note.
std::filesystem::path DrawingTarget(const std::filesystem::path& named)
{
    std::filesystem::path target = named;
    if (EqualCaseless(PathToText(named.extension()), L".dwg")) {
        target.replace_extension(L".dxf");
        Print(Format(L"The drawing is written as DXF: %s", PathToText(target)));
    } else if (!EqualCaseless(PathToText(named.extension()), L".dxf")) {
        target += L".dxf";
    }
    return target;
}

bool IsAnswer(const std::wstring& answer, const wchar_t* expected)
{
    return answer.empty() || EqualCaseless(answer, expected);
}

void RunIfcImport()
{
    const auto ifcName = AskName(L"Enter IFC file name: ");
    if (!ifcName)
        return;
    const auto where = AskName(L"Import into [Current drawing/New drawing] <New drawing>: ");
    if (!where)
        return;
    const auto drawingName = AskName(L"Enter drawing file name: ");
    if (!drawingName)
        return;
    const auto existing = AskName(L"Existing drawing [Overwrite/Cancel] <Overwrite>: ");
    if (!existing)
        return;
    const auto start = AskName(L"Start from [Template/Default] <Template>: ");
    if (!start)
        return;
    std::wstring templateName;
    if (IsAnswer(*start, L"t")) {
        const auto named = AskName(L"Enter template file name: ");
        if (!named)
            return;
        templateName = *named;
    }
    const auto objects = AskName(L"Objects [Insert/eXternal reference] <eXternal reference>: ");
    if (!objects)
        return;
    const auto sets = AskName(L"Property sets [Import/Skip] <Import>: ");
    if (!sets)
        return;
    const auto go = AskName(L"Start the import? [Yes/No] <Yes>: ");
    if (!go)
        return;
    if (!IsAnswer(*go, L"y") || UserBreak()) {
        MarkCommandCancelled();
        return;
    }
    if (!IsAnswer(*where, L"n") || !IsAnswer(*start, L"t") || !IsAnswer(*objects, L"x")) {
        Print(
            L"Only the import into a new drawing from a template with the objects as an "
            L"external reference is supported.");
        MarkCommandFailed();
        return;
    }
    const std::filesystem::path ifcPath = PathBesideDrawing(*ifcName);
    auto text = ReadFileBytes(ifcPath);
    if (!text) {
        Print(Format(L"IFC file could not be read: %s", PathToText(ifcPath)));
        MarkCommandFailed();
        return;
    }
    auto read = ReadIfcImportObjects(*text);
    if (!read) {
        Print(Format(L"%s: %s", PathToText(ifcPath), read.error().message));
        MarkCommandFailed();
        return;
    }
    std::vector<IfcImportedObject> imported = std::move(read).value();
    if (!IsAnswer(*sets, L"i"))
        for (IfcImportedObject& object : imported)
            object.propertySets.clear();
    const std::filesystem::path target = DrawingTarget(PathBesideDrawing(*drawingName));
    if (std::filesystem::exists(target) && !IsAnswer(*existing, L"o")) {
        Print(Format(L"The drawing exists: %s", PathToText(target)));
        MarkCommandCancelled();
        return;
    }
    const std::filesystem::path templatePath =
        templateName.empty() ? std::filesystem::path() : TemplatePath(templateName);
    std::wstring reason;
    const Status written = templatePath.empty()
                               ? Status::NotApplicable
                               : WriteIfcImportDrawings(imported, templatePath, target, reason);
    if (written != Status::Ok) {
        Print(Format(L"The drawing could not be written: %s",
                     reason.empty() ? PathToText(target) : reason));
        MarkCommandFailed();
        return;
    }
    Print(Format(L"%d IFC objects imported into %s", static_cast<int>(imported.size()),
                 PathToText(target)));
    auto opened = DocumentManager::Get().Open(target);
    if (!opened) {
        Print(opened.error().message);
        MarkCommandFailed();
        return;
    }
    // the imported model seen from south-west, fitted to its extents
    (void)QueueCommandTokens({L"-VIEW", L"_SWISO"});
}

// VIEW: the dialog of named views; here it lists them and ends, so that whoever waits for it
// sees it end normally.
void RunNamedViews()
{
    Print(L"VIEW: no named views.");
}

// AecifcImport: the import's dialog, which this host does not have; the command line form does
// the import.
void RunIfcImportDialog()
{
    Print(L"The IFC import runs from the command line: -AecifcImport.");
}

}  // namespace ifc_import_command

void AddIfcImportCommand(CommandStack& stack)
{
    AddHostCommand(stack, L"-AecifcImport", CommandFlags::Modal, ifc_import_command::RunIfcImport);
    AddHostCommand(stack, L"AecifcImport", CommandFlags::Modal,
                   ifc_import_command::RunIfcImportDialog);
    AddHostCommand(stack, L"VIEW", CommandFlags::Modal, ifc_import_command::RunNamedViews);
}

}  // namespace host::commands
