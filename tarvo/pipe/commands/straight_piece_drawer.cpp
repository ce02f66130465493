// Straight pipe pieces for a route's accepted points.
#include "tarvo/pipe/commands/straight_piece_drawer.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"

#include <optional>

namespace tarvo::pipe {
namespace {

// Route kind 1 (pipe) with empty system, kind and construction.
constexpr wchar_t kPipeLinkRecord[] = L"1|||";
constexpr int kGoOn = 2;

// The drawer stands in for the route drawing engine's callback.
const StandInDeclaration kStraightPieceDrawer{
    StandInKind::Registry, "PipeComn_RegisterDragCallback", owner::kPipeRouteDrawing,
    [] { return !StraightPieceDrawerInstalled(); }};

// The route's last accepted point; the first point a drag accepts starts without one.
std::optional<host::Point3d>& LastPoint()
{
    static std::optional<host::Point3d> point;
    return point;
}

// How many picks of the running drag were seen by the move phase.
std::size_t& SeenPicks()
{
    static std::size_t seen = 0;
    return seen;
}

host::ObjectId DrawPiece(const host::Point3d& from, const host::Point3d& to)
{
    host::Line line(from, to);
    host::ObjectId id;
    double length = 0.0;
    if (RuleComn_rootBlock(&line, from, to, &id, &length) != 0 || id.IsNull())
        return {};
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, host::StringList{kPipeLinkRecord});
    (void)hostutil::WriteXDataStrings(
        id, kxcomn::kAttributeApp,
        host::StringList{L"1|RT|1|", std::wstring(kxcomn::kLengthId) + L"|" +
                                         host::Format(L"%.0f", length) + L"|1|0|99|1|"});
    return id;
}

}  // namespace

void InstallStraightPieceDrawer()
{
    SetRouteDrawingCallback(&DrawStraightPiece);
}

void StartStraightPieces()
{
    LastPoint().reset();
    SeenPicks() = 0;
}

bool StraightPieceDrawerInstalled()
{
    return RegisteredRouteDrawingCallback() == &DrawStraightPiece;
}

int DrawStraightPiece(dragdata* drag, host::ObjectIdList* routeParts, CPipeView*, int phase)
{
    if (drag == nullptr)
        return kGoOn;
    if (phase == 0) {
        // A point located on an object (picked, or an automatic point with its object) is the
        // next accepted point: the route runs onto the object there.
        std::size_t& seen = SeenPicks();
        if (drag->locate.ids.size() > seen && !drag->locate.points.empty()) {
            seen = drag->locate.ids.size();
            drag->terminate = 1;
            drag->terminatePoint = drag->locate.points.back();
        }
        return kGoOn;
    }
    if (phase != 1)
        return kGoOn;
    std::optional<host::Point3d>& last = LastPoint();
    const host::Point3d point = drag->point;
    if (last && !last->IsEqualTo(point) && routeParts != nullptr) {
        const host::ObjectId piece = DrawPiece(*last, point);
        if (!piece.IsNull())
            routeParts->push_back(piece);
    }
    last = point;
    return kGoOn;
}

}  // namespace tarvo::pipe
