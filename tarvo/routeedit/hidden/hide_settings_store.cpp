// The hidden-line settings' files: KxConfig.ini's keys and the laying-place list.
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/status.h"

#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

namespace tarvo {
namespace {

// Turns the hidden-line settings into text and writes them to the configuration file, and rewrites
// the laying-place list as a whole. The shorter WriteHideSettings formats the current six-value
// conditions and passes them to the longer one, which also accepts a text made by
// FormatOlderHideConditions. Settings are written key by key and report a bool, whereas the list
// is checked completely before its file is touched and reports a message.
constexpr std::wstring_view kHideChoiceSection = L"HIDE";

const wchar_t* OnOffText(bool on)
{
    return on ? L"ON" : L"OFF";
}

}  // namespace

std::optional<std::wstring> ReadHideChoice(std::wstring_view key)
{
    const std::wstring file = ConfigFile();
    // An empty path means there is no configuration file to read, which the caller sees just like
    // a missing key.
    if (file.empty())
        return std::nullopt;
    return ReadKey(file, kHideChoiceSection, key);
}

bool WriteHideChoice(std::wstring_view key, std::wstring_view value)
{
    const std::wstring file = ConfigFile();
    return !file.empty() && host::WriteProfileString(file, kHideChoiceSection, key, value);
}

std::wstring FormatHideWidths(double singleLine, double doubleLine)
{
    wchar_t text[128];
    // Fifteen significant digits keep decimal input readable: 0.1 and 0.25 give "0.1,0.25", where
    // seventeen digits would show 0.10000000000000001. Each number needs at most 22 characters, so
    // the buffer is ample.
    std::swprintf(text, std::size(text), L"%.*g,%.*g", 15, singleLine, 15, doubleLine);
    return text;
}

std::wstring FormatHideConditions(const HideSettings& settings)
{
    const auto& c = settings.hideConditions;
    wchar_t text[128];
    // The wiring fallback goes last: conditions 1, 0, 2, 1, 0 with fallback 1 give "1,0,2,1,0,1".
    std::swprintf(text, std::size(text), L"%d,%d,%d,%d,%d,%d", c[0], c[1], c[2], c[3], c[4],
                  settings.hideWiringFallback);
    return text;
}

std::wstring FormatOlderHideConditions(const HideSettings& settings)
{
    const auto& c = settings.hideConditions;
    wchar_t text[128];
    // The wiring fallback is left out in both forms. Conditions 1, 0, 2, 1, 0 give "1,0,2,1,0"
    // with hideAction on and "1,0,2" with it off.
    if (settings.hideAction)
        std::swprintf(text, std::size(text), L"%d,%d,%d,%d,%d", c[0], c[1], c[2], c[3], c[4]);
    else
        std::swprintf(text, std::size(text), L"%d,%d,%d", c[0], c[1], c[2]);
    return text;
}

bool WriteHideSettings(const HideSettings& settings)
{
    return WriteHideSettings(settings, FormatHideConditions(settings));
}

bool WriteHideSettings(const HideSettings& settings, const std::wstring& conditions)
{
    const std::wstring file = ConfigFile();
    if (file.empty())
        return false;
    const std::wstring section = LoadText(res::kEnvironmentSection);
    const std::pair<unsigned, std::wstring> values[] = {
        {res::kAutoHideKey, OnOffText(settings.autoHide)},
        {res::kHideEquipmentKey, OnOffText(settings.hideEquipment)},
        {res::kAutoHideEraseKey, std::to_wstring(settings.autoHideErase)},
        {res::kAutoHideLinetypeKey, settings.autoHideLinetype},
        {res::kHideWidthKey, FormatHideWidths(settings.hideWidth1, settings.hideWidth2)},
        {res::kHideConditionKey, conditions},
    };
    bool written = true;
    // The write stands to the left of && so that it runs even after an earlier failure. False
    // therefore means at least one key failed, and the others may already be stored.
    for (const auto& [key, value] : values)
        written = host::WriteProfileString(file, section, LoadText(key), value) && written;
    return written;
}

std::optional<std::wstring> LayingPlaceNameProblem(std::wstring_view name)
{
    if (name.find(L'|') != std::wstring_view::npos)
        return L"a laying place cannot hold \"|\": " + std::wstring(name);
    if (name.find_first_of(L"\r\n") != std::wstring_view::npos)
        return L"a laying place cannot hold a line break";
    // The empty test guards front(). An empty name passes every check in this function;
    // WriteLayingPlaces refuses it separately.
    if (!name.empty() && name.front() == L'#')
        return L"a laying place cannot begin with \"#\": " + std::wstring(name);
    // The comparison is exact, so "End" or "END1" is accepted.
    if (name == L"END")
        return std::wstring(L"a laying place cannot be named \"END\"");
    return std::nullopt;
}

std::optional<std::wstring> WriteLayingPlaces(const std::vector<std::wstring>& names)
{
    std::wstring text;
    // The first bad name returns before any file is written. Names A and B build "A\nB\n", and an
    // empty list builds an empty text, which clears the file.
    for (const std::wstring& name : names) {
        if (name.empty())
            return std::wstring(L"a laying place needs a name");
        if (auto problem = LayingPlaceNameProblem(name))
            return problem;
        text += name;
        text += L'\n';
    }
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return std::wstring(L"no system folder is set, so the laying places cannot be saved");
    const std::wstring path = JoinPath(folder, LoadText(res::kWiringHideFile));
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    // Text that fails to encode is never passed on to the replacement; both failures give the same
    // message with the path.
    if (!bytes || host::ReplaceFileAtomically(path, *bytes) != host::Status::Ok)
        return path + L" に保存できません。確認してください";
    return std::nullopt;
}

}  // namespace tarvo
