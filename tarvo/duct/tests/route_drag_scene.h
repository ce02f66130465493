// What a duct route drag on the sample run starts from, shared by the drag tests and the drag
// benchmarks: the layers the drag reads and writes, the sample fitting tables in the
// installation's parts folder, and the palette and engine values of the run's duct (W 400,
// H 300, D 200, FL 2500, its size table and the route piece's table) at display factor 1 with
// the symbol length reset. No test framework here, so a benchmark can include it.
#pragma once

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace tarvo_test {

inline constexpr const wchar_t* kSampleSizeTable =
    L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.csv";
inline constexpr const wchar_t* kSampleRoutePieceReference =
    L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\一般.csv";

// The hidden-line, connection, stand-pipe and arrangement layers; false when one could not be
// added.
inline bool AddRouteDragLayers(host::Database& db)
{
    for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER, STANDPIPE_LAYER, KXARRANGE_LAYER})
        if (!host::FindOrAddLayer(db, layer))
            return false;
    return true;
}

// Copies the sample library's fitting tables (data/Parts/経路部品 of the source tree at
// sourceRoot) into the parts folder; false, with the reason in error, when the copy failed.
inline bool InstallSampleFittingTables(const std::filesystem::path& sourceRoot,
                                       const std::filesystem::path& partsFolder,
                                       std::error_code& error)
{
    const std::filesystem::path tables = std::filesystem::u8path("経路部品");
    std::filesystem::create_directories(partsFolder, error);
    if (error)
        return false;
    std::filesystem::copy(sourceRoot / "data" / "Parts" / tables, partsFolder / tables,
                          std::filesystem::copy_options::recursive, error);
    return !error;
}

// The run's duct in the palette's size fields and table, and the engine's fitting sizes, size
// texts and route piece table as a drag starts with them.
inline void UseSampleDragSizes(tarvo::duct::DuctPaletteModel& palette)
{
    palette.m_strSizeW = L"400";
    palette.m_strSizeH = L"300";
    palette.m_strSizeD = L"200";
    palette.m_strFL = L"2500";
    palette.m_strPartsTable = kSampleSizeTable;
    auto& engine = tarvo::duct::DuctEngine();
    engine.preview.routePieceReference = kSampleRoutePieceReference;
    engine.fittingSizeSet = {400.0, 300.0, 200.0, 400.0, 300.0, 200.0, 0.0};
    engine.sizeTexts = {L"400", L"300", L"200"};
    DuctCore_SetDisplayScale(1.0);
    (void)DuctCore_ResetDisplayScale();
    DuctCore_ResetSymbolLength();
}

}  // namespace tarvo_test
