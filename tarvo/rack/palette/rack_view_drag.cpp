// The cable-rack palette's drag notifications and the rack route command.
#include "tarvo/rack/palette/rack_view_drag.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_document_switch.h"
#include "tarvo/rack/palette/rack_drag_menu.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/rack/rack_route_queries.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace tarvo::rack::palette {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

// Compared with GetRackPartType; pieces of another type are passed over when the end symbols are
// updated after a route.
constexpr int kStraightPiece = 1;
constexpr int kEquipmentKind = 0;
constexpr int kRackKind = 4;
constexpr wchar_t kShapeCaption[] = L"<<";

// Null both when there is no main bar and when its window is gone, so the cancel and accept paths
// need one test before touching the combos.
tarvo::bar::MainBarPort* DialogBar()
{
    auto* bar = tarvo::bar::ExistingMainBar();
    return bar != nullptr && bar->BarWindow().Exists() ? bar : nullptr;
}

// After a route: the size panel enabled, 607's caption back and the slope controls off.
void RestorePanel(CCRackView& palette)
{
    EnableWholeSizePanel(palette);
    palette.Item(ids::kShapeButton).SetText(kShapeCaption);
    EnableSlopeControls(palette, false);
}

// Calls the call-backs with flag 0 until one answers 0.
void OnMove(CCRackView& palette, dragdata& drag)
{
    // The pointer is the address of the CDrag local to MakeCRackCommand, so it may be used only
    // while that command runs; FinishRackRoute and the end of the command set it back to null.
    palette.m_pDrag = drag.drag;
    drag.locateMode = 1;
    // A copy: the start call-back puts the point call-back in the list while it runs.
    const std::vector<RackDragCallback> callbacks = RackDragCallbacks();
    for (const RackDragCallback& callback : callbacks)
        if (callback(drag, palette.m_ids, palette, 0) == 0)
            break;
}

// Pieces already in m_ids are grouped and get their lengths updated, as after an accepted route.
// The rack combos come back on in any drawing, whereas OnAccept turns them off in a section
// drawing.
void OnCancel(CCRackView& palette)
{
    FinishRackRoute(palette);
    if (!palette.m_ids.empty())
        RackCore_UpdatePieceLengths(palette.m_ids);
    RestorePanel(palette);
    if (tarvo::bar::MainBarPort* bar = DialogBar())
        bar->EnableRackCombos(true);
}

// Shared end of an accepted route. With fromCallback false, for a drag that ended with status -1,
// the end symbols are left as they are. FinishRackRoute runs first and m_ids is read again after
// it, so that function must not empty the list. The 0 returned becomes the result of the accept
// message.
host::LResult FinishAccepted(CCRackView& palette, bool fromCallback)
{
    FinishRackRoute(palette);
    if (!palette.m_ids.empty())
        RackCore_UpdatePieceLengths(palette.m_ids);
    if (fromCallback)
        for (const host::ObjectId piece : palette.m_ids)
            if (GetRackPartType(piece) == kStraightPiece)
                UpdateRackEndSymbols(piece);
    // Only the exact text ON continues. The command sent is the one MakeCRackCommand carries out,
    // so the next route starts with emptied id lists.
    if (ReadSetting(L"ｵﾌﾟｼｮﾝ", L"経路継続") == L"ON")
        (void)ApiComn_sendCommand(L"KX_MAKE_CRACK", false, false, true);
    RestorePanel(palette);
    return 0;
}

// Result 0 means the route is finished, 1 that it is not, and -1 passes on a call-back's own -1.
// For example, answers 2 then 1 move past the first call-back and finish with 0, while answers 2
// then 0 return 1 and leave later call-backs uncalled.
host::LResult OnAccept(CCRackView& palette, dragdata& drag)
{
    if (tarvo::bar::MainBarPort* bar = DialogBar())
        bar->EnableRackCombos(!ctl::InSectionDrawing());
    if (drag.status == -1)
        return FinishAccepted(palette, false);
    // A copy, as in OnMove, so a call-back that changes the registered list does not disturb this
    // loop.
    const std::vector<RackDragCallback> callbacks = RackDragCallbacks();
    for (const RackDragCallback& callback : callbacks) {
        const int answer = callback(drag, palette.m_ids, palette, 1);
        if (answer == 0)
            return 1;
        if (answer == -1)
            return -1;
        if (answer == 1)
            return FinishAccepted(palette, true);
    }
    // Reached with no call-backs registered, or when none answered 0, -1 or 1.
    return 1;
}

}  // namespace

// Equipment is accepted on its kind alone, before any name is read. A rack part also needs a name
// that can be fetched, and the prefix test is case-sensitive: RT200 gives 0, while rt200 and KR200
// give 1.
int FilterRackPick(host::ObjectId candidate)
{
    const int kind = LinkKindOf(candidate);
    if (kind == kEquipmentKind)
        return 0;
    if (kind != kRackKind)
        return 1;
    wchar_t name[512] = {};
    if (KxComn_GetIDByBlockName(candidate, name) != 0)
        return 1;
    const std::wstring_view partName = name;
    for (const wchar_t* prefix : {L"KK", L"RT", L"RB"})
        if (partName.starts_with(prefix))
            return 0;
    return 1;
}

