// The property list control: filling rows from an item manager, expanding and collapsing
// categories, painting rows, keyboard and mouse handling, and the editor over the selected row.
#include "kxcomn/ui/property_list_ctrl.h"

#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/property_items.h"

#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/font_object.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace {

bool IsCategoryItem(const CPropertyItem* item)
{
    return dynamic_cast<const CPropertyItemCategory*>(item) != nullptr;
}

// The +/- box of a category row: the part of the row left of the column line, shrunk by 4 pixels
// on every side, then one pixel wider and taller.
host::RectPx ExpandBoxOf(const host::RectPx& row, int columnX)
{
    host::RectPx box{row.left, row.top, columnX, row.bottom};
    box.Inflate(-4, -4);
    box.right += 1;
    box.bottom += 1;
    return box;
}

void DrawExpandBox(host::Canvas& canvas, const host::RectPx& box, bool expanded)
{
    if (box.IsEmpty())
        return;
    canvas.FillSolid(box, host::Rgb{255, 255, 255});
    canvas.FrameBox(box, host::SolidBrush(host::Rgb{0, 0, 0}));
    const host::PointPx centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    canvas.DrawLine({centre.x - 2, centre.y}, {centre.x + 3, centre.y});
    if (!expanded)
        canvas.DrawLine({centre.x, centre.y - 2}, {centre.x, centre.y + 3});
}

bool IsLetterKey(int key)
{
    return key >= 'A' && key <= 'Z';
}

}  // namespace

CPropertyListCtrl::CPropertyListCtrl() = default;

CPropertyListCtrl::~CPropertyListCtrl()
{
    DestroyEditor();
}

int CPropertyListCtrl::ExpandColumnWidth() const
{
    return m_showCategories ? kxcomn::kExpandColumnPx : 0;
}

CPropertyItem* CPropertyListCtrl::ItemAt(int row) const
{
    if (row < 0 || row >= Count())
        return nullptr;
    return host::PointerFromParam<CPropertyItem>(ItemData(row));
}

host::RectPx CPropertyListCtrl::ValueRect(const host::RectPx& rowRect) const
{
    const int nameLeft = rowRect.left + ExpandColumnWidth();
    return {nameLeft + (rowRect.right - nameLeft) / 2 + 3, rowRect.top, rowRect.right,
            rowRect.bottom - 1};
}

void CPropertyListCtrl::OnBound()
{
    Handle().ModifyStyle(0, kxcomn::kPropertyListAddedStyles);
}

// ---- Rows

void CPropertyListCtrl::SetItemManager(CPropertyItemManager* manager)
{
    m_manager = manager;
    if (manager == nullptr)
        return;
    int row = 0;
    for (CPropertyItemCategory& category : manager->GetCategories()) {
        if (!category.IsShown())
            continue;
        InsertData(row, host::LParamFromPointer(static_cast<CPropertyItem*>(&category)));
        ExpandCategory(category, row);
        ++row;
    }
    if (!m_showCategories)
        DeleteString(0);
}

void CPropertyListCtrl::ResetList()
{
    DestroyEditor();
    m_currentRow = -1;
    ResetContent();
}

void CPropertyListCtrl::ExpandCategory(CPropertyItemCategory& category, int& row)
{
    for (CPropertyItem& item : category.GetItems()) {
        if (!item.IsShown())
            continue;
        ++row;
        InsertData(row, host::LParamFromPointer(&item));
    }
    category.SetExpanded(true);
}

void CPropertyListCtrl::CollapseCategory(CPropertyItemCategory& category, int row)
{
    for (int n = category.ShownItemCount(); n > 0; --n)
        DeleteString(row + 1);
    category.SetExpanded(false);
}

void CPropertyListCtrl::ToggleCategory(int row, CPropertyItem* item)
{
    if (item == nullptr)
        item = ItemAt(row);
    auto* category = dynamic_cast<CPropertyItemCategory*>(item);
    if (category == nullptr)
        return;
    if (CommitEditor())
        DestroyEditor();
    if (category->IsExpanded()) {
        CollapseCategory(*category, row);
    } else {
        int below = row;
        ExpandCategory(*category, below);
    }
}

