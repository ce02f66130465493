// The whole-file check of a CEQ attribute file.
#include "AddIn/KXCeq/import/ceq_file_check.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kxceq {
namespace {

// Comma field number (from 0) of text, empty past the end.
std::wstring CommaField(const std::wstring& text, std::size_t number)
{
    const host::StringList fields = host::Split(text, L",");
    return number < fields.size() ? fields[number] : std::wstring();
}

// Why a point, direction or size text is refused: a present field that is no finite number.
// Empty and missing fields stay allowed: files of the other system leave them out.
std::optional<std::wstring> NumbersRefused(const std::wstring& text, std::size_t fields)
{
    if (text == L"0")
        return std::nullopt;
    const host::StringList parts = host::Split(text, L",");
    for (std::size_t i = 0; i < parts.size() && i < fields; ++i) {
        if (parts[i].empty())
            continue;
        const auto value = host::ParseRealStrict(parts[i]);
        if (!value || !std::isfinite(*value))
            return host::Format(L"%d番目の値 \"%s\" が有限の数値ではありません",
                                static_cast<int>(i + 1), parts[i].c_str());
    }
    return std::nullopt;
}

std::optional<std::wstring> IntegerRefused(const std::wstring& text, int lowest, int highest)
{
    const auto value = host::ParseIntStrict(text);
    if (value && *value >= lowest && *value <= highest)
        return std::nullopt;
    return host::Format(L"\"%s\" が%dから%dまでの整数ではありません", text.c_str(), lowest,
                        highest);
}

// A pipe kind code is a letter and digits ("C01", "B06", "A12"): a bare number such as a count
// maps to no part class and would give the piece a wrong element code.
std::optional<std::wstring> PipeKindRefused(const std::wstring& text)
{
    const bool letter = !text.empty() && text.front() >= L'A' && text.front() <= L'Z';
    if (letter && text.find_first_not_of(L"0123456789", 1) == std::wstring::npos)
        return std::nullopt;
    return host::Format(L"\"%s\" が英字と数字の種別コードではありません", text.c_str());
}

// The field a line of three numbers holds (placement, connection point, direction), nullptr for
// the element's other lines.
const wchar_t* ThreeNumberField(bool pipe, int number)
{
    if (pipe) {
        if (number == 26 || number == 27)
            return L"方向";
        if (number == 28)
            return L"配置点";
        if (number >= 29 && number <= 32)
            return L"接続点";
        return nullptr;
    }
    if (number == 27)
        return L"配置点";
    if (number >= 28 && number <= 31)
        return L"接続点";
    if (number == 32 || number == 33)
        return L"方向";
    return nullptr;
}

// Why line `number` (1 the id line) of an element is refused, with the field it holds.
std::optional<std::wstring> LineRefused(bool pipe, int number, const std::wstring& line)
{
    std::optional<std::wstring> why;
    const wchar_t* field = ThreeNumberField(pipe, number);
    if (field != nullptr)
        why = NumbersRefused(line, 3);
    else if (pipe && number == 5)
        field = L"種別コード", why = PipeKindRefused(line);
    else if (!pipe && number == 5)
        field = L"種別コード", why = IntegerRefused(line, 1, 16);
    else if (!pipe && number == 6)
        field = L"サブコード", why = IntegerRefused(line, 0, 99);
    else if (!pipe && number >= 7 && number <= 24 && line.find(L'=') != std::wstring::npos)
        field = L"寸法パラメータ", why = NumbersRefused(line.substr(line.find(L'=') + 1), 1);
    if (!why)
        return std::nullopt;
    return std::wstring(field) + L": " + *why;
}

// The ids of the elements of the file with where each begins; only whole elements.
template <typename Visit>
void ForEachWholeElement(const host::StringList& lines, Visit visit)
{
    const std::size_t count = lines.size();
    for (std::size_t at = 0; at < count; ++at) {
        if (!OpensCeqElement(lines[at]))
            continue;
        if (count - at < static_cast<std::size_t>(kCeqElementLines))
            return;
        visit(at);
        at += kCeqElementLines - 1;
    }
}

// The duct and pipe counts of the export writer's header; nullopt for a header of another form,
// which names no counts. A count that is no number is -1, which no file matches.
std::optional<std::pair<long long, long long>> HeaderCounts(const std::wstring& header)
{
    const std::wstring counts = CommaField(header, 4);
    const std::size_t p = counts.find(L'P');
    if (counts.size() < 4 || counts.front() != L'D' || p == std::wstring::npos ||
        CommaField(header, 0) != L"1")
        return std::nullopt;
    const auto ducts = host::ParseIntStrict(counts.substr(1, p - 1));
    const auto pipes = host::ParseIntStrict(counts.substr(p + 1));
    return std::pair<long long, long long>{ducts ? *ducts : -1, pipes ? *pipes : -1};
}

}  // namespace

