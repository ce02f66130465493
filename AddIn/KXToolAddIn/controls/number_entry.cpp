#include "AddIn/KXToolAddIn/controls/number_entry.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace kxtool {

namespace {

constexpr wchar_t kNotANumber[] = L"数値を入力してください。";

bool TakesPoint(NumberKind kind)
{
    return kind == NumberKind::RealRange || kind == NumberKind::Real;
}

bool CharactersTaken(const NumberRule& rule, std::wstring_view text)
{
    for (const wchar_t c : text) {
        const bool taken = (c >= L'0' && c <= L'9') || c == L'-' ||
                           (rule.extra != 0 && c == rule.extra) ||
                           (c == L'.' && TakesPoint(rule.kind));
        if (!taken)
            return false;
    }
    return true;
}

std::wstring RealText(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.*g", 15, value);
    return buffer;
}

std::wstring AtLeast(const std::wstring& minimum)
{
    return minimum + L" 以上を入力してください。";
}

std::wstring Between(const std::wstring& minimum, const std::wstring& maximum)
{
    return minimum + L" から " + maximum + L" を入力してください。";
}

}  // namespace

std::optional<std::wstring> NumberEntryError(const NumberRule& rule, std::wstring_view text)
{
    if (rule.kind == NumberKind::Any)
        return std::nullopt;
    if (!CharactersTaken(rule, text))
        return kNotANumber;
    const std::wstring owned(text);
    if (rule.kind == NumberKind::IntegerRange) {
        const long value = std::wcstol(owned.c_str(), nullptr, 10);
        const std::wstring low = std::to_wstring(rule.integerMin);
        if (rule.integerMin == rule.integerMax)
            return value >= rule.integerMin ? std::nullopt : std::optional(AtLeast(low));
        if (value < rule.integerMin || value > rule.integerMax)
            return Between(low, std::to_wstring(rule.integerMax));
        return std::nullopt;
    }
    if (rule.kind == NumberKind::RealRange) {
        const double value = std::wcstod(owned.c_str(), nullptr);
        const std::wstring low = RealText(rule.realMin);
        if (rule.realMin == rule.realMax)
            return value >= rule.realMin ? std::nullopt : std::optional(AtLeast(low));
        if (value < rule.realMin || value > rule.realMax)
            return Between(low, RealText(rule.realMax));
    }
    return std::nullopt;
}

}  // namespace kxtool
