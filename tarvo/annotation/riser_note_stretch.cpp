// The leader stretch of riser notes: the pick of a leader segment or underline, the note's
// members, the drag that slides the corner with outlines standing in for the note, and the
// stretch applied to the leader and every member.
#include "tarvo/annotation/riser_note_stretch.h"

#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_menu_geometry.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/geom/matrix.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <memory>

namespace {

namespace res = tarvo::res;

constexpr wchar_t kStretchLeaderRecord[] = L"KX_TANNO_LEADER";
constexpr wchar_t kLastVertexKeyword[] = L"LP";

bool LastSegmentLevel(const host::Polyline& polyline)
{
    const int n = polyline.NumVerts();
    if (n < 2)
        return false;
    return FoldedSegmentAngle(polyline.PointAt(n - 2).value(), polyline.PointAt(n - 1).value()) < 1;
}

bool IsLevelLine(host::ObjectId id)
{
    auto line = host::OpenForRead<host::Line>(id);
    return line && FoldedSegmentAngle(line->Start(), line->End()) < 1;
}

// listed tells a failed query from an entity that is in no group; CollectNoteMembers prints a
// different message for each, while FindLeaderFromUnderline ignores it and just finds nothing.
host::ObjectIdList GroupsOf(host::ObjectId id, bool& listed)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    listed = RootComn_GetRootGroups(id, count, groups, names, kinds, 0, 0) == 0;
    return groups;
}

host::ObjectIdList MembersOf(host::ObjectId group)
{
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(group, members);
    return members;
}

// Works in plan: the four corners run counterclockwise from the minimum and the Z of the box is
// dropped.
std::unique_ptr<host::Polyline> BoxOutline(const host::Extents3d& box)
{
    auto outline = std::make_unique<host::Polyline>();
    const host::Point3d& a = box.Min();
    const host::Point3d& b = box.Max();
    for (const host::Point2d& p : {host::Point2d(a.x, a.y), host::Point2d(b.x, a.y),
                                   host::Point2d(b.x, b.y), host::Point2d(a.x, b.y)})
        (void)outline->AddVertexAt(outline->NumVerts(), p);
    (void)outline->SetClosed(true);
    return outline;
}

// An entity that does not open for writing silently keeps its visibility.
void SetVisible(host::ObjectId id, bool visible)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->SetVisible(visible);
}

// The body and text outlines of the members, appended to the drag; every member is hidden.
void BuildNoteOutlines(CDrag& drag, const host::ObjectIdList& members)
{
    host::Extents3d body;
    bool hasBody = false;
    std::optional<host::Extents3d> textBox;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const bool isText = host::Cast<host::Text>(entity.get()) != nullptr;
        const host::Line* line = host::Cast<host::Line>(entity.get());
        const bool isCircle = host::Cast<host::Circle>(entity.get()) != nullptr;
        if (isText) {
            // Closed here because TextBoxExtents opens the same text itself; the entity's own
            // extents are only the fallback when that measurement gives nothing.
            entity.Close();
            textBox = TextBoxExtents(id);
            if (!textBox)
                if (auto text = host::OpenForRead<host::Text>(id))
                    if (const auto extents = text->GeomExtents())
                        textBox = *extents;
        } else if ((line != nullptr && FoldedSegmentAngle(line->Start(), line->End()) > 1) ||
                   (line == nullptr && !isCircle)) {
            // Level lines and circles add to neither box, they are only hidden; sloped lines and
            // other non-text entities grow the body box.
            if (const auto extents = entity->GeomExtents()) {
                // The first extents replace the default box instead of being added to it, so the
                // default value cannot stretch the outline.
                if (hasBody)
                    body.AddExtents(*extents);
                else
                    body = *extents;
                hasBody = true;
            }
        }
        // Read access ends before SetVisible opens the same member for writing.
        if (entity)
            entity.Close();
        SetVisible(id, false);
    }
    if (hasBody)
        (void)drag.Append(BoxOutline(body).release());
    if (textBox)
        (void)drag.Append(BoxOutline(*textBox).release());
}