bool OpensCeqElement(const std::wstring& line)
{
    return line.size() == kCeqIdLength && (line.front() == L'D' || line.front() == L'P');
}

std::optional<std::wstring> CeqFileFault(const host::StringList& lines)
{
    long long ducts = 0;
    long long pipes = 0;
    const std::size_t count = lines.size();
    for (std::size_t at = 0; at < count; ++at) {
        const std::wstring& id = lines[at];
        if (!OpensCeqElement(id))
            continue;
        const bool pipe = id.front() == L'P';
        ++(pipe ? pipes : ducts);
        if (count - at < static_cast<std::size_t>(kCeqElementLines))
            return host::Format(
                L"%d行目: 要素 %s の途中でファイルが終わっています (%d行のうち%d行)",
                static_cast<int>(count), id.c_str(), kCeqElementLines,
                static_cast<int>(count - at));
        for (int number = 2; number <= kCeqElementLines; ++number) {
            const std::size_t index = at + static_cast<std::size_t>(number - 1);
            if (const auto why = LineRefused(pipe, number, lines[index]))
                return host::Format(L"%d行目 (要素 %s の%d行目) %s", static_cast<int>(index + 1),
                                    id.c_str(), number, why->c_str());
        }
        at += kCeqElementLines - 1;
    }
    if (ducts + pipes == 0)
        return std::wstring(L"要素がありません (空のファイルか、CEQファイルではありません)");
    if (const auto counts = HeaderCounts(lines.front());
        counts && (counts->first != ducts || counts->second != pipes))
        return host::Format(
            L"1行目 5番目の項目 \"%s\": 件数がファイルの要素 (ダクト%ld件、配管%ld件) "
            L"と一致しません",
            CommaField(lines.front(), 4).c_str(), static_cast<long>(ducts),
            static_cast<long>(pipes));
    return std::nullopt;
}

host::StringList CeqFileWarnings(const host::StringList& lines)
{
    host::StringList warnings;
    ForEachWholeElement(lines, [&](std::size_t at) {
        const std::wstring& id = lines[at];
        const bool pipe = id.front() == L'P';
        for (int number = 2; number <= kCeqElementLines; ++number) {
            const std::size_t index = at + static_cast<std::size_t>(number - 1);
            const std::wstring& line = lines[index];
            const wchar_t* field = ThreeNumberField(pipe, number);
            if (field == nullptr || line == L"0")
                continue;
            const host::StringList parts = host::Split(line, L",");
            const auto given = static_cast<int>(std::count_if(
                parts.begin(), parts.end(), [](const std::wstring& p) { return !p.empty(); }));
            if (given < 3 || parts.size() < 3)
                warnings.push_back(host::Format(
                    L"%d行目 (要素 %s の%d行目) %s: 3つの値のうち%dつしかありません "
                    L"(ない値は0として読みます)",
                    static_cast<int>(index + 1), id.c_str(), number, field,
                    std::min(given, 3)));
        }
    });
    return warnings;
}

}  // namespace kxceq
