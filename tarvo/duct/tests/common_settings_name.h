// Points the common library's name of the main settings file (which its folder lists and
// KxConfig.ini readers use) at the plug-in's for as long as the object lives.
#pragma once

#include "tarvo/common/plugin_settings.h"

#include "kxcomn/data/settings.h"

#include <string>

namespace tarvo::testing {

class CommonSettingsName {
public:
    CommonSettingsName() : m_saved(KXCE_INIFILE) { KXCE_INIFILE = tarvo::Settings().settingsFile; }
    ~CommonSettingsName() { KXCE_INIFILE = m_saved; }
    CommonSettingsName(const CommonSettingsName&) = delete;
    CommonSettingsName& operator=(const CommonSettingsName&) = delete;

private:
    std::wstring m_saved;
};

}  // namespace tarvo::testing
