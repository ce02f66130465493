// The riser-note menu's placement: the riser list, the leader drag owned by the menu window, and
// the records and group that tie the finished note together.
#include "tarvo/annotation/riser_note_menu_place.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/riser_note_command.h"
#include "tarvo/annotation/riser_note_drawing.h"
#include "tarvo/annotation/riser_note_menu_geometry.h"
#include "tarvo/annotation/riser_note_placement.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"

#include "hostutil/annotation_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <memory>

namespace {

namespace res = tarvo::res;

constexpr wchar_t kPlaceLeaderRecord[] = L"KX_TANNO_LEADER";
constexpr wchar_t kPlacePieceLinkRecord[] = L"KX_TANNO_TLINK";
constexpr int kDragEnter = -1;

host::Point3d VertexOf(const host::Polyline& polyline, int index)
{
    const host::Result<host::Point3d> point = polyline.PointAt(index);
    return point ? *point : host::Point3d();
}

void SetVertex(host::Polyline& polyline, int index, const host::Point3d& p)
{
    (void)polyline.SetPointAt(index, host::Point2d(p.x, p.y));
}

void TakeLeaderPoints(const host::Polyline& leader)
{
    RiserNote_ClearLeaderPoints();
    for (int i = 0; i < leader.NumVerts(); ++i)
        RiserNote_AppendLeaderPoint(VertexOf(leader, i));
}

void HandRisersOver(const CATNoteMenuDlg& menu)
{
    RiserNoteState& state = RiserNote_State();
    RiserNote_SetState(state.settings.menuStyle, menu.riserKind, state.scale,
                       state.styleTextHeight, state.widthFactor, menu.risers,
                       state.settings.sizePrefix, false);
}

void CreateMenuNoteLayer(const std::wstring& layer)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId id;
    (void)hostutil::FindOrCopyLayer(*db, layer, id);
}

// The cursor snapped from the last fixed vertex by the correction angle.
host::Point3d SnappedFrom(const host::Polyline& leader, const host::Point3d& cursor)
{
    const host::Point3d fixed = VertexOf(leader, leader.NumVerts() - 2);
    return kxcomn::SnapToAngleStep(fixed, cursor, RiserNote_State().settings.correctionAngle);
}

void SetPrompt(dragdata& drag, unsigned text)
{
    drag.prompt = tarvo::LoadText(text);
}

host::LResult OnLeaderMove(dragdata& drag, host::Polyline& leader)
{
    const host::Point3d snapped = SnappedFrom(leader, drag.point);
    if (drag.locate.ids.empty()) {
        SetVertex(leader, leader.NumVerts() - 1, snapped);
    } else if (drag.drag != nullptr) {
        const host::Point3d fixed = VertexOf(leader, leader.NumVerts() - 2);
        drag.drag->SetTerminatePoint(SnapLeaderEndToEntity(fixed, snapped, drag.locate.ids.back()));
        drag.drag->Terminate();
    }
    return 1;
}

host::LResult FinishLeader(CATNoteMenuDlg& menu, dragdata& drag, host::Polyline& leader)
{
    // Enter before the first corner is fixed leaves a one-point leader: it is ignored.
    if (leader.NumVerts() <= 2)
        return 1;
    menu.leaderFinished = true;
    (void)leader.RemoveVertexAt(leader.NumVerts() - 1);
    const int n = leader.NumVerts();
    if (n > 2 && FoldedSegmentAngle(VertexOf(leader, n - 2), VertexOf(leader, n - 1)) < 1)
        (void)leader.RemoveVertexAt(n - 1);
    if (drag.drag != nullptr)
        drag.drag->SetEntEnable(1, 1);
    SetPrompt(drag, res::kRiserPlacePrompt);
    return 1;
}

host::LResult OnLeaderAccept(CATNoteMenuDlg& menu, dragdata& drag, host::Polyline& leader)
{
    if (drag.status == kDragEnter)
        return FinishLeader(menu, drag, leader);
    host::Point3d point = drag.point;
    if (!drag.locate.ids.empty()) {
        if (drag.drag != nullptr)
            drag.drag->locateClear();
    } else {
        point = SnappedFrom(leader, drag.point);
    }
    const int n = leader.NumVerts();
    if (n == 2) {
        SetPrompt(drag, res::kRiserLeaderPrompt);
        if (drag.drag != nullptr)
            drag.drag->EnableUndo(1);
    } else if (RuleComn_getIntAngle(VertexOf(leader, n - 3), VertexOf(leader, n - 2)) ==
               RuleComn_getIntAngle(VertexOf(leader, n - 2), point)) {
        // The same direction again: the segment is extended instead of bent.
        (void)leader.RemoveVertexAt(n - 2);
    }
    SetVertex(leader, leader.NumVerts() - 1, point);
    (void)leader.AddVertexAt(leader.NumVerts(), host::Point2d(point.x, point.y));
    return 1;
}

