// The add-in's own table of property-value functions: the C++ value behind each exported name
// (values/value_exports.cpp adds every row at load). A "*name" cell of a set table is looked up
// here only, so a name that is no value function (the entry point, any other export) is never
// called with an object id.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxifc {

using PropertyValueFunction = std::wstring (*)(host::ObjectId piece);

// Adds the row (a later row of the same name is ignored). For static initialisers.
bool AddPropertyValueFunction(const wchar_t* exportName, PropertyValueFunction value);

// The function exported under that name (exact case); null when the table has none.
PropertyValueFunction FindPropertyValueFunction(std::wstring_view exportName);

// How many rows the table holds.
std::size_t PropertyValueFunctionCount();

}  // namespace kxifc
