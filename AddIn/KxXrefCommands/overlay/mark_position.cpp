/*
 * Scans model space for the mark block and hands its negated position out through point, which
 * callers set beforehand because the result is 0 with or without a mark and point is written on a
 * match alone.
 */
#include "AddIn/KxXrefCommands/overlay/mark_position.h"

#include "AddIn/KxXrefCommands/marks/origin_mark.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

namespace kxxref {

int OriginMarkPosition(const host::Database& db, host::Point3d& point)
{
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return 0;
    for (host::ObjectId id : space->EntityIds()) {
        auto mark = db.OpenForRead<host::BlockReference>(id);
        if (mark && host::CompareCaseless(mark->Layer(), kOriginMarkLayer) == 0) {
            point = {-mark->Position().x, -mark->Position().y, mark->Position().z};
            return 0;
        }
    }
    return 0;
}

int OriginMarkPositionOfFile(std::wstring_view path, host::Point3d& point)
{
    auto read = host::dxf::Read(host::NormalizePath(path));
    // On failure point keeps the caller's value; OverlayInsertionPoint relies on that and falls
    // back to zero.
    if (!read)
        return -1;
    return OriginMarkPosition(read->db, point);
}

}  // namespace kxxref
