// Dialogs: a window made from a DialogTemplate with its controls, run modally from the input
// queue or shown modeless. A modal dialog takes UiAction events from the front of the input
// queue (set a control, click, check, select, close) and the Enter and Escape keys until it ends;
// a queue that runs dry, or any other event at its front, ends it with kIdCancel and leaves that
// event queued.
//
// Keys of a modeless dialog: a key-down of Enter or Escape posted to the dialog or a control
// inside it is first offered to PreTranslate, from the control up (the dialog's own included);
// when none takes it and the control does not keep every key (kGetDialogCode answering
// dialog_code::kWantAllKeys), Enter presses the default push button (the OK path, OnAccept, when
// none is marked default; nothing when that button is disabled) and Escape the Cancel path
// (OnDismiss), as for a user, and the character the key typed is used up. A PreTranslate that
// takes such a key itself uses up its character (RemoveCharOfKeyDown) and returns true; one that
// wants the key to reach the focused control as an ordinary key returns DeliverAsOrdinaryKey(m).
#pragma once

#include "host/export.h"
#include "host/ui/dialog_template.h"
#include "host/ui/font_object.h"
#include "host/ui/framework.h"
#include "host/ui/input_events.h"

#include <functional>
#include <string>

namespace host {

class DataExchange;

// Sends the message to its own window now, past the dialog's keys; true, so that a PreTranslate
// can return it as taken.
HOST_API bool DeliverAsOrdinaryKey(const Message& m);

class HOST_API Dialog : public Window {
public:
    // persistKey: a key-store path (current user) where the dialog keeps its position; empty:
    // none. parent owns the dialog window; null: no owner.
    explicit Dialog(DialogTemplate dialogTemplate, Window* parent = nullptr,
                    std::wstring persistKey = {});
    ~Dialog() override;

    // Creates the window and its controls, calls OnInit and runs until End or the input queue
    // runs dry. Returns the code given to End; kIdCancel when the queue ran dry or the window
    // was destroyed; -1 when the window could not be created.
    int RunModal();
    // Creates the window and its controls and calls OnInit; false when the window cannot be
    // created. parent replaces the constructor's. While the window is up, window actions at the
    // command prompt can reach it (modeless_dialogs.h).
    bool CreateModeless(Window* parent = nullptr);
    // Ends a modal dialog with result (after RunModal returns, the window is gone); a modeless
    // one is destroyed.
    void End(int result);

    // After the controls exist. Default: TransferData(false); true. true: the first control with
    // the tab-stop style takes the focus; false: OnInit has placed the focus itself.
    virtual bool OnInit();
    // The OK button (id kIdOk): default TransferData(true), then End(kIdOk) when it worked.
    virtual void OnAccept();
    // The Cancel button (id kIdCancel) and closing the window: default End(kIdCancel).
    virtual void OnDismiss();
    // Binds members to controls; see DataExchange. Default: nothing.
    virtual void ExchangeData(DataExchange& exchange);
    // Controls to members (toMembers) or back; false when a value did not convert (the user
    // has been told with a message box).
    bool TransferData(bool toMembers);

    // The control with the id; null when none.
    WindowHandle Item(int id) const;
    const DialogTemplate& Template() const { return m_template; }
    // Carries out one user action on this dialog's controls; false (logged with where) when the
    // control is missing or refuses.
    bool ApplyAction(const UiAction& action, const SourceLine* where = nullptr);

    LResult OnMessage(Message& m) override;

private:
    bool Make(WindowHandle parent, bool modal);
    void SavePosition() const;

    DialogTemplate m_template;
    Window* m_parent = nullptr;
    std::wstring m_persistKey;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    FontObject m_font;  // the template's font, when it names one
};

// Called when a modal dialog waiting for input finds the input queue empty, with the innermost
// modal dialog: whoever feeds the queue (a script runner) may act while the dialog is up (take a
// picture of it) and queue the input that follows, which the dialog then takes. Nothing queued
// ends the dialog with kIdCancel as before. An empty function removes the hook; none at first.
using ModalDialogWaitHook = std::function<void(Dialog& dialog)>;
HOST_API void SetModalDialogWaitHook(ModalDialogWaitHook hook);

}  // namespace host
