// The one state of the exchange: the import and export element lists with their cursors, the
// import option tables and the values the batch dialogs hand back. The exchange dialog owns one
// for as long as it lives; all use is on the host's main thread. Tests make their own and start
// it afresh with ResetExchangeState.
#pragma once

#include "AddIn/KXCeq/records/element_records.h"

#include "host/base/text.h"

#include <array>
#include <string>

namespace kxceq {

inline constexpr std::size_t kDuctUseCount = 8;   // CEQ duct use numbers 0 to 7
inline constexpr std::size_t kPipeUseCount = 30;  // CEQ pipe use numbers 0 to 29
inline constexpr std::size_t kDuctOptionStrings = 4;  // kind, use item, type, material
inline constexpr std::size_t kPipeOptionStrings = 3;  // kind, use item, pipe material

// Where the import option dialog reads its lists and options (set when it starts).
struct OptionFilePaths {
    std::wstring ductMaterialIniPath;  // DuctMaterialIniPath: "...\KXCeq\Option\ダクト_材質.ini"
    std::wstring pipeMaterialIniPath;  // PipeMaterialIniPath: "...\KXCeq\Option\配管_材質.ini"
    std::wstring optionFilePath;       // OptionFilePath: "...\Option\default\default_option.ini"
    int optionFileInUse = 0;           // OptionFileInUse: 1 pages from the option file
};

struct ExchangeState {
    ImportList importList;
    ExportList exportList;

    // The product choice of each CEQ use number, stored by the option dialog's OK; row = use
    // number. Rows of the duct tables: kind, use item, type, material; of the pipe table: kind,
    // use item, pipe material.
    std::array<host::StringList, kDuctUseCount> RectDuctOptions{};
    std::array<host::StringList, kDuctUseCount> RoundDuctOptions{};
    std::array<host::StringList, kPipeUseCount> PipeOptions{};
    OptionFilePaths optionPaths;

    // m_bImportParamSet: 1 once the option dialog ended with OK while the exchange dialog is
    // open; the import then takes its products from the tables above.
    int ImportOptionsSet = 0;
    // g_nConvMode: 1 batch export, 2 batch import, 3 single export, 4 single import.
    int BatchDirection = 0;
    // g_nDxfVersion: the DXF format of an export, 1 to 4 as the version list numbers them.
    int DxfOutVersion = 2;
    host::StringList BatchFileList;  // g_arrFiles: full paths of a batch
    int BatchSaveToFolder = 0;       // g_bSaveToFolder
    std::wstring BatchSaveFolder;    // g_strSaveFolder
    std::wstring BatchCeqPath;       // g_strOutCeq: the CEQ file an export writes
    std::wstring BatchDwgPath;       // g_strBatchFile: the drawing an import writes
    int OverwriteAnswer = 0;         // g_nOverwrite: 0 skip, 1 overwrite, 2 overwrite all

    // Counters of the CEQ file read last: elements read, vertical straight pieces found.
    int importElementCount = 0;
    int verticalStraightCount = 0;

    // g_strDxfPath: the DXF the host is to read once the import's rewrite is done.
    std::wstring currentDxfPath;
    // Elements of the CEQ file read last whose block the rewritten DXF did not hold.
    int importSkippedCount = 0;

    // The text of the DXF the import is rewriting, as far as the writers have written it.
    std::wstring importDxfText;

    // The export's host-written DXF that the reader read, which the DXF rewrite copies again.
    std::wstring exportSourcePath;
    // The export's one stamp ("%Y%m%d%H%M"), taken when the DXF rewrite starts; every entry id of
    // the DXF and of the CEQ file carries it.
    std::wstring exportStamp;
};

// Frees both lists and gives every value its start value (the option tables emptied).
void ResetExchangeState(ExchangeState& state);

// What the exchange dialog does when it opens: every row of the duct tables gets 4 strings and
// every pipe row 3, empty ones added where missing and those there kept; ImportOptionsSet 0.
void PadOptionRows(ExchangeState& state);

}  // namespace kxceq
