// The add-ins' numeric entry fields: an edit box that filters typed characters only (pasting
// through the context menu is not filtered; the dialogs convert the text themselves), and whose
// taking the focus drops the selection so that typing goes on at the caret. Signed fields take
// one leading "-", both one "." with digits and backspace.
#pragma once

#include "host/ui/edit_box.h"

#include <string_view>

namespace kxaddin {

// Whether a signed field takes the typed character: "-" into an empty field, or at the start
// (selection from 0) of one without a "-"; one "."; digits and backspace.
bool SignedFieldTakes(wchar_t typed, std::wstring_view text, int selectionStart);
// Whether an unsigned field takes it: one "."; digits and backspace.
bool UnsignedFieldTakes(wchar_t typed, std::wstring_view text);

// What every numeric field shares: the character filter and the focus rule.
class NumericField : public host::EditBox {
public:
    ~NumericField() override;
    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

protected:
    virtual bool Takes(wchar_t typed) const = 0;

private:
    void DropSelection();
};

// A field for values that are never negative: widths, heights, spacings.
class UnsignedField : public NumericField {
public:
    ~UnsignedField() override;

protected:
    bool Takes(wchar_t typed) const override;
};

}  // namespace kxaddin
