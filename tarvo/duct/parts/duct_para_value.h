// One item of a placed fitting's KX_DUCTPARA record, as the fitting code and its callers read it.
#pragma once

#include "host/db/ids.h"

#include <string>

// value = the text after key of the first item of the entity's record whose first key.size()
// characters equal key ignoring case (keys given with their colon, "VsNo:"). value is emptied
// first; 0 found, 1 when the id is null, the entity has no record or no item matches.
int DuctParts_GetDuctParaValue(host::ObjectId entity, std::wstring& value, std::wstring key);
