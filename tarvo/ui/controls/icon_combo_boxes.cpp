// The icon combo boxes: entries that own their icon and id, measured 18 pixels high and painted
// as the icon alone.
#include "tarvo/ui/controls/icon_combo_boxes.h"

#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

#include <memory>

namespace {

// The item data of an entry; the entry owns it and its icon.
struct IconEntryRecord {
    host::IconHandle icon = host::kNoIcon;
    int id = 0;
};

IconEntryRecord* RecordOf(host::LParam data)
{
    return data == 0 || data == host::kControlError ? nullptr
                                                    : reinterpret_cast<IconEntryRecord*>(data);
}

void FreeRecord(host::LParam data)
{
    std::unique_ptr<IconEntryRecord> record(RecordOf(data));
    if (record != nullptr)
        host::DestroyIcon(record->icon);
}

// The module's icon as a new icon of sizePx square: the image scaled when it has another size.
host::IconHandle LoadIconAtSize(unsigned resourceId, int sizePx)
{
    const host::IconHandle loaded =
        host::LoadIconResource(host::CurrentResourceModule(), resourceId);
    const host::Bitmap* image = host::IconImage(loaded);
    if (image == nullptr)
        return host::kNoIcon;
    if (image->Width() == sizePx && image->Height() == sizePx)
        return loaded;
    host::Bitmap scaled(sizePx, sizePx);
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x)
            scaled.Set(x, y, image->At(x * image->Width() / sizePx, y * image->Height() / sizePx));
    host::DestroyIcon(loaded);
    return host::CreateIconFromImage(scaled);
}

constexpr unsigned kIconEntryDrawSelect = 0x2;
constexpr host::Rgb kIconEntryWhite{255, 255, 255};
constexpr host::Rgb kIconEntryLightGrey{192, 192, 192};

}  // namespace

CSmallIconComboBox::CSmallIconComboBox() = default;

CSmallIconComboBox::~CSmallIconComboBox()
{
    FreeRecords();
}

CLargeIconComboBox::~CLargeIconComboBox() = default;

bool CSmallIconComboBox::Attach(host::WindowHandle dialog, int id)
{
    const host::WindowHandle control = dialog.Child(id);
    if (control.IsNull() || !Bind(control))
        return false;
    (void)SetItemHeight(-1, kItemHeightPx);
    (void)SetItemHeight(0, kItemHeightPx);
    return true;
}

int CSmallIconComboBox::Append(int row, host::IconHandle icon, int id)
{
    const int at = host::ComboBox::InsertString(row, L"");
    if (at < 0) {
        host::DestroyIcon(icon);
        return -1;
    }
    (void)SetItemData(at, reinterpret_cast<host::LParam>(new IconEntryRecord{icon, id}));
    return at;
}

int CSmallIconComboBox::AddIcon(host::IconHandle icon)
{
    if (host::IconImage(icon) == nullptr)
        return -1;
    return Append(-1, icon, Count()) < 0 ? -1 : 0;
}

int CSmallIconComboBox::AddIconResource(unsigned resourceId)
{
    const host::IconHandle icon = LoadIconAtSize(resourceId, 16);
    if (icon == host::kNoIcon)
        return -1;
    return Append(-1, icon, static_cast<int>(resourceId));
}

int CSmallIconComboBox::InsertIcon(int row, unsigned resourceId)
{
    const host::IconHandle icon = LoadIconAtSize(resourceId, IconLoadSizePx());
    if (icon == host::kNoIcon)
        return -1;
    return Append(row, icon, static_cast<int>(resourceId));
}

int CSmallIconComboBox::GetSelectedId() const
{
    const int row = Selection();
    const IconEntryRecord* record = row < 0 ? nullptr : RecordOf(ItemData(row));
    return record != nullptr ? record->id : 0;
}

int CSmallIconComboBox::SelectById(int id)
{
    for (int row = 0; row < Count(); ++row) {
        const IconEntryRecord* record = RecordOf(ItemData(row));
        if (record != nullptr && record->id == id)
            return SetSelection(row);
    }
    return -1;
}

int CSmallIconComboBox::DeleteString(int row)
{
    const host::LParam data = ItemData(row);
    const int left = host::ComboBox::DeleteString(row);
    if (left >= 0)
        FreeRecord(data);
    return left;
}

void CSmallIconComboBox::FreeRecords()
{
    if (Handle().IsNull())
        return;
    for (int row = 0; row < Count(); ++row) {
        FreeRecord(ItemData(row));
        (void)SetItemData(row, 0);
    }
}

void CSmallIconComboBox::Exchange(host::DataExchange& exchange, int& id)
{
    if (exchange.Saving())
        id = GetSelectedId();
    else if (SelectById(id) < 0)
        (void)SetSelection(-1);
}

host::Rgb CSmallIconComboBox::SelectedFill() const
{
    return host::SystemColor(host::sys_color::kHighlight);
}

host::Rgb CLargeIconComboBox::SelectedFill() const
{
    return kIconEntryLightGrey;
}

host::RectPx CSmallIconComboBox::IconRect(const host::RectPx& entry) const
{
    return {entry.left + 1, entry.top + 1, entry.left + 17, entry.top + 17};
}

host::RectPx CLargeIconComboBox::IconRect(const host::RectPx& entry) const
{
    return {entry.left + 1, entry.top + 1, entry.left + 1 + (entry.Width() - 3), entry.top + 17};
}

void CSmallIconComboBox::DrawEntry(const host::DrawItemRecord& item)
{
    if (item.canvas == nullptr || item.itemId < 0)
        return;
    host::Canvas& canvas = *item.canvas;
    const bool selected = (item.state & host::kOwnerDrawSelected) != 0;
    const bool whole = (item.action & host::kOwnerDrawEntire) != 0;
    const bool selectionChanged = (item.action & kIconEntryDrawSelect) != 0;
    if (selected && (whole || selectionChanged))
        canvas.FillSolid(item.rect, SelectedFill());
    else if (!selected && (whole || selectionChanged))
        canvas.FillSolid(item.rect, kIconEntryWhite);
    const IconEntryRecord* record = RecordOf(item.itemData);
    if (record == nullptr)
        return;
    if (const host::Bitmap* image = host::IconImage(record->icon))
        canvas.DrawBitmap(IconRect(item.rect), *image);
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
    // The records go before the window takes its rows with it.
    if (m.id == host::msg::kDestroy)
        FreeRecords();
    return CIconComboBox::OnMessage(m);
}
