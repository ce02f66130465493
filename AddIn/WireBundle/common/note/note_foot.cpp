/*
 * Finds the foot of a perpendicular on a route piece, by local calculation for the general build
 * and through a function looked up by name for the other.
 */
#include "AddIn/WireBundle/common/note/note_foot.h"

#include "AddIn/WireBundle/common/piece_pick.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/editor/command_line.h"

namespace wirebundle::note {

std::optional<host::Point3d> NoteFoot(BuildKind build, const host::Point3d& first,
                                      const host::Point3d& second, const host::Point3d& pick)
{
    host::Point3d foot;
    if (build == BuildKind::General)
        return PerpendicularFootOnSegment(first, second, pick, foot) == 0
                   ? std::optional<host::Point3d>(foot)
                   : std::nullopt;
    const auto perpendicular =
        kxaddin::MainExportAs<kxaddin::exports::PerpendicularFn>(L"KXAddin_perpendicular");
    // Only a missing export prints a message; a nonzero result from either calculation returns
    // none silently.
    if (perpendicular == nullptr) {
        host::Print(kNoFootExport);
        return std::nullopt;
    }
    if (perpendicular(first, second, pick, &foot) != 0)
        return std::nullopt;
    return foot;
}

}  // namespace wirebundle::note
