#include "AddIn/KXCeq/drive/conversion_drivers.h"

#include "AddIn/KXCeq/drive/exchange_messages.h"
#include "AddIn/KXCeq/drive/normalize_import_dxf.h"
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"
#include "AddIn/KXCeq/import/imported_route_groups.h"
#include "AddIn/KXCeq/tables/table_lines.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <filesystem>

namespace kxceq {

namespace {

namespace fs = std::filesystem;

void RemoveFile(const std::wstring& path)
{
    std::error_code ec;
    fs::remove(host::NormalizePath(path), ec);
}

// The host's backup of a drawing about to be replaced: the old file kept as "<base>.bak".
void KeepBackup(const fs::path& drawing)
{
    std::error_code ec;
    if (!fs::is_regular_file(drawing, ec))
        return;
    fs::path backup = drawing;
    backup.replace_extension(L".bak");
    fs::copy_file(drawing, backup, fs::copy_options::overwrite_existing, ec);
}

// Reads the DXF into a side database, groups the imported routes and saves it as the drawing.
int DxfToDrawing(const std::wstring& dxfPath, const std::wstring& drawingPath)
{
    auto read = host::dxf::Read(host::NormalizePath(dxfPath));
    if (!read) {
        host::Print(read.error().message + L"\n");
        return -1;
    }
    host::Database& db = read.value().db;
    GroupImportedRoutes(db);
    const std::wstring written = WrittenDrawingName(drawingPath);
    if (written != drawingPath)
        host::Print(L"\n" + drawingPath + L": the drawing is written as " + written +
                    L" (DWG is not written)\n");
    const fs::path target = host::NormalizePath(written);
    KeepBackup(target);
    host::dxf::WriteOptions options;
    options.version = L"AC1027";
    auto saved = host::dxf::Write(db, target, options);
    if (!saved) {
        host::Print(saved.error().message + L"\n");
        return -1;
    }
    return 0;
}

// The single import's target: the chosen path with "dwg"; when the file the host writes for it
// exists the user is asked. False when the answer was not Yes.
bool SingleTargetAccepted(const std::wstring& target)
{
    const std::wstring written = WrittenDrawingName(target);
    return !ExchangeFileExists(written) ||
           AskExchangeYesNo(host::Format(L"%s既に存在します。上書きしますか。", written.c_str()));
}

// Copy in the 2004 format and rewrite with the CEQ's attributes: 0, 1 (copy failed, nothing to
// delete) or -1 (rewrite failed, copy deleted).
int RewriteWithAttributes(ExchangeState& state, const std::wstring& ceqPath)
{
    if (CeqImport_NormalizeDxf(state.currentDxfPath) != 0)
        return 1;
    const std::wstring copy = state.currentDxfPath;
    if (CeqImport_RewriteDxf(state, copy, ceqPath) != 0) {
        state.importList.Free();
        RemoveFile(copy);
        return -1;
    }
    return 0;
}

}  // namespace

int CheckFilePair(std::wstring& path, std::wstring& ceqPath)
{
    switch (GetFileKind(path)) {
        case ExchangeFileKind::Ceq: {
            ceqPath = path;
            const std::wstring partner = WithExtension(path, L"dxf");
            if (ExchangeFileExists(partner)) {
                path = partner;
                return 0;
            }
            ShowExchangeMessage(host::Format(L"DXFファイル（%s）が存在しない!", partner.c_str()),
                                host::MessageBoxIcon::Error);
            return -1;
        }
        case ExchangeFileKind::Dxf:
            ceqPath = WithExtension(path, L"ceq");
            if (ExchangeFileExists(ceqPath))
                return 0;
            ShowExchangeMessage(host::Format(L"属性ファイル（%s）が存在しない!", ceqPath.c_str()),
                                host::MessageBoxIcon::Warning);
            return 1;
        case ExchangeFileKind::Other: break;
    }
    return -1;
}

namespace {

constexpr std::wstring_view kImportFailed = L"the CEQ import failed";

}  // namespace

int ImportPair(ExchangeState& state, const std::wstring& chosenPath)
{
    // The correspondence and part tables are looked up for every piece of the pair.
    const TableReadScope tables;
    state.currentDxfPath = chosenPath;
    PrintConverting(chosenPath);
    std::wstring ceqPath;
    const int pair = CheckFilePair(state.currentDxfPath, ceqPath);
    if (pair < 0) {
        ReportConversionFailed(chosenPath, kImportFailed);
        return -1;
    }
    const bool batch = state.BatchDirection == 2;
    const std::wstring target = batch ? state.BatchDwgPath : WithExtension(chosenPath, L"dwg");
    if (!batch && !SingleTargetAccepted(target)) {
        PrintFailed(chosenPath);
        return 1;
    }
    const bool rewritten = pair == 0;
    if (rewritten) {
        const int result = RewriteWithAttributes(state, ceqPath);
        if (result != 0) {
            ReportConversionFailed(chosenPath, kImportFailed);
            return result;
        }
    }
    state.importList.Free();

    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* current = documents.Current();
    if (current == nullptr) {
        if (rewritten)
            RemoveFile(state.currentDxfPath);
        ReportConversionFailed(chosenPath, kImportFailed);
        return -1;
    }
    int drawn = 0;
    {
        const host::DocumentLock lock(*current);
        drawn = DxfToDrawing(state.currentDxfPath, target);
        // The user's own DXF is never deleted: only the copies of this run.
        if (rewritten)
            RemoveFile(state.currentDxfPath);
    }
    if (drawn != 0) {
        ReportConversionFailed(chosenPath, kImportFailed);
        return -1;
    }
    state.currentDxfPath = target;
    if (!batch) {
        auto opened = documents.Open(host::NormalizePath(WrittenDrawingName(target)));
        if (!opened) {
            host::Print(opened.error().message + L"\n");
            ReportConversionFailed(chosenPath, kImportFailed);
            return -1;
        }
        (void)documents.SetCurrent(*opened.value());
    }
    PrintConverted(chosenPath);
    return 0;
}

}  // namespace kxceq