// The leader's copy from the vertex before the corner on; the corner becomes vertex 1.
std::unique_ptr<host::Polyline> LeaderPreview(const host::Polyline& leader, int corner)
{
    auto preview = std::unique_ptr<host::Polyline>(static_cast<host::Polyline*>(leader.Clone().release()));
    for (int i = 0; i + 1 < corner; ++i)
        (void)preview->RemoveVertexAt(0);
    return preview;
}

void MoveEntity(host::Entity& entity, const host::Vector3d& shift)
{
    (void)entity.TransformBy(host::Matrix3d::Translation(shift));
}

// Depends on the leader copy being appended before BuildNoteOutlines adds its boxes. Null when the
// drag is empty or its first entity is not a polyline.
host::Polyline* PreviewLeader(const dragdata& drag)
{
    return drag.entities.empty() ? nullptr : host::Cast<host::Polyline>(drag.entities.front());
}

}  // namespace

// Only the first string of the record decides; an empty first string counts as no record even if
// others follow.
bool HasRiserNoteLeaderRecord(host::ObjectId entity)
{
    const std::optional<host::StringList> record = hostutil::XDataStrings(entity, kStretchLeaderRecord);
    return record && !record->empty() && !record->front().empty();
}

// The first match in group order wins, and leader is left untouched when the result is false.
bool FindLeaderFromUnderline(host::ObjectId entity, host::ObjectId& leader)
{
    if (!IsLevelLine(entity))
        return false;
    bool listed = false;
    for (const host::ObjectId group : GroupsOf(entity, listed))
        for (const host::ObjectId member : MembersOf(group))
            if (HasRiserNoteLeaderRecord(member)) {
                leader = member;
                return true;
            }
    return false;
}

bool CollectNoteMembers(host::ObjectId leader, host::ObjectIdList& members, bool& levelTail)
{
    members.clear();
    bool listed = false;
    const host::ObjectIdList groups = GroupsOf(leader, listed);
    if (!listed) {
        host::Print(tarvo::LoadText(res::kRiserNoGroups));
        return false;
    }
    host::ObjectId used;
    // A group id that does not open is passed over, and only the first one that opens supplies the
    // members.
    for (const host::ObjectId group : groups)
        if (host::OpenForRead<host::Group>(group)) {
            used = group;
            break;
        }
    if (used.IsNull()) {
        host::Print(tarvo::LoadText(res::kRiserNotANote));
        return false;
    }
    levelTail = false;
    if (auto polyline = host::OpenForRead<host::Polyline>(leader); polyline && polyline->NumVerts() >= 2)
        levelTail = FoldedSegmentAngle(polyline->PointAt(polyline->NumVerts() - 2).value(),
                                       polyline->PointAt(polyline->NumVerts() - 1).value()) <= 1;
    for (const host::ObjectId member : MembersOf(used)) {
        // The leader stays out of the list because ApplyLeaderStretch shifts its vertices itself;
        // as a member it would be moved a second time.
        if (member == leader)
            continue;
        members.push_back(member);
        if (!levelTail && IsLevelLine(member))
            levelTail = true;
    }
    return true;
}

// The text's rotation is not read, so the box always lies along the X axis. Nothing is returned
// for a text without a style, as the width is measured with that style.
std::optional<host::Extents3d> TextBoxExtents(host::ObjectId id)
{
    auto text = host::OpenForRead<host::Text>(id);
    if (!text || text->TextStyleId().IsNull())
        return std::nullopt;
    const double width =
        GetTextExtentX(text->TextStyleId(), text->Height(), text->WidthFactor(), text->TextString());
    const host::Point3d at = text->Position();
    return host::Extents3d(host::Point3d(at.x, at.y, at.z),
                           host::Point3d(at.x + width, at.y + text->Height(), 0.0));
}

