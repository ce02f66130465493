#include "AddIn/kx3dview/dialogs/conversion_dialog.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/commands/model_commands.h"

#include "kxcomn/data/palette_handover.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kx3d {

namespace {

// The with-insulation choice, kept between uses of the dialog.
int& RememberedInsulation()
{
    static int insulation = 0;
    return insulation;
}

std::unique_ptr<CConv3DDlg>& DialogSlot()
{
    static std::unique_ptr<CConv3DDlg> dialog;
    return dialog;
}

bool DialogUp()
{
    return DialogSlot() != nullptr && !DialogSlot()->Handle().IsNull() &&
           !DialogSlot()->Handle().IsBeingDestroyed();
}

}  // namespace

host::DialogTemplate ConversionDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kConversionDialogResource,
                           .caption = kConversionCaption,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 148, 57}};
    t.items.push_back({kWithInsulationBox, L"Button", L"保温材付き３Ｄ生成", {14, 17, 134, 27},
                       kTabStop | kButtonAutoCheckBox});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {37, 36, 87, 50}, kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {91, 36, 141, 50}, kTabStop});
    // The frames last: drawn under the controls they frame.
    t.items.push_back({-1, L"Button", kConversionCaption, {7, 7, 141, 31}, kButtonGroupBox});
    return t;
}

CConv3DDlg::CConv3DDlg(host::Window* parent) : host::Dialog(ConversionDialogTemplate(), parent) {}

bool CConv3DDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    if (host::Document* doc = host::DocumentManager::Get().Current(); doc != nullptr && !doc->ViewHandle().IsNull()) {
        const host::RectPx view = doc->ViewHandle().ScreenRect();
        const host::RectPx placed = Handle().PlacedRect();
        (void)Handle().Place({view.left, view.top, view.left + placed.Width(), view.top + placed.Height()});
    }
    (void)host::Send(Item(kWithInsulationBox), host::msg::kButtonSetCheck,
                     RememberedInsulation() != 0 ? host::kChecked : host::kUnchecked);
    return true;
}

void CConv3DDlg::OnAccept()
{
    const bool ticked = host::Send(Item(kWithInsulationBox), host::msg::kButtonGetCheck) == host::kChecked;
    RememberedInsulation() = ticked ? 1 : 0;
    if (host::Document* doc = host::DocumentManager::Get().Current(); doc != nullptr && !doc->ViewHandle().IsNull())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1);
    Mode& mode = ModeState();
    mode.conversionMode = 1;
    mode.insulationRequested = RememberedInsulation();
    mode.secondPass = 0;
    mode.insulationPass = 0;
    InsertRun();
}

void CConv3DDlg::OnDismiss()
{
    Mode& mode = ModeState();
    mode.conversionMode = 0;
    mode.insulationRequested = 0;
    mode.secondPass = 0;
    mode.insulationPass = 0;
    End(host::kIdCancel);
}

host::LResult CConv3DDlg::OnMessage(host::Message& m)
{
    if (m.id == kKeepFocusMessage)
        return 1;
    return host::Dialog::OnMessage(m);
}

void Create3dPartsCommand()
{
    Mode& mode = ModeState();
    mode.conversionMode = 1;
    mode.insulationRequested = 0;
    ReadInsulationTransparency();
    if (!DialogUp()) {
        DialogSlot() = std::make_unique<CConv3DDlg>(&host::MainFrame());
        if (!DialogSlot()->CreateModeless()) {
            DialogSlot().reset();
            return;
        }
    }
    KxComn_SetCurrentWindow(DialogSlot()->Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    (void)DialogSlot()->Handle().Show(host::ShowCommand::Show);
}

CConv3DDlg* ConversionDialog()
{
    return DialogUp() ? DialogSlot().get() : nullptr;
}

void CloseConversionDialog()
{
    if (DialogUp())
        DialogSlot()->End(host::kIdCancel);
    DialogSlot().reset();
    RememberedInsulation() = 0;
}

}  // namespace kx3d
