// CExComboBox: a combo box whose drop-down list opens as wide as its longest entry, whatever the
// width of the box itself.
#pragma once

#include "host/ui/combo_box.h"

#include <span>

namespace kxreport {

// The list width for entries of these text widths: the widest entry plus the vertical scroll
// bar, plus the width of "0" and 3 pixels.
int WidenedListWidth(std::span<const int> entryWidthsPx, int scrollBarWidthPx, int zeroWidthPx);

class CExComboBox : public host::ComboBox {
public:
    ~CExComboBox() override;
    // The drop-down notification: measures the entries in the box's font and sets the list
    // width; answers the width now in force.
    int OnDropDown();
};

}  // namespace kxreport
