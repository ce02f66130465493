// Product drawings read with their problems said.
#include "tarvo/common/routines/product_drawing.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"

#include <utility>

namespace tarvo {

host::Result<host::Database> ReadProductDrawing(const std::wstring& path)
{
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    // The error goes back unsaid here; the overload below says it, so one failure is not reported
    // twice.
    if (!read)
        return read.error();
    kxcomn::WarnDataOnce(host::dxf::ReadWarningsLine(read->warnings));
    // The database is a member of a local result, so without the move it would not be moved out
    // implicitly.
    return std::move(read->db);
}

std::optional<host::Database> ReadProductDrawing(const std::wstring& path, std::wstring_view left)
{
    // One argument selects the overload above, so this does not recurse.
    auto read = ReadProductDrawing(path);
    if (!read) {
        kxcomn::WarnDataOnce(read.error().message + std::wstring(left));
        return std::nullopt;
    }
    return std::move(*read);
}

}  // namespace tarvo
