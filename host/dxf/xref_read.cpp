/*
 * Looks up the stored path from the referring drawing's file name, then hands back whatever Read
 * answers, its errors included.
 */
#include "host/dxf/xref_read.h"

#include "host/db/block_record.h"

namespace host::dxf {

Result<ReadOutcome> ReadXrefDrawing(const Database& referring, const XrefNode& node)
{
    const auto file = FindXrefFile(node.path, referring.FileName());
    if (!file)
        return Error{Status::FileNotFound, L"external reference \"" + node.path + L"\" not found"};
    return Read(*file);
}

}  // namespace host::dxf
