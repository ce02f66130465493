// The owner of the one duct palette object.
#include "tarvo/duct/palette/duct_palette_owner.h"

#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_hopper_levels.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "ductform/model/entity_model.h"

#include <utility>

namespace tarvo::duct {
namespace {

std::unique_ptr<CDuctView>& Owned()
{
    static std::unique_ptr<CDuctView> palette;
    return palette;
}

}  // namespace

CDuctView* DuctPalette()
{
    return Owned().get();
}

CDuctView* SetDuctPalette(std::unique_ptr<CDuctView> palette)
{
    BindCurrentDuctPalette(nullptr);
    Owned() = std::move(palette);
    BindCurrentDuctPalette(Owned().get());
    return Owned().get();
}

void ResetDuctPaletteState()
{
    BindCurrentDuctPalette(nullptr);
    Owned().reset();
    ResetDuctPaletteValues();
    ResetHopperInclineKeptSizes();
    // The shape library draws under the customer variant the options last loaded; it goes back
    // with them.
    SetRVMFlag(0);
}

}  // namespace tarvo::duct
