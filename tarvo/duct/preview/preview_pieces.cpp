// The piece slots of the route-point builders.
#include "tarvo/duct/preview/preview_pieces.h"

#include "hostutil/blocks_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <optional>
#include <string>

namespace tarvo::duct {

// Deletes preview pieces together with their block definitions: the block name is read while the
// piece still exists, and the definition is tried for erasure only after the piece is gone.
void DropPreviewPiece(std::unique_ptr<host::Entity>& piece)
{
    if (!piece)
        return;
    std::optional<std::wstring> blockName;
    if (dynamic_cast<const host::BlockReference*>(piece.get()) != nullptr)
        blockName = hostutil::BlockNameOf(*piece);
    piece.reset();
    if (blockName && !blockName->empty())
        (void)hostutil::EraseBlockIfUnused(*blockName);
}

void ClearPreviewSlots(PreviewSlots& slots)
{
    for (std::unique_ptr<host::Entity>& slot : slots)
        DropPreviewPiece(slot);
}

}  // namespace tarvo::duct
