#include "AddIn/KXUserParts/prep/code_layers.h"

#include "host/base/text.h"

namespace kxup {

std::wstring_view CodeLayerOf(std::wstring_view makerLayer)
{
    for (const MakerLayer& row : kMakerLayers)
        if (host::EqualCaseless(row.maker, makerLayer))
            return row.code;
    return {};
}

}  // namespace kxup
