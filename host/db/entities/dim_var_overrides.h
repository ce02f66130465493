// Per-entity DIM* overrides of dimensions and leaders, kept as "ACAD" extended data
// ({1000 DSTYLE} {1002 {} {1070 code} {value} ... {1002 }}), so files carry them.
#pragma once

#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class DbObject;
struct DimVarSpec;

namespace dimvars {

using Overrides = std::vector<std::pair<const DimVarSpec*, Value>>;

// The overrides the object's extended data holds, in the order of the known variables.
HOST_API Overrides Read(const DbObject& object);
// Replaces the DSTYLE part of the object's "ACAD" data; other "ACAD" data stays. Needs write.
HOST_API Status Write(DbObject& object, Overrides vars);
// The override, else the style's value, else the default; nothing for an unknown name.
HOST_API std::optional<Value> Lookup(const DbObject& object, ObjectId dimStyle,
                                     std::wstring_view name);
// KeyNotFound for an unknown name; InvalidInput for a value of another kind (integers widen to
// reals; block variables take an id or a block name, the id when the drawing has that block).
HOST_API Status Set(DbObject& object, std::wstring_view name, const Value& value);
// Several at once, in order, with one read and one write of the data: the first refusal ends the
// list (what came before it is set) and is answered, as a Set of each in turn would.
HOST_API Status SetMany(DbObject& object,
                        std::span<const std::pair<std::wstring_view, Value>> values);
// KeyNotFound when the variable has no override.
HOST_API Status Remove(DbObject& object, std::wstring_view name);

}  // namespace dimvars
}  // namespace host
