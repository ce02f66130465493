// The number marks' templates, count-up, text places and settings.
#include "tarvo/annotation/mark_numbers.h"

#include "tarvo/app/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace tarvo::annotation {
namespace {

constexpr wchar_t kEntryNumberSection[] = L"ENTRY_NUMBER";

std::vector<MarkTemplate> GeneralTemplates()
{
    return {{L"Mark101_1.dxf", 1}, {L"Mark102_2.dxf", 2}, {L"Mark103_1.dxf", 1},
            {L"Mark104_2.dxf", 2}, {L"Mark105_3.dxf", 3}, {L"Mark106_3.dxf", 3},
            {L"Mark107_3.dxf", 3}, {L"Mark108_3.dxf", 3}};
}

std::vector<MarkTemplate> CircuitTemplates()
{
    std::vector<MarkTemplate> list;
    for (const int n : {201, 202, 203, 204, 205, 207, 208, 209, 210, 211})
        list.push_back({host::Format(L"Mark%d_1.dxf", n), 1});
    return list;
}

std::vector<MarkTemplate> ZoneTemplates()
{
    std::vector<MarkTemplate> list;
    for (int n = 301; n <= 316; ++n)
        list.push_back({host::Format(L"Mark%d_1.dxf", n), 1});
    return list;
}

bool AllDigits(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool HoldsLineBreak(std::wstring_view text)
{
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

std::wstring ReadEntry(const std::wstring& file, const wchar_t* key, const std::wstring& fallback)
{
    return ReadKey(file, kEntryNumberSection, key).value_or(fallback);
}

}  // namespace

const std::vector<MarkTemplate>& MarkTemplates(int kind)
{
    static const std::array<std::vector<MarkTemplate>, kMarkKindCount> lists = {
        GeneralTemplates(), CircuitTemplates(), ZoneTemplates()};
    static const std::vector<MarkTemplate> none;
    return kind >= 0 && kind < kMarkKindCount ? lists[static_cast<std::size_t>(kind)] : none;
}

std::wstring CountUpDigits(const std::wstring& number)
{
    if (number.empty())
        return L"1";
    if (!AllDigits(number))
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

std::vector<host::Point3d> MarkTextPlaces(int textCount, double top, double bottom)
{
    switch (textCount) {
        case 1: return {{0, 0, 0}};
        case 2: return {{0, bottom / 2, 0}, {0, top / 2, 0}};
        case 3: return {{0, 0, 0}, {0, top * 2 / 3, 0}, {0, bottom * 2 / 3, 0}};
        default: return {};
    }
}

MarkSettings ReadMarkSettings()
{
    MarkSettings settings;
    const std::wstring file = ConfigFile();
    if (file.empty())
        return settings;
    const int kind = host::WtoI(ReadEntry(file, L"SYM_KIND", L"1"));
    settings.kind = kind >= 0 && kind < kMarkKindCount ? kind : 1;
    settings.height = ReadEntry(file, L"TEXT_HEIGHT", settings.height);
    settings.widthFactor = ReadEntry(file, L"TEXT_RATIO", settings.widthFactor);
    settings.scaleX = ReadEntry(file, L"SCALE_X", settings.scaleX);
    settings.scaleY = ReadEntry(file, L"SCALE_Y", settings.scaleY);
    settings.angle = ReadEntry(file, L"ANGLE", settings.angle);
    return settings;
}

bool SaveMarkSettings(const MarkSettings& settings)
{
    const std::wstring file = ConfigFile();
    if (file.empty())
        return true;
    const std::pair<const wchar_t*, std::wstring> entries[] = {
        {L"SYM_KIND", host::Format(L"%d", settings.kind)},
        {L"TEXT_HEIGHT", settings.height},
        {L"TEXT_RATIO", settings.widthFactor},
        {L"SCALE_X", settings.scaleX},
        {L"SCALE_Y", settings.scaleY},
        {L"ANGLE", settings.angle},
    };
    bool all = true;
    for (const auto& [key, value] : entries) {
        if (HoldsLineBreak(value)) {
            all = false;
            continue;
        }
        (void)host::WriteProfileString(host::PathArg(file), kEntryNumberSection, key, value);
    }
    return all;
}

}  // namespace tarvo::annotation
