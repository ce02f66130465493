/*
 * Moves the dialog's settings between an InfoSettings and one section of an ini file. Reading and
 * writing walk the same key table, so a check box is stored and restored through one row. The
 * caller obtains the path first and passes it to both.
 */
#include "AddIn/KxAinReport/check/info_settings.h"

#include "AddIn/KxAinReport/area/area_kinds.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"

namespace kxreport {

namespace {

constexpr wchar_t kSection[] = L"BUHININFO";
constexpr std::size_t kProfileChars = 260;

// Ties a key to the InfoChoices member it stores through a member pointer, with the text assumed
// when the key is absent.
struct CheckKey {
    const wchar_t* key;
    bool InfoChoices::*choice;
    const wchar_t* fallback;
};
// The fallbacks repeat the initial choices of InfoSettings, quantity and sw on and the rest off;
// change both together.
constexpr CheckKey kCheckKeys[] = {
    {L"SIZE", &InfoChoices::size, L"0"},     {L"ELEV", &InfoChoices::height, L"0"},
    {L"QTY", &InfoChoices::quantity, L"1"},  {L"INST", &InfoChoices::section, L"0"},
    {L"CONST", &InfoChoices::workItem, L"0"}, {L"MAT", &InfoChoices::material, L"0"},
    {L"SW", &InfoChoices::sw, L"1"},         {L"Wind", &InfoChoices::airVolume, L"0"},
};

}  // namespace

std::optional<std::wstring> TakeOffSettingsFile()
{
    const auto folder = SystemFolder();
    if (!folder)
        return std::nullopt;
    return *folder + L"\\KxConfig.ini";
}

InfoSettings ReadInfoSettings(const std::wstring& file)
{
    InfoSettings settings;
    const std::wstring colour =
        host::ReadProfileString(file, kSection, L"BCOLOR", L"NOTDEFINE", kProfileChars);
    settings.markColour = colour == L"NOTDEFINE" ? 1 : host::WtoI(colour);
    // Any text other than exactly "0" switches the choice on.
    for (const CheckKey& key : kCheckKeys)
        settings.choices.*key.choice =
            host::ReadProfileString(file, kSection, key.key, key.fallback, kProfileChars) != L"0";
    settings.textSize = host::ReadProfileString(file, kSection, L"TSIZE", L"1.0", kProfileChars);
    return settings;
}

bool WriteInfoSettings(const std::wstring& file, const InfoSettings& settings, bool switchMode,
                       bool airVolumeMode)
{
    bool written = host::WriteProfileString(file, kSection, L"BCOLOR",
                                            std::to_wstring(settings.markColour));
    for (const CheckKey& key : kCheckKeys) {
        const std::wstring name(key.key);
        // A skipped key is not touched, so its stored value survives a save made outside that
        // mode.
        if ((name == L"SW" && !switchMode) || (name == L"Wind" && !airVolumeMode))
            continue;
        // The write stands before the && so that an earlier failure does not stop the remaining
        // keys from being written.
        written = host::WriteProfileString(file, kSection, name == L"Wind" ? L"WIND" : name,
                                           settings.choices.*key.choice ? L"1" : L"0") &&
                  written;
    }
    return host::WriteProfileString(file, kSection, L"TSIZE", settings.textSize) && written;
}

}  // namespace kxreport
