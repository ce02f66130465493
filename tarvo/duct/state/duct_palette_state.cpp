// The process-wide switches and values beside the duct palette.
#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::duct {
namespace {

// Main thread only.
struct DuctPaletteProcess {
    DuctOptionSwitches options;
    DuctSymbolSizes symbols;
    DuctPaletteValues values;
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

void ResetDuctPaletteValues()
{
    Process() = DuctPaletteProcess{};
}

}  // namespace tarvo::duct
