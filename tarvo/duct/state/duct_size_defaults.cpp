// The sizes the duct palette's cascade falls back to.
#include "tarvo/duct/state/duct_size_defaults.h"

#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::duct {

DuctSizeDefaults PaletteSizeDefaults()
{
    if (DuctPaletteGlobals().ormundVariant)
        return {L"0", L"0", L"0"};
    return {L"400", L"300", L"150"};
}

}  // namespace tarvo::duct
