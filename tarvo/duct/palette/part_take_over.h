// A picked part's route attributes taken over into the duct palette when a new route starts from
// it: shape, use, type, material, hatch pattern, size and height, changing only what differs, and
// the engine's current shape, sizes and route height. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"

#include <string>

class CDuctView;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// Gathers the part's values (S016/S041, S303, the KX_LINK kind, S401, or the palette's FL for a
// stand symbol; for fittings, and for round parts, the size and level of the port at point) and
// applies them with DuctCore_ApplyPartAttrsToPalette; then redisplays the palette and selects its
// FL (with the elevation display on, the part's floor first and a height-display refresh). 0; -1
// without a palette.
int DuctView_TakeOverPartAttrs(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                               int setSizes, const host::Point3d* point);

// Loads the duct palette's shape, size, height and related fields from the route piece's records
// (DuctView_TakeOverPartAttrs; mode 0 leaves the engine's current sizes alone, another mode sets
// them too; point, when given, picks the port of a round piece). 0; -1 without a palette.
int DuctView_LoadPaletteFromPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette,
                                  int mode, const host::Point3d* point);

// Writes the values into the palette: the hatch list enabled for material 3 only; the shape,
// lists, type, material and hatch pattern when they differ; the height reference (rectangular:
// bottom; round: centre, disabled); the sizes (route pieces S121/S122 or S120, else the port's;
// empty keeps the palette's) and the FL at the user's reference. With setSizes the sizes also
// become the engine's current ones. 0; -1 without a palette.
int DuctCore_ApplyPartAttrsToPalette(int setSizes, int paletteShapeFlag, int symbolCode,
                                     CDuctView* palette, host::ObjectId part,
                                     const std::wstring& paletteUse, const std::wstring& partUse,
                                     const std::wstring& portWidth, const std::wstring& portHeight,
                                     const std::wstring& portDiameter, const host::Point3d* point);
