// CableInfoSettings, the add-in's settings record: the system and project root folders, the
// switches of the main dialog, the mark, check and note settings, read from section SetCableInfo
// of KxConfig.ini at every KX_SetCableInfo and written back by the detail settings.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace cableinfo {

struct CableInfoSettings {
    std::wstring systemFolder;       // ends in "\"
    std::wstring projectRootFolder;  // ends in "\"
    bool showOptionButton = false;
    bool showDeleteAttButton = false;
    bool showInitLengthButton = false;
    bool outLog = false;
    bool readDefaultOutFile = false;
    bool oneMarkDialog = true;
    std::wstring outCableListName = L"Cablelist.csv";
    bool subNumberInMarks = true;
    std::wstring subNumberSeparator = L"-";
    bool subNumberInNotes = false;
    bool shortestRoute = true;
    double markHeight = 2.0;
    double markWidthFactor = 0.8;
    double markOffset = 0.5;
    std::wstring markLayer = L"_KX_KIGO";
    int markColor = 256;
    int checkColor = 1;
    int checkLineWeight = 30;  // hundredths of a millimetre
    double noteTextHeight = 2.0;
    double noteTextWidth = 1.6;
    double noteRowInterval = 2.5;
    double noteStartOffset = 4.0;
    bool leaderAngleCorrection = true;
    double leaderAngleStepDeg = 15.0;
    double noteArcMajorRadius = 1.0;
    double noteArcMinorRadius = 0.8;
    std::wstring noteTextFormat = L"C D A B";
};

// The value of a key of section SetCableInfo; empty when missing.
using SettingReader = std::function<std::wstring(const std::wstring& key)>;

// The project root folder for a system folder (ending in "\") and a ProjectDir value: a leading
// "\" dropped and a trailing one added; empty gives the system folder's "プロジェクト\".
std::wstring ProjectRootFolder(const std::wstring& systemFolder, const std::wstring& projectDir);

// Applies every key after the folders by its read rule to settings (fields read only when not
// empty keep their value otherwise).
void ApplySettingKeys(const SettingReader& read, CableInfoSettings& settings);

// Fills settings from the main settings file (KXCE_INIFILE) and KxConfig.ini.
void LoadCableInfoSettings(CableInfoSettings& settings);

// Writes the nineteen keys the detail settings change into KxConfig.ini, in their order; never
// the folder, switch, output-name and route keys. False when a key could not be written.
bool SaveCableInfoSettings(const CableInfoSettings& settings);

// Whether an output list file name is one plain file name: not empty, no "\" or "/", not "." or
// "..". Any other name would write outside the facility folder.
bool IsPlainFileName(const std::wstring& name);

}  // namespace cableinfo
