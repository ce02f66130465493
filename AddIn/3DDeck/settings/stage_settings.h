// The stage plug-in's module-wide stage and stairs values, read from KxConfig.ini (the steel
// unit's path) at every KX_3DDECK, edited in memory by the dialogs and written back one section
// at a time after a generator has drawn. The handrail group of the same file lands in the
// handrail values (handrail_settings.h) and the steel unit's rail and post steel. Main thread
// only.
#pragma once

#include <array>
#include <string>

namespace deck {

inline constexpr wchar_t kStageSection[] = L"ステージ作図";
inline constexpr wchar_t kStageHandrailSection[] = L"ステージ手摺作図";
inline constexpr wchar_t kStageStairsSection[] = L"ステージ階段作図";
inline constexpr int kMostStageLevels = 5;

// A value the stairs grid edits: the text shown and the number read from it.
struct StageGridValue {
    std::wstring text;
    double value = 0;
    friend bool operator==(const StageGridValue&, const StageGridValue&) = default;
};

struct StageSettings {
    // Stage group.
    int levelIndex = 0;  // level count minus 1
    int columnKind = 0;  // 0 Ｈ形鋼, 1 Ｃ形鋼
    std::wstring columnKindName;
    std::wstring columnMember;
    int columnDirection = 1;
    int beamKind = 0;
    std::wstring beamKindName;
    std::wstring beamMember;
    int beamWebSide = 1;  // 1 外側, 2 内側
    int widthMidColumns = 0;
    int depthMidColumns = 0;
    double width = 0;
    double depth = 0;
    double thickness = 0;
    double footingWidth = 0;
    double footingDepth = 0;
    double footingThickness = 0;
    double plateWidth = 0;
    double plateDepth = 0;
    double plateThickness = 0;
    std::array<double, kMostStageLevels> levelHeights{};
    int drawDeck = 1;
    int deckColour = 0;
    int deckTransparency = 0;
    std::wstring deckLayer;
    int steelTransparency = 0;
    int footingColour = 0;
    int plateColour = 0;

    // Parsed from the member names, never stored.
    double columnSectionH = 0;
    double columnSectionB = 0;
    double beamSectionH = 0;
    double beamSectionB = 0;
    int useMaterials = 0;

    // Handrail group's read-only inset of the rail from the deck edge.
    double railInset = 0;

    // Stairs group.
    int stairKind = 0;  // 0 Ｃ形鋼, 1 平鋼
    std::wstring stairKindName;
    std::wstring stairMember;
    int stairRailKind = 0;  // 0 平鋼, 1 丸鋼
    std::wstring stairRailKindName;
    std::wstring stairRailMember;
    int stairDirection = 1;
    int drawStairRail = 1;
    StageGridValue stairWidth;
    StageGridValue stairLength;
    StageGridValue landingLength;
    StageGridValue riserHeight;
    StageGridValue treadThickness;
    StageGridValue stairRailHeight;
    StageGridValue stairMidRailHeight;
    StageGridValue stairRailPosts;  // a count; value holds its whole part
    int treadColour = 0;
    int treadTransparency = 0;
    double stairGap = 0;

    friend bool operator==(const StageSettings&, const StageSettings&) = default;
};

StageSettings& Stage();
// The record as the module was loaded (texts empty, numbers 0): at unload and for test fixtures.
void ResetStageSettings();

// Fills the record, the handrail values and the rail and post steel from KxConfig.ini, and
// useMaterials from the main settings file; every missing or out-of-range value takes its
// default. Level heights above the stored level count keep what they held.
void LoadStageSettings();

enum class StageGroup { stage = 0, handrail = 1, stairs = 2 };
// Writes one section back, each key only under its condition; the file keeps its encoding and
// every other key.
void SaveStageSettings(StageGroup group);

}  // namespace deck
