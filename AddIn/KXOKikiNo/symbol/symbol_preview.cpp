/*
 * Empties the drag before asking for the new symbol, so a failed build leaves nothing to show; the
 * new reference is then sized, put on the layer and handed to the drag.
 */
#include "AddIn/KXOKikiNo/symbol/symbol_preview.h"

#include "AddIn/KXOKikiNo/symbol/number_symbol.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/scale3d.h"

namespace okikino {

bool ReplacePreviewSymbol(CDrag& drag, const std::wstring& number, int shape, double height,
                          double widthFactor)
{
    drag.locateClear();
    drag.RemoveAll(1);
    host::BlockReference* made = nullptr;
    if (!OKikiNo_MakeNumberSymbol(number, shape, height, widthFactor, &made))
        return false;
    // Only x and y follow the drawing scale: 50 gives the factors (50, 50, 1).
    double scale = 1.0;
    if (KxComn_GetScale(&scale) != 0)
        scale = 1.0;
    (void)made->SetScaleFactors(host::Scale3d(scale, scale, 1.0));
    PutOnSymbolLayer(*made);
    (void)drag.Append(made, nullptr, 1);
    return true;
}

}  // namespace okikino
