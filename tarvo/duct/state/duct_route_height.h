// The route height conventions of the duct palette's model: the palette's FL shows the route's
// height at the user's reference (top, centre or bottom of a rectangular duct), while route
// pieces store one height, S401: the bottom of a rectangular duct, the centre of a round one.
// These routines convert between the two and put heights into the model's FL and its FL list; the
// palette window shows them through the DuctPaletteDisplay it registers. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_palette_model.h"

#include <string>

// The model's FL as the stored route height: for a 角ダクト palette with the raw-height flag at 0,
// top FL - H, centre FL - H/2, bottom FL (H the palette's duct height); round ducts and the raw
// flag take FL as it is. Written with the real-precision decimals (rounded), or "%d" of the
// value rounded half away from zero when they are 0. Without a palette text is emptied.
void DuctCore_GetCenterHeightText(std::wstring& text, tarvo::duct::DuctPaletteModel* palette);

// The reverse: height as the FL at the palette's reference (height + H, + H/2 or as it is for a
// 角ダクト palette; H the given one when useGivenH is non-zero, else the palette's), written
// with the decimals (rounded) or "%d" cut toward zero, made the FL (as DuctCore_SetHeightCombo),
// and with the elevation display on the height display refreshed (mode 2). Nothing without a
// palette.
void DuctCore_SetCenterHeight(tarvo::duct::DuctPaletteModel* palette, double height, int useGivenH,
                              double givenH);

// Makes text the FL: the model's FL list chooses it (adding it in the list's number order when
// absent) and the window shows the list, and with the elevation display on the height display is
// refreshed (mode 2). Nothing without a palette.
void DuctCore_SetHeightCombo(std::wstring text, tarvo::duct::DuctPaletteModel* palette);

// Makes height the engine's current route height and, when the FL shows another number, the FL
// without conversion: the model's FL list chooses it (added as a whole number when absent), the
// window shows the list and takes it as the user's choice would, and with the elevation display
// on the height display is refreshed (mode 5). Without a palette only the route height is set.
void DuctCore_SetRouteHeight(double height, tarvo::duct::DuctPaletteModel* palette);

// The height reference fittings are generated with instead of the palette's (0: the palette's).
void DuctCore_SetHeightRefOverride(int reference);
int DuctCore_GetHeightRefOverride();

namespace tarvo::duct {

// The reference a text of list 431 names (上端, 中心, 下端, caseless); 0 for any other text.
int ReferenceOfText(const std::wstring& text);
// The FL at newReference of a duct of height sectionHeight whose FL at oldReference is fl: the
// bottom is common ground (top = bottom + H, centre = bottom + H / 2); reference 0 counts as the
// bottom.
double ConvertFLForReference(double fl, double sectionHeight, int oldReference, int newReference);

// Modes of the height display refresh the engine asks for: after a height change of its own,
// after DuctCore_SetRouteHeight, after a shape change during a drag.
inline constexpr int kHeightDisplayAfterEngine = 2;
inline constexpr int kHeightDisplayAfterRouteHeight = 5;
inline constexpr int kHeightDisplayAfterShapeChange = 7;

// The palette's shape name: the chosen division the window shows, else its division member.
std::wstring PaletteShapeName(const DuctPaletteModel& palette);
// Whether the palette shows 角ダクト (string 1066, any case).
bool PaletteShowsRectangular(const DuctPaletteModel& palette);
// Whether the palette also shows floors and elevations: customer variant RVM or EL_ROUTE ON.
bool ElevationDisplayOn();
// A height as the palette writes it: the real-precision decimals (rounded), else "%d" of the
// value rounded half away from zero (roundHalf) or cut toward zero.
std::wstring HeightText(double height, bool roundHalf);
// The palette's centre height as DuctCore_GetCenterHeightText computes it, before its text is
// formed.
double CenterHeightValue(const DuctPaletteModel& palette);

}  // namespace tarvo::duct
