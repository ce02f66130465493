/*
 * Takes the user from picking an IFC file to one of three ends: boxes in the working drawing, an
 * immediate rebuild, or the host's import command. Both dialogs come first, then the checks of
 * source, target and working copy, and after them the copy is made and rewritten. Results pass on
 * through shared state: the rewrite fills the import lists, and the chain state gets the two paths
 * its continuations need. Those continuations are registered before the host command is started,
 * since they take over when it ends.
 */
#include "AddIn/KXIfc/import/import_command.h"

#include "AddIn/KXIfc/export/export_rewrite.h"
#include "AddIn/KXIfc/import/box_solids.h"
#include "AddIn/KXIfc/import/import_chain.h"
#include "AddIn/KXIfc/import/import_file_check.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_rewrite.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/import_watch.h"
#include "AddIn/KXIfc/import/rebuild_driver.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/clock.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <ctime>
#include <filesystem>

namespace kxifc {

namespace import_command_detail {

// Must match the command name that import_chain.cpp watches, or the continuations would not fire
// for this command.
constexpr wchar_t kHostImport[] = L"-AecifcImport";
constexpr wchar_t kTemplate[] = L"\\ifc\\ifc.dwt";
constexpr int kDefaultWaitMs = 1000;

bool IsOpenInHost(const std::filesystem::path& file)
{
    for (const host::Document* doc : host::DocumentManager::Get().All()) {
        if (doc->FileName().empty())
            continue;
        // The files themselves are compared, not their spelling, so two paths to one file match. A
        // failed comparison counts as a different file, and the loop goes on.
        std::error_code error;
        if (std::filesystem::equivalent(host::NormalizePath(doc->FileName()), file, error))
            return true;
    }
    return false;
}

// Whether a file there may be replaced: none is there, or one that is not open in the host and
// not read-only.
bool CanBeReplaced(const std::wstring& path)
{
    const std::filesystem::path file = host::NormalizePath(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    return !IsOpenInHost(file) && CanReplaceFile(path);
}

// Deletes the file when it is there; false when it stays (open in the host, read-only, ...).
bool RemoveIfThere(const std::wstring& path)
{
    if (!CanBeReplaced(path))
        return false;
    std::error_code error;
    const std::filesystem::path file = host::NormalizePath(path);
    return !std::filesystem::exists(file, error) || std::filesystem::remove(file, error);
}

// The failure of the import of pickedFile: the box the user sees, and the script job's end.
void FailImport(const std::wstring& message, const std::wstring& pickedFile,
                const std::wstring& reason)
{
    (void)host::ShowMessageBox(host::MainWindow(), message, L"IFC", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    host::ReportExchangeFailed(pickedFile, reason);
}

std::optional<std::wstring> PickIfcFile()
{
    host::FileDialogSpec spec;
    spec.title = L"IFC";
    spec.extension = L"IFC";
    spec.filter = L"IFC (*.ifc)|*.ifc||";
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->size() != 1 || chosen->front().empty())
        return std::nullopt;
    // Absolute, so the check, the copy and the messages mean the same file even if the current
    // folder changes after the dialog.
    return host::PathToText(std::filesystem::absolute(host::NormalizePath(chosen->front())));
}

std::optional<std::wstring> PickDrawing(const std::wstring& proposed)
{
    host::FileDialogSpec spec;
    spec.save = true;
    spec.file = proposed;
    spec.extension = L".dwg";
    spec.filter = L"Data Files(*.dwg)|*.dwg|";
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->size() != 1 || chosen->front().empty())
        return std::nullopt;
    return chosen->front();
}

void NoteStartTime(ImportState& lists)
{
    // Cleared first, so no time of an earlier import stays when IFCTIME is not ON. A clock value
    // that cannot be converted is kept as -1, -1, -1, which differs from no time at all.
    lists.startTime.reset();
    if (ImportOption(L"IFCTIME") != L"ON")
        return;
    const std::time_t now = host::WallClockTime();
    std::tm t{};
    if (localtime_r(&now, &t) == nullptr)
        lists.startTime = ImportStartTime{-1, -1, -1};
    else
        lists.startTime = ImportStartTime{t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace import_command_detail

std::wstring ProposedDrawingPath(const std::wstring& picked)
{
    std::wstring path = host::ToLowerAscii(picked);
    // Searched in the lower-cased text, so .IFC is found too, and from the end: C:\Jobs\a.ifc.IFC
    // becomes c:\jobs\a.ifc.dwg. Without .ifc the lower-cased path is proposed as it is.
    const std::size_t at = path.rfind(L".ifc");
    if (at != std::wstring::npos)
        path.replace(at, 4, L".dwg");
    return path;
}

std::wstring DrawingFileWritten(const std::wstring& drawing)
{
    // The length test guards the subtraction for names under four characters. Plan.DWG gives
    // Plan.dxf; a name with another ending is returned unchanged.
    if (drawing.size() >= 4 && host::EqualCaseless(drawing.substr(drawing.size() - 4), L".dwg"))
        return drawing.substr(0, drawing.size() - 4) + L".dxf";
    return drawing;
}

int WatchdogWaitMs(const std::wstring& text)
{
    const std::wstring trimmed = host::Trim(text);
    std::size_t used = 0;
    long value = 0;
    try {
        // Throws on empty text, on text with no leading number and on a value too large for long;
        // the catch turns each into the default.
        value = std::stol(trimmed, &used);
    } catch (...) {
        return import_command_detail::kDefaultWaitMs;
    }
    // a negative wait is no wait the user meant: the default keeps the watchdog bounded
    if (value <= 0 || value > 24L * 60 * 60 * 1000)
        return import_command_detail::kDefaultWaitMs;
    // The limit of 24 hours is 86400000 ms, so the value fits an int; 86400001 has already gone to
    // the default.
    return static_cast<int>(value);
}

std::wstring WorkingCopyPath()
{
    return ImportSystemFolder() + L"\\temp_$1$.ifc";
}

std::wstring NoBoxReason(const std::wstring& pickedFile)
{
    std::error_code error;
    const std::wstring table = ImportSystemFolder() + L"\\IFC\\EquipmentBox.csv";
    if (!std::filesystem::exists(host::NormalizePath(table), error))
        return pickedFile + L": no box is made: the box table " + table + L" is missing.";
    return pickedFile +
           L": no box is made: the file holds no object whose body is an extruded rectangle, "
           L"circle or polygon.";
}

void ImportIfcFile()
{
    using namespace import_command_detail;
    const auto picked = PickIfcFile();
    if (!picked)
        return;
    const auto chosen = PickDrawing(ProposedDrawingPath(*picked));
    if (!chosen)
        return;
    // Asked after both dialogs but before a file is touched: a refused file leaves the target and
    // an older working copy as they were.
    if (const auto problem = IfcFileProblem(*picked)) {
        host::Print(L"\n" + *problem + L"\n");
        FailImport(*problem + L"\nIFCファイルを読み込めません、確認してください。", *picked,
                   L"the IFC file cannot be read: " + *problem);
        return;
    }
    const std::wstring target = DrawingFileWritten(*chosen);
    if (target != *chosen)
        host::PrintF(L"\nThe drawing is written as DXF: %s", target);
    if (!CanBeReplaced(target)) {
        FailImport(host::Format(L"%sは使用中です、確認してください。", target), *picked,
                   L"the IFC import failed: the drawing " + target + L" is in use");
        return;
    }
    // the working copy is the import's own file: when it cannot be made, the user's file is
    // what is not imported
    const std::wstring copy = WorkingCopyPath();
    const std::wstring noCopy = host::Format(
        L"%sを取り込めません: 作業用のコピー%sは使用中です、確認してください。", *picked, copy);
    // A leftover copy that cannot be deleted stops the import here, before the state of the
    // previous import is reset.
    if (!RemoveIfThere(copy)) {
        FailImport(noCopy, *picked, L"the IFC import failed: its working copy is in use");
        return;
    }
    const std::wstring option = IfcOptionText();
    // Comes before the start time is noted and before the rewrite appends to rebuildList, so
    // entries of a previous import do not join this one.
    ResetImportState();
    ImportState& lists = ImportLists();
    NoteStartTime(lists);
    std::error_code error;
    if (!std::filesystem::copy_file(host::NormalizePath(*picked), host::NormalizePath(copy),
                                    std::filesystem::copy_options::overwrite_existing, error)) {
        FailImport(noCopy, *picked, L"the IFC import failed: its working copy cannot be written");
        return;
    }
    // Needed before WatchHostImport: the continuations look for the target and delete the copy by
    // these two paths.
    ImportChain().targetDrawing = target;
    ImportChain().workingCopy = copy;
    // the rewrite reads and writes the copy as a file of this machine, not by its host path
    const ImportRewriteOutcome rewritten =
        RewriteIfcForImport(host::PathToText(host::NormalizePath(copy)), *picked);
    // In both cases the rewrite has already tried to delete the copy, so no removal follows here.
    // The last message is the one that names the cause.
    if (rewritten.unread || rewritten.damaged) {
        const std::wstring said = rewritten.messages.empty() ? *picked : rewritten.messages.back();
        FailImport(said, *picked, L"the IFC import failed: " + said);
        return;
    }
    // The word may stand anywhere in the option text, but its case must match. This way ends here
    // without starting the host import or its watches.
    if (option.find(L"BoxOnly") != std::wstring::npos) {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr || MakeBoxSolids(*db) == 0) {
            const std::wstring why = NoBoxReason(*picked);
            host::Print(L"\n" + why + L"\n");
            FailImport(why, *picked, L"the IFC import made no box");
        }
        return;
    }
    if (ImportOption(L"IFCTEST") == L"ON") {
        RunImportRebuild(nullptr, nullptr);
        return;
    }
    const std::wstring templatePath = ImportSystemFolder() + kTemplate;
    if (!host::dxf::DrawingFileToRead(host::NormalizePath(templatePath))) {
        // The template is read from the drawing beside it: the user replaces that file.
        std::wstring drawing = templatePath;
        drawing.replace(drawing.size() - 4, 4, L".dxf");
        FailImport(host::Format(L"%s (%s) が見つかりません、確認してください。", templatePath,
                                drawing),
                   *picked, L"the IFC import failed: its template is missing");
        return;
    }
    // Both watches start before the command runs: OnHostImportEnded reads the view watch's state
    // to decide on the watchdog, and it may fire before RunCommandTokens returns.
    StartViewWatch();
    WatchHostImport();
    const host::Status imported = host::RunCommandTokens(std::vector<std::wstring>{
        kHostImport, copy, L"n", target, L"o", L"t", templatePath, L"x", L"i", L"y"});
    // the host import said why on the command line; the user's file is what was not imported
    if (imported == host::Status::Error)
        host::ReportExchangeFailed(*picked,
                                   L"the IFC import failed: the host import wrote no "
                                   L"drawing");
}

}  // namespace kxifc
