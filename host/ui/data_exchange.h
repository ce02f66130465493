// DataExchange: moves values between a dialog's controls and the members ExchangeData binds them
// to, in one direction per pass. The first value that does not convert, or lies outside the range
// a ranged exchange allows, stops the pass: the user is told with a message box ("Enter an
// integer." / "Enter a number." / "Enter a number between 0.1 and 10000."), the control gets the
// focus, its member keeps its value (those before it in the pass are taken) and the pass reports
// failure, so the dialog stays open.
#pragma once

#include "host/export.h"
#include "host/ui/fwd.h"

#include <string>

namespace host {

class Dialog;

class HOST_API DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving);

    // True: controls to members.
    bool Saving() const { return m_saving; }
    bool Failed() const { return m_failed; }

    // An edit box's (or any control's) text; maxChars > 0 limits an edit box when loading.
    void Text(int id, std::wstring& value, int maxChars = 0);
    void Int(int id, int& value);
    void Real(int id, double& value);
    // As Int and Real, accepting on saving only values from minValue to maxValue (both in).
    void IntRange(int id, int& value, int minValue, int maxValue);
    void RealRange(int id, double& value, double minValue, double maxValue);
    // A check box: 0, 1 or 2.
    void Check(int id, int& value);
    // The radio group that starts with firstId (up to the next control with the group style):
    // the index of the checked button, -1 when none.
    void Radio(int firstId, int& index);
    // A combo box's (or list box's) selected index, -1 when none.
    void ComboIndex(int id, int& index);
    // Binds control to the dialog's control with the id on the first pass.
    void Control(int id, Window& control);

private:
    WindowHandle Find(int id);
    void Fail(WindowHandle control, const std::wstring& text);

    Dialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

}  // namespace host
