// The steel-member plug-in's module state: one set while it is loaded, shared by every drawing.
// The palette's values travel to the commands through it; the three drawing settings of section
// 鋼材作図 of KxConfig.ini are read into it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

namespace aecmember {

// The steel kinds in the palette's order.
inline constexpr std::array<const wchar_t*, 5> kSteelKinds = {L"Ｌ形鋼", L"Ｃ形鋼", L"Ｈ形鋼",
                                                             L"丸鋼", L"平鋼"};
inline constexpr wchar_t kDrawingSection[] = L"鋼材作図";
inline constexpr wchar_t kHeightTableName[] = L"鋼材高さ.csv";

struct DrawingSettings {
    double gratingThickness = 1.2;  // グレーチング厚: the extrusion height of a grating
    double barRadius = 150.0;       // 丸鋼半径: the bent round bar's cross-section
    double barLength = 1500.0;      // 丸鋼長さ
};

struct MemberState {
    DrawingSettings settings;
    host::Point3d startPoint;
    host::Point3d endPoint;
    double rotationOffsetDeg = 0.0;  // the rotate buttons' steps of 90
    bool verticalMode = false;
    bool bentBarDrag = false;
    bool settingsChanged = false;
    bool skipFirstUpdate = false;
    bool angleChanged = false;
    double bentBarPreviewAngleRad = 0.0;
    double bentBarRadius = 0.0;
    double bentBarLength = 0.0;
};

MemberState& State();
// Back to the values of a module just loaded: the unload and the test fixtures.
void ResetState();

// Reads グレーチング厚, 丸鋼半径 and 丸鋼長さ of section 鋼材作図 of the settings file over
// settings: a value that reads as 0 (missing, empty, not a number, or 0) keeps the value before.
void ReadDrawingSettings(const std::wstring& configFile, DrawingSettings& settings);

}  // namespace aecmember
