/*
 * Keeps one map from export name to value function, which static initialisers of other files fill
 * and lookups search by exact name.
 */
#include "AddIn/KXIfc/values/value_function_table.h"

#include <map>

namespace kxifc {

namespace {

std::map<std::wstring, PropertyValueFunction, std::less<>>& ValueFunctionRows()
{
    // Created on the first call, because rows arrive from static initialisers of other files,
    // whose order relative to this one is not fixed.
    static std::map<std::wstring, PropertyValueFunction, std::less<>> rows;
    return rows;
}

}  // namespace

bool AddPropertyValueFunction(const wchar_t* exportName, PropertyValueFunction value)
{
    return ValueFunctionRows().emplace(exportName, value).second;
}

PropertyValueFunction FindPropertyValueFunction(std::wstring_view exportName)
{
    const auto& rows = ValueFunctionRows();
    const auto found = rows.find(exportName);
    return found == rows.end() ? nullptr : found->second;
}

std::size_t PropertyValueFunctionCount()
{
    return ValueFunctionRows().size();
}

}  // namespace kxifc
