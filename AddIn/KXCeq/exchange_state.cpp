/*
 * Brings an ExchangeState to its start values and sizes its option rows. A reset leaves the option
 * rows without strings, so code that indexes into a row needs the padding to run after the reset,
 * not before it.
 */
#include "AddIn/KXCeq/exchange_state.h"

namespace kxceq {
namespace {

template <std::size_t Rows>
void PadRows(std::array<host::StringList, Rows>& rows, std::size_t strings)
{
    // Rows only grow: with strings = 4, a row of 2 gains two empty ones and a row of 5 keeps all
    // 5.
    for (auto& row : rows) {
        if (row.size() < strings)
            row.resize(strings);
    }
}

}  // namespace

void ResetExchangeState(ExchangeState& state)
{
    state.importList.Free();
    state.exportList.Free();
    state.RectDuctOptions = {};
    state.RoundDuctOptions = {};
    state.PipeOptions = {};
    state.optionPaths = {};
    state.ImportOptionsSet = 0;
    state.importElementCount = 0;
    state.verticalStraightCount = 0;
    state.currentDxfPath.clear();
    state.importSkippedCount = 0;
    state.BatchDirection = 0;
    state.DxfOutVersion = 2;
    state.BatchFileList.clear();
    state.BatchSaveToFolder = 0;
    state.BatchSaveFolder.clear();
    state.BatchCeqPath.clear();
    state.BatchDwgPath.clear();
    state.OverwriteAnswer = 0;
    state.importDxfText.clear();
    state.exportSourcePath.clear();
    state.exportStamp.clear();
}

void PadOptionRows(ExchangeState& state)
{
    PadRows(state.RectDuctOptions, kDuctOptionStrings);
    PadRows(state.RoundDuctOptions, kDuctOptionStrings);
    PadRows(state.PipeOptions, kPipeOptionStrings);
    state.ImportOptionsSet = 0;
}

}  // namespace kxceq
