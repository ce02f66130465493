// The preview of a route-dimension chain in a drag: the rotated dimensions built from the chain
// and their update at each cursor sample, which changes only their properties; the chain is
// built again only when the side or the parallel angle changes. Main thread only.
#pragma once

#include "AddIn/KxDim/chain/dim_data.h"

#include "host/db/fwd.h"

#include <memory>

class CDrag;

namespace kxdim {

// One rotated dimension of the chain with the common description, on the dimension layer, at
// the drag's scale, its coinciding extension lines suppressed; null when it cannot be made.
std::unique_ptr<host::Entity> MakeChainDimension(const ChainDimension& dimension,
                                                 const DimSettings& settings, double scale);

// Builds the chain from the items into the drag, replacing its preview entities.
void BuildPreview(CDrag& drag, CDimData& data);

// Follows the cursor: flips the side (building the chain again) and places every dimension.
void UpdatePreview(CDrag& drag, CDimData& data, const host::Point3d& cursor);

}  // namespace kxdim
