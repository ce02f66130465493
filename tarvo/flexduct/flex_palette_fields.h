// The flexible-duct route engine's reads and writes of the palette's level and size fields: the
// FL list set from a text or a level, the sizes read at a drag start and at every preview
// update, the FL taken from the route's last piece, the current line style from a part, and the
// sizes taken from a fitting a route starts at. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKDuctView;
struct KDuctChoiceBox;

// The palette's reaction to a command from its list (notification, control id), as to a user's
// choice. The palette window puts its handler here when it opens; without one the command goes
// nowhere.
using KDuctPaletteCommandHandler = void (*)(CKDuctView& palette, int notification, int control);
void KDuctCore_SetPaletteCommandHandler(KDuctPaletteCommandHandler handler);
inline constexpr int kKDuctFLList = 11027;
inline constexpr int kKDuctSelectionChange = 1;

// Selects in the FL list the first entry that begins with text (ignoring case), or appends text
// and selects it; then the FL text is text.
void KDuctCore_SetHeightCombo(const std::wstring& text, CKDuctView& palette);

// The engine's current level := level cut to a whole number. When the FL text already reads that
// number nothing else happens; otherwise the FL text becomes "%d" of it, selected in the FL list
// (appended when missing), and the palette is told of a selection change of the list.
void KDuctCore_SetLevelCombo(double level, CKDuctView& palette);

// The text of the box's selected entry; empty when nothing is selected.
std::wstring KDuctCore_GetComboSel(const KDuctChoiceBox& box);

// The palette's sizes as whole numbers (W, H, D, the FL by KDuctCore_GetCenterHeightText, R),
// typeNo the number the type file of the palette's choice gives; flag := 0. Result 0.
int KDuctCore_GetPaletteSizes(const CKDuctView& palette, int& flag, int& width, int& height,
                              int& diameter, int& level, int& typeNo, int& radius);

// With a rectangular current shape and a route part: the FL text from the last part, its S401
// cut to a whole number plus, for "KAKU" (S016, else S041), S122 / 2 in whole numbers; for "MARU"
// by the palette's height reference 1: + H / 2, 2: + 0, other: - H / 2 (H the palette's height
// text, halves cut). Another shape writes nothing.
void KDuctCore_UpdateLevelFromLastPiece(const host::ObjectIdList& routeParts,
                                        CKDuctView& palette);

// The current linetype and lineweight from the part's KX_LINK record (fields 8 and 9 with the
// palette's double-line box checked, else 6 and 7). -1, nothing changed, for a first string of
// fewer than ten fields; else 0.
int KDuctCore_SetCurrentLineStyle(host::ObjectId part, const CKDuctView& palette);

// The palette's sizes and the engine's from the fitting's KX_DUCTPARA at its connection point
// nearest point: W and H by the fitting type (swapped in a section drawing), D1 (when present)
// into the three first diameters and the D text, D2 (when present) into the fourth.
void KDuctCore_TakeFittingSizes(host::ObjectId fitting, CKDuctView& palette,
                                const host::Point3d& point);
// The same without a point and the section swap: the palette's W and H texts from W1 and H1
// (where present), the diameter by the shape program ("複線PG:"): "LJD440" takes D1 for arm 0,
// D2 for arm 1 (D1 then goes to the fourth diameter) and D3 for other arms; other codes D1. A
// diameter that is absent leaves the diameters and the D text.
void KDuctCore_TakeFittingSizesByCode(host::ObjectId fitting, CKDuctView& palette, int arm);
