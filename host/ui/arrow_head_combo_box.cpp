/*
 * Fills a drop-down list with arrowhead names and finds, removes and reports rows by their text.
 * Creation makes the window first, since filling adds rows to it. Lookups compare the whole text
 * and take the first match, so they still work after rows have shifted.
 */
#include "host/ui/arrow_head_combo_box.h"

#include "host/db/entities/arrowhead_names.h"
#include "host/ui/controls.h"
#include "host/ui/windows.h"

namespace host {

ArrowHeadComboBox::~ArrowHeadComboBox() = default;

bool ArrowHeadComboBox::Create(WindowHandle parent, int id, const RectPx& rect)
{
    WindowSpec spec;
    spec.className = kComboBoxClass;
    spec.style = style::kChild | style::kVisible | style::kTabStop | style::kComboDropList |
                 style::kComboHasStrings | style::kVScroll;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    if (!Window::Create(spec))
        return false;
    FillArrowHeads();
    return true;
}

void ArrowHeadComboBox::FillArrowHeads()
{
    ResetContent();
    int index = 0;
    const auto add = [this, &index](std::wstring_view name) {
        const int row = AddString(name);
        // The running index is stored with the row: once row 0 is removed, the new row 0 still
        // carries 1.
        SetItemData(row, index++);
    };
    for (const arrowhead::NamePair& pair : arrowhead::LocalNames())
        add(pair.local);
    add(arrowhead::kUserArrowheadName);
    (void)SetSelection(0);
}

bool ArrowHeadComboBox::SelectArrowHead(const std::wstring& name)
{
    for (int row = 0; row < Count(); ++row) {
        if (ItemText(row) == name)
            return SetSelection(row) == row;
    }
    return false;
}

bool ArrowHeadComboBox::RemoveArrowHead(const std::wstring& name)
{
    for (int row = 0; row < Count(); ++row) {
        if (ItemText(row) == name) {
            const bool wasSelected = Selection() == row;
            (void)DeleteString(row);
            // Removing the selected row leaves nothing selected, so SelectedArrowHead then returns
            // an empty string.
            if (wasSelected)
                (void)SetSelection(-1);
            return true;
        }
    }
    return false;
}

std::wstring ArrowHeadComboBox::SelectedArrowHead() const
{
    const int row = Selection();
    return row < 0 ? std::wstring() : ItemText(row);
}

}  // namespace host
