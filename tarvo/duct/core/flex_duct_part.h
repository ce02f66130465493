// Telling flexible-duct parts from other duct parts by their records.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The value of the mark in a KX_ATTR record: the first element (the head included) that begins
// with "$P0K", split at "|": its second field, else the whole element, trailing blanks removed;
// empty when no element begins so.
std::wstring KDuctCore_GetMarkValue(const host::StringList& record);

// 1 when the mark's value is "1" (compared ignoring case), else 0: another value, no mark, no
// attribute record, or an object that cannot be read.
int IsFlexibleDuctPart(host::ObjectId id);
