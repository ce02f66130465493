#include "AddIn/KXCeq/export/export_run.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/ceq_writer.h"
#include "AddIn/KXCeq/export/export_dxf_reader.h"
#include "AddIn/KXCeq/export/export_dxf_rewrite.h"
#include "AddIn/KXCeq/export/export_points.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace kxceq {
namespace {

constexpr std::size_t kExportTextPieceBytes = std::size_t{16} << 20;

}  // namespace

int CeqExport_Run(ExchangeState& state, const host::Database& drawing, const std::wstring& targetDxf,
                  int version)
{
    namespace fs = std::filesystem;
    const fs::path target = host::NormalizePath(targetDxf);
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    int result = -1;
    // The 2004 text is read and rewritten as it is in memory: a file of it would only be read
    // back at once, twice. In pieces: a drawing of solids is some hundred MB, which one piece
    // would take again and again as it grew.
    const auto pieces = host::dxf::WriteTextPieces(drawing, options, kExportTextPieceBytes);
    std::vector<std::string_view> source;
    if (pieces)
        source.assign(pieces->begin(), pieces->end());
    if (pieces && ReadExportText(state, source) == 0) {
        CeqExport_PrepareRecords(state);
        state.DxfOutVersion = version;
        state.exportStamp = ExportStampNow();
        fs::path ceq = target;
        ceq.replace_extension(L".ceq");
        if (CeqExport_RewriteText(state, source, host::PathToText(target)) == 0 &&
            CeqExport_WriteCeqFile(state, host::PathToText(ceq)) == 0)
            result = 0;
    }
    state.exportList.Free();
    state.exportSourcePath.clear();
    return result;
}

}  // namespace kxceq
