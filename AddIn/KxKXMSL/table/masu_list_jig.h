// cKXMSL_CreateHyou: the drag that places the pit-list table: a reference of the table block
// follows the cursor and goes into model space where the user picks. Main thread only.
#pragma once

#include "AddIn/shared/block_reference_jig.h"

#include "host/db/ids.h"

#include <string>

class cKXMSL_CreateHyou : public kxaddin::BlockReferenceJig {
public:
    cKXMSL_CreateHyou();
    ~cKXMSL_CreateHyou() override;

    // Drags a reference of the block on the layer (found or made; none when empty) turned by
    // rotation; true when it was placed, after which KX_BOX_TOOL is sent. Cancelled: the
    // reference is discarded and the block stays without one.
    virtual bool DragTable(host::ObjectId block, const std::wstring& layer, double rotationRad);
};