// With keitouMode on, the level becomes 0 and a kill-focus notification is posted for the level
// list, so the palette gets the same message as when the user leaves that field. With it off, the
// list is enabled and its text stays.
void FinishRackRoute(CCRackView& palette)
{
    (void)RootComn_MakeGroup(palette.m_ids, palette.m_groupIds);
    palette.m_pDrag = nullptr;
    if (Settings().keitouMode) {
        palette.currentHeightText = L"0";
        palette.Item(ids::kLevelList).SetText(palette.currentHeightText);
        (void)host::Post(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kLevelList),
                                          static_cast<unsigned>(host::notify::kComboKillFocus)),
                         palette.Item(ids::kLevelList).AsLParam());
    } else {
        ctl::Enable(palette.Item(ids::kLevelList), true);
    }
}

// The range is checked before lParam is taken as a dragdata pointer, since other messages carry
// something else there. A null pointer, or a number in the range that has no case, returns false
// and leaves result untouched.
bool HandleRackDragMessage(CCRackView& palette, host::Message& m, host::LResult& result)
{
    if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_WINMSG)
        return false;
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return false;
    switch (m.id) {
        case DRAGMSG_MOVE:
            OnMove(palette, *drag);
            result = 1;
            return true;
        case DRAGMSG_CANCEL:
            OnCancel(palette);
            result = 0;
            return true;
        case DRAGMSG_ACCEPT:
            result = OnAccept(palette, *drag);
            return true;
        case DRAGMSG_LOCATE:
            result = FilterRackPick(drag->locate.id);
            return true;
        case DRAGMSG_UNDO:
            RackCore_UndoKeyword(*drag, palette.m_ids, palette);
            result = 1;
            return true;
        case DRAGMSG_FREE:
            (void)TakeRackHeightFromPick(palette);
            result = 0;
            return true;
        case DRAGMSG_WINMSG:
            OnRackDragWindowMessage(palette, *drag);
            result = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace tarvo::rack::palette

namespace tarvo::rack {
namespace {

constexpr wchar_t kRackDragPrompt[] = L"ｹｰﾌﾞﾙﾗｯｸ配置";

}  // namespace

// Makes the same height pick that DRAGMSG_FREE makes during a drag. If there is still no palette
// window after the attempt to make one, nothing happens.
void RackHeightCommand()
{
    (void)EnsureCRackView();
    if (CCRackView* palette = RackPaletteWindow())
        (void)palette::TakeRackHeightFromPick(*palette);
}

// Palette state, menu hook and preview entities are all set before Dynamic, because the drag's
// notifications come back through HandleRackDragMessage and its call-backs work on the palette's
// id list and drag pointer.
void MakeCRackCommand()
{
    (void)EnsureCRackView();
    CCRackView* palette = RackPaletteWindow();
    if (palette == nullptr)
        return;
    RackCore_Setup(*palette);
    // Emptied so that FinishRackRoute groups the pieces of this route without those of the one
    // before.
    palette->m_ids.clear();
    palette->m_groupIds.clear();
    palette->m_madeIds.clear();
    EnableWholeSizePanel(*palette);
    palette->Item(view_ids::kShapeButton).SetText(L"<<");
    // A right-angle connection is offered only with CRANGLE on, and starts as it was left.
    palette->rightAngleConnection = BeginsWith(ReadOption(L"CRANGLE"), L"ON");
    // With CRANGLE ON, a missing CCRANGLE keeps the connection on and a stored OFF turns it off.
    // With CRANGLE not starting with ON, the stored value is not even read.
    if (palette->rightAngleConnection) {
        const auto remembered = ReadKey(ConfigFile(), L"ROUTE", L"CCRANGLE");
        if (remembered && *remembered != L"ON")
            palette->rightAngleConnection = false;
    }

    // The drag's right-click menu; a section drawing offers none.
    if (duct::controls::InSectionDrawing())
        SetCmdMenuHook(nullptr, nullptr, nullptr);
    else
        SetCmdMenuHook(&palette::BuildRackDragMenu, &palette::OnRackDragMenuCommand, palette);
    CDrag drag(0);
    // OnMove copies this field into m_pDrag, so it has to be set before the drag runs.
    drag.Data().drag = &drag;
    const std::wstring tag = host::Format(L"RT %s", palette->partTablePath);
    host::BlockReference* made = nullptr;
    std::unique_ptr<host::Entity> mark;
    // Only an answer of 0 hands over a block to own; otherwise mark stays null and the drag
    // previews the line alone.
    if (MakeRouteMarkBlock(made) == 0)
        mark.reset(made);
    std::unique_ptr<host::Entity> line =
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 0, 0));
    // The drag owns what it took; what it refused is freed here.
    for (std::unique_ptr<host::Entity>* preview : {&mark, &line})
        if (*preview && drag.Append(preview->get(), tag.c_str(), 1) != 0)
            (void)preview->release();
    drag.SetLocate(1, 0, kRackDragPrompt, nullptr);
    (void)drag.Dynamic(palette, kRackDragPrompt, true);
    // The drag is a local object, so a pointer kept beyond this function would dangle. This also
    // covers a drag that ended without passing through FinishRackRoute.
    palette->m_pDrag = nullptr;
    // Posted rather than sent, so the section button's click waits in the message queue instead of
    // being handled in the middle of this command.
    if (palette->pendingCommand == L"KX_RACK_CURSEC")
        (void)host::Post(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(view_ids::kSectionButton),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         palette->Item(view_ids::kSectionButton).AsLParam());
    palette::ActivateRememberedDocument(*palette);
}

}  // namespace tarvo::rack
