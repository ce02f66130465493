// cKXTA_CustomEdit2: the edit field of every number typed into the add-in's dialogs. Only digits,
// backspace and one decimal point can be typed (no sign, exponent or blank; pasting is not
// filtered); taking the focus drops the selection so that typing goes on after the text.
#pragma once

#include "host/ui/edit_box.h"

#include <string_view>

namespace kxta {

// Whether the typed character may reach a field holding text.
bool NumericFieldTakes(wchar_t typed, std::wstring_view text);

}  // namespace kxta

class cKXTA_CustomEdit2 : public host::EditBox {
public:
    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void DropSelection();
};
