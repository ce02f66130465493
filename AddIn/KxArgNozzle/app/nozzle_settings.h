// What the nozzle add-in reads at its load and keeps until its unload: the main settings file's
// folders and the dialog's initial row count, and the files of the system folder it works with.
// Nothing is reported; without Tarvo.arx or its settings file every value stays empty. Main
// thread only.
#pragma once

#include <string>

namespace kxnozzle {

struct NozzleSettings {
    std::wstring settingsFile;     // the main settings file, as KXAddinGetIniFile names it
    std::wstring routePartsIndex;  // 経路部品索引, ending in "\"
    std::wstring nozzlePartsIndex;  // ノズル部品索引, ending in "\"; empty: the palette refuses
    std::wstring specFolder;       // "<system>\スペック"; empty without a system folder
    int initialRows = 0;           // NZL_ROW_NUM (1 when empty); 0 without a system folder
    std::wstring lastValuesFile;   // "<system>\ノズル前回値.dat", the bare name without one
    std::wstring standardParts;    // 標準部品, ending in "\"
    std::wstring routeLayerFile;   // KxConfig.ini's 経路画層
    std::wstring bSizeFile;        // "<system>\Ｂサイズ.csv"
};

// The settings as the main settings file gives them (an empty name: all empty).
NozzleSettings ReadNozzleSettings(const std::wstring& settingsFile);

// The add-in's settings, read at its load.
NozzleSettings& Settings();
// The frame's load step: Settings() from the settings file the frame kept (it never refuses).
bool ReadSettingsAtLoad(void* appId);
// The frame's unload step: Settings() emptied.
void ForgetSettings();

}  // namespace kxnozzle
