// The plug-in's one settings record.
#include "tarvo/common/plugin_settings.h"

namespace tarvo {

PlugInSettings& Settings()
{
    static PlugInSettings settings;
    return settings;
}

HideSettings& HideConfig()
{
    return Settings();
}

}  // namespace tarvo
