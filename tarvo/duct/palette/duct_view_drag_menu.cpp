// The duct drag menu: what it offers for the route being drawn and what its items do.
#include "tarvo/duct/palette/duct_view_drag_menu.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/palette/duct_size_dialog.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/parts/duct_adjust_dialog.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/editor/command_line_window.h"
#include "host/ui/dialog.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace menu_ids = tarvo::duct::drag_menu;
namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
namespace res = tarvo::res;
using tarvo::LoadText;

// This value is compared with what DuctCore_GetPartKindDetail returns, and the next one with what
// DuctCore_GetPartKind returns. The two calls number their kinds separately here, so don't swap
// one constant for the other.
constexpr int kRoutePieceKind = 1;
constexpr int kStandSymbolKind = 5;
constexpr wchar_t kEscape = 0x1b;

// text holds a resource id, not a string. AddItems loads the string each time a menu is built,
// which lets the tables below be compile-time constants.
struct MenuItemText {
    int id;
    unsigned text;
};

// The stand-duct ends after 下向 and 上向, by the route's shape and connect shape.
constexpr MenuItemText kRoundMiddles[] = {{102, res::kLevelCaptionMiddle}};
// The ids continue after the 100 and 101 of the two plain ends, and they overlap between tables:
// 102 is the bottom variant here but the falling one in the forked table. The id alone doesn't
// tell which text the user saw.
constexpr MenuItemText kDirectMiddles[] = {{102, res::kDragMenuMiddleBottom},
                                           {103, res::kDragMenuMiddleCentre},
                                           {104, res::kDragMenuMiddleTop}};
constexpr MenuItemText kForkedMiddles[] = {{102, res::kDragMenuMiddleFall},
                                           {103, res::kDragMenuMiddleRise}};
// The stand-fitting styles offered when the route so far is one stand symbol.
constexpr MenuItemText kRoundStyles[] = {{1201, res::kDragMenuStandDown},
                                         {1202, res::kLevelCaptionMiddle},
                                         {1203, res::kDragMenuStandUp}};
// The ids must run without a gap from 1201, because the command handler turns them into a style by
// subtraction. Style 2 (id 1203) is the upward stand for a round duct, the centre for this table
// and the rising middle for the forked one.
constexpr MenuItemText kDirectStyles[] = {{1201, res::kDragMenuStandDown},
                                          {1202, res::kDragMenuMiddleBottom},
                                          {1203, res::kDragMenuMiddleCentre},
                                          {1204, res::kDragMenuMiddleTop},
                                          {1205, res::kDragMenuStandUp}};
constexpr MenuItemText kForkedStyles[] = {{1201, res::kDragMenuStandDown},
                                          {1202, res::kDragMenuMiddleFall},
                                          {1203, res::kDragMenuMiddleRise},
                                          {1204, res::kDragMenuStandUp}};

// N is deduced from the array, so a table can gain or lose rows without a count to keep in step.
// Rows become items in table order.
template <std::size_t N>
void AddItems(host::Menu& menu, const MenuItemText (&items)[N])
{
    for (const MenuItemText& item : items)
        (void)menu.AddItem(item.id, LoadText(item.text));
}

// The division chosen in list 401; the palette's member while the list is empty.
std::wstring DivisionOf(const CDuctView& palette)
{
    return tarvo::duct::ShownDivision(palette);
}

// Compares the shown division with the loaded resource text exactly. The callers treat any other
// text, an empty one included, as round.
bool IsRectangular(const CDuctView& palette)
{
    return DivisionOf(palette) == LoadText(res::kRectangularDuct);
}

// The emptiness test has to come first, since back() needs at least one piece.
bool RouteEndsWithPiece(const CDuctView& palette)
{
    return !palette.m_routePieceIds.empty() &&
           DuctCore_GetPartKindDetail(palette.m_routePieceIds.back()) == kRoutePieceKind;
}

// Down and up are offered for every shape, and only the middle variants depend on it. Connect
// shape index 0 selects the direct table, any other index the forked one.
void AddStandEnds(const CDuctView& palette, host::Menu& menu)
{
    host::Menu& ends = menu.AddSubMenu(LoadText(res::kDragMenuRiserStop));
    (void)ends.AddItem(menu_ids::kStandDown, LoadText(res::kDragMenuStandDown));
    (void)ends.AddItem(menu_ids::kStandUp, LoadText(res::kDragMenuStandUp));
    if (!IsRectangular(palette))
        AddItems(ends, kRoundMiddles);
    else if (palette.GetConnectShapeIndex() == 0)
        AddItems(ends, kDirectMiddles);
    else
        AddItems(ends, kForkedMiddles);
}

