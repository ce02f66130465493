// The drawing's project and floor (records on its frame block "KX_WAKU"), the project file's
// floor table, the level of a floor and the numbers of the placement dialog's lists.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class ComboBox;
}

// The first block reference of "KX_WAKU" (any case) in the working drawing's model space, in
// database order, erased entities skipped; null when there is none.
host::ObjectId Steel3D_FindFrameBlock();
// Fills the requested texts (null: not wanted) from elements 0 and 1 of the frame block's
// KX_FLOOR record (a missing element: empty). 0; -1 without a frame block or record.
int Steel3D_GetDrawingFloor(std::wstring* floor, std::wstring* second);
// The project name: the first "|" field of element 0 of the entity's KX_PROJECT record; empty
// when the record is missing or gives no field.
std::wstring Steel3D_GetDrawingProject(host::ObjectId id);
// Section "CUSTOM", key "CUSTOMNAME" of the main settings file is exactly "RVM".
bool Steel3D_IsCustomerVariant();
// The member add-in's EL mode: the customer variant, or key "EL_ROUTE" of section "ｵﾌﾟｼｮﾝ" of the
// main settings file exactly "ON". The other add-ins have no EL mode and never ask.
bool Steel3D_IsElMode();

// Empties both lists, then fills them from the floor sections "KIKI-001", "KIKI-002", ... of the
// project file of the project text ("name" or "name|..."), in file order, up to the first section
// whose FLOOR or ELEV is empty. A name that could leave the store folder ("\", "/", ":", "..")
// names no project file: nothing is read.
void Steel3D_ReadProjectFloors(const std::wstring& project, host::StringList& floorNames,
                               host::StringList& storeyHeights);
// The first step of the level computation: with an "EL" row, hasEl = 1, elValue its height and
// referenceSum (passed in at 0) the heights of the rows before it; without one, referenceSum the
// heights of the rows before "1F" (0 without "1F"). referenceSum is rounded to a whole number.
void Steel3D_FindFloorReference(const host::StringList& floorNames,
                                const host::StringList& storeyHeights, int& hasEl,
                                double& referenceSum, double& elValue);
// The level of the floor from the table and the first step's values (0 for a floor not in the
// table), given with the placement dialog's precision. hasEl is cleared once the "EL" row is
// passed.
double Steel3D_GetFloorLevel(const std::wstring& floor, const host::StringList& floorNames,
                             const host::StringList& storeyHeights, int& hasEl, double referenceSum,
                             double elValue);
// The setting "実数精度桁数" as a number of decimals; 8 when it is empty.
int Steel3D_GetRealPrecision();
// The value with at most decimals decimals, cut (not rounded), without trailing zeros; values
// within 0.001 of zero in fixed point with the decimals their digits need.
std::wstring Steel3D_FormatReal(double value, int decimals);
// Steel3D_AddSortedComboNumber with the text and mode unchanged.
int Steel3D_AddComboValue(host::ComboBox& combo, const std::wstring& text, int mode);
