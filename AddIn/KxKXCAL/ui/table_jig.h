// cKXCAL_CreateHyou: drags a new reference of a just-built table block until the user places it,
// then appends it to model space; a cancelled drag leaves nothing there (the block itself stays).
// The caller prints its prompt first.
#pragma once

#include "host/db/ids.h"
#include "host/editor/jig.h"

#include <memory>
#include <string_view>

namespace host {
class BlockReference;
}

class cKXCAL_CreateHyou : public host::Jig {
public:
    cKXCAL_CreateHyou();
    ~cKXCAL_CreateHyou() override;

    // The reference of block, on layer (found or made; none when empty) with the rotation, is in
    // model space afterwards or gone; string 143 when model space cannot be written.
    void startPlacement(host::ObjectId block, std::wstring_view layer, double rotationRad);

protected:
    host::DragStatus Sample() override;
    bool UpdatePreview() override;
    host::Entity* PreviewEntity() override;

private:
    std::unique_ptr<host::BlockReference> m_reference;  // the jig's until appended
};
