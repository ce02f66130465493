/*
 * Reads and writes the two sleeve-tag values in the add-in's settings file. The writers take the
 * path from the caller while ReadTagParam uses TaSettingsPath, so a stored value comes back only
 * if both name the same file.
 */
#include "AddIn/KXTA/app/tag_settings.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/settings/ta_settings.h"

#include "host/base/numbers.h"

#include <string>

namespace kxta {

KXTagParam ReadTagParam()
{
    const std::wstring path = TaSettingsPath();
    const std::wstring section = LoadText(res::kCustomSection);
    KXTagParam tags;
    // The height is read as a real and the flag as an integer, so a stored "1" returns as 1.
    tags.textHeight = host::WtoF(ReadIniValue(section, LoadText(res::kTagHeightKey), path));
    tags.writeElevation = host::WtoL(ReadIniValue(section, LoadText(res::kTagElevationKey), path));
    return tags;
}

void StoreTagSettings(std::wstring_view path, std::wstring_view textHeight, int writeElevation)
{
    const std::wstring section = LoadText(res::kCustomSection);
    // A failed write is not reported: the command then reads what was there before.
    (void)WriteIniValue(section, LoadText(res::kTagHeightKey), textHeight, path);
    (void)WriteIniValue(section, LoadText(res::kTagElevationKey),
                        std::to_wstring(writeElevation), path);
}

void ClearTagElevation(std::wstring_view path)
{
    (void)WriteIniValue(LoadText(res::kCustomSection), LoadText(res::kTagElevationKey), L"",
                        path);
}

}  // namespace kxta
