// The number dialog's settings in section "ENTRY_NUMBER" of KxConfig.ini.
#include "tarvo/annotation/mark_numbers.h"

#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <string_view>
#include <utility>

namespace tarvo::annotation {
namespace {

// Carries the dialog's settings between MarkSettings and one section of the settings file, as text
// in both directions. Reading falls back to a default key by key, and writing passes over a single
// unfit value without giving up the rest. The key names are spelled out in both functions and must
// stay the same in each, or a saved value is not found again.
constexpr wchar_t kEntryNumberSection[] = L"ENTRY_NUMBER";

bool MarkHoldsLineBreak(std::wstring_view text)
{
    // Either character alone is enough, not just the pair.
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

std::wstring ReadMarkEntry(const std::wstring& file, const wchar_t* key, const std::wstring& fallback)
{
    return ReadKey(file, kEntryNumberSection, key).value_or(fallback);
}

}  // namespace

MarkSettings ReadMarkSettings()
{
    MarkSettings settings;
    const std::wstring file = ConfigFile();
    if (file.empty())
        return settings;
    // The default kind 1 stands here, in the range check below and in MarkSettings, so the three
    // change together.
    const int kind = host::WtoI(ReadMarkEntry(file, L"SYM_KIND", L"1"));
    // A stored 7 or -1 becomes 1, which keeps the kind a valid argument for MarkTemplates.
    settings.kind = kind >= 0 && kind < kMarkKindCount ? kind : 1;
    // The member still holds its default here and so serves as its own fallback.
    settings.height = ReadMarkEntry(file, L"TEXT_HEIGHT", settings.height);
    settings.widthFactor = ReadMarkEntry(file, L"TEXT_RATIO", settings.widthFactor);
    settings.scaleX = ReadMarkEntry(file, L"SCALE_X", settings.scaleX);
    settings.scaleY = ReadMarkEntry(file, L"SCALE_Y", settings.scaleY);
    settings.angle = ReadMarkEntry(file, L"ANGLE", settings.angle);
    return settings;
}

bool SaveMarkSettings(const MarkSettings& settings)
{
    const std::wstring file = ConfigFile();
    // Without a file no value was refused, so this counts as success.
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
        if (MarkHoldsLineBreak(value)) {
            all = false;
            continue;
        }
        (void)host::WriteProfileString(host::PathArg(file), kEntryNumberSection, key, value);
    }
    return all;
}

}  // namespace tarvo::annotation
