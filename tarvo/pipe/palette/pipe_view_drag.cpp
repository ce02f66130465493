// The pipe palette's drag notifications: cursor moves and accepted points handed to the route
// engine's callbacks, Esc, the entity test of picks, undo, the height taken from the drawing,
// the drag's options and the end of every route.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/wiring_reactor_setup.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "hostutil/blocks_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <array>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kRestartCommand[] = L"KX_MAKE_PIPE";
constexpr wchar_t kInUseLine[] = L"\n現在使用中です....";
constexpr wchar_t kStartPartApp[] = L"KX_3DDWG";
constexpr int kPipePaletteKind = 1;
constexpr int kStraightPiece = 1;

// The route-start attributes of the pipe palette built again for the next route.
void RebuildRouteStartAttributes()
{
    host::StringList rows;
    DuctCore_BuildRouteStartAttrs(kPipePaletteKind, rows);
}

// A new route starts at once when the route is to continue.
void RestartWhenContinued()
{
    if (tarvo::ReadOption(L"経路継続") == L"ON")
        (void)ApiComn_sendCommand(kRestartCommand, false, true, false);
}

}  // namespace

int CPipeView::OnDragUpdate(dragdata* drag)
{
    if (drag == nullptr)
        return 1;
    m_pDrag = drag->drag;
    if (m_pDrag != nullptr)
        m_pDrag->SetLocate(1, 1, nullptr, nullptr);
    // A copy: a callback may register another.
    const std::vector<PipeDragCallback> callbacks = PipeDragCallbackList();
    for (const PipeDragCallback callback : callbacks)
        if (callback != nullptr && callback(drag, &m_routeParts, this, 0) == 0)
            break;
    return 1;
}

int CPipeView::OnDragPoint(dragdata* drag)
{
    HideRouteAttrPane();
    if (drag == nullptr)
        return 0;
    if (drag->status == -1) {
        FinishRoute();
        RestartWhenContinued();
        RebuildRouteStartAttributes();
        return 0;
    }
    const std::vector<PipeDragCallback> callbacks = PipeDragCallbackList();
    for (const PipeDragCallback callback : callbacks) {
        if (callback == nullptr)
            continue;
        const int result = callback(drag, &m_routeParts, this, 1);
        if (result == 0)
            break;
        if (result == 1) {
            FinishRoute();
            RestartWhenContinued();
            return 0;
        }
        if (result == -1)
            return -1;
    }
    // A route under way: a linked section asked for from now on is the section of this route,
    // which the section drawing's set-up shows, and no selection is asked for after it.
    int& sectionState = tarvo::pipe::PipeLinkedSectionState();
    if (!m_routeParts.empty() && sectionState == 0 && m_pDrag != nullptr)
        sectionState = 2;
    return 1;
}

int CPipeView::OnDragLocate(dragdata* drag)
{
    // Only a part block of ours is a part: a solid or another entity that carries records is
    // passed over, so that the route starts at the point as over an empty drawing.
    if (drag == nullptr || !host::OpenForRead<host::BlockReference>(drag->locate.id))
        return 1;
    host::StringList link;
    if (hostutil::ReadXDataStrings(drag->locate.id, kxcomn::kLinkApp, link) !=
            hostutil::XDataRead::Found ||
        link.empty())
        return 1;
    const std::wstring kind = link[0].substr(0, link[0].find(L'|'));
    if (kind == L"0")
        return 0;
    if (kind != L"1" || m_pickPrefixes.empty())
        return 1;
    // A route part is taken only when its part name (its block's element record, else the
    // block's name: route blocks are anonymous) begins with one of the prefixes.
    std::array<wchar_t, 1024> partName{};
    const std::wstring name =
        KxComn_GetIDByBlockName(drag->locate.id, partName.data()) == 0 ? partName.data() : L"";
    const bool listed = std::any_of(
        m_pickPrefixes.begin(), m_pickPrefixes.end(),
        [&](const std::wstring& prefix) { return !prefix.empty() && name.starts_with(prefix); });
    return listed ? 0 : 1;
}

