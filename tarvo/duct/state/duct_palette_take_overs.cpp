// What the duct engine hands back to the palette window.
#include "tarvo/duct/state/duct_palette_take_overs.h"

namespace {

// Passes four kinds of engine request on to the palette window that the model holds as m_pDisplay.
// DisplayOf turns both a null model and a model without a window into one null pointer, so each
// entry point needs a single test before its virtual call. The window's result goes back
// unchanged, and no state is kept here.
tarvo::duct::DuctPaletteDisplay* DisplayOf(tarvo::duct::DuctPaletteModel* palette)
{
    return palette != nullptr ? palette->m_pDisplay : nullptr;
}

}  // namespace

int DuctCore_TakeOverPartAttrs(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                               int setSizes, const host::Point3d* point)
{
    tarvo::duct::DuctPaletteDisplay* display = DisplayOf(palette);
    return display != nullptr ? display->TakeOverPartAttrs(part, setSizes, point) : -1;
}

int DuctCore_LoadPaletteFromPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette,
                                  int mode, const host::Point3d* point)
{
    tarvo::duct::DuctPaletteDisplay* display = DisplayOf(palette);
    return display != nullptr ? display->LoadFromPiece(piece, mode, point) : -1;
}

int DuctCore_SetPaletteFromPort(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                                const dragdata* drag)
{
    // A missing window answers as an untouched palette does, so callers cannot tell the two apart;
    // -1, used by the other three routines, is not a result here.
    constexpr int kUntouched = 255;
    tarvo::duct::DuctPaletteDisplay* display = DisplayOf(palette);
    return display != nullptr ? display->TakeOverPort(part, drag) : kUntouched;
}

int DuctCore_SelectIndexedCombos(int which, tarvo::duct::DuctPaletteModel* palette,
                                 const std::wstring& path, const host::StringList& fields)
{
    tarvo::duct::DuctPaletteDisplay* display = DisplayOf(palette);
    return display != nullptr ? display->SelectIndexedCombos(which, path, fields) : -1;
}