void StartLeaderStretch(CATNoteMenuDlg& menu, host::ObjectId leader, int leaderVertex,
                        host::ObjectIdList members, bool lastVertexOffered)
{
    menu.stretch = RiserStretchState{.leader = leader,
                                     .leaderVertex = leaderVertex,
                                     .previewVertex = 1,
                                     .lastVertexOffered = lastVertexOffered,
                                     .members = std::move(members)};
    // State and mode are both set before the drag starts, since the drag code reads the leader,
    // vertex and members from menu.stretch.
    menu.mode = 2;
    (void)RunRiserNoteDrag(menu, host::Point3d());
}

int ApplyLeaderStretch(const RiserStretchState& state, const host::Point3d& point)
{
    host::Vector3d shift;
    {
        // The block ends the write access to the leader before the members are opened.
        auto leader = host::OpenForWrite<host::Polyline>(state.leader);
        if (!leader) {
            host::Print(tarvo::LoadText(res::kStretchLeaderUnwritable));
            return -1;
        }
        const int a = state.leaderVertex;
        const host::Result<host::Point3d> old = leader->PointAt(a);
        if (!old) {
            host::Print(tarvo::LoadText(res::kStretchLeaderUnwritable));
            return -1;
        }
        // Measured from the stored leader, which the drag never moved, so this is the whole
        // displacement and not the last mouse step. A corner at (10, 0) taken to (14, 3) gives (4,
        // 3), and a later vertex at (20, 0) lands on (24, 3).
        shift = host::Vector3d(point.x - old->x, point.y - old->y, 0.0);
        (void)leader->SetPointAt(a, host::Point2d(point.x, point.y));
        for (int i = a + 1; i < leader->NumVerts(); ++i) {
            const host::Point3d p = leader->PointAt(i).value();
            (void)leader->SetPointAt(i, host::Point2d(p.x + shift.x, p.y + shift.y));
        }
        // Looks for a pair only after all vertices have their new places, because sliding the
        // corner back onto its predecessor can create one. Points 0.1 or less apart in plan count
        // as coincident, and removal at the same index twice takes both, since the second moves
        // down into the first one's place.
        for (int i = 1; i < leader->NumVerts(); ++i) {
            const host::Point3d p = leader->PointAt(i).value();
            const host::Point3d q = leader->PointAt(i - 1).value();
            if (std::hypot(p.x - q.x, p.y - q.y) <= 0.1) {
                (void)leader->RemoveVertexAt(i - 1);
                (void)leader->RemoveVertexAt(i - 1);
                break;
            }
        }
    }
    // A member that cannot be opened for writing stays where it is, and the result is still 0.
    for (const host::ObjectId member : state.members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            MoveEntity(*entity, shift);
    return 0;
}

int RiserNoteStretch_RunDrag(CATNoteMenuDlg& menu)
{
    RiserStretchState& state = menu.stretch;
    std::unique_ptr<host::Polyline> preview;
    {
        auto leader = host::OpenForRead<host::Polyline>(state.leader);
        if (!leader) {
            host::Print(tarvo::LoadText(res::kStretchLeaderUnopened));
            return -1;
        }
        preview = LeaderPreview(*leader, state.leaderVertex);
    }
    state.previewVertex = 1;
    // A level last segment is left out of the dragged copy only; the stored leader keeps it. Both
    // early exits above the drag happen before any member is hidden, so they have nothing to
    // restore.
    if (LastSegmentLevel(*preview))
        (void)preview->RemoveVertexAt(preview->NumVerts() - 1);
    // A one-segment level leader picked through its underline keeps no corner to move.
    if (preview->NumVerts() < 2)
        return -1;
    int result = -1;
    {
        CDrag drag;
        // The message handlers receive only the dragdata, and reach the CDrag through this pointer
        // to switch vertices or end the drag. It is valid only inside this block.
        drag.Data().drag = &drag;
        (void)drag.Append(preview.release());
        drag.SetLocate(1, 1, nullptr, nullptr);
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        std::wstring prompt = tarvo::LoadText(res::kStretchPrompt);
        if (state.lastVertexOffered) {
            prompt = tarvo::LoadText(res::kStretchPromptWithLast);
            const std::wstring option = tarvo::LoadText(res::kStretchLastVertexOption);
            drag.AddOption(kLastVertexKeyword, option.c_str());
        }
        // Has to follow the append of the preview, which must stay entity 0.
        BuildNoteOutlines(drag, state.members);
        menu.dragRunning = true;
        result = drag.Dynamic(&menu, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
        menu.dragRunning = false;
    }
    // Runs whatever the drag returned, because BuildNoteOutlines hid the members. A return added
    // between the two would leave the note invisible.
    SetVisible(state.leader, true);
    for (const host::ObjectId member : state.members)
        SetVisible(member, true);
    return result;
}

namespace {

// Moves the preview's corner to point, every later vertex and the outlines by the same shift.
void MovePreviewCorner(dragdata& drag, host::Polyline& preview, int v, const host::Point3d& point)
{
    // The shift is taken from the preview's current position, before the corner is overwritten.
    // Each message thus adds one small step, and the outlines, which are moved by the same step,
    // keep pace with the corner.
    const host::Point3d old = preview.PointAt(v).value();
    const double dx = point.x - old.x;
    const double dy = point.y - old.y;
    (void)preview.SetPointAt(v, host::Point2d(point.x, point.y));
    for (int i = v + 1; i < preview.NumVerts(); ++i) {
        const host::Point3d p = preview.PointAt(i).value();
        (void)preview.SetPointAt(i, host::Point2d(p.x + dx, p.y + dy));
    }
    for (std::size_t i = 1; i < drag.entities.size(); ++i)
        MoveEntity(*drag.entities[i], host::Vector3d(dx, dy, 0.0));
}

// "LP": the preview becomes the leader's last segment, its end the moving corner.
int SwitchToLastVertex(CATNoteMenuDlg& menu, dragdata& drag)
{
    RiserStretchState& state = menu.stretch;
    if (drag.drag == nullptr)
        return 1;
    // The old preview and outlines go first, so that the new preview becomes entity 0 again.
    drag.drag->RemoveAll(1);
    auto leader = host::OpenForRead<host::Polyline>(state.leader);
    if (!leader) {
        host::Print(tarvo::LoadText(res::kStretchLeaderUnopened));
        return 0;
    }
    const int n = leader->NumVerts();
    state.leaderVertex = n - 1;
    auto preview = std::unique_ptr<host::Polyline>(static_cast<host::Polyline*>(leader->Clone().release()));
    leader.Close();
    // Leaves the last two vertices: with n = 5 three are removed, and old vertices 3 and 4 become
    // 0 and 1. A level last segment is kept here, unlike in RiserNoteStretch_RunDrag, because its
    // end is what moves.
    for (int i = 0; i + 2 < n; ++i)
        (void)preview->RemoveVertexAt(0);
    state.previewVertex = 1;
    (void)drag.drag->Append(preview.release());
    // Built from the stored members, which have not moved, so the outlines return to the note's
    // original place and the slide made so far is dropped.
    BuildNoteOutlines(*drag.drag, state.members);
    // The switch can be made once per drag; the keyword and the flag are withdrawn together.
    drag.drag->RemoveOption(kLastVertexKeyword);
    state.lastVertexOffered = false;
    return 1;
}

}  // namespace

host::LResult RiserNoteStretch_OnDragMessage(CATNoteMenuDlg& menu, host::Message& m)
{
    if (m.id == DRAGMSG_CANCEL)
        return 0;
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return m.id == DRAGMSG_ACCEPT ? 0 : 1;
    RiserStretchState& state = menu.stretch;
    if (m.id == DRAGMSG_LOCATE)
        return IsLeaderLocateTarget(drag->locate.id);
    if (m.id == DRAGMSG_OPTION)
        return drag->optionKeyword == kLastVertexKeyword ? SwitchToLastVertex(menu, *drag) : 1;
    host::Polyline* preview = PreviewLeader(*drag);
    // Without a preview that has the corner vertex there is nothing to slide; an accept then ends
    // without touching the drawing.
    if (preview == nullptr || preview->NumVerts() <= state.previewVertex)
        return m.id == DRAGMSG_ACCEPT ? 0 : 1;
    const host::Point3d slid = SlideVertexAlongSegment(*preview, state.previewVertex, drag->point);
    if (m.id == DRAGMSG_MOVE) {
        if (drag->locate.ids.empty()) {
            MovePreviewCorner(*drag, *preview, state.previewVertex, slid);
        } else if (drag->drag != nullptr) {
            const host::Point3d from = preview->PointAt(0).value();
            drag->drag->SetTerminatePoint(SnapLeaderEndToEntity(from, slid, drag->locate.ids.back()));
            drag->drag->Terminate();
        }
        return 1;
    }
    if (m.id != DRAGMSG_ACCEPT)
        return 1;
    // Normally the slid point is applied. With an entity located, the drag's own point is used
    // unslid, because the move branch has already ended the drag at the snapped point.
    host::Point3d point = slid;
    if (!drag->locate.ids.empty()) {
        if (drag->drag != nullptr)
            drag->drag->locateClear();
        point = drag->point;
    }
    (void)ApplyLeaderStretch(state, point);
    return 0;
}

void RiserNote_StretchCommand()
{
    if (!RiserNoteMenu_IsUp())
        return;
    CATNoteMenuDlg& menu = *RiserNoteMenu();
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    const std::wstring prompt = tarvo::LoadText(res::kRiserNotePick);
    // Picks repeat until the user cancels or a stretch has been run; unsuitable entities and other
    // statuses just lead to the next prompt.
    for (;;) {
        menu.pickRunning = true;
        const host::Answer<host::NestedPick> pick = host::PickNested({.prompt = prompt});
        menu.pickRunning = false;
        if (pick.status == host::Status::Cancel) {
            host::Print(L"\n");
            return;
        }
        if (pick.status != host::Status::Normal)
            continue;
        const host::ObjectId entity = pick.value.entity;
        host::ObjectId leader;
        int vertex = 0;
        const bool pickedLeader = HasRiserNoteLeaderRecord(entity);
        int vertexCount = 0;
        if (!pickedLeader) {
            if (!FindLeaderFromUnderline(entity, leader))
                continue;
            auto polyline = host::OpenForRead<host::Polyline>(leader);
            if (!polyline)
                continue;
            vertexCount = polyline->NumVerts();
            // A pick on the underline moves the leader's end, so the last vertex is the corner.
            vertex = vertexCount - 1;
        } else {
            leader = entity;
            auto polyline = host::OpenForRead<host::Polyline>(leader);
            if (!polyline)
                continue;
            vertexCount = polyline->NumVerts();
            // The index of the picked segment is also the index of its start vertex, which is the
            // corner to slide.
            vertex = NearestStraightSegment(*polyline, pick.value.point);
            if (vertex < 0) {
                host::Print(tarvo::LoadText(res::kRiserNoLeaderSegment));
                continue;
            }
            // Vertex 0 has no segment leading into it to slide along. A leader of two vertices
            // moves its end, vertex 1, instead; with three or more the user has to pick again.
            if (vertex == 0) {
                if (vertexCount - 1 > 1)
                    continue;
                vertex = 1;
            }
        }
        host::ObjectIdList members;
        bool levelTail = false;
        if (!CollectNoteMembers(leader, members, levelTail))
            continue;
        // Segment vertexCount - 2 is the last one: of four vertices, segment 2. The option is not
        // given for an underline pick, which moves the last vertex already.
        const bool offerLast = pickedLeader && (levelTail || vertex == vertexCount - 2);
        StartLeaderStretch(menu, leader, vertex, std::move(members), offerLast);
        menu.stretch.members.clear();
        // The command sends itself again while the menu is visible, so the user can go on
        // stretching until a pick is cancelled.
        if (RiserNoteMenu_IsUp() && RiserNoteMenu()->Handle().IsVisible())
            (void)hostutil::SendCommandLine(L"KX_ANNO_TNSTRETCH", false, true, false);
        return;
    }
}
