/*
 * Builds the add-in's settings from the main settings file and holds them in one static object
 * that the load fills and the unload empties. Most paths are put together by plain joining, which
 * works because Folder() ends each non-empty value with a "\".
 */
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"

#include "AddIn/KxArgNozzle/records/bsize_table.h"
#include "AddIn/KxArgNozzle/records/last_values_file.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"

namespace kxnozzle {

namespace {

constexpr wchar_t kEnvSection[] = L"環境設定";
constexpr std::size_t kProfileChars = 512;

// The value of a key of the main file's [環境設定], a "\" appended when it lacks one.
std::wstring Folder(const std::wstring& settingsFile, const wchar_t* key)
{
    // An empty value stays empty and gets no "\", so callers can still test for a missing folder.
    std::wstring value = KxComn_GetEnv(settingsFile.c_str(), kEnvSection, key);
    if (!value.empty() && value.back() != L'\\')
        value += L'\\';
    return value;
}

}  // namespace

NozzleSettings ReadNozzleSettings(const std::wstring& settingsFile)
{
    NozzleSettings settings;
    if (settingsFile.empty())
        return settings;
    settings.settingsFile = settingsFile;
    settings.routePartsIndex = Folder(settingsFile, L"経路部品索引");
    settings.nozzlePartsIndex = Folder(settingsFile, L"ノズル部品索引");
    const std::wstring system = Folder(settingsFile, L"ｼｽﾃﾑ");
    if (!system.empty()) {
        settings.specFolder = system + L"スペック";
        const std::wstring rows = KxComn_GetEnv(settingsFile.c_str(), kEnvSection, L"NZL_ROW_NUM");
        settings.initialRows = rows.empty() ? 1 : host::WtoI(rows);
    }
    settings.lastValuesFile = system + kLastValuesFile;
    settings.standardParts = Folder(settingsFile, L"標準部品");
    // Read from the system folder's own file, not from the main settings file. Without the check
    // the name would shrink to a bare "KxConfig.ini".
    if (!system.empty())
        settings.routeLayerFile = host::ReadProfileString(system + L"KxConfig.ini", kEnvSection,
                                                          L"経路画層", L"", kProfileChars);
    settings.bSizeFile = system + kBSizeFile;
    return settings;
}

NozzleSettings& Settings()
{
    static NozzleSettings settings;
    return settings;
}

bool ReadSettingsAtLoad(void* /*appId*/)
{
    // Replaces all values at once, so the frame must have stored its settings file name before
    // this step; an empty name gives empty settings.
    Settings() = ReadNozzleSettings(kxaddin::State().settingsFile);
    return true;
}

void ForgetSettings()
{
    Settings() = {};
}

}  // namespace kxnozzle
