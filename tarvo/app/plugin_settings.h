// The plug-in's process-wide settings, read once while it loads and read by the whole plug-in.
// Written only during the load (settings hand-over, load settings, command registration); never
// reset, so a later load starts from what the earlier one left. Main thread only.
#pragma once

#include "host/base/modules.h"
#include "host/base/text.h"

#include <array>
#include <string>

namespace tarvo {

struct PlugInSettings {
    std::wstring settingsFile;            // bare name of the main settings file (Windows folder)
    bool autoHide = false;                // [環境設定] 自動隠線 is "ON" in any case
    bool hideEquipment = false;           // [環境設定] 機器 is "ON" in any case
    int autoHideErase = 1;                // [環境設定] 自動隠線消去
    std::wstring autoHideLinetype;        // [環境設定] 自動隠線線種
    double hideWidth1 = 0.0;              // [環境設定] 隠線幅, before the comma
    double hideWidth2 = 0.0;              // [環境設定] 隠線幅, after the comma
    std::array<int, 5> hideConditions{0, 0, 1, 0, 0};  // [環境設定] 隠線条件
    int hideWiringFallback = 0;           // [環境設定] 隠線条件, sixth value
    host::StringList wiringHideTable;     // every field of 配線隠線.csv, in reading order
    // Set by the command registration.
    bool keitouMode = false;
    bool singleWindow = false;
    bool hideAction = false;
    bool leaveAccessoriesScale = false;
    bool ormundCustomer = false;
    bool rvmCustomer = false;             // CUSTOM/CUSTOMNAME is "RVM": its own project files
    std::wstring customObjectFile;
    // How the plug-in registered with the host.
    bool multiDocumentAware = false;
};

// The one settings record of the process.
PlugInSettings& Settings();

}  // namespace tarvo
