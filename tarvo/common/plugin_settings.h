// The plug-in's process-wide settings, read once while it loads and read by the whole plug-in.
// Written during the load (settings hand-over, load settings, command registration), and in its
// hidden-line part by the hidden-line detail dialogs; never reset, so a later load starts from what
// the earlier one left. Main thread only.
#pragma once

#include "tarvo/common/hide/hide_settings.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <array>
#include <string>

namespace tarvo {

// The hidden-line fields are the HideSettings part of the record.
struct PlugInSettings : HideSettings {
    std::wstring settingsFile;            // bare name of the main settings file (Windows folder)
    // Set by the command registration.
    bool keitouMode = false;
    bool singleWindow = false;
    bool leaveAccessoriesScale = false;
    bool ormundCustomer = false;
    bool rvmCustomer = false;             // CUSTOM/CUSTOMNAME is "RVM": its own project files
    std::wstring customObjectFile;
    // How the plug-in registered with the host.
    bool multiDocumentAware = false;
};

// The one settings record of the process.
PlugInSettings& Settings();

// The host release year in the settings file's name: the four characters from the tenth, as a
// decimal number; 0 for a name too short.
int ReleaseYearOf(const std::wstring& settingsFile);

}  // namespace tarvo