// Option value 1 puts the height adjustment directly in the menu, and 2 opens a submenu that adds
// the side adjustment. Any other value adds nothing, as does a cleared availability flag.
void AddPositionAdjust(host::Menu& menu)
{
    if (!tarvo::duct::DuctEngine().positionAdjustAvailable)
        return;
    const int adjust = tarvo::duct::DuctOptions().ductPositionAdjust;
    if (adjust == 1) {
        (void)menu.AddItem(menu_ids::kHeightAdjust, LoadText(res::kDragMenuHeightAdjust));
    } else if (adjust == 2) {
        host::Menu& sub = menu.AddSubMenu(LoadText(res::kDragMenuPositionAdjust));
        (void)sub.AddItem(menu_ids::kHeightAdjust, LoadText(res::kDragMenuHeightAdjust));
        (void)sub.AddItem(menu_ids::kSideAdjust, LoadText(res::kDragMenuSideAdjust));
    }
}

void AddStandStylesOrPlacement(const CDuctView& palette, host::Menu& menu)
{
    // The size test guards front(), and a second piece ends the offer of styles: from then on the
    // plain stand placement item appears instead.
    const bool oneStand = palette.m_routePieceIds.size() == 1 &&
                          DuctCore_GetPartKind(palette.m_routePieceIds.front()) == kStandSymbolKind;
    if (!oneStand) {
        (void)menu.AddItem(menu_ids::kStandPlacement, LoadText(res::kDragMenuStandPlacement));
        return;
    }
    if (!IsRectangular(palette))
        AddItems(menu, kRoundStyles);
    else if (palette.GetConnectShapeIndex() == 0)
        AddItems(menu, kDirectStyles);
    else
        AddItems(menu, kForkedStyles);
}

// The character is sent, not posted, so the command line window has handled it when this returns.
// Whatever the cancelled drag needs must therefore be set before the call.
void SendEscapeToCommandLine()
{
    (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                     static_cast<host::WParam>(kEscape), 0);
}

// Builds the notice a combo box gives its parent: control id in the low word, notification code in
// the high word, control handle as the other parameter. Being posted, it is handled only after the
// running handler has returned to the message loop.
void PostKillFocus(const CDuctView& palette, int listId)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(listId), host::notify::kComboKillFocus),
                     palette.Item(listId).AsLParam());
}

// The member and the list text are both in place before the notice is queued, so its handler finds
// the new size in either. The member is set even when the list has no window.
void PutSize(CDuctView& palette, int listId, std::wstring& member, const std::wstring& text)
{
    member = text;
    if (const host::WindowHandle list = palette.Item(listId); list.Exists())
        list.SetText(text);
    PostKillFocus(palette, listId);
}

// The size dialog from the texts of lists 405, 409 and 410; on OK the new sizes go into the
// members and lists, and each edited list is told it lost the focus, which cleans the text up
// and hands it to the engine.
void AskSize(CDuctView& palette)
{
    constexpr int kSizeValue = 1;
    constexpr int kSizeMode = 2;
    // Read once before the dialog opens, so the sizes taken back after OK belong to the same shape
    // the dialog was told to ask for.
    const bool rectangular = IsRectangular(palette);
    DuctSize dialog(&palette);
    dialog.m_strD = palette.Item(ids::kDiameterList).Text();
    dialog.m_strW = palette.Item(ids::kWidthList).Text();
    dialog.m_strH = palette.Item(ids::kHeightList).Text();
    if (dialog.DoModal(kSizeValue, kSizeMode, rectangular ? 1 : 0, palette.m_ptCursor) !=
        host::kIdOk)
        return;
    // A rectangular duct takes back width and height and leaves the diameter alone; otherwise only
    // the diameter changes. Width's notice is queued before height's.
    if (rectangular) {
        PutSize(palette, ids::kWidthList, palette.m_strSizeW, dialog.m_strW);
        PutSize(palette, ids::kHeightList, palette.m_strSizeH, dialog.m_strH);
    } else {
        PutSize(palette, ids::kDiameterList, palette.m_strSizeD, dialog.m_strD);
    }
}

