// Picking while dragging: the pick modes, objects picked at accepted points with the owner's
// test, the initial object and the automatic points a caller replays.
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/resources.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/input_points.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/lines.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using hostutil::drag::CallClass;
using hostutil::drag::HasOwner;
using hostutil::drag::OwnerMove;
using hostutil::drag::SendNotify;
using hostutil::drag::SendOwner;
using hostutil::drag::Shared;

namespace {

constexpr int kCursorNormal = 11;
constexpr int kCursorPicking = 8;

// The owner's answer for the candidate in locate.id, replaced by the notify window's.
int AskCandidate(CDrag& drag, dragdata& d)
{
    // Zero means accepted, so with no owner, test or notify window each candidate is taken. The
    // notify window is told the earlier reply, and its own answer is the one that counts.
    int reply = 0;
    if (HasOwner(drag))
        reply = static_cast<int>(SendOwner(drag, DRAGMSG_LOCATE, 0, d));
    else if (d.locate.test != nullptr)
        reply = d.locate.test(&d);
    if (Shared().notifyWindow != nullptr)
        reply = static_cast<int>(SendNotify(DRAGMSG_LOCATE, static_cast<host::WParam>(reply), d));
    return reply;
}

// Call this before adding a pick: with a limit of 3 and 3 held, the whole list is cleared and the
// new pick starts it afresh. A limit of 0 or less never clears.
void StartOverWhenFull(CDrag& drag, dragdata& d)
{
    if (d.locate.maxCount > 0 && static_cast<int>(d.locate.ids.size()) >= d.locate.maxCount)
        drag.locateClear();
}

// The first crossing of the extended line from a to b with a line or lightweight polyline.
std::optional<host::Point3d> FirstCrossing(host::ObjectId id, const host::Point3d& a,
                                           const host::Point3d& b)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    std::vector<std::pair<host::Point3d, host::Point3d>> segments;
    if (auto* line = host::Cast<host::Line>(&*entity)) {
        segments.emplace_back(line->Start(), line->End());
    } else if (auto* pline = host::Cast<host::Polyline>(&*entity)) {
        const int n = pline->NumVerts();
        // A closed polyline gets one more round, in which the modulo leads back to the start: 4
        // vertices give 4 segments when closed and 3 when open.
        for (int i = 0; i + 1 < n + (pline->Closed() ? 1 : 0); ++i) {
            auto p = pline->PointAt(i);
            auto q = pline->PointAt((i + 1) % n);
            if (p && q)
                segments.emplace_back(*p, *q);
        }
    } else {
        return std::nullopt;
    }
    const double ax = b.x - a.x, ay = b.y - a.y;
    for (const auto& [p, q] : segments) {
        const double bx = q.x - p.x, by = q.y - p.y;
        // Zero for parallel directions, for a segment without length in plan, and for every
        // segment when a and b coincide, so the division below is never by zero.
        const double cross = ax * by - ay * bx;
        if (cross == 0.0)
            continue;
        // The position along the segment, 0 at p and 1 at q; the line through a and b has no such
        // limit. For a (0,0), b (1,0), p (2,-1), q (2,3), cross is 4 and u is 0.25, giving (2,0),
        // which lies beyond b. The first segment hit in vertex order wins, not the nearest.
        const double u = ((p.x - a.x) * ay - (p.y - a.y) * ax) / cross;
        if (u < 0.0 || u > 1.0)
            continue;
        return host::Point3d(p.x + u * bx, p.y + u * by, 0.0);
    }
    return std::nullopt;
}

}  // namespace

// Mode 0 changes only the mode; the prompt, limit and test of an earlier call stay in the record.
void CDrag::SetLocate(int mode, int maxCount, const wchar_t* prompt, DragLocateTest test)
{
    dragdata& d = Data();
    d.locateMode = mode;
    if (mode == 0)
        return;
    d.locate.prompt =
        prompt != nullptr ? prompt : hostutil::LoadText(hostutil::res::kDragSelectObjects);
    d.locate.maxCount = maxCount;
    d.locate.test = test;
}

// The prompt is replaced only when the cursor type changes, so repeated calls in the same mode
// leave it alone.
void CDrag::locateProc()
{
    dragdata& d = Data();
    if (d.cursorType == -1)
        return;  // keyword-only mode keeps its cursor
    if (d.locateMode == 3) {
        if (d.cursorType != kCursorPicking) {
            d.cursorType = kCursorPicking;
            SetPrompt(host::Format(L"\n%s: ", d.locate.prompt.c_str()));
        }
        return;
    }
    if (d.cursorType != kCursorNormal) {
        d.cursorType = kCursorNormal;
        SetPrompt(BuildPrompt());
    }
    // Turning picking off also drops what was picked; other modes that reach this point keep it.
    if (d.locateMode == 0)
        locateClear();
}

