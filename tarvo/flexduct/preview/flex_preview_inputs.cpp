// What the flexible-duct route preview reads before it builds: the palette's switches, counters
// and size table, its size snapshot with the drag mode, the reducer option and the parts folder.
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/preview/flex_preview_call.h"

#include "host/base/format.h"

namespace tarvo::flexduct::preview {

PreviewInputs ReadPreviewInputs(const CKDuctView& palette)
{
    PreviewInputs in;
    in.fullLength = CKDuctView_IsToggleChecked(palette) ? 1 : 0;
    // A missing standard-parts folder counts as empty: the folder then begins with its backslash.
    in.partsFolder = host::Format(LoadText(res::kFlexPartsFolderFormat),
                                  ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey));
    int width = 0, height = 0, diameter = 0, radius = 0;
    (void)KDuctCore_GetPaletteSizes(palette, in.rect, width, height, diameter, in.centreHeight,
                                    in.typeValue, radius);
    KDuctCore_GetDragMode(nullptr, in.dragMode, in.diameterSlot);
    in.branchCounter = palette.m_sideAlignCounter;
    in.alignCounter = palette.m_branchVariantCounter;
    in.sizeTablePath = palette.m_sizeTablePath;
    in.partTablePath = duct::flex::KDuctEngine().sizeTablePath;
    in.reducerOff = ReadOption(L"REDUCER").rfind(L"OFF", 0) == 0;
    return in;
}

}  // namespace tarvo::flexduct::preview
