// Typed reads of the KX_ATTR values the duct reworks read most (sizes, heights, shape, the
// bus-duct flag) and the duct attribute defaults carried from an existing part to the parts that
// replace it (type, material, scale factor, bus-duct flag; kept in the engine state). Absent or
// empty values read as 0. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The attribute's value as a real.
double DuctCore_GetAttrReal(host::ObjectId id, std::wstring attributeId);
// S401 as a real.
void DuctCore_GetHeight(host::ObjectId id, double& height);
// The centre height of a duct piece: S401, plus half of S122 for a rectangular duct.
double DuctCore_GetCenterHeight(host::ObjectId piece);
// SELV as a real.
void DuctCore_GetElevation(host::ObjectId id, double& elevation);
// rectangular non-zero: width = S121, height = S122 (diameter not written); otherwise
// diameter = S120 (width and height not written). Leading digits only: 300.5 gives 300.
void DuctCore_GetPieceSizes(host::ObjectId id, int rectangular, int& width, int& height,
                            int& diameter);
// rectangular = 1 when S016 (S041 when S016 is empty) is "KAKU" ignoring case, else 0;
// standPattern = the use's stand pattern number (0: the pattern table is not read yet). From the
// items of list, in order, a later one winning: "直付二又:直付"/"直付二又:二又" set forked 0/1,
// "髭有無:無"/"髭有無:有" set whisker 0/1, "材質:" sets material; outputs whose items are
// absent are not written. An empty list reads the shape alone.
void DuctCore_GetPieceShape(host::ObjectId id, const host::StringList& list, int& rectangular,
                            int& standPattern, int& forked, int& whisker, int& material);
// The attribute $BD1 as text (empty when absent).
std::wstring DuctCore_GetBD1Text(host::ObjectId id);

// Takes the type name (STYP), material name (SZAI) and scale factor ($P01, "1.0" when empty) of
// an existing part into the defaults; the bus-duct flag is left alone.
void DuctCore_LoadAttrDefaults(host::ObjectId id);
// Writes the defaults into the part's KX_ATTR record: STYP, SZAI and S458 of the material, then
// $P01 for symbol and fitting blocks only (not for equipment, route pieces or unknown parts),
// then $BD1 when the bus-duct flag is set. A null id does nothing; a part without a record gets
// one holding only these items.
void DuctCore_StoreAttr(host::ObjectId id);