// Ids and points are parallel and must be emptied together. The temporary objects made for picks
// are erased too, as the drag alone keeps track of them.
void CDrag::locateClear()
{
    dragdata& d = Data();
    for (host::ObjectId id : d.locate.ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity)
            (void)host::Redraw(id, 4);
    }
    d.locate.ids.clear();
    d.locate.points.clear();
    for (host::ObjectId id : m_tempIds) {
        auto object = host::OpenForWrite<host::DbObject>(id);
        if (object)
            (void)object->Erase();
    }
    m_tempIds.clear();
}

bool CDrag::ConsumeInitialObject()
{
    if (Shared().initId.IsNull())
        return false;
    dragdata& d = Data();
    d.point = Shared().initPoint;
    // The object is in the record before the messages go out, so the notify window and the owner
    // find it there.
    d.locate.ids.push_back(Shared().initId);
    d.locate.points.push_back(Shared().initPoint);
    SendNotify(DRAGMSG_MOVE, 1, d);
    OwnerMove(*this, 1);
    // A null id is handed over only after both have been told, matching the null test at the top
    // of the method.
    InitObjID(host::ObjectId(), host::Point3d(), 0);
    return true;
}

namespace {

// The waiting pick for the point (nearer than 0.5 in plan), taken off the list.
std::optional<std::pair<host::Point3d, host::ObjectId>> TakeAutoPick(const host::Point3d& at)
{
    auto& picks = hostutil::drag::Shared().autoPicks;
    // Finds the first pick in range, not the closest. Height is ignored, and a distance of exactly
    // 0.5 does not match.
    const auto it = std::find_if(picks.begin(), picks.end(), [&at](const auto& pick) {
        return std::hypot(pick.first.x - at.x, pick.first.y - at.y) < 0.5;
    });
    if (it == picks.end())
        return std::nullopt;
    // Copied out first, because erase invalidates the iterator.
    auto pick = *it;
    picks.erase(it);
    return pick;
}

}  // namespace

// True when an automatic point with an object was consumed; nextPass when the point is not
// to be accepted.
bool CDrag::ConsumeAutomaticPoint(bool& nextPass)
{
    // False lets the point go on as an ordinary one. True with nextPass set means the drag
    // continues without accepting it; true with nextPass clear means the owner ended the drag and
    // d.point holds its terminate point.
    nextPass = false;
    auto& points = Shared().autoPoints;
    dragdata& d = Data();
    if (m_transmitted >= static_cast<int>(points.size())) {
        // A pick waiting for this point: the point picks its part; when the owner does not end
        // the drag there, the point is taken as it came.
        const auto pick = TakeAutoPick(d.point);
        if (!pick || pick->second.IsNull())
            return false;
        StartOverWhenFull(*this, d);
        // The record's point is overwritten with the pick's while the owner is asked, so the
        // original is kept to be put back if the drag goes on.
        const host::Point3d came = d.point;
        d.point = pick->first;
        d.locate.id = pick->second;
        d.locate.ids.push_back(pick->second);
        d.locate.points.push_back(pick->first);
        SendNotify(DRAGMSG_MOVE, 0, d);
        CallClass(Shared().moveFunc, d);
        OwnerMove(*this, 1);
        SendNotify(DRAGMSG_MOVE, 1, d);
        if (d.terminate == 0) {
            locateClear();
            d.point = came;
            return false;
        }
        d.point = d.terminatePoint;
        OwnerMove(*this, 0);
        return true;
    }
    const host::Point3d point = points[m_transmitted];
    // autoIds is read with the index of autoPoints, so it must be at least as long.
    const host::ObjectId id = Shared().autoIds[m_transmitted];
    // Counted before the null test, so points without an object advance it too; the filter waits
    // for this count before typing the next point.
    ++m_transmitted;
    if (id.IsNull())
        return false;
    StartOverWhenFull(*this, d);
    d.locate.id = id;
    d.locate.ids.push_back(id);
    d.locate.points.push_back(point);
    SendNotify(DRAGMSG_MOVE, 0, d);
    CallClass(Shared().moveFunc, d);
    OwnerMove(*this, 1);
    SendNotify(DRAGMSG_MOVE, 1, d);
    if (d.terminate == 0) {
        nextPass = true;
        return true;
    }
    d.point = d.terminatePoint;
    OwnerMove(*this, 0);
    return true;
}

