// A drop-list combo box of arrowheads: the host's names of the standard arrowheads, in their
// standard order, then the user's own arrowhead block. Rows carry their index in that list as
// item data, so a row taken out keeps the others' meaning.
#pragma once

#include "host/export.h"
#include "host/ui/combo_box.h"

#include <string>

namespace host {

class HOST_API ArrowHeadComboBox : public ComboBox {
public:
    ~ArrowHeadComboBox() override;

    // Creates the combo box as a child of parent (drop-list with strings) and fills it. False
    // when the window cannot be created.
    bool Create(WindowHandle parent, int id, const RectPx& rect);
    // Fills a bound combo box with the arrowhead names, replacing what it held, and selects the
    // first (the default closed filled arrow).
    void FillArrowHeads();

    // Selects the row whose text equals name exactly; false (selection unchanged) when none.
    bool SelectArrowHead(const std::wstring& name);
    // Takes the row with that text out of the list; false when there is none.
    bool RemoveArrowHead(const std::wstring& name);
    // The selected row's text; empty when nothing is selected.
    std::wstring SelectedArrowHead() const;
};

}  // namespace host
