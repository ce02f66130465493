/*
 * Lets the signed field judge a typed character by its text and selection start.
 */
#include "AddIn/KxKXMSL/ui/custom_edit.h"

cKXMSL_CustomEdit::~cKXMSL_CustomEdit() = default;

bool cKXMSL_CustomEdit::Takes(wchar_t typed) const
{
    return kxaddin::SignedFieldTakes(typed, Handle().Text(), Selection().start);
}

cKXMSL_CustomEdit2::~cKXMSL_CustomEdit2() = default;
