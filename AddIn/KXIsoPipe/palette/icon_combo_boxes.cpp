/*
 * Keeps one heap record per combo row in the row's item data and draws the row from it. AddIcon
 * makes the record, SelectIconId and ChosenIconId search and read it, and DrawEntry paints its
 * icon when a draw request is reflected back to the control. OnMessage watches for deletion, reset
 * and destruction and frees records before the base class acts, since the rows must still be there
 * to be read.
 */
#include "AddIn/KXIsoPipe/palette/icon_combo_boxes.h"

#include "AddIn/KXIsoPipe/palette/view_icons.h"

#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

#include <algorithm>
#include <memory>

namespace {

struct IconRecord {
    host::IconHandle icon = host::kNoIcon;
    unsigned iconId = 0;
};

// Takes both 0, left behind by DeleteItem, and the control's error value as no record, so callers
// need a single null test.
IconRecord* RecordOf(host::LParam data)
{
    return data == 0 || data == host::kControlError ? nullptr : reinterpret_cast<IconRecord*>(data);
}

// The owner-draw action bit of a selection change.
constexpr unsigned kDrawSelectionChanged = 0x2;
constexpr host::Rgb kWhite{255, 255, 255};

}  // namespace

CSmallIconComboBox::CSmallIconComboBox() = default;

// Finds nothing to free when the window has already gone, as its destroy message emptied the
// records.
CSmallIconComboBox::~CSmallIconComboBox()
{
    DeleteAllItems();
}

CLargeIconComboBox::~CLargeIconComboBox() = default;

// Index -1 sets the selection field and 0 the list rows. Both heights come from the virtual
// IconSizePx, so the large box gets 34 here without an override.
bool CSmallIconComboBox::PreSubclassWindow(host::WindowHandle dialog, int id)
{
    const host::WindowHandle control = dialog.Child(id);
    if (control.IsNull() || !Bind(control))
        return false;
    (void)SetItemHeight(-1, RowHeightPx());
    (void)SetItemHeight(0, RowHeightPx());
    return true;
}

int CSmallIconComboBox::AddIcon(unsigned iconId)
{
    const host::IconHandle icon = kxisopipe::MakeViewIcon(iconId, IconSizePx());
    if (icon == host::kNoIcon)
        return -1;
    const int row = host::ComboBox::InsertString(-1, L"");
    // Until a row holds the record nobody else owns the icon, so a failed insert has to destroy it
    // here.
    if (row < 0) {
        (void)host::DestroyIcon(icon);
        return -1;
    }
    (void)SetItemData(row, reinterpret_cast<host::LParam>(new IconRecord{icon, iconId}));
    return row;
}

int CSmallIconComboBox::SelectIconId(unsigned iconId)
{
    for (int row = 0; row < Count(); ++row)
        if (const IconRecord* record = RecordOf(ItemData(row)); record && record->iconId == iconId)
            return SetSelection(row);
    return -1;
}

// Returns 0 for a row without a record as well as for no selection, so 0 cannot serve as an icon
// id.
unsigned CSmallIconComboBox::ChosenIconId() const
{
    const int row = Selection();
    const IconRecord* record = row < 0 ? nullptr : RecordOf(ItemData(row));
    return record == nullptr ? 0 : record->iconId;
}

// Frees what the row owns but leaves the row itself in the list. Zeroing the item data makes a
// second call on the same row do nothing, which lets reset, destroy and the destructor overlap.
void CSmallIconComboBox::DeleteItem(int row)
{
    std::unique_ptr<IconRecord> record(RecordOf(ItemData(row)));
    if (record == nullptr)
        return;
    (void)SetItemData(row, 0);
    (void)host::DestroyIcon(record->icon);
}

void CSmallIconComboBox::DeleteAllItems()
{
    if (Handle().IsNull())
        return;
    for (int row = 0; row < Count(); ++row)
        DeleteItem(row);
}

void CSmallIconComboBox::DrawEntry(const host::DrawItemRecord& item)
{
    if (item.canvas == nullptr || item.itemId < 0)
        return;
    host::Canvas& canvas = *item.canvas;
    const bool selected = (item.state & host::kOwnerDrawSelected) != 0;
    const bool whole = (item.action & host::kOwnerDrawEntire) != 0;
    const bool selectionChanged = (item.action & kDrawSelectionChanged) != 0;
    // The background goes down before the icon, or it would cover it. A row that loses the
    // selection is filled white to wipe out the highlight.
    if (selected && (whole || selectionChanged))
        canvas.FillSolid(item.rect, host::SystemColor(host::sys_color::kHighlight));
    else if (!selected && selectionChanged)
        canvas.FillSolid(item.rect, kWhite);
    const IconRecord* record = RecordOf(item.itemData);
    if (record == nullptr)
        return;
    if (const host::Bitmap* image = host::IconImage(record->icon)) {
        // The host keeps the selection field at its own height: the icon shrinks to fit it.
        const int size = std::max(1, std::min({IconSizePx(), item.rect.bottom - item.rect.top - 2,
                                               item.rect.right - item.rect.left - 2}));
        // One pixel stays free round the icon: a 32-pixel icon in a field 20 high and 60 wide is
        // drawn at 18.
        canvas.DrawBitmap(host::RectPx{item.rect.left + 1, item.rect.top + 1,
                                       item.rect.left + 1 + size, item.rect.top + 1 + size},
                          *image);
    }
}

// Draw and measure requests are answered with result 1 and go no further; those without data, and
// other messages, fall to the base class.
bool CSmallIconComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        DrawEntry(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id == host::msg::kMeasureItem && m.lParam != 0) {
        host::PointerFromParam<host::MeasureItemRecord>(m.lParam)->itemHeightPx = RowHeightPx();
        result = 1;
        return true;
    }
    return host::ComboBox::OnReflected(m, result);
}

host::LResult CSmallIconComboBox::OnMessage(host::Message& m)
{
    // Every way an item goes passes here, so each record and icon is freed exactly once.
    if (m.id == host::msg::kComboDeleteString)
        DeleteItem(static_cast<int>(m.wParam));
    else if (m.id == host::msg::kComboResetContent || m.id == host::msg::kDestroy)
        DeleteAllItems();
    return host::ComboBox::OnMessage(m);
}
