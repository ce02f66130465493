// The spec editor's combo boxes.
#include "kxspec/grids/spec_combos.h"

#include "kxcomn/ui/ex_combo_box.h"

#include "host/ui/canvas.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>

void ComboBox_FitDropWidth(host::ComboBox& combo)
{
    (void)kxcomn::FitDroppedWidthToEntries(combo);
}

COwnerDrawnComboBox::~COwnerDrawnComboBox() = default;

// On a new choice the row's attribute cells are set first, from the list's own selection. The base
// class gets every notification afterwards, including the ones handled here.
host::LResult COwnerDrawnComboBox::OnCommand(int code, host::WindowHandle from)
{
    if (from == Handle() && code == host::notify::kComboSelChange) {
        if (const auto cell = m_objGrid.CurrentCell()) {
            int first = 0;
            for (const SpecColumnDef& group : m_objGrid.columnDefs) {
                // Finds the group that holds the current column by adding up spans: with spans 2,
                // 2 and 1, column 4 belongs to the third group.
                if (cell->second >= first && cell->second < first + group.span) {
                    if (group.kind == kxspec::kKindMaterial) {
                        // No selection counts as an empty material.
                        const int selected = Selection();
                        kxspec::UpdateAttributeCells(
                            m_objGrid, cell->first, selected < 0 ? L"" : ItemText(selected),
                            m_sources);
                    }
                    break;
                }
                first += group.span;
            }
        }
    } else if (from == Handle() && code == host::notify::kComboDropDown) {
        ComboBox_FitDropWidth(*this);
    }
    return ComboCell::OnCommand(code, from);
}

CComboBoxExt::~CComboBoxExt() = default;

bool CComboBoxExt::OnReflected(host::Message& m, host::LResult& result)
{
    // Both the sender and the code in the high word must match; anything else goes to the base
    // class. Returning true with result 0 marks the message as handled.
    if (m.id == host::msg::kCommand && m.lParam == Handle().AsLParam() &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kComboDropDown) {
        OnDropDown();
        result = 0;
        return true;
    }
    return ComboBox::OnReflected(m, result);
}
