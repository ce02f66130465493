// The palette's last settings in section 経路属性表記 of KxConfig.ini: the chosen items, the
// separators and the size suffix (an empty text stored as "BLANK"), the text height, width
// factor, distance from the route, the follow and leader switches, and the four leader keys.
#pragma once

#include "AddIn/KxAinAnnotation/palette/attribute_choices.h"

#include <array>
#include <filesystem>
#include <string>

namespace kxannotation {

// What a load or save covers.
enum class SettingsPart { All = 0, Palette = 1, Leader = 2 };

struct LeaderSettings {
    double spacing = 0.0;
    int arrowType = 0;
    double arrowSize = 1.0;
    double correctionAngle = 30.0;  // degrees
};

struct AnnotationSettings {
    // Display texts of the chosen items; empty: the blank entry.
    std::array<std::wstring, kItemCount> items{};
    std::array<std::wstring, kItemCount - 1> separators{L"-", L"-", L" ", L" "};
    std::wstring sizeSuffix = L"A";
    double textHeight = 2.0;
    double widthFactor = 0.8;
    double distance = 0.5;
    int followRoute = 1;
    int leader = 0;
    LeaderSettings leaderDetails{};
};

// Reads the part of the settings from file into settings. A missing text key gives its default
// (an item: left as it is, the palette's first entry; a separator: "-"; the suffix: empty); an empty
// value or one beginning with "BLANK" gives the empty text. The fifth item and the fourth
// separator are read only when the fifth item is on.
void LoadAnnotationSettings(const std::filesystem::path& file, SettingsPart part, bool fifthItem,
                            AnnotationSettings& settings);
// Writes the part: a text that is empty or begins with a space as "BLANK", reals as "%.1f",
// switches as "%d". False when the file could not be written.
bool SaveAnnotationSettings(const std::filesystem::path& file, SettingsPart part, bool fifthItem,
                            const AnnotationSettings& settings);

// A real as the settings and the palette's edits show it: "%.1f".
std::wstring OneDecimalText(double value);
// The stored form of a text: "BLANK" for an empty text or one beginning with a space.
std::wstring StoredText(const std::wstring& text);

}  // namespace kxannotation
