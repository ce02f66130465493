// The information-check dialog's choices kept in KxConfig.ini of the system folder, section
// BUHININFO: the parts-check mark colour, the eight check boxes and the text size.
#pragma once

#include "AddIn/KxAinReport/check/info_lines.h"

#include <optional>
#include <string>

namespace kxreport {

struct InfoSettings {
    int markColour = 1;  // BCOLOR; pure red (index 1) when "NOTDEFINE"
    InfoChoices choices{.quantity = true, .sw = true};
    std::wstring textSize = L"1.0";  // TSIZE, in millimetres
};

// "<system folder>\KxConfig.ini"; nullopt without a system folder.
std::optional<std::wstring> TakeOffSettingsFile();

// The stored choices, each missing key at its default.
InfoSettings ReadInfoSettings(const std::wstring& file);
// Writes every key (SW only in switch mode, WIND only in air-volume mode). False when the file
// cannot be written.
bool WriteInfoSettings(const std::wstring& file, const InfoSettings& settings, bool switchMode,
                       bool airVolumeMode);

}  // namespace kxreport
