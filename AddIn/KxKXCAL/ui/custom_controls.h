// The value fields of the calculation dialogs: an editable list and an edit field that leave their
// text unselected when they take the focus (and the list when an entry is chosen), so that typing
// does not replace the whole value by accident. Subclassed onto the dialog's controls.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"

class cCustomComboBox : public host::ComboBox {
public:
    ~cCustomComboBox() override;
    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void DropSelection();
};

class cCustomEdit : public host::EditBox {
public:
    ~cCustomEdit() override;
    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void DropSelection();
};
