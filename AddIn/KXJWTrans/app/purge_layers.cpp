/*
 * Turns the settings text, or the built-in list, into layer names.
 */
#include "AddIn/KXJWTrans/app/purge_layers.h"

#include "AddIn/KXJWTrans/app/jw_settings.h"

#include "host/base/profile.h"

namespace kxjwtrans {

namespace {

std::wstring_view WithoutTrailingBlanks(std::wstring_view text)
{
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::wstring> SplitPurgeLayers(std::wstring_view text)
{
    text = WithoutTrailingBlanks(text);
    std::vector<std::wstring> names;
    for (;;) {
        const std::size_t cut = text.find(L';');
        // On the last round cut is npos and substr takes the rest. "A; B ;;C " gives "A", " B", ""
        // and "C"; an empty text gives one empty name.
        names.emplace_back(WithoutTrailingBlanks(text.substr(0, cut)));
        if (cut == std::wstring_view::npos)
            return names;
        text.remove_prefix(cut + 1);
    }
}

std::vector<std::wstring> ReadPurgeLayers(const std::filesystem::path& settingsFile)
{
    // The caller's buffer held 1024 characters; emptiness is judged before any trimming.
    const std::wstring value =
        host::ReadProfileString(settingsFile, kSettingsSection, L"PURGELAYER", L"", 1024);
    // A value of blanks alone is not empty, so it does not bring in the built-in list.
    return SplitPurgeLayers(value.empty() ? std::wstring_view(kBuiltInPurgeLayers) : value);
}

}  // namespace kxjwtrans
