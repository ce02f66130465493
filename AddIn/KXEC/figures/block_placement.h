// The placement drag of the capacity table and the circuit-number symbol: a new reference of
// the anonymous block follows the cursor and goes into model space where the user picks.
#pragma once

#include "AddIn/shared/block_reference_jig.h"

#include "host/db/ids.h"
namespace kxec {

class CircuitBlockJig : public kxaddin::BlockReferenceJig {
public:
    CircuitBlockJig();
    ~CircuitBlockJig() override;

    // The placed reference's id; null when the drag ended any other way or model space could
    // not be opened. Then the block definition is erased too, so no unreferenced block stays.
    host::ObjectId Place(host::ObjectId block);
};

}  // namespace kxec
