// The spec editor's combo boxes: the grids' list cell control, which brings a row's attribute
// cells in line with the material picked in it, and the material editor's plain box; both widen
// their drop-down list to the longest entry.
#pragma once

#include "kxspec/grids/obj_grid_ctrl.h"
#include "kxspec/grids/spec_grid_build.h"

#include "host/ui/combo_box.h"
#include "host/ui/grid/combo_cell.h"

// Sets the list's lower width bound: the widest entry plus a scroll bar, plus "0" and 3 px (the
// common library's fit).
void ComboBox_FitDropWidth(host::ComboBox& combo);

class COwnerDrawnComboBox : public host::grid::ComboCell {
public:
    COwnerDrawnComboBox(CObjGridCtrl& grid, kxspec::AttributeSources sources)
        : ComboCell(grid), m_objGrid(grid), m_sources(std::move(sources))
    {
    }
    ~COwnerDrawnComboBox() override;
    host::LResult OnCommand(int code, host::WindowHandle from) override;

private:
    CObjGridCtrl& m_objGrid;
    kxspec::AttributeSources m_sources;
};

class CComboBoxExt : public host::ComboBox {
public:
    ~CComboBoxExt() override;
    void OnDropDown() { ComboBox_FitDropWidth(*this); }
    // The drop-down notification stays here and does not reach the dialog.
    bool OnReflected(host::Message& m, host::LResult& result) override;
};
