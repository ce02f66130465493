// The one owner of the duct palette's process-wide state.
#include "tarvo/duct/palette/duct_palette_state.h"

#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_hopper_levels.h"

#include "ductform/model/entity_model.h"

#include <utility>

namespace tarvo::duct {
namespace {

// Main thread only.
struct DuctPaletteProcess {
    DuctOptionSwitches options;
    DuctSymbolSizes symbols;
    DuctPaletteValues values;
    std::unique_ptr<CDuctView> palette;
};

DuctPaletteProcess& Process()
{
    static DuctPaletteProcess process;
    return process;
}

}  // namespace

DuctOptionSwitches& DuctOptions()
{
    return Process().options;
}

DuctSymbolSizes& DuctSymbols()
{
    return Process().symbols;
}

DuctPaletteValues& DuctPaletteGlobals()
{
    return Process().values;
}

CDuctView* DuctPalette()
{
    return Process().palette.get();
}

CDuctView* SetDuctPalette(std::unique_ptr<CDuctView> palette)
{
    Process().palette = std::move(palette);
    return Process().palette.get();
}

void ResetDuctPaletteState()
{
    DuctPaletteProcess& process = Process();
    process.palette.reset();
    process.options = {};
    process.symbols = {};
    process.values = {};
    ResetHopperInclineKeptSizes();
    // The shape library draws under the customer variant the options last loaded; it goes back
    // with them.
    SetRVMFlag(0);
}

}  // namespace tarvo::duct
