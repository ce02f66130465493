/*
 * Chooses the scale per part and applies it evenly to a reference. The palette is asked at each
 * call, so a changed fitting scale counts from the next symbol on.
 */
#include "AddIn/KXIsoPipe/shared/symbol_scale.h"

#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/block_reference.h"

namespace kxisopipe {

namespace {

constexpr double kFirstFittingScale = 0.8;

}  // namespace

double CurrentFittingScale()
{
    CViewInfDlg* palette = Palette();
    return palette != nullptr ? palette->GetFittingScale() : kFirstFittingScale;
}

double SymbolScaleOf(host::ObjectId part)
{
    CAttributeData attributes;
    // Just the exact text "1" gives real size; any other value takes the palette's scale.
    return attributes.GetValueAttID(part, L"$PP1") == L"1" ? 1.0 : CurrentFittingScale();
}

void ApplyFittingScale(host::ObjectId part, host::BlockReference& reference)
{
    const double scale = SymbolScaleOf(part);
    (void)reference.SetScaleFactors({scale, scale, scale});
}

}  // namespace kxisopipe
