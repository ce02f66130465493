// The palette's chosen hatching pattern.
#include "tarvo/duct/drag/hatch_pattern_name.h"

#include <string>
#include "tarvo/duct/state/duct_palette_model.h"

// Looks up the current palette on each call instead of keeping a pointer, so a missing palette
// simply gives empty text.
std::wstring DuctCore_GetHatchPatternName()
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr)
        return {};
    return palette->FieldSelection(tarvo::duct::DuctPaletteField::HatchPattern);
}
