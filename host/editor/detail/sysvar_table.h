// The host's own system variables: type, scope, default and whether they may be set.
#pragma once

#include "host/db/coded_value.h"
#include "host/editor/sysvars.h"

#include <string_view>
#include <vector>

namespace host::detail {

struct SysVarEntry {
    const wchar_t* name;
    SysVarType type;
    SysVarScope scope;
    bool readOnly;
    Value defaultValue;  // unused for computed ones
};

const std::vector<SysVarEntry>& SysVarTable();
// Caseless; null when the host has no variable of that name.
const SysVarEntry* FindSysVarEntry(std::wstring_view name);
// The result-buffer code a variable of type is read back with.
int SysVarResultCode(SysVarType type);

}  // namespace host::detail
