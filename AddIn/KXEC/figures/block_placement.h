// The placement drag of the capacity table and the circuit-number symbol: a new reference of
// the anonymous block follows the cursor and goes into model space where the user picks.
#pragma once

#include "host/db/ids.h"
#include "host/editor/jig.h"

#include <memory>

namespace host {
class BlockReference;
}

namespace kxec {

class CircuitBlockJig : public host::Jig {
public:
    CircuitBlockJig();
    ~CircuitBlockJig() override;

    // The placed reference's id; null when the drag ended any other way or model space could
    // not be opened. Then the block definition is erased too, so no unreferenced block stays.
    host::ObjectId Place(host::ObjectId block);

protected:
    host::DragStatus Sample() override;
    bool UpdatePreview() override;
    host::Entity* PreviewEntity() override;

private:
    std::unique_ptr<host::BlockReference> m_reference;  // the jig's until appended
};

}  // namespace kxec
