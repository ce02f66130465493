#include "AddIn/KXCeq/export/export_run.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/ceq_writer.h"
#include "AddIn/KXCeq/export/export_dxf_reader.h"
#include "AddIn/KXCeq/export/export_dxf_rewrite.h"
#include "AddIn/KXCeq/export/export_points.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"

#include <filesystem>

namespace kxceq {

int CeqExport_Run(ExchangeState& state, const host::Database& drawing, const std::wstring& targetDxf,
                  int version)
{
    namespace fs = std::filesystem;
    const fs::path target = host::NormalizePath(targetDxf);
    const fs::path backup = FreeBackupName(target, L".dxf", L".dwg");
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    int result = -1;
    if (host::dxf::Write(drawing, backup, options) && ReadExportDxf(state, host::PathToText(backup)) == 0) {
        CeqExport_PrepareRecords(state);
        state.DxfOutVersion = version;
        state.exportStamp = ExportStampNow();
        fs::path ceq = target;
        ceq.replace_extension(L".ceq");
        if (CeqExport_RewriteDxf(state, host::PathToText(target)) == 0 &&
            CeqExport_WriteCeqFile(state, host::PathToText(ceq)) == 0)
            result = 0;
    }
    std::error_code ec;
    fs::remove(backup, ec);
    state.exportList.Free();
    state.exportSourcePath.clear();
    return result;
}

}  // namespace kxceq
