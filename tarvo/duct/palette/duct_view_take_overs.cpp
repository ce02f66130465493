// What the engine hands back to the palette, taken by the palette's routines.
#include "tarvo/duct/palette/duct_index_combos.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/part_take_over.h"
#include "tarvo/duct/palette/port_take_over.h"

int CDuctView::TakeOverPartAttrs(host::ObjectId part, int setSizes, const host::Point3d* point)
{
    return DuctView_TakeOverPartAttrs(part, this, setSizes, point);
}

int CDuctView::LoadFromPiece(host::ObjectId piece, int mode, const host::Point3d* point)
{
    return DuctView_LoadPaletteFromPiece(piece, this, mode, point);
}

int CDuctView::TakeOverPort(host::ObjectId part, const dragdata* drag)
{
    return DuctView_SetPaletteFromPort(part, this, drag);
}

int CDuctView::SelectIndexedCombos(int which, const std::wstring& path,
                                   const host::StringList& fields)
{
    return DuctView_SelectIndexedCombos(which, this, path, fields);
}
