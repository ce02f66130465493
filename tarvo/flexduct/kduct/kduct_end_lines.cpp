// The open ends of a flexible-duct fitting block.
#include "tarvo/flexduct/kduct/kduct_end_lines.h"

#include "tarvo/duct/shelter_connect_lines.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

// Parks a fitting block's connection lines by handing its definition to the shared duct rule, with
// a second entry that first resolves an open block reference to that definition.
int KDuctCore_ParkEndLines(host::BlockRecord& definition)
{
    return tarvo::duct::ParkLinesThroughConnectPoints(definition);
}

int KDuctCore_ShelterConnectLines(const host::Entity& reference)
{
    const auto* block = dynamic_cast<const host::BlockReference*>(&reference);
    if (block == nullptr)
        return -1;
    // The reference is only read; the writable object is its definition, which other references to
    // the same block share.
    auto definition = host::OpenForWrite<host::BlockRecord>(block->BlockRecordId());
    if (!definition)
        return -1;
    return KDuctCore_ParkEndLines(*definition);
}
