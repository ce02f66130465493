// Counting a number mark's number on: by its digits, or through the count-up table.
#include "tarvo/annotation/mark_numbers.h"

#include "tarvo/common/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>

namespace tarvo::annotation {
namespace {

bool MarkAllDigits(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

}  // namespace

std::wstring CountUpDigits(const std::wstring& number)
{
    if (number.empty())
        return L"1";
    if (!MarkAllDigits(number))
        return number;
    // As the integer value plus one: leading zeros go, then one is carried through the digits.
    std::wstring digits = number.substr(std::min(number.find_first_not_of(L'0'), number.size() - 1));
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != L'9') {
            ++*digit;
            return digits;
        }
        *digit = L'0';
    }
    return L"1" + digits;
}

int NextCountUpIndex(const std::vector<std::wstring>& table, const std::wstring& text)
{
    const auto found = std::find(table.begin(), table.end(), text);
    if (found == table.end())
        return -1;
    const auto next = static_cast<std::size_t>(found - table.begin()) + 1;
    return next == table.size() ? 0 : static_cast<int>(next);
}

std::wstring CountUpThroughTable(const std::vector<std::wstring>& table, const std::wstring& text)
{
    const int next = NextCountUpIndex(table, text);
    return next < 0 ? text : table[static_cast<std::size_t>(next)];
}

std::optional<std::vector<std::wstring>> ReadCountUpTable(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    const auto read = host::ReadTextFile(host::PathArg(path));
    if (!read)
        return std::nullopt;
    std::vector<std::wstring> table;
    std::wstring_view rest = read->text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'\n');
        const std::wstring entry = host::Trim(rest.substr(0, end), L" \t\r\u3000");
        rest = end == std::wstring_view::npos ? std::wstring_view{} : rest.substr(end + 1);
        if (!entry.empty() && entry.front() != L'#')
            table.push_back(entry);
    }
    return table;
}

std::wstring CountUpTablePath()
{
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring{}
                          : JoinPath(JoinPath(system, L"番号記入"), L"文字カウントアップテーブル.dat");
}

}  // namespace tarvo::annotation
