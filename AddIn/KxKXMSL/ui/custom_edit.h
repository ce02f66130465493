// The numeric entry fields of the pit-list dialogs: cKXMSL_CustomEdit for signed values (levels)
// and cKXMSL_CustomEdit2 for unsigned ones (widths and depths). They filter typed characters only
// (pasting through the context menu is not filtered; the dialogs convert the text themselves),
// and taking the focus drops the selection so that typing goes on at the caret.
#pragma once

#include "host/ui/edit_box.h"

#include <string_view>

namespace kxmsl {

// Whether a signed field takes the typed character: "-" into an empty field, or at the start
// (selection from 0) of one without a "-"; one "."; digits and backspace.
bool SignedFieldTakes(wchar_t typed, std::wstring_view text, int selectionStart);
// Whether an unsigned field takes it: one "."; digits and backspace.
bool UnsignedFieldTakes(wchar_t typed, std::wstring_view text);

// What both fields share: the character filter and the focus rule.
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

}  // namespace kxmsl

class cKXMSL_CustomEdit : public kxmsl::NumericField {
public:
    ~cKXMSL_CustomEdit() override;

protected:
    bool Takes(wchar_t typed) const override;
};

class cKXMSL_CustomEdit2 : public kxmsl::NumericField {
public:
    ~cKXMSL_CustomEdit2() override;

protected:
    bool Takes(wchar_t typed) const override;
};
