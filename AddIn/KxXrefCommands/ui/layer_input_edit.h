// cEdt_XrefLayerInput: the group edit dialog's field for a layer name to add. Enter pressed in
// it reaches the dialog as its key-down too, so that the dialog adds the name, and the field then
// takes the key as any edit box does. The field keeps Enter from the dialog's default button.
#pragma once

#include "host/ui/edit_box.h"

class cEdt_XrefLayerInput : public host::EditBox {
public:
    ~cEdt_XrefLayerInput() override;
    host::LResult OnMessage(host::Message& m) override;
};
