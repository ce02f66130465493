// The duct commands' process-wide values.
#include "tarvo/duct/commands/duct_command_state.h"

#include "tarvo/common/windows/palette_registry.h"

#include "hostutil/palette_dialog.h"

namespace tarvo::duct {

DuctCommandValues& DuctCommands()
{
    static DuctCommandValues values;
    return values;
}

void ResetDuctCommandValues()
{
    // Only the set the duct palette host made: it points at the palette about to go.
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Duct)) != nullptr)
        DestroyPalette(PaletteKind::Duct);
    DuctCommands() = {};
}

}  // namespace tarvo::duct