host::LResult OnLeaderUndo(dragdata& drag, host::Polyline& leader)
{
    if (leader.NumVerts() > 2)
        (void)leader.RemoveVertexAt(leader.NumVerts() - 1);
    if (leader.NumVerts() <= 2) {
        if (drag.drag != nullptr)
            drag.drag->EnableUndo(0);
        SetPrompt(drag, res::kRiserNoteSection);
    }
    return 1;
}

host::LResult OnPlacingUndo(CATNoteMenuDlg& menu, dragdata& drag, host::Polyline& leader)
{
    const host::Point3d last = VertexOf(leader, leader.NumVerts() - 1);
    (void)leader.AddVertexAt(leader.NumVerts(), host::Point2d(last.x, last.y));
    RiserNoteState& state = RiserNote_State();
    if (state.verticalArrangement == 0 && menu.columnFlag) {
        HandRisersOver(menu);
        state.verticalArrangement = 1;
        state.baseIndex = 0;
        state.orderReversed = 0;
    }
    if (drag.drag != nullptr)
        drag.drag->SetEntEnable(1, 0);
    menu.leaderFinished = false;
    SetPrompt(drag, res::kRiserLeaderPrompt);
    return 1;
}

}  // namespace

void SortRiserList(std::vector<RiserNoteItem>& items, bool& columnFlag)
{
    if (items.size() < 2)
        return;
    std::vector<host::Point3d> at;
    for (const RiserNoteItem& item : items) {
        host::Point3d p;
        (void)RiserNote_GetRiserPosition(item.riser, p);
        at.push_back(p);
    }
    const auto [minX, maxX] = std::minmax_element(at.begin(), at.end(),
                                                  [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(at.begin(), at.end(),
                                                  [](auto& a, auto& b) { return a.y < b.y; });
    const bool row = maxX->x - minX->x >= maxY->y - minY->y;
    columnFlag = !row;
    RiserNote_State().verticalArrangement = row ? 0 : 1;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (row ? at[j].x < at[i].x : at[j].y > at[i].y) {
                std::swap(items[i], items[j]);
                std::swap(at[i], at[j]);
            }
}

void WriteRiserNoteRecords(const std::vector<RiserNoteItem>& risers)
{
    RiserNoteState& state = RiserNote_State();
    host::ObjectIdList created = state.createdIds;
    const auto leaderAt = std::find_if(created.begin(), created.end(), [](host::ObjectId id) {
        return static_cast<bool>(host::OpenForRead<host::Polyline>(id));
    });
    if (leaderAt == created.end())
        return;
    const host::ObjectId leader = *leaderAt;
    created.erase(leaderAt);
    std::size_t n = 0;
    for (const host::ObjectId id : created) {
        if (!hostutil::HasXData(id, L"KX_LINK") || n >= risers.size())
            continue;
        const std::wstring handle = risers[n].riser.GetHandle().ToText();
        ++n;
        (void)hostutil::WriteXDataStrings(id, kPlacePieceLinkRecord,
                                          {host::Format(L"%d,%s", static_cast<int>(n), handle)});
    }
    host::ObjectIdList members{leader};
    members.insert(members.end(), created.begin(), created.end());
    std::wstring name;
    (void)RootComn_GetNewGroupName(name);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(name, members, group, false);
    (void)hostutil::WriteXDataStrings(
        leader, kPlaceLeaderRecord,
        {host::Format(L"%d,%s", state.orderReversed, state.settings.sizePrefix)});
}

int RiserNotePlace_RunDrag(CATNoteMenuDlg& menu, const host::Point3d& start)
{
    RiserNoteState& state = RiserNote_State();
    state.createdIds.clear();
    HandRisersOver(menu);
    RiserNote_ClearLeaderPoints();
    RiserNote_AppendLeaderPoint(start);
    auto leader = std::make_unique<host::Polyline>();
    for (int i = 0; i < 2; ++i)
        (void)leader->AddVertexAt(i, host::Point2d(start.x, start.y));
    std::unique_ptr<host::BlockReference> note;
    if (RiserNote_CreateNotePreview(note, start) != 0)
        return -1;
    const host::ObjectId noteBlock = note->ReferencedBlockId();
    int result = -1;
    {
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(leader.release(), nullptr, 1);
        (void)drag.Append(note.release(), nullptr, 0);
        drag.SetLocate(1, 1, nullptr, nullptr);
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        menu.leaderFinished = false;
        const std::wstring prompt = tarvo::LoadText(res::kRiserNoteSection);
        menu.dragRunning = true;
        result = drag.Dynamic(&menu, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
        menu.dragRunning = false;
    }
    RiserNote_ErasePreviewBlock(noteBlock);
    return result;
}

host::LResult RiserNotePlace_OnDragMessage(CATNoteMenuDlg& menu, host::Message& m)
{
    if (m.id == DRAGMSG_CANCEL)
        return 0;
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return m.id == DRAGMSG_ACCEPT ? 0 : 1;
    if (m.id == DRAGMSG_LOCATE)
        return IsLeaderLocateTarget(drag->locate.id);
    if (m.id == DRAGMSG_OPTION)
        return 1;
    host::Polyline* leader =
        drag->entities.empty() ? nullptr : host::Cast<host::Polyline>(drag->entities[0]);
    host::BlockReference* note =
        drag->entities.size() < 2 ? nullptr : host::Cast<host::BlockReference>(drag->entities[1]);
    if (leader == nullptr || note == nullptr || leader->NumVerts() < 2)
        return m.id == DRAGMSG_ACCEPT ? 0 : 1;
    RiserNoteState& state = RiserNote_State();
    if (!menu.leaderFinished) {
        switch (m.id) {
            case DRAGMSG_MOVE: return OnLeaderMove(*drag, *leader);
            case DRAGMSG_ACCEPT: return OnLeaderAccept(menu, *drag, *leader);
            case DRAGMSG_UNDO: return OnLeaderUndo(*drag, *leader);
            default: return 1;
        }
    }
    switch (m.id) {
        case DRAGMSG_MOVE:
            TakeLeaderPoints(*leader);
            state.cursorPoint = drag->point;
            (void)RiserNote_BuildNote(note, drag->point, false);
            if (drag->drag != nullptr && !drag->locate.ids.empty())
                drag->drag->locateClear();
            return 1;
        case DRAGMSG_UNDO: return OnPlacingUndo(menu, *drag, *leader);
        case DRAGMSG_ACCEPT:
            TakeLeaderPoints(*leader);
            state.cursorPoint = drag->point;
            (void)RiserNote_BuildNote(note, drag->point, true);
            WriteRiserNoteRecords(menu.risers);
            return 0;
        default: return 1;
    }
}

void RiserNote_PlaceCommand()
{
    if (!RiserNoteMenu_IsUp())
        return;
    CATNoteMenuDlg& menu = *RiserNoteMenu();
    menu.risers.clear();
    RiserNoteState& state = RiserNote_State();
    std::vector<host::ObjectId> selected;
    int kind = state.kind;
    menu.pickRunning = true;
    const int picked = SelectRiserSymbols(selected, kind, true);
    menu.pickRunning = false;
    if (picked != 0 || selected.empty())
        return;
    for (const host::ObjectId riser : selected) {
        host::Point3d at;
        (void)RiserNote_GetRiserPosition(riser, at);
        const bool standsApart = std::none_of(menu.risers.begin(), menu.risers.end(), [&](const RiserNoteItem& item) {
            host::Point3d other;
            (void)RiserNote_GetRiserPosition(item.riser, other);
            return at.DistanceTo(other) <= 1.0;
        });
        if (menu.risers.empty() || standsApart) {
            RiserNoteItem item;
            item.riser = riser;
            menu.risers.push_back(std::move(item));
        }
    }
    SortRiserList(menu.risers, menu.columnFlag);
    state.baseIndex = 0;
    RiserNote_LoadSettings(true);
    // The record KX_TANNO_LEADER holds the extra text after a ",": one holding a "," itself
    // would read back as more fields.
    if (state.settings.sizePrefix.find(L',') != std::wstring::npos) {
        host::Print(L"\n付加文字に \",\" は使えません。");
        return;
    }
    menu.riserKind = kind;
    state.kind = kind;
    if (state.sizeByScale)
        RiserNote_TakeScaledTextSize(state);
    RiserNote_LoadArrowShapes();
    state.noteLayer = tarvo::LoadText(res::kRiserNoteLayer);
    CreateMenuNoteLayer(state.noteLayer);
    double scale = 1.0;
    if (KxComn_GetScale(&scale) != 0 || !(scale > 0.0))
        scale = 1.0;
    state.scale = scale;
    const hostutil::annotation::TextStyleValues text =
        hostutil::annotation::CurrentTextStyleValues().value_or(hostutil::annotation::TextStyleValues{});
    state.styleTextHeight = text.textSize;
    state.widthFactor = text.widthFactor;
    CAttributeData attributes;
    for (RiserNoteItem& item : menu.risers) {
        if (kind == kRiserRectDuct) {
            item.size1 = attributes.GetValueAttID(item.riser, L"S121");
            item.size2 = attributes.GetValueAttID(item.riser, L"S122");
        } else {
            item.size1 = attributes.GetValueAttID(item.riser, L"S120");
        }
    }
    state.orderReversed = 0;
    host::Point3d start;
    (void)RiserNote_GetRiserPosition(menu.risers.front().riser, start);
    menu.mode = 1;
    (void)RunRiserNoteDrag(menu, start);
    RiserNote_FreeArrowShapes();
}
