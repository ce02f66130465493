// The side-note palette's settings and mode presets.
#include "AddIn/KxAinNoteModify/palette/note_settings.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace kxnotemodify {
namespace {

// These names are the contract with saved settings: ReadNoteSettings looks values up by them and
// NoteSettingsEntries writes them back. The half-width katakana are part of the key, and the
// lookup is exact, so a respelled key would no longer find values saved earlier and its setting
// would fall back to the default.
constexpr wchar_t kKeyMode[] = L"実行ﾓｰﾄﾞ";
constexpr wchar_t kKeyBaseCheck[] = L"文字基準位置ﾁｪｯｸ";
constexpr wchar_t kKeyBase[] = L"文字基準位置";
constexpr wchar_t kKeyColorCheck[] = L"文字色ﾁｪｯｸ";
constexpr wchar_t kKeyColor[] = L"文字色";
constexpr wchar_t kKeySizeCheck[] = L"文字ｻｲｽﾞﾁｪｯｸ";
constexpr wchar_t kKeySize[] = L"文字ｻｲｽﾞ";
constexpr wchar_t kKeyAspectCheck[] = L"文字縦横比ﾁｪｯｸ";
constexpr wchar_t kKeyAspect[] = L"文字縦横比";
constexpr wchar_t kKeyAngleCheck[] = L"角度ﾁｪｯｸ";
constexpr wchar_t kKeyTarget[] = L"対象位置";
constexpr wchar_t kCustomerWithoutColour[] = L"オルムンド";

// Keeps a missing key (nullopt) apart from a key with empty text. The callers treat the two
// differently: an empty mode, size or aspect counts as missing, while an empty colour text is
// taken over as it stands.
std::optional<std::wstring> Find(const SettingsSection& section, const wchar_t* key)
{
    const auto it = section.find(key);
    if (it == section.end())
        return std::nullopt;
    return it->second;
}

// The lengths are compared first, so word[i] stays in range and a longer text such as "ON " does
// not match.
bool EqualsIgnoringCase(const std::wstring& text, const wchar_t* word)
{
    const std::size_t length = std::wcslen(word);
    if (text.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::towupper(text[i]) != std::towupper(word[i]))
            return false;
    return true;
}

// On only for "ON" in any letter case; a missing key is "OFF".
bool ReadOnFlag(const SettingsSection& section, const wchar_t* key)
{
    const auto value = Find(section, key);
    return value && EqualsIgnoringCase(*value, L"ON");
}

// The whole text must be a number: "2.5" gives 2.5, while "2.5mm" and a text without digits give
// nullopt, so the caller keeps its default.
std::optional<double> ReadNumber(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || *end != L'\0')
        return std::nullopt;
    return value;
}

// Looser than ReadNumber: leading digits are enough and what follows them is ignored, so "1x"
// gives 1. Only a text that does not start with a number gives nullopt.
std::optional<int> ReadInteger(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return std::nullopt;
    return static_cast<int>(value);
}

const wchar_t* OnOff(bool on)
{
    return on ? L"ON" : L"OFF";
}

}  // namespace

// The settings store the entry's text, not its index, so changing an entry makes a saved position
// unlisted. The order also feeds the arithmetic in BasePositionCode, which needs three columns of
// three.
const std::vector<std::wstring>& BasePositionEntries()
{
    static const std::vector<std::wstring> entries = {L"左上", L"左中", L"左下", L"中上", L"中中",
                                                      L"中下", L"右上", L"右中", L"右下"};
    return entries;
}

// Example: 左中 has index 1, row 1 and column 0, so its code is 1 * 3 + 0 + 1 = 4; 中上 has index 3,
// row 0 and column 1, so its code is 0 + 1 + 1 = 2.
std::optional<int> BasePositionCode(const std::wstring& entry)
{
    const auto& entries = BasePositionEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The list runs by columns (左, 中, 右), the codes by rows (上, 中, 下).
        if (entries[i] == entry)
            return static_cast<int>((i % 3) * 3 + i / 3 + 1);
    }
    return std::nullopt;
}

// Starts from the defaults in NoteSettings and overwrites a field only when its key holds
// something usable, so an empty section still gives a complete result.
NoteSettings ReadNoteSettings(const SettingsSection& section, bool layoutA)
{
    NoteSettings settings;
    // An empty mode leaves modeSaved false and so brings in the presets below. Text that is no
    // number counts as a saved mode 0, and a number outside 0..2 is kept as it is.
    if (const auto mode = Find(section, kKeyMode); mode && !mode->empty()) {
        settings.modeSaved = true;
        settings.mode = ReadInteger(*mode).value_or(0);
    }
    settings.checkBasePosition = ReadOnFlag(section, kKeyBaseCheck);
    // An unlisted text is dropped here, so basePosition remains one of the nine entries after a
    // read.
    if (const auto base = Find(section, kKeyBase); base && BasePositionCode(*base))
        settings.basePosition = *base;
    settings.checkColor = ReadOnFlag(section, kKeyColorCheck);
    if (const auto color = Find(section, kKeyColor))
        settings.colorIndexText = *color;
    settings.checkSize = ReadOnFlag(section, kKeySizeCheck);
    if (const auto size = Find(section, kKeySize); size && !size->empty())
        settings.size = ReadNumber(*size).value_or(settings.size);
    settings.checkAspect = ReadOnFlag(section, kKeyAspectCheck);
    if (const auto aspect = Find(section, kKeyAspect); aspect && !aspect->empty())
        settings.aspect = ReadNumber(*aspect).value_or(settings.aspect);
    // The angle check is the one read the other way round: on unless "OFF" (a missing key).
    const auto angle = Find(section, kKeyAngleCheck);
    // Any present text other than "OFF", even an empty one, turns this check on, whereas
    // ReadOnFlag turns its check on for "ON" alone.
    settings.checkAngle = angle && !EqualsIgnoringCase(*angle, L"OFF");
    if (layoutA) {
        if (const auto target = Find(section, kKeyTarget); target && !target->empty()) {
            // A negative number or text without a leading number ends at 0 as well, so the result
            // is 0, 1 or 2.
            const int value = ReadInteger(*target).value_or(0);
            settings.targetPosition = value >= 0 && value <= 2 ? value : 0;
        }
    }
    // Must come after the reads: without a saved mode the presets replace all five checks just
    // read, while position, colour, size, aspect and target stay as read. The customer name has no
    // bearing on this mode.
    if (!settings.modeSaved)
        ApplyModePresets(settings, kModeIndividual, L"");
    return settings;
}

