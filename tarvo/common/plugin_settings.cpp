// The plug-in's one settings record.
#include "tarvo/common/plugin_settings.h"

#include "host/base/numbers.h"

namespace tarvo {

// Keeps the settings in a function-local static, built on first use; HideConfig returns the same
// record's base part, not a copy.
PlugInSettings& Settings()
{
    static PlugInSettings settings;
    return settings;
}

HideSettings& HideConfig()
{
    return Settings();
}

int ReleaseYearOf(const std::wstring& settingsFile)
{
    if (settingsFile.size() < 13)
        return 0;
    return host::WtoI(settingsFile.substr(9, 4));
}

}  // namespace tarvo
