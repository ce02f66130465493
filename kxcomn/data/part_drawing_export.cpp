/*
 * Picks out the entities a part drawing may hold, copies them from the working drawing into a
 * fresh database and writes that as DXF. WritePartDrawing runs the export: MovedPartDrawing makes
 * the copy and the shift to the origin, and an error from it is returned before the write starts.
 * The entity filter, the file name and the write options are separate helpers that
 * WritePartDrawing does not call, so its caller applies them to the arguments beforehand.
 */
#include "kxcomn/data/part_drawing_export.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

namespace kxcomn {

namespace {

constexpr std::wstring_view kPartKinds[] = {L"LINE",   L"ELLIPSE", L"ARC",    L"LWPOLYLINE",
                                            L"CIRCLE", L"TEXT",    L"ATTDEF", L"POINT"};

}  // namespace

bool IsPartGeometryKind(std::wstring_view dxfName)
{
    for (std::wstring_view kind : kPartKinds)
        if (host::EqualCaseless(dxfName, kind))
            return true;
    return false;
}

host::ObjectIdList PartGeometryOf(const host::ObjectIdList& ids)
{
    host::ObjectIdList kept;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && IsPartGeometryKind(entity->Class().DxfName()))
            kept.push_back(id);
    }
    return kept;
}

std::wstring PartDrawingFileName(std::wstring_view basePath, int view)
{
    // View 3 of "elbow" gives "elbow-03.dxf", views 0 and 7 give "elbow-01.dxf". The dash and two
    // digits are the suffix that SplitPartDrawingPath takes off again.
    const int suffix = view >= 1 && view <= 6 ? view : 1;
    return host::Format(L"%s-%02d.dxf", std::wstring(basePath), suffix);
}

host::dxf::WriteOptions PartDrawingWriteOptions()
{
    return host::dxf::WriteOptions{L"AC1015", 16};
}

host::Result<host::Database> MovedPartDrawing(const host::ObjectIdList& ids,
                                              const host::Point3d& origin)
{
    const host::Database* working = host::WorkingDatabase();
    if (working == nullptr)
        return host::Error{host::Status::Error, L"no working drawing"};
    // With the origin as base the copy keeps its coordinates, and Insert below makes the one
    // shift. With a part origin of (100, 50, 0) a point at (120, 50, 0) ends at (20, 0, 0).
    host::Result<host::Database> copied = working->Wblock(ids, host::Point3d::kOrigin);
    if (!copied)
        return copied.error();
    host::Database part = host::Database::CreateDefault();
    const host::Status inserted =
        part.Insert(host::Matrix3d::Translation(host::Point3d::kOrigin - origin), *copied);
    if (inserted != host::Status::Ok)
        return host::Error{inserted, L"the part's entities cannot be moved to the origin"};
    return part;
}

host::Result<std::size_t> WritePartDrawing(const host::ObjectIdList& ids,
                                           const host::Point3d& origin,
                                           const std::filesystem::path& file,
                                           const host::dxf::WriteOptions& options)
{
    host::Result<host::Database> part = MovedPartDrawing(ids, origin);
    if (!part)
        return part.error();
    return host::dxf::Write(*part, file, options);
}

}  // namespace kxcomn
