// The lighting fixture numbering dialog.
#include "tarvo/equipment/tools/ligth_num_dialog.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/tools/fixture_count.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::equipment::tools {
namespace {

namespace ctl = tarvo::duct::controls;

}  // namespace

// Shows the stored fixture numbers in a combo box and returns the user's choice as the dialog's
// end result, with the number itself in m_number. OnInit resolves the number file once into
// m_file, and Clear later deletes that same path. OnMessage routes the button clicks: assigning
// and making a table end the dialog with different results, while clearing leaves it open. New
// numbers are not written to the file here.
host::DialogTemplate LigthNumTemplate()
{
    using namespace host::style;
    using namespace ligth_num;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"照明機器等の個数表";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 139, 55};
    // Rectangles are left, top, right, bottom in dialog units. The combo box's bottom of 90 lies
    // below the 55-unit dialog because it includes the dropped list.
    t.items = {
        {kAssign, L"Button", L"番号設定", {10, 10, 50, 24}, kTabStop},
        {kNumber, L"ComboBox", L"", {54, 11, 96, 90},
         kComboDropDown | kComboSort | kVScroll | kTabStop},
        {kClear, L"Button", L"クリア", {99, 10, 131, 24}, kTabStop},
        {kMakeTable, L"Button", L"器具表作成", {10, 34, 131, 48}, kTabStop},
        {kFrame, L"Button", L"", {4, 2, 135, 29}, kButtonGroupBox},
    };
    return t;
}

std::wstring FixtureNumberFile()
{
    // Without a system folder the result stays empty; appending the name anyway would point at the
    // drive root.
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : system + L"\\照明器具番号.dat";
}

std::vector<std::wstring> ReadFixtureNumbers(const std::wstring& file)
{
    host::StringList fields;
    if (file.empty() || KxComn_ReadConfigFile(file.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    return fields;
}

CLigthNum::CLigthNum(host::Window* parent) : host::Dialog(LigthNumTemplate(), parent) {}

bool CLigthNum::OnInit()
{
    const bool focus = host::Dialog::OnInit();
    m_file = FixtureNumberFile();
    const std::vector<std::wstring> numbers = ReadFixtureNumbers(m_file);
    // m_file is already set here, so Clear works even when there was nothing to list.
    if (numbers.empty())
        return focus;
    const host::WindowHandle combo = Item(ligth_num::kNumber);
    ctl::Reset(combo);
    for (const std::wstring& number : numbers)
        (void)ctl::Add(combo, number);
    ctl::Select(combo, 0);
    return focus;
}

void CLigthNum::Assign()
{
    // The text is stored before the check, so a refused entry stays in m_number. Callers must go
    // by the end result, not by m_number being filled.
    m_number = Item(ligth_num::kNumber).Text();
    // A number with a bar or a line break would split the number file's lines and the
    // fixture's attribute items: refused like an empty one.
    if (!IsStorableFixtureNumber(m_number)) {
        (void)host::ShowMessageBox(Handle(), L"番号が設定されていません。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    End(ligth_num::kAssignResult);
}

void CLigthNum::Clear()
{
    if (host::ShowMessageBox(Handle(), L"番号ﾌｧｲﾙを削除して宜しいですか", L"",
                             host::MessageBoxButtons::YesNo, host::MessageBoxIcon::Question) !=
        host::kIdYes)
        return;
    if (!m_file.empty())
        (void)host::RemoveFile(m_file);
    ctl::Reset(Item(ligth_num::kNumber));
    (void)Item(ligth_num::kNumber).SetText(L"");
}

host::LResult CLigthNum::OnMessage(host::Message& m)
{
    using namespace ligth_num;
    // The low word holds the control and the high word the notification, so the combo box's own
    // notifications go on to the base class.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case kAssign:
                Assign();
                return 0;
            case kClear:
                Clear();
                return 0;
            case kMakeTable:
                End(kMakeTableResult);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace tarvo::equipment::tools
