// cKXTA_BlockJig: drags a new reference of a block (a finished sleeve tag) on layer
// "_KX_SleeveTag" until the user places it, then appends it to model space.
#pragma once

#include "AddIn/shared/block_reference_jig.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class cKXTA_BlockJig : public kxaddin::BlockReferenceJig {
public:
    cKXTA_BlockJig();
    ~cKXTA_BlockJig() override;

    // The new entity's id goes to placed only when the user places it; Esc adds nothing and
    // prints nothing.
    void DragBlock(const host::Point3d& position, host::ObjectId block, double rotation,
                   host::ObjectId& placed);
};
