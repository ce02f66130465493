// The blinking mark's settings, from section 環境設定 of the main settings file: its colour, its
// hatch pitch and whether it stays when the blinking ends.
#pragma once

#include <string>
#include <string_view>

namespace kxplant {

struct BlinkSettings {
    int colorIndex = 1;
    double pitch = 100.0;
    bool keepMark = false;  // BLINKNOERASE "1"
};

// A colour index, or red, green and blue separated by commas, to the host's nearest index; a text
// with fewer than three parts is red alone (its leading number), and one starting with a comma
// is read as an index (0).
int BlinkColorIndex(std::wstring_view colorText);

// The hatch's pattern scale: 800/25.4 divided by (100 / drawing scale), times the pitch.
double BlinkPatternScale(double pitch, double drawingScale);

// The three keys of settingsFile, their defaults for empty or missing values.
BlinkSettings ReadBlinkSettings(const std::wstring& settingsFile);

}  // namespace kxplant
