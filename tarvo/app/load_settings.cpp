// The load settings and the refusals of the load.
#include "tarvo/app/load_settings.h"

#include "tarvo/common/log_options.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <cwctype>

namespace tarvo {
namespace {

// One "%d" of a scan: blanks skipped, an optional sign, at least one digit. Moves at past it.
std::optional<int> ScanInt(std::wstring_view text, std::size_t& at)
{
    // The scan works on a copy of the position, so a failed scan leaves the caller's position
    // where it was.
    std::size_t i = at;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        ++i;
    // The digits are counted from after the sign, so a lone "-" or "+" has none and is refused.
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
        ++i;
    if (i == digits)
        return std::nullopt;
    at = i;
    // The sign is part of the converted text and the skipped blanks are not: "  -12,3" converts
    // "-12" and leaves the position on the comma.
    return host::WtoI(text.substr(start, i - start));
}

// A setting that is absent counts as off, as does any text other than ON; "on" and "On" count as
// on.
bool IsOnInAnyCase(const std::optional<std::wstring>& value)
{
    return value && host::CompareCaseless(*value, L"ON") == 0;
}

}  // namespace

void ParseHideWidths(std::wstring_view value, PlugInSettings& settings)
{
    const std::size_t comma = value.find(L',');
    // Without a comma neither width is assigned, so both keep the values they had on entry.
    if (comma == std::wstring_view::npos)
        return;
    settings.hideWidth1 = host::WtoF(value.substr(0, comma));
    settings.hideWidth2 = host::WtoF(value.substr(comma + 1));
}

void ParseHideConditions(std::wstring_view value, PlugInSettings& settings)
{
    std::size_t at = 0;
    // Scanning stops at the first mismatch and keeps what was stored before it. "4, 5,x" sets the
    // first two entries to 4 and 5 and leaves the third alone; "4 ,5" sets only the first, since
    // blanks are skipped before a number but not before a comma.
    for (int entry = 0; entry < 3; ++entry) {
        if (entry > 0) {
            if (at >= value.size() || value[at] != L',')
                return;
            ++at;
        }
        const auto number = ScanInt(value, at);
        if (!number)
            return;
        settings.hideConditions[entry] = *number;
    }
}

void ParseHideWiringFallback(std::wstring_view value, PlugInSettings& settings)
{
    const host::StringList fields = host::Split(value, L",");
    // The sixth field has index 5, so "1,2,3,4,5,6" gives 6 and "1,2,3,4,5" gives 0. Unlike the
    // first three conditions, a short value overwrites the earlier setting.
    settings.hideWiringFallback = fields.size() >= 6 ? host::WtoI(fields[5]) : 0;
}

void ParseHideConditionsTail(std::wstring_view value, PlugInSettings& settings)
{
    // Both entries are cleared before the field count is checked, so a short value cannot leave
    // numbers from an earlier read behind.
    settings.hideConditions[3] = 0;
    settings.hideConditions[4] = 0;
    const host::StringList fields = host::Split(value, L",");
    // Read only from a value of more than four fields: "1,2,3,4" leaves both 0.
    if (fields.size() <= 4)
        return;
    // Fields and entries share the same index here: "1,2,3,7,8" puts 7 in entry 3 and 8 in entry
    // 4. Entries 0 to 2 belong to ParseHideConditions and are not touched.
    for (std::size_t field = 3; field < 5 && field < fields.size(); ++field)
        settings.hideConditions[field] = host::WtoI(fields[field]);
}

void ReadHideConditionsTail(PlugInSettings& settings)
{
    // With hideAction off, the two entries keep what they hold; they are not reset to 0.
    if (!settings.hideAction)
        return;
    // A missing setting is parsed as empty text, which has too few fields and so gives 0 for both
    // entries.
    ParseHideConditionsTail(ReadEnvironmentValue(res::kHideConditionKey).value_or(std::wstring()),
                            settings);
}

// Before the refusal's message box, the command line names the file and key it comes from.
void SayMissingSetting(const PlugInSettings& settings, unsigned keyId)
{
    const std::wstring file = host::PathToText(host::ProfilePath(host::PathArg(settings.settingsFile)));
    kxcomn::WarnDataOnce(file + L": [" + LoadText(res::kEnvironmentSection) + L"] " +
                         LoadText(keyId) + L": missing (or the file does not read); the suite "
                                           L"does not load");
}

// The folder settings of [環境設定]: each must stay below the host root.
constexpr const wchar_t* kFolderKeys[] = {L"ｼｽﾃﾑ", L"標準部品", L"ﾒﾆｭｰ", L"図面枠", L"ﾌﾟﾛｸﾞﾗﾑ",
                                          L"経路部品索引", L"経路部品", L"ﾀﾞｸﾄ部品視方向"};

// The first folder setting that would lead outside the host root ("..", an absolute path without
// a drive), said with the file, its line and the key; false when there is none.
bool SayFolderLeavingRoot(const PlugInSettings& settings)
{
    const host::PathArg file(settings.settingsFile);
    const std::wstring section = LoadText(res::kEnvironmentSection);
    for (const wchar_t* key : kFolderKeys) {
        const std::wstring value = ReadSetting(section, key);
        // An empty value passes here, since this check is about where a folder leads. The required
        // keys are tested for presence in ReadLoadSettings.
        if (value.empty() || host::StaysBelowRoot(value))
            continue;
        // The line number is looked up just for the message, and 0 is shown when the key's line
        // cannot be found.
        kxcomn::WarnDataOnce(host::PathToText(host::ProfilePath(file)) + L":" +
                             std::to_wstring(host::ReadProfileLine(file, section, key).value_or(0)) +
                             L": [" + section + L"] " + key + L": \"" + value +
                             L"\" leaves the host root; the suite does not load");
        // The search ends at the first offending key, so a second one is reported only on a load
        // after the first is corrected.
        return true;
    }
    return false;
}

std::optional<unsigned> ReadLoadSettings(PlugInSettings& settings)
{
    // This check comes before any folder setting is used, so a path outside the host root stops
    // the load before the log is removed or a table is looked for.
    if (SayFolderLeavingRoot(settings))
        return res::kCheckEnvironment;
    const std::wstring systemFolder = SystemFolder();
    if (!HasSetting(res::kEnvironmentSection, res::kSystemFolderKey)) {
        SayMissingSetting(settings, res::kSystemFolderKey);
        return res::kCheckEnvironment;
    }
    (void)host::RemoveFile(LogFilePath());
    // The log is removed before this check, so a load refused here or further down has already
    // lost the old log, while one refused for the system folder keeps it.
    if (!HasSetting(res::kEnvironmentSection, res::kStandardPartsKey)) {
        SayMissingSetting(settings, res::kStandardPartsKey);
        return res::kCheckEnvironment;
    }
    const std::wstring partsFolder = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    // Both tables must exist, and the first one not found decides the refusal. Only their presence
    // is tested here; their contents are not read.
    for (unsigned table : {res::kAttributeParameterFile, res::kAttributeTitleFile}) {
        const std::wstring path = JoinPath(partsFolder, LoadText(table));
        if (!host::PathExists(path)) {
            // Named with the setting it was looked for by, which may be what is wrong.
            const host::PathArg file(settings.settingsFile);
            const std::wstring section = LoadText(res::kEnvironmentSection);
            const std::wstring key = LoadText(res::kStandardPartsKey);
            kxcomn::WarnDataOnce(
                host::PathToText(host::ProfilePath(file)) + L":" +
                std::to_wstring(host::ReadProfileLine(file, section, key).value_or(0)) + L": [" +
                section + L"] " + key + L" \"" + partsFolder + L"\": " + path +
                L" is not there or not readable; the suite does not load");
            return res::kPartsUnreadable;
        }
    }

    // From here on nothing refuses the load: a missing value falls back to off, to empty text or
    // to what the settings already hold.
    settings.autoHide = IsOnInAnyCase(ReadEnvironmentValue(res::kAutoHideKey));
    settings.hideEquipment = IsOnInAnyCase(ReadEnvironmentValue(res::kHideEquipmentKey));
    // An absent key keeps the value already in the settings, unlike the linetype below, which
    // becomes empty.
    if (auto erase = ReadEnvironmentValue(res::kAutoHideEraseKey))
        settings.autoHideErase = host::WtoI(*erase);
    settings.autoHideLinetype =
        ReadEnvironmentValue(res::kAutoHideLinetypeKey).value_or(std::wstring());
    ParseHideWidths(ReadEnvironmentValue(res::kHideWidthKey).value_or(std::wstring()), settings);
    // One read serves two parsers: "1,0,2,5,6,3" gives the conditions 1, 0 and 2 and the wiring
    // fallback 3. The fourth and fifth fields are left to ReadHideConditionsTail.
    const std::wstring conditions =
        ReadEnvironmentValue(res::kHideConditionKey).value_or(std::wstring());
    ParseHideConditions(conditions, settings);
    ParseHideWiringFallback(conditions, settings);
    settings.wiringHideTable = ReadAllFields(JoinPath(systemFolder, LoadText(res::kWiringHideFile)));
    // An empty result means the load may go on; a message id means it was refused.
    return std::nullopt;
}

}  // namespace tarvo
