/*
 * Zooms the other 3D viewports to a square around a point while a drag runs. MoveOtherViewports
 * takes the point from the drag's last preview entity; MoveOtherViewportsToPick reuses it by
 * briefly appending a marker line at the picked piece, so that the marker is that last entity.
 * Both need the companion's running drag, and neither zooms the current viewport.
 */
#include "AddIn/KXDrag3D/display/screen_moves.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/viewport_pair.h"

#include "hostutil/blocks.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/model_viewports.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"

#include <memory>
#include <string>
#include <string_view>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kMoved3dPrefix = L"_KX_3D";

// The start of the last preview entity when it is a line, else the drag's effective point; at
// the drawing's elevation.
host::Point3d ReferencePoint(CDrag& drag)
{
    host::Point3d at = drag.Data().point;
    const int count = drag.Length();
    if (count > 0)
        if (const auto* line = host::Cast<host::Line>(drag.At(count - 1)))
            if (auto start = line->StartPoint())
                at = *start;
    // Replaces the height of either source, so the square lies in the plane of the current
    // elevation.
    at.z = host::GetVarReal(L"ELEVATION");
    return at;
}

// The route piece a picked block stands for: itself with KX_LINK, or the 2D source named by a
// 3D block's handle; null otherwise.
host::ObjectId MovedRoutePiece(host::ObjectId picked)
{
    wchar_t name[512] = {};
    if (ApiComn_GetIDByBlockName(picked, name) != 0)
        return {};
    const std::wstring_view blockName(name);
    host::ObjectId piece = picked;
    if (blockName.starts_with(kMoved3dPrefix)) {
        // A 3D block named "_KX_3D2F" leads to the entity with handle 2F. Text that is no handle,
        // or a handle that does not resolve, gives a null id.
        const auto handle = host::Handle::FromText(blockName.substr(kMoved3dPrefix.size()));
        const host::Database* db = host::WorkingDatabase();
        const auto source = handle && db != nullptr ? db->IdFromHandle(*handle)
                                                    : host::Result<host::ObjectId>(host::Error{});
        if (!source)
            return {};
        piece = *source;
    }
    // The link data is checked on the source, not on the 3D block that was picked.
    return hostutil::HasXData(piece, kxcomn::kLinkApp) ? piece : host::ObjectId{};
}

}  // namespace

int MoveOtherViewports(CKxDrag3D& companion)
{
    CDrag* drag = companion.RunningDrag();
    if (drag == nullptr)
        return 0;
    const host::Point3d at = ReferencePoint(*drag);
    const int current = host::GetVarInt(L"CVPORT");
    // A flat box with both corners at the same height. With the 5200 square, a point at (10000,
    // 5000) gives x from 7400 to 12600 and y from 2400 to 7600.
    const host::Extents3d box(
        host::Point3d(at.x - kViewingHalfSide, at.y - kViewingHalfSide, at.z),
        host::Point3d(at.x + kViewingHalfSide, at.y + kViewingHalfSide, at.z));
    int zoomed = 0;
    for (const host::ModelViewport& viewport : host::ModelViewports()) {
        // The current viewport is left alone because the user is working in it.
        if (viewport.number == 0 || viewport.number == current ||
            !host::ViewportHas3dView(viewport.number))
            continue;
        // A viewport that fails to zoom is not counted, and the others are still tried.
        if (host::ZoomModelViewportTo(viewport.number, box) == host::Status::Ok)
            ++zoomed;
    }
    return zoomed;
}

int MoveOtherViewportsToPick(CKxDrag3D& companion)
{
    // Group code 0 is the entity type, and INSERT limits the pick to block references.
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    host::SelectionPrompts prompts;
    prompts.select = kPickRoutePrompt;
    host::SelectionSet picked;
    host::Status status = host::Status::Error;
    std::int32_t length = 0;
    // Asks again until something is picked: a status other than normal leaves the length at 0.
    // Cancel is the one way out without a pick.
    while (length == 0) {
        host::SelectionSetName name{};
        status = host::SelectionGet(L"_:$:S", nullptr, nullptr, &filter, name, &prompts);
        if (status == host::Status::Cancel)
            return static_cast<int>(status);
        if (status != host::Status::Normal)
            continue;
        picked = host::SelectionSet(name);
        (void)host::SelectionLength(name, length);
    }
    host::ObjectId first;
    (void)host::SelectionMember(picked.Name(), 0, first);
    // When the pick is no route piece the id is null and no viewport moves, yet the normal status
    // is still returned.
    const host::ObjectId piece = MovedRoutePiece(first);
    CDrag* drag = companion.RunningDrag();
    if (!piece.IsNull() && drag != nullptr) {
        // A zero-length line at the piece is the reference for the move, then leaves again.
        const host::Point3d at = RuleComn_getInsertPos(piece);
        // Owned here until the drag accepts it; if the append is refused, the line is freed at the
        // end of the block.
        auto marker = std::make_unique<host::Line>(at, at);
        if (drag->Append(marker.get()) != 0) {
            (void)marker.release();  // the drag owns it until it is removed again
            (void)MoveOtherViewports(companion);
            // The zoom adds nothing to the preview, so the last entry is still the marker.
            drag->Remove(drag->Length() - 1, 0);
        }
    }
    return static_cast<int>(status);
}

}  // namespace kxdrag3d
