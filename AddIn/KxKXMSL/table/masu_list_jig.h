// cKXMSL_CreateHyou: the drag that places the pit-list table: a reference of the table block
// follows the cursor and goes into model space where the user picks. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/editor/jig.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

class cKXMSL_CreateHyou : public host::Jig {
public:
    cKXMSL_CreateHyou();
    ~cKXMSL_CreateHyou() override;

    // Drags a reference of the block on the layer (found or made; none when empty) turned by
    // rotation; true when it was placed, after which KX_BOX_TOOL is sent. Cancelled: the
    // reference is discarded and the block stays without one.
    virtual bool DragTable(host::ObjectId block, const std::wstring& layer, double rotationRad);

protected:
    host::DragStatus Sample() override;
    bool UpdatePreview() override;
    host::Entity* PreviewEntity() override;

private:
    std::unique_ptr<host::BlockReference> m_reference;
};
