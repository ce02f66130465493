// What the duct engine hands back to the palette window: the choices of a picked part, a route
// piece or an equipment port, and the entries an index file names. The window behind the model
// takes them (DuctPaletteDisplay); a model without a window takes nothing. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct dragdata;

// The part's route attributes taken over into the palette (palette/part_take_over.h). 0; -1
// without a palette window.
int DuctCore_TakeOverPartAttrs(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                               int setSizes, const host::Point3d* point);
// The palette loaded from the route piece's records (palette/part_take_over.h). 0; -1 without a
// palette window.
int DuctCore_LoadPaletteFromPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette,
                                  int mode, const host::Point3d* point);
// The palette set from the part's duct port record nearest to the drag point
// (palette/port_take_over.h): 1 shape changed, 0 set; 255 untouched, and without a palette window.
int DuctCore_SetPaletteFromPort(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                                const dragdata* drag);
// The type (which 1) or material (2) an index file names selected in the palette
// (palette/duct_index_combos.h). 0; -1 without a palette window.
int DuctCore_SelectIndexedCombos(int which, tarvo::duct::DuctPaletteModel* palette,
                                 const std::wstring& path, const host::StringList& fields);
