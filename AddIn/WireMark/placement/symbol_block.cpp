/*
 * Builds a block under a free name from a drawing file and returns that name only once the block
 * exists.
 */
#include "AddIn/WireMark/placement/symbol_block.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/dxf/part_drawing.h"

namespace wiremark {

std::optional<std::wstring> ImportSymbolBlock(const std::wstring& drawingPath)
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"JOSU", 4);
    if (!name)
        return std::nullopt;
    CAcadDxf drawing(drawingPath, 1, 0, 0);
    // A zero status is not enough: the block must also be found.
    if (drawing.MakeBlock(*name, true, 0, false) != 0 || !hostutil::BlockExists(*name)) {
        (void)hostutil::EraseBlockIfUnused(*name);
        return std::nullopt;
    }
    return name;
}

}  // namespace wiremark
