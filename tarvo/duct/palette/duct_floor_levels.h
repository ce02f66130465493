// Floor levels of the project's floor table and elevation texts: a floor name turns into the
// floor's level above the reference row ("EL", else "1F"), a height above the floor into an
// elevation. Names compare exactly; storey heights that are no number count as 0.
#pragma once

#include "host/base/text.h"

#include <string>

// Scans the table for the reference row: foundEl 1 at the row named "EL" (its storey height in
// elValue, the next row's name in nameAfterEl); referenceSum grows by the rows before it, whose
// last name goes to nameBeforeEl. Without "EL" the sum is that of the rows before "1F" (0 without
// either). The sum is rounded half up. floorName is not used.
void DuctView_FindFloorLevel(const std::wstring& floorName, const host::StringList& names,
                             const host::StringList& heights, int& foundEl,
                             std::wstring& nameBeforeEl, std::wstring& nameAfterEl,
                             double& referenceSum, double& elValue);
// The level of floorName above the reference (0 when no row has the name), from the outputs of
// DuctView_FindFloorLevel; foundEl is cleared once the "EL" row is passed. With the decimals
// setting the level is held to those decimals, with 0 decimals rounded half up.
double DuctView_GetLevelAboveReference(const std::wstring& floorName, const host::StringList& names,
                                       const host::StringList& heights, int& foundEl,
                                       const std::wstring& nameBeforeEl,
                                       const std::wstring& nameAfterEl, double referenceSum,
                                       double elValue);
// Both steps in a row.
double DuctView_GetFloorLevelByName(const std::wstring& floorName, const host::StringList& names,
                                    const host::StringList& heights);
