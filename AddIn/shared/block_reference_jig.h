// The drag of a new block reference by its insertion point: the reference follows the cursor
// until the user picks where it goes. The add-ins that place a table or a symbol block derive
// from it and decide what happens to the reference after the drag.
#pragma once

#include "host/editor/jig.h"

#include <memory>

namespace host {
class BlockReference;
}

namespace kxaddin {

class BlockReferenceJig : public host::Jig {
public:
    BlockReferenceJig();
    ~BlockReferenceJig() override;

protected:
    host::DragStatus Sample() override;
    bool UpdatePreview() override;
    host::Entity* PreviewEntity() override;

    std::unique_ptr<host::BlockReference> m_reference;  // the jig's until appended
};

}  // namespace kxaddin
