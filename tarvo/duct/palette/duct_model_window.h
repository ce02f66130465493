// The palette window behind a model, for the palette's routines the engine hands a model to.
// Main thread only.
#pragma once

#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_palette_model.h"

namespace tarvo::duct {

// The window model belongs to; null for a model made in code, and for null.
inline CDuctView* WindowOf(DuctPaletteModel* model)
{
    return model != nullptr ? dynamic_cast<CDuctView*>(model->m_pDisplay) : nullptr;
}

}  // namespace tarvo::duct
