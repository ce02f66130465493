// The end-mark command of the wiring palette.
#include "tarvo/wiring/wiring_end_mark.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/status.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;

constexpr int kEndMarkRouteKind = 3;
constexpr int kStraightPieceType = 1;
constexpr wchar_t kEndMarkPrompt[] = L"\n配線を選択:";

// Whether a part of the piece's wiring group other than the piece is joined at point.
bool JoinedAt(host::ObjectId piece, const host::Point3d& point)
{
    // The query's list may hold the piece itself, which alone does not make the end a taken one.
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, piece, touching, 0, kEndMarkRouteKind);
    return std::any_of(touching.begin(), touching.end(),
                       [&](host::ObjectId id) { return id != piece; });
}

// Fits the pick filter to the picker's callback form. The pick point is ignored, so a piece is
// judged the same wherever it was clicked; the point matters only later, in EndMarkPoint.
int AcceptEndMarkPick(host::ObjectId object, const host::Point3d& /*pick*/, void* /*data*/)
{
    return tarvo::wiring::PickEndMarkWire(object);
}

// The mark of one picked piece: a drag as the route end expects it (one zero-length rubber line
// at the chosen end, ended without a point), the piece as the route's start piece.
void MarkPiece(host::ObjectId piece, const host::Point3d& pick, CWiringView& palette)
{
    host::Point3d start, end;
    // A piece whose end points cannot be read gets no mark, and the command goes on with the next
    // pick.
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    const host::Point3d at = tarvo::wiring::EndMarkPoint(start, end, JoinedAt(piece, start),
                                                         JoinedAt(piece, end), pick);
    CDrag drag(0);
    dragdata& data = drag.Data();
    data.drag = &drag;
    if (WiringDrag_AddRubberLine(at, at, data, palette) == nullptr)
        return;
    data.status = -1;
    // The state outlives the single piece, since WiringDrag_Begin runs once for the whole command.
    // The snapped part is therefore emptied for each piece.
    auto& state = tarvo::wiring::WiringDrag();
    state.snapPart = {};
    SetRouteStartPiece(piece);
    host::ObjectIdList route{piece};
    FinishWiringRoute(data, route, palette);
    drag.RemoveAll(1);
}

// The end-mark switch on for the command's work and back as it was on every way out.
class EndMarkSwitchOn {
public:
    // The earlier state is read before the body turns the switch on; read afterwards it would be
    // "on" for every palette.
    explicit EndMarkSwitchOn(host::WindowHandle box) : m_box(box), m_wasOn(ctl::IsChecked(box))
    {
        ctl::SetCheck(m_box, true);
    }
    ~EndMarkSwitchOn()
    {
        // Empties what WiringDrag_Begin and MarkPiece left in the shared drag state, so that no
        // start piece from here reaches the next real drag.
        tarvo::wiring::ResetWiringDragState();
        ctl::SetCheck(m_box, m_wasOn);
    }
    // A copy would restore the switch and empty the drag state once more, possibly while marks are
    // still being drawn.
    EndMarkSwitchOn(const EndMarkSwitchOn&) = delete;
    EndMarkSwitchOn& operator=(const EndMarkSwitchOn&) = delete;

private:
    host::WindowHandle m_box;
    bool m_wasOn;
};

}  // namespace

namespace tarvo::wiring {

host::Point3d EndMarkPoint(const host::Point3d& start, const host::Point3d& end, bool joinedAtStart,
                           bool joinedAtEnd, const host::Point3d& pick)
{
    if (joinedAtStart)
        return joinedAtEnd ? start : end;
    if (joinedAtEnd)
        return start;
    // For a free piece from (0,0) to (1000,0) picked at (700,0), 700 > 300 gives the end; a pick
    // at the exact middle gives the start.
    return pick.DistanceTo(start) > pick.DistanceTo(end) ? end : start;
}

int PickEndMarkWire(host::ObjectId object)
{
    if (object.IsNull() || PipeComn_PgetPartsType(object) != kStraightPieceType)
        return 1;
    const host::ObjectId group = RuleComn_getGroupID(object, kEndMarkRouteKind);
    // Without a wiring group there are no joined parts to count, so the piece is accepted.
    if (group.IsNull())
        return 0;
    host::ObjectIdList joined;
    int count = 0;
    (void)RootComn_GetConnectBlock3(group, object, joined, &count, 0, kEndMarkRouteKind);
    // Straight neighbours do not count: a symbol at one end and two straight pieces at the other
    // give 1, which accepts; a symbol at each end gives 2, which rejects.
    const auto others = std::count_if(joined.begin(), joined.end(), [&](host::ObjectId id) {
        return id != object && PipeComn_PgetPartsType(id) != kStraightPieceType;
    });
    return others >= 2 ? 1 : 0;
}

void WireEndMarkCommand()
{
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    host::ObjectIdList picked;
    std::vector<host::Point3d> points;
    // All picks are gathered before anything changes, so a cancelled pick returns with the switch
    // and the drag state untouched.
    if (KxceComn_PickLinkedObjects(kEndMarkPrompt, picked, {kEndMarkRouteKind}, 2, true,
                                   std::numeric_limits<int>::max(), &AcceptEndMarkPick, nullptr,
                                   &points) != host::Status::Normal)
        return;
    // Has to be a named object that lives past the loop; a temporary would put the switch back
    // before the first mark is drawn.
    const EndMarkSwitchOn switchOn(palette->Item(ids::kEndMarkCheck));
    WiringDrag_Begin();  // the display factor of the drawing's scale
    // Piece i belongs to point i; the shorter list bounds the loop.
    for (std::size_t i = 0; i < picked.size() && i < points.size(); ++i)
        if (!picked[i].IsNull())
            MarkPiece(picked[i], points[i], *palette);
}

}  // namespace tarvo::wiring
