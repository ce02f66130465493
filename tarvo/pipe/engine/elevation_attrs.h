// The elevation rows of parts placed on routes (option EL_ROUTE): the part's elevation above the
// project datum (SELV), its floor (SFLN) and the elevation less its height (SELD), beside its
// height above the floor. The floor comes from the pipe palette's floor list.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

// With EL_ROUTE on: the elevation is the height, plus the level of the pipe palette's floor
// when that palette is open, with 2 decimals; then PipeComn_SetElevationAttrs without a floor
// name.
void PipeComn_SetElevationFromText(host::StringList& rows, std::wstring heightText);
// With EL_ROUTE on and a floor name (given, else the pipe palette's floor): writes SELV, SFLN
// and SELD and answers true; false, the rows unchanged, otherwise.
bool PipeComn_SetElevationAttrs(host::StringList& rows, double height, double elevation,
                                const std::optional<std::wstring>& floorName);
inline bool PipeEngine_SetFloorAttributes(host::StringList& rows, double height, double elevation,
                                          const std::optional<std::wstring>& floorName)
{
    return PipeComn_SetElevationAttrs(rows, height, elevation, floorName);
}
