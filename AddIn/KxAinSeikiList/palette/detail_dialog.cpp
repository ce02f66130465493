/*
 * Runs the one modeless dialog for the text height and width factor. The shared state holds the
 * valid values and the members are only a working copy: they are loaded from the state when the
 * dialog is made and after OK or Cancel, and go back to it on OK alone. Hiding keeps the window,
 * so ShowDetailDialog can bring the same dialog up again until DestroyDetailDialog releases it.
 */
#include "AddIn/KxAinSeikiList/palette/detail_dialog.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/palette/palette_layout.h"
#include "AddIn/KxAinSeikiList/palette/text_settings.h"
#include "AddIn/shared/frame_state.h"

#include "host/base/resources.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace seikilist {

namespace {

namespace pid = palette_ids;

std::unique_ptr<CSyousai>& DetailSlot()
{
    static std::unique_ptr<CSyousai> dialog;
    return dialog;
}

}  // namespace

CSyousai::CSyousai(host::Window* parent) : host::Dialog(DetailDialogTemplate(), parent) {}

CSyousai::~CSyousai() = default;

void CSyousai::ExchangeData(host::DataExchange& exchange)
{
    exchange.Real(pid::kDetailHeight, m_height);
    exchange.Real(pid::kDetailWidthFactor, m_widthFactor);
}

bool CSyousai::OnInit()
{
    ShowStoredValues();
    return true;
}

// Members first, then the controls, since the transfer fills the controls from the members.
void CSyousai::ShowStoredValues()
{
    m_height = State().textHeight;
    m_widthFactor = State().widthFactor;
    (void)TransferData(false);
}

void CSyousai::OnAccept()
{
    // A text that is no number has been refused with the dialog library's message.
    if (!TransferData(true))
        return;
    // The state is set before the file is written and the write's result is not used, so the next
    // table takes the new values either way.
    SeikiState& state = State();
    state.textHeight = m_height;
    state.widthFactor = m_widthFactor;
    (void)WriteTextSettings(state.settingsFile, {m_height, m_widthFactor});
    ShowStoredValues();
    (void)Handle().Show(host::ShowCommand::Hide);
}

void CSyousai::OnDismiss()
{
    // Drops what was typed: with 1.5 stored and 3 typed, the hidden dialog goes back to 1.5 and
    // shows that at its next opening.
    ShowStoredValues();
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CSyousai::OnMessage(host::Message& m)
{
    // Answering 1 keeps the keyboard focus in the dialog, so the user can type in its fields while
    // the drawing is open.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

CSyousai* DetailDialog()
{
    CSyousai* dialog = DetailSlot().get();
    // The object can outlive its window; it then counts as no dialog, and the next opening makes a
    // new one.
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

bool ShowDetailDialog()
{
    if (CSyousai* shown = DetailDialog()) {
        (void)shown->Handle().TakeFocus();
        (void)shown->Handle().Show(host::ShowCommand::Normal);
        return true;
    }
    auto dialog = std::make_unique<CSyousai>(&host::MainFrame());
    {
        // The dialog template is looked up in the add-in's language module, so that module must be
        // the current one while the window is made.
        const host::ScopedResourceModule resources(kxaddin::ResourceModule());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return false;
    }
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    // Stored only once the window exists; a failed creation destroys the new object and leaves the
    // slot as it was.
    DetailSlot() = std::move(dialog);
    return true;
}

void DestroyDetailDialog()
{
    DetailSlot().reset();
}

}  // namespace seikilist
