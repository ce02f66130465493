// The test dialog of the project controls: a window holding the editable list (four columns:
// an edit column, a combo column, a read-only column, a narrow combo column), a colour
// button and a tooltip combo and list box (made as plain controls, then bound), filled in code. It
// answers the list's choice requests from a table and records what the list tells it.
#pragma once

#include "AddIn/KXProject/ui/color_button.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "kxcomn/ui/tip_combo_box.h"
#include "kxcomn/ui/tip_list_box.h"

#include "host/base/text.h"
#include "host/ui/framework.h"

#include <string>
#include <vector>

namespace kxproject::testing {

inline constexpr int kListId = 999;
inline constexpr int kColorButtonId = 220;
inline constexpr int kTipComboId = 215;
inline constexpr int kTipListId = 216;
inline constexpr int kEditColumn = 0, kComboColumn = 1, kReadOnlyColumn = 2, kNarrowColumn = 3;

class ProjectControlsDialog : public host::Window {
public:
    ProjectControlsDialog();
    ~ProjectControlsDialog() override;
    // Creates the window with its controls and four rows; false when a window cannot be made.
    bool Open();

    host::LResult OnMessage(host::Message& m) override;

    CComboListCtrl list;
    CColorButton colorButton{host::Rgb{0, 0, 0}};
    CXTipComboBox tipCombo;
    CXTipListBox tipList;
    host::StringList choices;                // what the list is given for a combo cell
    std::vector<int> choiceRequests;         // the columns asked for, in order
    std::vector<std::wstring> editsEnded;    // "row,column:text" of each end of edit
    std::vector<host::WParam> doubleClicks;  // wParam of each double-click message
};

}  // namespace kxproject::testing
