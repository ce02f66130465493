#include "AddIn/KXCeq/drive/conversion_drivers.h"

#include "AddIn/KXCeq/drive/exchange_messages.h"
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_run.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/dialogs.h"

namespace kxceq {

namespace {

// The version list's number of R12.
constexpr int kR12Version = 4;
constexpr wchar_t kExportFilter[] =
    L"AutoCAD 2007 DXF|*.dxf;*.ceq|AutoCAD 2004/LT2004 DXF|*.dxf;*.ceq|AutoCAD 2000/LT2000 "
    L"DXF|*.dxf;*.ceq|AutoCAD R12/LT2 DXF|*.dxf;*.ceq||";

// The source's file name without folder and extension.
std::wstring ProposedName(const std::wstring& source)
{
    const std::size_t slash = source.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? source : source.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// The writers' part, shared by both exports: 0 with the success line, -1 with the failure line.
int WritePair(ExchangeState& state, const host::Database& drawing, const std::wstring& sourcePath,
              const ExportTargets& targets)
{
    if (CeqExport_Run(state, drawing, targets.dxf, state.DxfOutVersion) != 0) {
        ReportConversionFailed(sourcePath, L"the CEQ export failed");
        return -1;
    }
    PrintConverted(sourcePath);
    return 0;
}

}  // namespace

int ExportCurrentDrawing(ExchangeState& state, const host::Database& drawing,
                         const std::wstring& sourcePath)
{
    PrintConverting(sourcePath);
    host::FileDialogSpec spec;
    spec.save = true;
    spec.file = ProposedName(sourcePath);
    spec.filter = kExportFilter;
    int type = 1;
    const auto chosen = host::RunFileDialog(spec, type);
    if (!chosen || chosen->empty()) {
        PrintFailed(sourcePath);
        return 1;
    }
    // The dialog's second file type writes R12 (the fourth of the version list) from now on.
    if (type == 2)
        state.DxfOutVersion = kR12Version;
    const ExportTargets targets = SingleExportTargets(chosen->front());
    if ((ExchangeFileExists(targets.dxf) || ExchangeFileExists(targets.ceq)) &&
        !AskExchangeYesNo(L"ファイル既に存在します。上書きしますか。")) {
        PrintFailed(sourcePath);
        return 1;
    }
    state.BatchCeqPath = targets.ceq;
    return WritePair(state, drawing, sourcePath, targets);
}

int ExportBatchDrawing(ExchangeState& state, const std::wstring& sourcePath,
                       const ExportTargets& targets)
{
    PrintConverting(sourcePath);
    // Our host reads a ".dwg" name from the DXF beside it; the side database lives for this file.
    auto read = host::dxf::Read(host::NormalizePath(sourcePath));
    if (!read) {
        ShowExchangeMessage(host::Format(L"DWGファイルの読み込みが失敗。errcode = %d",
                                         static_cast<int>(read.error().status)) +
                                L"\n" + read.error().message,
                            host::MessageBoxIcon::Error);
        ReportConversionFailed(sourcePath, L"the CEQ export failed");
        return -1;
    }
    return WritePair(state, read.value().db, sourcePath, targets);
}

}  // namespace kxceq
