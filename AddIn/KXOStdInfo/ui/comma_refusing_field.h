// Fields of the information dialog that take no comma: a record's fields are joined by "," with
// no quoting, so a typed comma would split the record and shift every later field. The field
// refuses the character (or a typed text holding one) with a beep and keeps its text.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/framework.h"

namespace kxostd {

// True, with the result, when the message types a comma into a field: it has beeped.
bool RefuseTypedComma(const host::Message& m, host::LResult& result);

// The host has no sound: the refusal's beep is written where a user would see it.
void RefusalBeep();

class CommaRefusingCombo : public host::ComboBox {
public:
    ~CommaRefusingCombo() override;
    host::LResult OnMessage(host::Message& m) override;
};

class CommaRefusingEdit : public host::Window {
public:
    ~CommaRefusingEdit() override;
    host::LResult OnMessage(host::Message& m) override;
};

}  // namespace kxostd
