/*
 * Hands both calls unchanged to the shared kxaddin functions, so the size rule and the drawing of
 * previews are kept there.
 */
#include "AddIn/WireMark/symbols/symbol_previews.h"

#include "AddIn/shared/wire_count_symbols.h"

namespace wiremark {

int SymbolPreviewSizePx()
{
    return kxaddin::WireCountPreviewSizePx();
}

bool BuildSymbolPreviews(const host::StringList& paths, CListCtrlEx& list, host::ImageList& images,
                         host::StringList* nameCache)
{
    return kxaddin::BuildWireCountPreviews(paths, list, images, nameCache);
}

}  // namespace wiremark
