// The test dialog of the project controls.
#include "AddIn/KXProject/tests/project_controls_dialog.h"

#include "AddIn/KXProject/ui/cell_edit_notify.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace kxproject::testing {

ProjectControlsDialog::ProjectControlsDialog() = default;

ProjectControlsDialog::~ProjectControlsDialog() = default;

bool ProjectControlsDialog::Open()
{
    host::WindowSpec spec;
    spec.style = host::style::kPopup | host::style::kVisible | host::style::kCaption;
    spec.text = L"ダクトの設定";
    spec.rect = {0, 0, 420, 340};
    // The dialog window must exist before its controls, because each of them takes Handle() as its
    // parent.
    if (!Create(spec))
        return false;
    host::WindowSpec listSpec;
    listSpec.className = L"ListView";
    listSpec.style = host::style::kChild | host::style::kVisible | host::style::kBorder |
                     host::style::kListViewReport | host::style::kListViewShowSelAlways;
    listSpec.rect = {8, 8, 400, 200};
    listSpec.parent = Handle();
    listSpec.id = kListId;
    if (!list.Create(listSpec))
        return false;
    (void)list.InsertColumn(kEditColumn, L"用途", host::kListColumnLeft, 94);
    (void)list.InsertColumn(kComboColumn, L"タイプ", host::kListColumnLeft, 98);
    (void)list.InsertColumn(kReadOnlyColumn, L"材質", host::kListColumnLeft, 120);
    (void)list.InsertColumn(kNarrowColumn, L"色", host::kListColumnLeft, 9);
    list.SetComboColumn(kComboColumn, true);
    // The narrow column is a combo column as well, though only 9 wide, which gives the tests a
    // cell much smaller than its editor's text.
    list.SetComboColumn(kNarrowColumn, true);
    list.SetReadOnlyColumn(kReadOnlyColumn, true);
    // Three texts for four columns: the narrow column gets none, so its cells stay empty in all
    // four rows.
    const wchar_t* rows[][3] = {{L"給気", L"角ダクト", L"亜鉛鉄板"},
                                {L"排気", L"丸ダクト", L"ステンレス"},
                                {L"外気", L"角ダクト", L"亜鉛鉄板"},
                                {L"還気", L"スパイラル", L"亜鉛鉄板"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            (void)list.AddItem(row, column, rows[row][column]);
    host::WindowSpec buttonSpec;
    buttonSpec.className = L"Button";
    buttonSpec.style = host::style::kChild | host::style::kVisible | host::style::kButtonOwnerDraw;
    buttonSpec.rect = {8, 210, 68, 234};
    buttonSpec.parent = Handle();
    buttonSpec.id = kColorButtonId;
    if (!colorButton.Create(buttonSpec))
        return false;
    // The tooltip boxes are bound over controls made as the dialog's template makes them.
    host::WindowSpec comboSpec;
    comboSpec.className = L"ComboBox";
    comboSpec.style = host::style::kChild | host::style::kVisible | host::style::kVScroll |
                      host::style::kComboDropList;
    comboSpec.rect = {80, 210, 200, 330};
    comboSpec.parent = Handle();
    comboSpec.id = kTipComboId;
    host::WindowSpec tipListSpec;
    tipListSpec.className = L"ListBox";
    tipListSpec.style = host::style::kChild | host::style::kVisible | host::style::kBorder;
    tipListSpec.rect = {80, 240, 200, 320};
    tipListSpec.parent = Handle();
    tipListSpec.id = kTipListId;
    // Both are made as plain windows first; Bind then attaches the tooltip classes to the existing
    // handles, unlike the list and the button, which create their own windows.
    const host::WindowHandle combo = host::NewWindow(comboSpec);
    const host::WindowHandle listBox = host::NewWindow(tipListSpec);
    return tipCombo.Bind(combo) && tipList.Bind(listBox);
}

host::LResult ProjectControlsDialog::OnMessage(host::Message& m)
{
    // The sender passes the column in wParam and a pointer to its own string list in lParam. The
    // list is filled before the return, so the sender can read it as soon as its send comes back.
    if (m.id == UM_CELL_COMBO_ITEMS) {
        // Noted even when choices is empty, so a test can tell a request that got nothing from no
        // request at all.
        choiceRequests.push_back(static_cast<int>(m.wParam));
        *host::PointerFromParam<host::StringList>(m.lParam) = choices;
        return 0;
    }
    if (m.id == UM_CELL_EDIT_END) {
        const auto* record = host::PointerFromParam<const CellEditNotify>(m.lParam);
        // For row 1, column 0 and the text 排気 this stores "1,0:排気". A null text gives "1,0:(none)"
        // and an empty one "1,0:", which keeps the two apart. The text is copied, so nothing
        // refers to the sender's record afterwards.
        editsEnded.push_back(std::to_wstring(record->item) + L"," +
                             std::to_wstring(record->subItem) + L":" +
                             (record->text != nullptr ? record->text : L"(none)"));
        return 0;
    }
    if (m.id == UM_LIST_DBLCLK) {
        // Kept as it came, without unpacking, so a test compares the raw parameter.
        doubleClicks.push_back(m.wParam);
        return 0;
    }
    // The three messages above end here with 0; everything else gets the window's normal handling.
    return Default(m);
}

}  // namespace kxproject::testing
