// The numeric entry fields of the pit-list dialogs on the add-ins' shared field: cKXMSL_CustomEdit
// for signed values (levels) and cKXMSL_CustomEdit2 for unsigned ones (widths and depths).
#pragma once

#include "AddIn/shared/numeric_field.h"

class cKXMSL_CustomEdit : public kxaddin::NumericField {
public:
    ~cKXMSL_CustomEdit() override;

protected:
    bool Takes(wchar_t typed) const override;
};

class cKXMSL_CustomEdit2 : public kxaddin::UnsignedField {
public:
    ~cKXMSL_CustomEdit2() override;
};
