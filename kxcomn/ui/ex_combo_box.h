// CExComboBox: a combo box whose drop-down list opens as wide as its longest entry, whatever the
// width of the box itself; and the fit itself, for combo boxes of other classes.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/combo_box.h"

#include <span>

namespace kxcomn {

// The list width for entries of these text widths: the widest entry plus the vertical scroll
// bar, plus the width of "0" and 3 pixels.
KXCOMN_API int WidenedListWidth(std::span<const int> entryWidthsPx, int scrollBarWidthPx,
                                int zeroWidthPx);

// Measures the entries in the box's font (the default GUI font when it has none) and sets the
// drop-down list's width to WidenedListWidth; answers the width now in force.
KXCOMN_API int FitDroppedWidthToEntries(host::ComboBox& combo);

}  // namespace kxcomn

class KXCOMN_API CExComboBox : public host::ComboBox {
public:
    ~CExComboBox() override;
    // The drop-down notification: FitDroppedWidthToEntries.
    int OnDropDown() { return kxcomn::FitDroppedWidthToEntries(*this); }
};
