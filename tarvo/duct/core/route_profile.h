// The duct palette's route attribute table and product profile: their paths formed from the
// palette's choices (shape 401, division 402 by its folder, use 430, system 435), and the
// profile's line weight and linetype, and the route layer's colour and layer, made current in the
// drawing. Paths are formed only from choices that stay inside the standard-parts folder. Main
// thread only.
#pragma once

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// Stores "<parts><route folder>\<shape>\<division folder>\<use>\<system>\<system>.csv" as the
// palette's table path (m_strPartsTable). A choice that is empty or would lead out of the library
// (a division the shape's division list does not hold included) empties the path instead, so that
// no table is read from it. 0; -1 without a palette.
int DuctCore_SetRouteAttrTablePath(tarvo::duct::DuctPaletteModel* palette);

// Makes current, by flags (bit 1 line weight, 2 linetype, 4 colour, 8 layer; 0 all four): the
// line weight and linetype of the choice's profile (the path of the table with ".pro"; the line
// weight is the engine's duct line weight instead while the palette's check 412 is on), skipped
// when the profile is missing or holds fewer than three fields; the colour and layer of the route
// layer the route-layer table gives the table path, left alone when it gives none. 0; -1 without
// a palette or when a choice is empty or would lead out of the library (nothing changed).
int DuctCore_ApplyRouteProfile(const tarvo::duct::DuctPaletteModel* palette, int flags);

namespace tarvo::duct {
// The same for any table path of a ".csv" name: the profile is the path with ".pro", and
// doubleLine stands for the palette's double-line check.
void ApplyRouteLook(const std::wstring& tablePath, int flags, bool doubleLine);
}  // namespace tarvo::duct
