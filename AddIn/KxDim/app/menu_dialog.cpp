/*
 * Shows a four-button menu and sends the command that belongs to the button pressed. The table
 * kEntries drives it all: the template lays out one button per row, the message handler turns a
 * control id into a dialog result, and that result is looked up again for its command once
 * RunModal has returned.
 */
#include "AddIn/KxDim/app/menu_dialog.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/settings.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxdim {

namespace {

using namespace host::style;

struct MenuEntry {
    int controlId;
    const wchar_t* text;
    int result;
    const wchar_t* command;
};

// A row links two separate numbers: the button's id, such as 207, matters while the dialog runs,
// and the result, here 101, is what leads to KX_DIM_MAKE afterwards.
constexpr MenuEntry kEntries[] = {
    {menu_ids::kMake, L"作図", 101, L"KX_DIM_MAKE"},
    {menu_ids::kAlignExtensions, L"補助線位置合せ", 102, L"KX_DIM_EDITXLINE"},
    {menu_ids::kMoveTexts, L"文字移動", 103, L"KX_DIM_EDITTEXT"},
    {menu_ids::kSettings, L"環境設定", 104, L"KX_DIM_CONFIG"},
};

// Each button ends the dialog with its own result.
class DimMenuDialog final : public host::Dialog {
public:
    DimMenuDialog() : host::Dialog(DimMenuTemplate(), &host::MainFrame()) {}
    ~DimMenuDialog() override;

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked)
            for (const MenuEntry& entry : kEntries)
                if (static_cast<int>(host::LowWord(m.wParam)) == entry.controlId) {
                    End(entry.result);
                    return 0;
                }
        return host::Dialog::OnMessage(m);
    }
};

DimMenuDialog::~DimMenuDialog() = default;

}  // namespace

host::DialogTemplate DimMenuTemplate()
{
    host::DialogTemplate t{.id = menu_ids::kResource,
                           .caption = DimText(text::kDialogCaption),
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 92, 76}};
    // In dialog units the tops are 6, 23, 40 and 57, so the last button ends at 71, inside the
    // height of 76. A fifth row would need a taller rectDlu.
    int top = 6;
    for (const MenuEntry& entry : kEntries) {
        t.items.push_back(
            {entry.controlId, L"Button", entry.text, {6, top, 86, top + 14}, kTabStop});
        top += 17;
    }
    return t;
}

const wchar_t* CommandOfMenuResult(int result)
{
    for (const MenuEntry& entry : kEntries)
        if (entry.result == result)
            return entry.command;
    return nullptr;
}

void DimDialog_Command()
{
    // Another add-in sets the key to "1" before it sends KX_DIM_CONFIG; this menu resets it.
    (void)KxComn_writeConfig(DimText(text::kSection).c_str(), DimText(text::kIsometric).c_str(),
                             L"0", nullptr);
    DimMenuDialog dialog;
    // A result without a row gives null, so nothing is sent.
    if (const wchar_t* command = CommandOfMenuResult(dialog.RunModal()))
        (void)hostutil::SendCommandLine(command, true, false, true);
}

}  // namespace kxdim