int CPipeView::OnDragLeave(dragdata*)
{
    return 0;
}

int CPipeView::OnDragUndo(dragdata* drag)
{
    PipeComn_UndoLinkedStep(drag, this);
    return 1;
}

int CPipeView::OnDragPickHeight()
{
    int height = 0;
    if (!KxceComn_PickHeightInt(height, nullptr))
        return 0;
    std::wstring text = host::Format(L"%.1f", static_cast<double>(height));
    TrimDecimalZeros(text, 1);
    if (text == m_strHeight)
        return 0;
    m_strHeight = text;
    const host::WindowHandle list = Item(ids::kHeightList);
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::AddNumber(list, text, 99);
    ctl::Select(list, row);
    ctl::AnnounceSelection(Handle(), ids::kHeightList, list);
    return 0;
}

namespace {
// "M": the route move of a drawn route part other than those of the route being drawn. The
// part and point picked are handed to the move as its preset pick, so it does not ask again.
void MovePickedRoute(const host::ObjectIdList& routeParts)
{
    host::ObjectId picked;
    host::ObjectId part;
    host::Point3d point;
    if (::PickRoutePart(picked, part, point, L"\n経路部品を選択:") != kPickNormal || part.IsNull())
        return;
    if (std::find(routeParts.begin(), routeParts.end(), part) != routeParts.end()) {
        host::Print(kInUseLine);
        return;
    }
    tarvo::routeedit::RouteEditPreset() = {1, part, point, 0, 0, false};
    (void)tarvo::routeedit::StartRouteEdit(0);
}
}  // namespace

int CPipeView::OnDragOption(dragdata* drag)
{
    if (drag == nullptr)
        return 1;
    if (drag->optionKeyword == L"M") {
        MovePickedRoute(m_routeParts);
    } else if (drag->optionKeyword == L"H") {
        (void)OnDragPickHeight();
    }
    return 1;
}

int CPipeView::OnDragCancel(dragdata* drag)
{
    FinishRoute();
    HideRouteAttrPane();
    const int lastKind = m_routeParts.empty() ? -1 : PipeComn_GetPartKind(m_routeParts.back());
    if (m_nRiserEndRequest != 0 && lastKind == kStraightPiece)
        PlaceRiserAtRouteEnd(drag);
    m_nRiserEndRequest = 0;
    RebuildRouteStartAttributes();
    return 0;
}

void CPipeView::FinishRoute()
{
    if (m_nTextControls == 2)
        EnableTextControls(true);
    m_nTextControls = 0;
    if (!m_routeParts.empty() && hostutil::HasXData(m_routeParts.front(), kStartPartApp)) {
        (void)RuleComn_eraseAll(m_routeParts.front());
        m_routeParts.erase(m_routeParts.begin());
    }
    if (!m_routeParts.empty())
        (void)RootComn_MakeGroup(m_routeParts, m_routeGroups);
    EnablePartButtons(false);
    m_pDrag = nullptr;
    if (!m_bCustomerVariant && !m_bBSizeOption)
        ctl::Enable(Item(ids::kSizeList), true);
    ctl::Enable(Item(ids::kAttributeButton), false);
    const host::WindowHandle heights = Item(ids::kHeightList);
    if (tarvo::Settings().keitouMode) {
        m_strHeight = L"0";
        (void)heights.SetText(m_strHeight);
        (void)host::Post(Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kHeightList, host::notify::kComboKillFocus),
                         heights.AsLParam());
    } else if (!m_bPlusMinusOption) {
        ctl::Enable(heights, true);
    }
    if (m_bElRouting && ctl::Count(Item(ids::kFloorList)) > 0 && !tarvo::Settings().keitouMode) {
        ctl::Enable(Item(ids::kFloorList), true);
        ctl::Enable(Item(ids::kElList), true);
    }
    ctl::Enable(Item(ids::kSectionDirectionList), true);
    ctl::Enable(Item(ids::kRiserList), true);
    KxceComn_WatchS390Routes(m_routeParts);
    FixFlowDirection();
    ShowSectionRiser();
}