// The mode is written every time, so a section saved from these entries reads back with modeSaved
// true and its own checks are kept. An unlisted base position is written as empty text, which the
// reader turns into the default entry. A vector is used because SettingsSection would sort the
// keys and lose the table order.
std::vector<std::pair<std::wstring, std::wstring>> NoteSettingsEntries(const NoteSettings& settings,
                                                                       bool layoutA)
{
    std::vector<std::pair<std::wstring, std::wstring>> entries = {
        {kKeyMode, std::to_wstring(settings.mode)},
        {kKeyBaseCheck, OnOff(settings.checkBasePosition)},
        {kKeyBase, BasePositionCode(settings.basePosition) ? settings.basePosition : L""},
        {kKeyColorCheck, OnOff(settings.checkColor)},
        {kKeyColor, settings.colorIndexText},
        {kKeySizeCheck, OnOff(settings.checkSize)},
        {kKeySize, TrimNumberText(settings.size)},
        {kKeyAspectCheck, OnOff(settings.checkAspect)},
        {kKeyAspect, TrimNumberText(settings.aspect)},
        {kKeyAngleCheck, OnOff(settings.checkAngle)},
    };
    if (layoutA)
        entries.emplace_back(kKeyTarget, std::to_wstring(settings.targetPosition));
    return entries;
}

// "%02f" prints six decimals; the 2 is only a minimum width. 12.25 becomes "12.250000" and is cut
// after the 5.
std::wstring TrimNumberText(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%02f", value);
    std::wstring text = buffer;
    const std::size_t point = text.find(L'.');
    if (point == std::wstring::npos)
        return text;
    // For 2.0 the text is "2.000000" and the last character other than 0 is the point at index 1;
    // moving to index 2 keeps "2.0".
    std::size_t last = text.find_last_not_of(L'0');
    if (last < point + 1)
        last = point + 1;  // the first digit after the point stays
    text.erase(last + 1);
    return text;
}

// Only the checks and the mode change, so values already entered survive a switch of mode. An
// unknown mode is still stored but leaves the checks alone.
void ApplyModePresets(NoteSettings& settings, int mode, const std::wstring& customerName)
{
    settings.mode = mode;
    switch (mode) {
        case kModeIndividual:
            settings.checkBasePosition = settings.checkColor = false;
            settings.checkSize = settings.checkAspect = false;
            settings.checkAngle = true;
            break;
        case kModePackage:
            settings.checkBasePosition = settings.checkColor = settings.checkAspect = false;
            settings.checkSize = settings.checkAngle = true;
            break;
        case kModeAddition:
            settings.checkBasePosition = settings.checkSize = true;
            settings.checkAspect = settings.checkAngle = true;
            // The name must match exactly, letter for letter; any other name, an empty one
            // included, turns the colour on.
            settings.checkColor = customerName != kCustomerWithoutColour;
            break;
        default:
            break;
    }
}

// Tests characters only and does not parse: "22.5" passes, while "-45", a text with a space or one
// with full-width digits does not.
bool IsListedAngleText(const std::wstring& angleText)
{
    if (angleText.empty())
        return false;
    for (wchar_t c : angleText)
        if (!(c == L'.' || (c >= L'0' && c <= L'9')))
            return false;
    return true;
}

// Clears showText113 first, so a true left from an earlier call cannot pass for this one's result.
// The caller needs both results, since nullopt alone does not tell a blank text from an unknown
// mode.
std::optional<std::wstring> ExecuteCommandFor(int mode, const std::wstring& text, bool& showText113)
{
    showText113 = false;
    switch (mode) {
        case kModeIndividual:
            return L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE";
        case kModePackage:
            return L"KX_AIN_NOTEMODIFY_PACKAGECHANGE";
        case kModeAddition: {
            // Blank means empty or made of half-width spaces and tabs only. The text is tested
            // here but is not part of the returned command name.
            const std::size_t first = text.find_first_not_of(L" \t");
            if (first == std::wstring::npos) {
                showText113 = true;
                return std::nullopt;
            }
            return L"KX_AIN_NOTEMODIFY_ADDITION";
        }
        default:
            return std::nullopt;
    }
}

}  // namespace kxnotemodify
