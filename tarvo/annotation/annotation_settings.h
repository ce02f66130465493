// The annotation settings: how size and height notes of pipes, ducts and cable racks are written,
// and the distance readout the annotation drags show. One record for the process; the plug-in
// sets its defaults at load or reads them from the system folder's files. Main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The notes of one route kind.
struct AutoAnnoNoteSettings {
    bool sizeEntry = false;
    bool heightEntry = false;
    bool useEntry = false;
    std::wstring sizeSuffix;
    std::wstring heightPrefix;  // the level text written with heights, such as "FL"
    bool elevation = false;     // heights written as elevations ("EL", SELV) instead
    // Text heights for the drawing scales 1, 20, 30, 50, 100, 200, in that order.
    std::array<double, 6> textHeights{};
    double routeDistance = 0.0;  // from the route to the note
    bool furtherSwitch = false;
    int firstExtra = 0;   // two further integer settings of the pipe and duct notes
    int secondExtra = 0;
};

// The distance readout of the annotation drags.
struct AutoAnnoReadout {
    std::wstring fontName;  // empty: the system's default GUI font
    int dispMode = 0;
    double firstDistance = 0.0;
    double secondDistance = 0.0;
    double thirdValue = 0.0;
    std::vector<int> values;
};

struct AutoAnnoSettings {
    AutoAnnoNoteSettings pipe;
    AutoAnnoNoteSettings duct;
    AutoAnnoNoteSettings rack;
    AutoAnnoReadout readout;
    // What the files read gave, section by section and key by key: KXDefault.dat first, then
    // KxConfig.ini, whose keys replace the same keys of the defaults.
    std::map<std::wstring, std::map<std::wstring, std::wstring>> fileValues;
    std::wstring configPath;  // the KxConfig.ini read last; empty when none
};

// The process's annotation settings; ResetAutoAnnoSettings empties them.
AutoAnnoSettings& AutoAnno_Settings();
void ResetAutoAnnoSettings();

// Reads KXDefault.dat from the folder of configPath, then configPath (KxConfig.ini), into the
// settings' file values, replacing what earlier reads left there. 0 when KxConfig.ini was read;
// -1 when it is missing (the defaults file, when present, is read all the same).
int AutoAnno_ReadSettings(const std::wstring& configPath);

// The value the files gave for key in section; nullopt when either is missing.
std::optional<std::wstring> AutoAnno_FileValue(const AutoAnnoSettings& settings,
                                               const std::wstring& section,
                                               const std::wstring& key);
