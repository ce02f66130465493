// The palette's chosen hatching pattern.
#include "tarvo/duct/drag/hatch_pattern_name.h"

#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include <string>

std::wstring DuctCore_GetHatchPatternName()
{
    const CDuctView* palette = tarvo::duct::DuctPalette();
    if (palette == nullptr)
        return {};
    return tarvo::duct::controls::SelectedText(
        palette->Item(tarvo::duct::duct_view::kHatchPatternList));
}