int CPropertyListCtrl::FindRowByInitial(int key)
{
    const int count = Count();
    if (count <= 0)
        return -1;
    const int selected = Selection();
    const int start = selected == count - 1 ? 0 : selected + 1;
    const std::wstring initial(1, static_cast<wchar_t>(key));
    for (int k = 0; k < count; ++k) {
        const int row = (start + k) % count;  // start to the end, then round to before start
        const CPropertyItem* item = ItemAt(row);
        if (item != nullptr && !item->GetName().empty() &&
            host::EqualCaseless(std::wstring_view(item->GetName()).substr(0, 1), initial)) {
            SetSelection(row);
            return row;
        }
    }
    return -1;
}

// ---- Editor

bool CPropertyListCtrl::CommitEditor()
{
    if (!m_editor || m_currentRow == -1)
        return false;
    CPropertyItem* item = ItemAt(m_currentRow);
    if (item == nullptr)
        return false;
    item->ReadEditor(*m_editor);
    if (m_manager != nullptr)
        m_manager->OnItemChanged(*item, *this, m_currentRow);
    return true;
}

void CPropertyListCtrl::DestroyEditor()
{
    m_editor.reset();
}

void CPropertyListCtrl::ShowEditor(bool show)
{
    if (!m_editor)
        return;
    if (show) {
        CPropertyItem* item = ItemAt(m_currentRow);
        const auto rowRect = ItemRect(m_currentRow);
        if (item != nullptr && item->IsEditable() && rowRect)
            item->OpenEditor(*this, ValueRect(*rowRect), m_editor);
    }
    if (m_editor)
        m_editor->Handle().Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

void CPropertyListCtrl::OnSelectionChange()
{
    const int row = Selection();
    if (row == m_currentRow)
        return;
    CPropertyItem* item = ItemAt(row);
    if (item == nullptr)
        return;
    // A category is editable too: its editor is none, so selecting it removes the editor.
    if (item->IsEditable()) {
        if (const auto rowRect = ItemRect(row))
            item->OpenEditor(*this, ValueRect(*rowRect), m_editor);
    }
    m_currentRow = row;
}

// ---- Painting

void CPropertyListCtrl::RedrawValues()
{
    ShowEditor(false);
    if (host::Canvas* canvas = host::BackingCanvas(Handle())) {
        const int level = canvas->PushState();
        canvas->Use(host::Font{m_font});
        const host::Rgb background = canvas->SetBackRgb(host::Rgb{255, 255, 255});
        canvas->SetBackRgb(background);
        for (int row = 0; row < Count(); ++row) {
            const CPropertyItem* item = ItemAt(row);
            const auto rowRect = ItemRect(row);
            if (item == nullptr || IsCategoryItem(item) || !rowRect)
                continue;
            const host::RectPx value = ValueRect(*rowRect);
            host::RectPx inside = value;
            inside.Inflate(-1, -1);
            canvas->FillSolid(inside, background);
            item->PaintValue(*canvas, value);
        }
        canvas->PopState(level);
    }
    ShowEditor(true);
}

void CPropertyListCtrl::DrawRow(const host::DrawItemRecord& record)
{
    const auto* item = host::PointerFromParam<CPropertyItem>(record.itemData);
    if (item == nullptr || record.canvas == nullptr)
        return;
    host::Canvas& canvas = *record.canvas;
    const int level = canvas.PushState();
    const host::RectPx row = record.rect;
    const host::RectPx client = Handle().ClientRect();
    const int expandWidth = ExpandColumnWidth();
    const int columnX = client.left + expandWidth;
    const int middleX = columnX + (row.right - (row.left + expandWidth)) / 2;
    const auto* category = dynamic_cast<const CPropertyItemCategory*>(item);

    if (category != nullptr)
        DrawExpandBox(canvas, ExpandBoxOf(row, columnX), category->IsExpanded());

    canvas.Use(host::Pen{host::kPenSolid, 1, kxcomn::kGridLineRgb});
    canvas.DrawLine({columnX, client.top}, {columnX, client.bottom});
    canvas.DrawLine({columnX, row.bottom - 1}, {row.right, row.bottom - 1});
    canvas.DrawLine({middleX, row.top}, {middleX, row.bottom - 1});

    const bool selected = (record.state & host::kOwnerDrawSelected) != 0;
    const host::Rgb back = selected           ? kxcomn::kHighlightRgb
                           : m_showCategories ? host::classic_color::kWindow
                                              : host::classic_color::kFace;
    canvas.SetTextRgb(selected ? kxcomn::kHighlightTextRgb : host::classic_color::kWindowText);

    const host::RectPx nameCell{row.left + expandWidth + 1, row.top, middleX, row.bottom - 1};
    canvas.FillSolid(nameCell, back);
    host::FontSpec font = m_font;
    if (category != nullptr)
        font.weight = host::kFontWeightBold;
    canvas.Use(host::Font{font});
    canvas.SetBackTransparent(true);
    host::RectPx text{nameCell.left + 3, nameCell.top, nameCell.right - 3, nameCell.bottom};
    canvas.DrawTextIn(
        text, item->DisplayName(),
        host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix);
    canvas.PopState(level);

    // A selected row's value cell is the editor's.
    if (!selected)
        item->PaintValue(canvas, ValueRect(row));
}

// ---- Messages

bool CPropertyListCtrl::OnKeyDown(int key)
{
    const int selected = Selection();
    CPropertyItem* item = ItemAt(selected);
    if (auto* category = dynamic_cast<CPropertyItemCategory*>(item)) {
        switch (key) {
            case kxcomn::kKeyEnter:
                ToggleCategory(selected, category);
                return true;
            case kxcomn::kKeyNumpadPlus:
                if (!category->IsExpanded()) {
                    int below = selected;
                    ExpandCategory(*category, below);
                }
                return true;
            case kxcomn::kKeyNumpadMinus:
                if (category->IsExpanded())
                    CollapseCategory(*category, selected);
                return true;
            default:
                break;
        }
    } else if (item != nullptr && (key == kxcomn::kKeyTab || key == kxcomn::kKeyEnter)) {
        if (m_editor)
            m_editor->Handle().TakeFocus();
        return true;
    }
    if (IsLetterKey(key) && host::FocusedWindow() == Handle()) {
        // Eaten whether or not a row begins with the letter.
        if (FindRowByInitial(key) != -1)
            OnSelectionChange();
        return true;
    }
    return false;
}

bool CPropertyListCtrl::PreTranslate(host::Message& m)
{
    if (m.id != host::msg::kKeyDown)
        return false;
    return OnKeyDown(static_cast<int>(m.wParam));
}

host::LResult CPropertyListCtrl::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kLeftButtonDown: {
            const host::LResult result = Default(m);  // selects the row under the mouse
            if (m_showCategories && host::PointFromLParam(m.lParam).x <= kxcomn::kExpandColumnPx)
                ToggleCategory(Selection());
            return result;
        }
        case host::msg::kLeftButtonDoubleClick: {
            const host::LResult result = Default(m);
            ToggleCategory(Selection());
            return result;
        }
        case kxcomn::kEditorCommitMessage:
            CommitEditor();
            return 1;
        case host::msg::kSetFont: {
            // The rows are drawn in the font object given; none leaves the default GUI font.
            const host::LResult result = Default(m);
            if (const host::FontSpec* font = host::FontObjectSpec(host::WindowFont(Handle())))
                m_font = *font;
            return result;
        }
        case host::msg::kDestroy:
            DestroyEditor();
            return Default(m);
        default:
            return Default(m);
    }
}

bool CPropertyListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    switch (m.id) {
        case host::msg::kCommand:
            if (m.lParam != Handle().AsLParam() ||
                static_cast<int>(host::HighWord(m.wParam)) != host::notify::kListBoxSelChange)
                return false;
            OnSelectionChange();
            result = 0;
            return true;
        case host::msg::kDrawItem:
            DrawRow(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
            result = 1;
            return true;
        case host::msg::kMeasureItem:  // rows keep the list box's default height
        case host::msg::kCompareItem:  // rows are never sorted
            result = 0;
            return true;
        default:
            return false;
    }
}
