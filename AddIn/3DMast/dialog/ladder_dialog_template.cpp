/*
 * Lays out dialog 200 in dialog units: the four steel rows come first, then the value grid, the
 * three picture frames and the two buttons. Each steel row goes through AddMemberGroup, which
 * differs only in text, ids and top edge. The frame rectangles matter beyond the layout, because
 * RegisterTowerPictures builds this same template to work out how large each bitmap must be.
 */
#include "AddIn/3DMast/dialog/ladder_dialog_template.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace mast {

namespace {

using namespace host::style;
namespace ids = ladder_ids;

constexpr unsigned kLadderDropList = kComboDropList | kTabStop | kVScroll;
constexpr int kLadderNoId = -1;

// A member group's row: its label, its kind list and its member list, at the row's top.
void AddMemberGroup(host::DialogTemplate& t, const wchar_t* label, int kind, int member, int top)
{
    // The label starts 2 units below the combos so that its text lines up with theirs.
    t.items.push_back({kLadderNoId, std::wstring(host::kStaticClass), label, {7, top + 2, 62, top + 12}});
    // The height of 80 includes the opened list, as is usual for a drop-down combo, so rows only
    // 16 units apart do not collide while closed.
    t.items.push_back(
        {kind, std::wstring(host::kComboBoxClass), L"", {64, top, 124, top + 80}, kLadderDropList});
    t.items.push_back(
        {member, std::wstring(host::kComboBoxClass), L"", {128, top, 204, top + 80}, kLadderDropList});
}

void AddFrame(host::DialogTemplate& t, int id, host::RectPx rectDlu)
{
    t.items.push_back({id, std::wstring(host::kStaticClass), L"", rectDlu, kLabelSunken});
}

}  // namespace

host::DialogTemplate LadderDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"ラダー・タワーステージ一括作図",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 480, 333}};
    AddMemberGroup(t, L"側面鋼材", ids::kSideKind, ids::kSideMember, 7);
    AddMemberGroup(t, L"支持鋼材", ids::kSupportKind, ids::kSupportMember, 23);
    AddMemberGroup(t, L"カゴ材（柱）", ids::kCageKind, ids::kCageMember, 39);
    AddMemberGroup(t, L"ｽﾃｰｼﾞ支持材", ids::kStageSupportKind, ids::kStageSupportMember, 55);
    t.items.push_back(
        {ids::kGrid, kVirtualGridClassName, L"", {7, 74, 204, 312}, kBorder | kTabStop});
    // Resizing a frame here also resizes its generated picture, since FrameSizePx looks the item
    // up by its id.
    AddFrame(t, ids::kPlanFrame, {210, 7, 340, 160});
    AddFrame(t, ids::kCagePlanFrame, {210, 164, 340, 312});
    AddFrame(t, ids::kSectionFrame, {344, 7, 473, 312});
    t.items.push_back({ids::kPlace, std::wstring(host::kButtonClass), L"配置", {344, 315, 404, 329}, kTabStop});
    t.items.push_back(
        {host::kIdCancel, std::wstring(host::kButtonClass), L"キャンセル", {413, 315, 473, 329}, kTabStop});
    return t;
}

}  // namespace mast
