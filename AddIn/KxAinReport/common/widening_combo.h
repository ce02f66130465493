// The take-off dialogs' widening combo box: the common library's CExComboBox, whose drop-down list
// opens as wide as its longest entry.
#pragma once

#include "kxcomn/ui/ex_combo_box.h"

namespace kxreport {

using ::CExComboBox;
using kxcomn::WidenedListWidth;

}  // namespace kxreport
