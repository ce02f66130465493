// The parts-library folder of the route being drawn.
#include "tarvo/duct/library/route_folder.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::duct {

std::wstring CurrentRouteFolder()
{
    std::wstring folder;
    if (const DuctPaletteModel* palette = CurrentDuctPalette())
        folder = palette->m_strRouteFolder;
    else
        folder = LoadText(DuctPaletteGlobals().busDuctMode == 1 ? res::kBusDuctRouteFolder
                                                                : res::kDuctRouteFolder);
    if (!folder.empty())
        DuctEngine().route.RouteFolder = folder;
    return folder;
}

}  // namespace tarvo::duct
