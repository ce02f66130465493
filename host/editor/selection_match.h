// DXF-style selection filters. A filter is a list of groups, all of which must hold:
//   {0 "LINE,ARC"} type by DXF name, {8 "PIPE*"} layer, {2 "VALVE"} block name, {62 1} colour,
//   any other group the entity writes; texts compare caseless with MatchWildcard's wildcards.
//   {-3} followed by {1001 "APP*"} groups (or {-3 "APP*"}): extended data of each application.
//   {-4 "<AND"} ... {-4 "AND>"}, "<OR" "OR>", "<XOR" (exactly one of two) "XOR>", "<NOT" (one
//   term) "NOT>": logic, nested freely.
//   {-4 op} before a group compares with op: "*" (any), "=", "!=" ("/=", "<>"), "<", "<=", ">",
//   ">=", "&" (any bit in common), "&=" (all bits of the filter's); points take one op per
//   coordinate, "op,op,op", or one for all.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/export.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// An empty filter matches every entity; a malformed one (unbalanced or unknown -4 operators)
// matches none.
HOST_API bool Matches(const Entity& entity, const CodedList& filter);

// False when the filter's first group, a type test, rules out entities of the DXF name: a
// selection over a whole drawing need not open them. True otherwise, which decides nothing.
HOST_API bool TypeMayMatch(std::wstring_view dxfName, const CodedList& filter);

// The application pattern of a -3 term at the top of the filter (its own text, else its first
// 1001 group, else "*"), which every matching entity's extended data must meet: a selection over
// a whole drawing opens only the holders of such data. nullopt when no top-level term asks.
HOST_API std::optional<std::wstring> RequiredXDataPattern(const CodedList& filter);

}  // namespace host
