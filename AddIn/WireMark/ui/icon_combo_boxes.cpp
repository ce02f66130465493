/*
 * Ties a heap record with an icon to each combo box entry through the entry's item data and paints
 * the entries from those records. AddIconEntry creates the record, and OnMessage frees it when a
 * delete, reset or destroy message arrives, before the base class handles that message. Draw and
 * measure requests come in through OnReflected, which passes drawing on to the virtual DrawEntry.
 * Item data of 0 means that an entry has no record, and both the clean-up and the painting rely on
 * this.
 */
#include "AddIn/WireMark/ui/icon_combo_boxes.h"

#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace {

// The item data of an entry: its icon and the position it was added at.
struct IconEntryRecord {
    host::IconHandle icon = host::kNoIcon;
    // Set once at insertion and not renumbered: when entry 0 of three is removed, the other two
    // still hold 1 and 2.
    int number = 0;
};

// Turns both the cleared value 0 and the control's error value into null, so callers need a single
// check before using the record.
IconEntryRecord* RecordOf(host::LParam data)
{
    return data == 0 || data == host::kControlError ? nullptr
                                                    : reinterpret_cast<IconEntryRecord*>(data);
}

// The owner-draw action bit of a selection change.
constexpr unsigned kDrawSelectionChanged = 0x2;
constexpr host::Rgb kSelectedSilver{192, 192, 192};
constexpr host::Rgb kDeselectedWhite{255, 255, 255};

}  // namespace

CSmallIconComboBox::CSmallIconComboBox() = default;

CSmallIconComboBox::~CSmallIconComboBox()
{
    DeleteAllItems();
}

CLargeIconComboBox::~CLargeIconComboBox() = default;

bool CSmallIconComboBox::PreSubclassWindow(host::WindowHandle dialog, int id)
{
    // The item height index -1 stands for the selection field, not for a row of the list.
    const host::WindowHandle control = dialog.Child(id);
    if (control.IsNull() || !Bind(control))
        return false;
    (void)SetItemHeight(-1, kItemHeightPx);
    return true;
}

int CSmallIconComboBox::AddIconEntry(host::IconHandle icon)
{
    // Checked before anything is inserted, so a refused icon leaves the box unchanged and still
    // belongs to the caller. The same holds when the insertion fails.
    if (icon == host::kNoIcon || host::IconImage(icon) == nullptr)
        return -1;
    const int row = host::ComboBox::InsertString(-1, L"");
    if (row < 0)
        return -1;
    (void)SetItemData(row, reinterpret_cast<host::LParam>(new IconEntryRecord{icon, row}));
    return 0;
}

int CSmallIconComboBox::DeleteString(int row)
{
    // Frees nothing itself; the record goes in OnMessage when the delete message arrives.
    return host::ComboBox::DeleteString(row);
}

void CSmallIconComboBox::DeleteItem(int row)
{
    // Takes the record over, so it is freed on return. The item data is cleared before the icon is
    // destroyed, so a second pass over the row, such as a destroy after a reset message, finds
    // null and stops.
    std::unique_ptr<IconEntryRecord> record(RecordOf(ItemData(row)));
    if (record == nullptr)
        return;
    (void)SetItemData(row, 0);
    host::DestroyIcon(record->icon);
}

void CSmallIconComboBox::DeleteAllItems()
{
    if (Handle().IsNull())
        return;
    // Only the records go here and the entries stay in the box, so Count() holds still during the
    // loop.
    for (int row = 0; row < Count(); ++row)
        DeleteItem(row);
}

void CSmallIconComboBox::DrawEntry(const host::DrawItemRecord& /*item*/) {}

void CLargeIconComboBox::DrawEntry(const host::DrawItemRecord& item)
{
    if (item.canvas == nullptr || item.itemId < 0)
        return;
    host::Canvas& canvas = *item.canvas;
    const bool selected = (item.state & host::kOwnerDrawSelected) != 0;
    const bool whole = (item.action & host::kOwnerDrawEntire) != 0;
    const bool selectionChanged = (item.action & kDrawSelectionChanged) != 0;
    // A selected entry gets silver on a full repaint or a selection change, a deselected one gets
    // white on a selection change only. An unselected entry in a full repaint keeps the background
    // it has.
    if (selected && (whole || selectionChanged))
        canvas.FillSolid(item.rect, kSelectedSilver);
    else if (!selected && selectionChanged)
        canvas.FillSolid(item.rect, kDeselectedWhite);
    const IconEntryRecord* record = RecordOf(item.itemData);
    if (record == nullptr)
        return;
    // The picture sits one pixel in from the left and top. An entry at left 0, top 18 draws into
    // 1, 19, 95, 35, which leaves one free pixel above and below in an 18-pixel row.
    if (const host::Bitmap* image = host::IconImage(record->icon))
        canvas.DrawBitmap(
            host::RectPx{item.rect.left + 1, item.rect.top + 1, item.rect.left + 1 + kIconWidthPx,
                         item.rect.top + 1 + kIconHeightPx},
            *image);
}

bool CSmallIconComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        DrawEntry(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id == host::msg::kMeasureItem && m.lParam != 0) {
        host::PointerFromParam<host::MeasureItemRecord>(m.lParam)->itemHeightPx = kItemHeightPx;
        result = 1;
        return true;
    }
    return CIconComboBox::OnReflected(m, result);
}

host::LResult CSmallIconComboBox::OnMessage(host::Message& m)
{
    // Every way an entry goes passes here, so each record and icon is freed exactly once.
    if (m.id == host::msg::kComboDeleteString)
        DeleteItem(static_cast<int>(m.wParam));
    else if (m.id == host::msg::kComboResetContent || m.id == host::msg::kDestroy)
        DeleteAllItems();
    // Forwarded last, because the item data can no longer be read once the base has removed the
    // entries.
    return CIconComboBox::OnMessage(m);
}