// The side offset of the next piece, asked in the duct adjustment dialog from the engine's
// current one; OK hands the value to the engine.
void AskSideOffset(CDuctView& palette)
{
    CDuctAdjustDlg dialog(&palette);
    if (dialog.DoModal(DuctCore_GetAdjustValue()) == host::kIdOk)
        DuctCore_SetAdjustValue(dialog.m_value);
}

void ToggleRightAngle(CDuctView& palette)
{
    // The old state is kept because the member changes before the setting is written: a set switch
    // becomes 0 and is stored as OFF, a cleared one becomes 1 and ON.
    const bool wasSet = palette.m_bRightAngle != 0;
    palette.m_bRightAngle = wasSet ? 0 : 1;
    (void)KxComn_writeConfig(L"ROUTE", L"DCRANGLE", wasSet ? L"OFF" : L"ON", nullptr);
}

}  // namespace

host::Menu* DuctView_BuildDragMenu(const host::ClassInfo* /*hostClass*/,
                                   const host::ObjectIdList* /*ids*/, host::Menu* menu,
                                   CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CDuctView*>(palettePointer);
    // m_pDrag is refreshed by OnDragPoint, so it is null until a drag step has supplied a drag.
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    if (ctl::InSectionDrawing()) {
        (void)menu->AddItem(menu_ids::kSize, LoadText(res::kDragMenuSize));
        return menu;
    }
    // The calls from here on fix the order of the items, as each appends to the menu just emptied.
    if (RouteEndsWithPiece(*palette))
        AddStandEnds(*palette, *menu);
    (void)menu->AddItem(menu_ids::kSize, LoadText(res::kDragMenuSize));
    if (!tarvo::Settings().keitouMode)
        (void)menu->AddItem(menu_ids::kHeightPick, LoadText(res::kTipHeightPick));
    // The check mark is worked out anew from the member at every build, so ToggleRightAngle has no
    // menu to update.
    if (tarvo::ReadOption(L"CRANGLE") == L"ON")
        (void)menu->AddItem(menu_ids::kRightAngle, LoadText(res::kDragMenuRightAngle),
                            palette->m_bRightAngle != 0 ? host::kMenuChecked : 0u);
    AddPositionAdjust(*menu);
    AddStandStylesOrPlacement(*palette, *menu);
    return menu;
}

void DuctView_OnDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CDuctView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr)
        return;
    const int item = static_cast<int>(id);
    // The whole range 100 to 199 is taken as a stand end, though the menu offers 100 to 104.
    // Subtracting 99 gives kinds 1 to 5, so no choice yields 0. The kind is stored before the
    // escape because the cancel that follows ends the route at that stand.
    if (item >= menu_ids::kStandDown && item <= menu_ids::kStandLast) {
        palette->m_nStandKind = item - 99;
        SendEscapeToCommandLine();
    } else if (item == menu_ids::kHeightPick) {
        CDrag::GoFreeFuncEx();
    } else if (item == menu_ids::kRightAngle) {
        ToggleRightAngle(*palette);
    } else if (item == menu_ids::kHeightAdjust) {
        // Only raises a flag and leaves the drag running; no height is asked for here.
        tarvo::duct::DuctEngine().heightAdjustStep = true;
    } else if (item == menu_ids::kSideAdjust) {
        AskSideOffset(*palette);
    } else if (item == menu_ids::kSize) {
        AskSize(*palette);
    } else if (item == menu_ids::kStandPlacement) {
        // The escape is dealt with first and the stand button's command waits in the queue, so the
        // button's handler doesn't run inside this menu command.
        SendEscapeToCommandLine();
        (void)host::Post(palette->Handle(), host::msg::kCommand,
                         static_cast<host::WParam>(tarvo::duct::buttons::kStandButton), 0);
    } else if (item >= menu_ids::kStandStyleFirst && item <= menu_ids::kStandStyleLast) {
        // 1201 gives style 0 and 1205 gives style 4. No escape is sent, so the drag goes on with
        // the new style.
        palette->m_nRiserStyle = item - menu_ids::kStandStyleFirst;
    }
}
