// The piece slots of the route-point builders.
#include "tarvo/duct/preview/preview_pieces.h"

#include "host/db/entity.h"

namespace tarvo::duct {

void ClearPreviewSlots(PreviewSlots& slots)
{
    for (std::unique_ptr<host::Entity>& slot : slots)
        slot.reset();
}

}  // namespace tarvo::duct
