#include "AddIn/KXIfc/import/import_command.h"

#include "AddIn/KXIfc/export/export_rewrite.h"
#include "AddIn/KXIfc/import/box_solids.h"
#include "AddIn/KXIfc/import/import_chain.h"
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

constexpr wchar_t kHostImport[] = L"-AecifcImport";
constexpr wchar_t kTemplate[] = L"\\ifc\\ifc.dwt";
constexpr int kDefaultWaitMs = 1000;

void ShowImportError(const wchar_t* format, const std::wstring& path)
{
    (void)host::ShowMessageBox(host::MainWindow(), host::Format(format, path), L"IFC",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

bool IsOpenInHost(const std::filesystem::path& file)
{
    for (const host::Document* doc : host::DocumentManager::Get().All()) {
        if (doc->FileName().empty())
            continue;
        std::error_code error;
        if (std::filesystem::equivalent(host::NormalizePath(doc->FileName()), file, error))
            return true;
    }
    return false;
}

// Deletes the file when it is there; false when it stays (open in the host, read-only, ...).
bool RemoveIfThere(const std::wstring& path)
{
    const std::filesystem::path file = host::NormalizePath(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    if (IsOpenInHost(file) || !CanReplaceFile(path))
        return false;
    return std::filesystem::remove(file, error);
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
    const std::size_t at = path.rfind(L".ifc");
    if (at != std::wstring::npos)
        path.replace(at, 4, L".dwg");
    return path;
}

std::wstring DrawingFileWritten(const std::wstring& drawing)
{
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
        value = std::stol(trimmed, &used);
    } catch (...) {
        return import_command_detail::kDefaultWaitMs;
    }
    // a negative wait is no wait the user meant: the default keeps the watchdog bounded
    if (value <= 0 || value > 24L * 60 * 60 * 1000)
        return import_command_detail::kDefaultWaitMs;
    return static_cast<int>(value);
}

std::wstring WorkingCopyPath()
{
    return ImportSystemFolder() + L"\\temp_$1$.ifc";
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
    const std::wstring target = DrawingFileWritten(*chosen);
    if (target != *chosen)
        host::PrintF(L"\nThe drawing is written as DXF: %s", target);
    if (!RemoveIfThere(target)) {
        ShowImportError(L"%sは使用中です、確認してください。", target);
        host::ReportExchangeFailed(*picked, L"the IFC import failed");
        return;
    }
    const std::wstring copy = WorkingCopyPath();
    if (!RemoveIfThere(copy)) {
        ShowImportError(L"%sは使用中です、確認してください。", copy);
        host::ReportExchangeFailed(*picked, L"the IFC import failed");
        return;
    }
    const std::wstring option = IfcOptionText();
    ResetImportState();
    ImportState& lists = ImportLists();
    NoteStartTime(lists);
    std::error_code error;
    if (!std::filesystem::copy_file(host::NormalizePath(*picked), host::NormalizePath(copy),
                                    std::filesystem::copy_options::overwrite_existing, error)) {
        ShowImportError(L"%sは使用中です、確認してください。", copy);
        host::ReportExchangeFailed(*picked, L"the IFC import failed");
        return;
    }
    ImportChain().targetDrawing = target;
    ImportChain().workingCopy = copy;
    // the rewrite reads and writes the copy as a file of this machine, not by its host path
    (void)RewriteIfcForImport(host::PathToText(host::NormalizePath(copy)), *picked);
    if (option.find(L"BoxOnly") != std::wstring::npos) {
        if (host::Database* db = host::WorkingDatabase())
            (void)MakeBoxSolids(*db);
        return;
    }
    if (ImportOption(L"IFCTEST") == L"ON") {
        RunImportRebuild(nullptr, nullptr);
        return;
    }
    const std::wstring templatePath = ImportSystemFolder() + kTemplate;
    if (!host::dxf::DrawingFileToRead(host::NormalizePath(templatePath))) {
        ShowImportError(L"%sが見つかりません、確認してください。", templatePath);
        host::ReportExchangeFailed(*picked, L"the IFC import failed");
        return;
    }
    StartViewWatch();
    WatchHostImport();
    (void)host::RunCommandTokens(std::vector<std::wstring>{kHostImport, copy, L"n", target, L"o",
                                                           L"t", templatePath, L"x", L"i", L"y"});
}

}  // namespace kxifc
