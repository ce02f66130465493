// Reads of a drawing's current line settings for the tests that check what a command made
// current: the current layer's name and the 16-bit header variables (CECOLOR, CELWEIGHT).
#pragma once

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cstdint>
#include <string>
#include <variant>

namespace tarvo::testing {

// The name of the drawing's current layer; empty when it does not open.
inline std::wstring CurrentLayerOf(host::Database& db)
{
    auto layer = host::OpenForRead<host::SymbolRecord>(db.CurrentLayer());
    return layer ? layer->Name() : L"";
}

// A header variable held as a 16-bit number; -999 when it is missing or of another kind.
inline int Header16(host::Database& db, const wchar_t* name)
{
    const auto var = db.HeaderVar(name);
    const auto* value = var ? std::get_if<std::int16_t>(&var->value) : nullptr;
    return value != nullptr ? *value : -999;
}

}  // namespace tarvo::testing
