// The ladder plug-in's module-wide ladder values, read from section 梯子作図 of KxConfig.ini (the
// steel unit's path) at every KX_3DRUNGS. Loading also hands the rail, rung and cage steel and the
// ladder layer to the steel unit, where the member and hoop builders read them. Main thread only.
#pragma once

#include <string>

namespace rungs {

inline constexpr wchar_t kLadderSection[] = L"梯子作図";

// A steel kind as an index into its kind list and the kind's name.
struct LadderSteel {
    int kind = 0;
    std::wstring kindName;
    std::wstring member;
    double size1 = 0;
    double size2 = 0;
};

struct LadderSettings {
    LadderSteel side;     // rails: 丸鋼, 平鋼, パイプ, Ｌ形鋼
    LadderSteel support;  // rungs: the same four kinds
    LadderSteel cage;     // cage bars: 丸鋼 or 平鋼
    int rungCount = 4;
    double bottomSpacing = 0;
    double middleSpacing = 0;
    double topSpacing = 0;
    double ladderWidth = 0;
    bool drawCage = false;
    int cageCount = 0;
    double cageSpacing = 0;
    double cageHeight = 0;
    bool drawTop = false;
    double topHeight = 0;
    double topWidth = 0;
    bool drawPlates = false;
    int plateCount = 0;
    double plateSpacing = 0;
    double plateHeight = 0;
    double plateW = 0;
    double plateH = 0;
    double plateD = 0;
    // Read at every start, never written back.
    double hoopWidth = 10;
    double hoopThickness = 30;
    double hoopLegLength = 100;
    double hoopClearance = 100;
    std::wstring ladderLayer = L"3DRUNGS";
    int plateColour = 41;
    int cageColour = 41;
    // Set when the dialog is confirmed; the placement drag's outline.
    double footprintWidth = 0;
    double footprintDepth = 0;
};

LadderSettings& Ladder();
// Refills the values from KxConfig.ini by the load rules; missing keys take their defaults. A
// stored negative hoop clearance reads as 0: the hoop is not defined inside the rails' circle.
void LoadLadderSettings();
// Writes the persisted values back to section 梯子作図 in the table's order: kinds when their
// index is in range, member names when set, counts when positive (rungs above 1), lengths as
// "%.2lf" when above 0.5, flags always "1" or "0".
void SaveLadderSettings();
// Back to a module just loaded: at unload and for test fixtures.
void ResetLadderSettings();

}  // namespace rungs
