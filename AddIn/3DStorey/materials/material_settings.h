// Transparency and colour of each element kind, fractions 0.00 to 1.00, kept in section
// "3D躯体生成" of KxConfig.ini in the system folder.
#pragma once

#include <array>
#include <string>

namespace storey {

// Indexed by element kind - 1: column, wall, beam, slab.
struct MaterialSettings {
    std::array<double, 4> transparency{};
    std::array<double, 4> red{};
    std::array<double, 4> green{};
    std::array<double, 4> blue{};
};

// KxConfig.ini of the system folder the main settings file names; empty when it names none.
std::wstring MaterialSettingsFile(const std::wstring& mainSettingsFile);
// Missing file or keys, or no system folder, read as 0.
MaterialSettings ReadMaterialSettings(const std::wstring& mainSettingsFile);
// All sixteen keys as "%.02f"; without a system folder the message box and nothing written.
bool WriteMaterialSettings(const std::wstring& mainSettingsFile, const MaterialSettings& settings);

// A typed fraction: a number clamped to 0..1 (not a number: 0).
double ClampFraction(const std::wstring& text);
std::wstring FractionText(double value);
// A fraction to a colour component or slider position: cut toward zero.
int ColourComponent(double fraction);
int SliderPosition(double fraction);
// "mat%03d%03d%03d" of the components.
std::wstring MaterialName(int red, int green, int blue);

}  // namespace storey
