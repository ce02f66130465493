// The part drawing of a user part: the chosen entities of the working drawing, those of a kind a
// part drawing holds, copied out and moved so that the part's origin lies at (0, 0, 0), written
// as a drawing of their own named after the part and its view. The main plug-in's user-part
// export and the user-parts add-in both write their part drawings through it.
#pragma once

#include "kxcomn/export.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/point_vector.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kxcomn {

// The selection filter's entity kinds of a part drawing: lines, ellipses, arcs, lightweight
// polylines, circles, single-line texts and points.
inline constexpr wchar_t kPartGeometryKinds[] = L"LINE,ELLIPSE,ARC,LWPOLYLINE,CIRCLE,TEXT,POINT";

// True for a DXF record type a part drawing holds: the kinds above and attribute definitions
// (which count as texts). Case is ignored.
KXCOMN_API bool IsPartGeometryKind(std::wstring_view dxfName);

// The ids of the list whose entities are of a part drawing's kind, in list order; ids that
// cannot be opened are left out.
KXCOMN_API host::ObjectIdList PartGeometryOf(const host::ObjectIdList& ids);

// "<base>-NN.dxf" for view NN; a view outside 1 to 6 gives 1.
KXCOMN_API std::wstring PartDrawingFileName(std::wstring_view basePath, int view);

// The part drawing's format as the user-parts add-in writes it: AC1015, reals at 16
// significant digits.
KXCOMN_API host::dxf::WriteOptions PartDrawingWriteOptions();

// Copies the ids out of the working drawing (a write block with base (0, 0, 0)) and inserts the
// copy into a new default drawing moved by (0, 0, 0) - origin. The working drawing is not
// changed. Errors: no working drawing, the copy or the insert failed.
KXCOMN_API host::Result<host::Database> MovedPartDrawing(const host::ObjectIdList& ids,
                                                         const host::Point3d& origin);

// MovedPartDrawing written to file, through a temporary file renamed over it. Errors:
// MovedPartDrawing's, or the write's naming the file.
KXCOMN_API host::Result<std::size_t> WritePartDrawing(const host::ObjectIdList& ids,
                                                      const host::Point3d& origin,
                                                      const std::filesystem::path& file,
                                                      const host::dxf::WriteOptions& options);

}  // namespace kxcomn
