/*
 * Forwards two questions about route pieces to the main plug-in, whose exports are looked up by
 * name at each call. For a rebuild the route kind first selects the export name, and the name then
 * gives the function. In both calls nullopt means that no export was called, while a value is the
 * export's own result, passed on unread.
 */
#include "AddIn/KxAinReport/app/main_route_exports.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxreport {

namespace {
using LineKindFn = int (*)(host::ObjectId) noexcept;
using RebuildFn = int (*)(host::ObjectId, host::Line*, host::Point3d, host::Point3d,
                          host::ObjectId*, double*) noexcept;

// Kind 2, for instance, gives KXAddin_duct_rootReplaceBlock; a kind outside 1 to 4 gives null,
// which stops RebuildRoutePiece before any lookup.
const char* RebuildExportOf(int routeKind)
{
    switch (routeKind) {
        case 1: return "KXAddin_PipeComn_rootReplaceBlock";
        case 2: return "KXAddin_duct_rootReplaceBlock";
        case 3: return "KXAddin_wiring_rootReplaceBlock";
        case 4: return "KXAddin_crack_rootReplaceBlock";
        default: return nullptr;
    }
}
}  // namespace

std::optional<int> RoutePieceLineKind(host::ObjectId piece)
{
    const auto kind = kxaddin::MainExportAs<LineKindFn>(L"KXAddinIsRootSD");
    if (kind == nullptr)
        return std::nullopt;
    return kind(piece);
}

std::optional<int> RebuildRoutePiece(int routeKind, host::ObjectId piece, host::Line& line,
                                     const host::Point3d& start, const host::Point3d& end)
{
    const char* name = RebuildExportOf(routeKind);
    if (name == nullptr)
        return std::nullopt;
    const auto rebuild = kxaddin::MainExportAs<RebuildFn>(name);
    if (rebuild == nullptr)
        return std::nullopt;
    // The export writes an id and a length through these two; both are dropped on return, so the
    // caller gets only the result code.
    host::ObjectId made;
    double length = 0.0;
    return rebuild(piece, &line, start, end, &made, &length);
}

}  // namespace kxreport