// Returns true with nextPass set when the point is not to be accepted.
bool CDrag::PickAtAcceptedPoint(bool& nextPass)
{
    nextPass = false;
    dragdata& d = Data();
    // Picking needs a point given by the cursor, so computed and typed points are left alone, as
    // is any point given with Ctrl held.
    if (d.locateMode == 0 || d.terminate != 0 || host::HeldModifiers().ctrl || d.status != 0 ||
        (m_history & (host::history::kComputed | host::history::kTyped)) != 0)
        return false;
    const host::Point3d pick =
        (m_history & host::history::kObjectSnap) != 0 ? Shared().lastOsnapped : Shared().lastRaw;
    const double at[3] = {pick.x, pick.y, pick.z};
    host::SelectionSetName set{};
    if (hostutil::SelectObjects(L":E", at, nullptr, nullptr, set) !=
        static_cast<int>(host::Status::Normal))
        return false;
    // The ids are copied and the set is freed before anyone is asked, so none of the later returns
    // can leave it allocated.
    host::ObjectIdList selected;
    std::int32_t count = 0;
    (void)host::SelectionLength(set, count);
    for (std::int32_t i = 0; i < count; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) == host::Status::Normal)
            selected.push_back(id);
    }
    (void)host::SelectionFree(set);

    // Here the objects only limit the locked direction: the point moves to where the line from the
    // base point meets one of them and is accepted there, without asking the owner.
    if (Shared().autoPickMode != 0 && m_lockOn != 0 && m_lockKind == 0) {
        for (host::ObjectId id : selected)
            if (auto crossing = FirstCrossing(id, m_basePoint, d.point)) {
                d.point = *crossing;
                return false;
            }
    }

    host::ObjectId accepted;
    int reply = 0;
    for (host::ObjectId id : selected) {
        d.locate.id = id;
        reply = AskCandidate(*this, d);
        if (reply == 0) {
            accepted = id;
            break;
        }
    }
    // When no selected object was accepted, a temporary one may stand in. It is put to the same
    // test; if accepted it is listed for locateClear to erase, otherwise it is erased at once.
    if (accepted.IsNull()) {
        host::ObjectId temp;
        if (GetPLinePoint(at, temp) == 0) {
            d.locate.id = temp;
            reply = AskCandidate(*this, d);
            if (reply == 0) {
                accepted = temp;
                m_tempIds.push_back(temp);
            } else if (auto object = host::OpenForWrite<host::DbObject>(temp)) {
                (void)object->Erase();
            }
        }
    }
    if (accepted.IsNull()) {
        // Only the last reply decides: 5 then -1 refuses the point, -1 then 5 lets it through.
        // With no candidates the reply is still 0 and the point stands.
        nextPass = reply == -1;
        return nextPass;
    }
    StartOverWhenFull(*this, d);
    host::Point3d where = pick;
    {
        // The enclosing braces end the read access before Redraw and the messages below deal with
        // the object.
        auto entity = host::OpenForRead<host::Entity>(accepted);
        if (!entity)
            return false;
        auto* reference = host::Cast<host::BlockReference>(&*entity);
        if (where.z != 0.0 && reference != nullptr) {
            // Along the view direction onto the plane at the block's insertion height.
            const host::Vector3d dir = host::GetVarPoint(L"VIEWDIR").AsVector().Normal();
            if (dir.z != 0.0) {
                // With direction (0.6,0,0.8), a pick at (20,5,10) and insertion height 2, t is -10
                // and the point becomes (14,5), stored with height 0. A view parallel to the plane
                // has no such t, so only the height is dropped.
                const double t = (reference->Position().z - where.z) / dir.z;
                where = host::Point3d(where.x + t * dir.x, where.y + t * dir.y, 0.0);
            }
            where.z = 0.0;
            // The filter measures later object snaps against this sample point.
            d.samplePoint = where;
            d.point = where;
        }
    }
    (void)host::Redraw(accepted, 3);
    d.locate.id = accepted;
    d.locate.ids.push_back(accepted);
    d.locate.points.push_back(where);
    SendNotify(DRAGMSG_MOVE, 1, d);
    OwnerMove(*this, 1);
    // While the owner has not ended the drag, the object is kept but the point is not accepted, so
    // more can be picked. Once it has, false is returned so that the terminate point is accepted.
    if (d.terminate == 0) {
        nextPass = true;
        return true;
    }
    SendNotify(DRAGMSG_MOVE, 0, d);
    d.point = d.terminatePoint;
    OwnerMove(*this, 0);
    return false;
}
