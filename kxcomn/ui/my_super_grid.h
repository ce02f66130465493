// The attribute tree grid: the tree grid the entity views put in their left pane, with the
// library's row images, a settable focus-cell colour, drop-down editing of choice cells and a
// switch that allows dragging.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/super_grid_ctrl.h"

#include <string>
#include <vector>

class CComboInListView;

class KXCOMN_API CMySuperGrid : public CSuperGridCtrl {
public:
    CMySuperGrid();
    ~CMySuperGrid() override;

    void SetFocusCellColour(std::uint32_t colour) { m_focusCellColour = colour; }
    void SetDragEnabled(bool enabled) { m_dragEnabled = enabled ? 1 : 0; }
    bool IsDragEnabled() const { return m_dragEnabled != 0; }
    const host::ImageList& Images() const { return m_images; }

    // Opens the drop-down over a cell, pre-selecting the first choice the cell's text begins
    // (caseless); null when the row cannot be made visible. The drop-down deletes itself.
    CComboInListView* ShowChoices(int row, int column, const std::vector<std::wstring>* choices);
    // The choices of a choice cell (column >= 1 whose record has control type 1); false when the
    // cell is not one. choices is null for a choice cell without a list.
    bool IsChoiceCell(int row, int column, const std::vector<std::wstring>*& choices) const;

    std::unique_ptr<CItemInfo> DuplicateInfo(const CItemInfo& info) override;
    int IconOfItem(const CTreeItem* node) override;
    std::uint32_t FocusCellColour() override;
    void BeginCellEdit(unsigned flags, host::PointPx point,
                       const host::ListViewHitTest& hit) override;
    bool HandleEnterKey() override;
    std::unique_ptr<host::ImageList> MakeDragImage(int row) override;

    host::LResult OnMessage(host::Message& m) override;

private:
    std::uint32_t m_focusCellColour = kxcomn::kDefaultFocusCellColour;
    unsigned m_dragEnabled = 1;
    host::ImageList m_images;
};
