// Table and column names that come from the schema or from catalogue rows become statement text;
// only plain identifiers are let through, quoted, so no catalogue row can change a statement's
// shape. Values never pass here: they are always bound.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxplant::db {

// Letters, digits and "_", not starting with a digit, 1 to 128 characters (ASCII only).
bool IsPlainIdentifier(std::wstring_view name);

// The name in double quotes (both dialects keep its letter case that way); nullopt for a name
// that is not a plain identifier.
std::optional<std::wstring> QuoteIdentifier(std::wstring_view name);

}  // namespace kxplant::db
