// The duct engine's current sizes and fitting parameters are the duct palette's: an add-in
// export that borrows them for a piece or a fitting of its own holds this guard, so the palette
// shows what it showed on every way out, a refusal or an exception included.
#pragma once

#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <array>

namespace tarvo::addin {

// Keeps, from construction to destruction: the current fitting size set and its saved copy,
// the three current size texts, the parameter lists with their slot, and the duct parts state
// (shape flag, fitting kind, code, representation, size table). Main thread only.
class DuctEngineScope {
public:
    DuctEngineScope();
    ~DuctEngineScope();
    DuctEngineScope(const DuctEngineScope&) = delete;
    DuctEngineScope& operator=(const DuctEngineScope&) = delete;

private:
    tarvo::duct::FittingSizeSet m_sizes;
    tarvo::duct::FittingSizeSet m_savedSizes;
    tarvo::duct::DuctSizeTexts m_sizeTexts;
    std::array<host::StringList, tarvo::duct::kDuctParaListCount> m_paraLists;
    int m_paraSlot = 0;
    tarvo::duct::DuctPartState m_partState;
};

}  // namespace tarvo::addin
