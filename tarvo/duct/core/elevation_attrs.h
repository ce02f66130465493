// The elevation items of a route part's attribute list: SELV (elevation), SELD (elevation of the
// floor datum its height is measured from) and SFLN (floor name), derived from the duct palette's
// EL, FL and floor, from a height, or from the elevation recorded for the route being drawn.
// They are kept only in the customer variant RVM or with the option EL_ROUTE on; otherwise every
// operation here leaves the list as it is. The items are always set in the order SELV, SFLN,
// SELD. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// SELV = EL - FL + S401, SFLN = the palette's floor, SELD = EL - FL ("%.*g", 15 digits). Nothing
// without a palette.
void DuctCore_SetElevationAttrs(host::StringList& list);

// SELV = the recorded route elevation, SFLN = the recorded floor name, SELD = SELV - S401; with
// the decimals setting 0 SELV is the whole part of the elevation ("%d", cut) and SELD "%.*g".
// Needs no palette.
void DuctCore_SetElevationFromRouteStart(host::StringList& list);

// The elevation of height through the palette (its floor level plus the height), then as
// DuctCore_SetElevationAttrsFromValues. Nothing without a palette.
void DuctCore_SetElevationAttrsFromHeight(host::StringList& list, const std::wstring& height);

// SELV = elevation, SFLN = the palette's floor, SELD = elevation - height ("%.*g", 15 digits).
// Nothing without a palette.
void DuctCore_SetElevationAttrsFromValues(host::StringList& list, double height, double elevation);

// SELV = halfway between the recorded route elevation and the palette's EL, SFLN = the palette's
// floor, SELD = SELV - height (with the decimals setting in every case). Nothing without a
// palette.
void DuctCore_SetElevationAttrsMidLevel(host::StringList& list, double height);

// DuctCore_SetElevationAttrsFromHeight on the entity's own KX_ATTR record with its S401, written
// back (display refreshed) also when nothing changed. Nothing for an entity without a record.
void DuctCore_UpdateElevationAttrs(host::ObjectId id);
