// The add-in's numeric edit box: the characters and range its kind takes (number_entry.h), an
// error message box or a quiet reset when the text breaks them, and an optional variable that
// takes the value when the box loses the focus.
#pragma once

#include "AddIn/KXToolAddIn/controls/number_entry.h"

#include "host/ui/edit_box.h"

#include <string>
#include <variant>

class CMeEditBox : public host::EditBox {
public:
    ~CMeEditBox() override;

    // Kind 1: an integer from minimum to maximum, stored into bound (when not null).
    void SetIntegerRange(long minimum, long maximum, int* bound = nullptr);
    // Kind 2: a real from minimum to maximum, stored into bound (when not null).
    void SetRealRange(double minimum, double maximum, double* bound = nullptr);
    // Kinds 0 (no check), 3 (integer) and 4 (real); the range and the bound variable are kept.
    void SetKind(kxtool::NumberKind kind);
    // One more character taken besides digits and "-"; 0: none.
    void SetExtraChar(wchar_t extra);
    const kxtool::NumberRule& Rule() const { return m_rule; }

    // Whether the text is taken. When it is not: with messages a message box ("ｴﾗｰ", error
    // icon) and the last edit undone, else the text reset to the minimum; the box takes the focus.
    bool Validate(bool withMessages);

    host::LResult OnMessage(host::Message& m) override;

private:
    void StoreBound() const;

    kxtool::NumberRule m_rule;
    std::variant<std::monostate, int*, double*> m_bound;
    std::wstring m_lastTaken;  // the text as it was before the edit now being made
};
