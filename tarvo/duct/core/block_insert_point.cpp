// The position of a block reference.
#include "tarvo/duct/core/block_insert_point.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

// Reads a block reference's position; an object of another kind gives -1, but one that cannot be
// opened gives 0, like success.
int DuctCore_GetInsertPoint(host::ObjectId id, host::Point3d& point)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return reference.status() == host::Status::WrongKind ? -1 : 0;
    point = reference->Position();
    return 0;
}
