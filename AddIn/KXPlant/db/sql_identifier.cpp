// Plain identifiers and their quoting.
#include "AddIn/KXPlant/db/sql_identifier.h"

namespace kxplant::db {
namespace {

constexpr std::size_t kMaxIdentifierLength = 128;

bool IsLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

}  // namespace

bool IsPlainIdentifier(std::wstring_view name)
{
    // The empty test comes first, since front() on an empty view is undefined. "F001" passes; "1F"
    // fails here and "a-b" in the loop.
    if (name.empty() || name.size() > kMaxIdentifierLength || !IsLetter(name.front()))
        return false;
    for (wchar_t c : name)
        if (!IsLetter(c) && !IsDigit(c))
            return false;
    return true;
}

std::optional<std::wstring> QuoteIdentifier(std::wstring_view name)
{
    if (!IsPlainIdentifier(name))
        return std::nullopt;
    // No inner quote needs doubling, as a plain identifier cannot contain one.
    return L"\"" + std::wstring(name) + L"\"";
}

}  // namespace kxplant::db
