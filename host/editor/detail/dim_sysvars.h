// The dimension variables (DIMASZ, DIMTAD, DIMBLK, ...) as system variables: the values of the
// current drawing's current dimension style. Block variables read and write as texts: the arrow's
// name, which is the block's name without the leading "_" of the standard arrow blocks ("_DOT"
// reads "DOT"), and "" for the default arrow. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/editor/sysvars.h"

#include <optional>
#include <string_view>

namespace host::detail {

// The type of a known dimension variable while a drawing is current; nothing otherwise (the
// name is then no system variable).
std::optional<SysVarType> DimSysVarType(std::wstring_view name);
// Its value with the result-type code; nothing when no drawing is current or its current style
// cannot be read.
std::optional<CodedValue> GetDimSysVar(std::wstring_view name);
// Writes the value into the current dimension style. A block variable takes "" or "." (the
// default arrow) or the name of a block of the drawing, with or without the leading "_"
// (KeyNotFound for a block the drawing lacks); other values as DimStyleRecord::SetVar takes them.
Status SetDimSysVar(std::wstring_view name, const Value& value);

}  // namespace host::detail
