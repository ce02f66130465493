// The nozzle list's drop-down cell editor: the common in-list drop-down list, whose list, when it
// drops down, is as wide as its widest item in the control's font plus a vertical scroll bar, the
// width of "0" and 3 pixels, so that no kind or standard name is cut.
#pragma once

#include "kxcomn/ui/combo_in_list_view.h"

class CNozzleComboInListView : public CComboInListView {
public:
    using CComboInListView::CComboInListView;
    ~CNozzleComboInListView() override;

    // The width the list takes when it drops down.
    int DropDownWidth() const;

    bool OnReflected(host::Message& m, host::LResult& result) override;
};
