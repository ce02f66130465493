// The tower plug-in's module-wide settings: the steel of each member group, the ladder, cage,
// plate, stage, handrail and base dimensions, the counts and switches, the layer and colours.
// Read from section "タワーステージ作図" of KxConfig.ini on every KX_3DMast, edited in memory by
// the settings dialog and written back after each tower. Main thread only.
#pragma once

#include <string>

namespace mast {

inline constexpr wchar_t kTowerSection[] = L"タワーステージ作図";

// A member group's steel: kind index (0 丸鋼, 1 平鋼, 2 パイプ, 3 Ｌ形鋼; in a group's own list),
// kind name and member name, and the two sizes ParseMemberSize read from the name.
struct TowerMember {
    int kindIndex = 0;
    std::wstring kindName;
    std::wstring memberName;
    double size1 = 0;
    double size2 = 0;
};

struct TowerSettings {
    TowerMember side;          // ladder rails
    TowerMember support;       // rungs
    TowerMember cage;          // cage bars: 丸鋼 or 平鋼
    TowerMember stageSupport;  // handrail supports: Ｌ形鋼 only

    int ladderSupportCount = 0;
    double bottomSupportSpacing = 0;
    double middleSupportSpacing = 0;
    double topSupportSpacing = 0;
    double ladderWidth = 0;
    int ladderTopSwitch = 0;
    double ladderTopWidth = 0;
    double ladderTopHeight = 0;

    int cageSwitch = 0;
    int cageSupportCount = 0;
    double cageSupportSpacing = 0;
    double cageMountingHeight = 0;
    double cageHoldWidth = 0;
    double cageHoldThickness = 0;
    double cageHoldProjection = 0;
    double cageHoldClearance = 0;

    int plateSwitch = 0;
    int plateCount = 0;
    double plateSpacing = 0;
    double plateMountingHeight = 0;
    double plateW = 0;
    double plateH = 0;
    double plateD = 0;

    double stageInnerRadius = 0;
    double stageOuterRadius = 0;
    double stageThickness = 0;
    double stageHeight = 0;
    double innerTrimRad = 0;
    double outerTrimRad = 0;
    double handrailHeight1 = 0;  // top to middle rail
    double handrailHeight2 = 0;  // middle to bottom rail
    double handrailHeight3 = 0;  // bottom rail to stage
    double handrailSupportDistance = 0;
    double baseWidth = 0;
    double baseThickness = 0;

    std::wstring layerName;
    int plateColor = 0;
    int cageSupportColor = 0;
    int stageColor = 0;
    int handrailColor = 0;
    int baseColor = 0;

    // Set when the settings dialog is confirmed; read by the placement drag.
    double placementWidth = 0;
    double placementTopOffset = 0;
};

TowerSettings& Tower();
// Every number 0 and every text empty, as before the first KX_3DMast: at unload and for tests.
void ResetTowerSettings();

// The settings from KxConfig.ini (the module's path), each missing or out-of-range value taking
// its default; fixed values are set whatever is stored.
void LoadTowerSettings();
// The layer name and the five colours, each falling back to its default when missing or empty.
void LoadTowerLook();
// Writes the settings back key by key, each only under its condition; the file keeps its
// encoding and every other line.
void SaveTowerSettings();
// Hands the member groups' steel and the layer to the steel unit's member and solid builders.
void ShareTowerSteel();

// Reads the sizes from the member name of the group (1 side, 2 support, 3 stage support,
// 4 cage) into that group; 0 when they were stored, -1 when the name gives none (sizes kept).
int ParseMemberSize(int memberType);

}  // namespace mast
