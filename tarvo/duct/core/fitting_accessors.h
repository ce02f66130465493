// Small readers and writers of placed route parts that the duct-fitting re-alignment and other
// engines share: a block's rotation and X scale, the KX_LINK kind test, and the items of a
// fitting's parameter list KX_DUCTPARA ("key:value" strings). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class BlockReference;
}

// The rotation in degrees; xScale gets the X scale. 0, xScale untouched, when the object cannot
// be opened or is no block reference.
double GetBlockRotationById(host::ObjectId id, double* xScale);
// Sets the rotation (degrees) and makes the X scale positive, the other scales kept; nothing when
// the object cannot be opened for write or is no block reference.
void SetBlockRotationById(host::ObjectId id, double angleDeg);
// 0 when field 0 of the KX_LINK record is "2"; -1 otherwise or when it cannot be opened.
int CheckLinkType2ById(host::ObjectId id);

// value = the rest of the first item that begins with key (compared ignoring case); 0, or -1
// (value untouched) when no item does.
int GetDuctParaValue(const host::StringList& list, const std::wstring& key, std::wstring& value);
// The first such item becomes its own first key.size() characters followed by value; -1 and no
// change when no item begins with key (items are never added).
int SetDuctParaValue(host::StringList& list, const std::wstring& key, const std::wstring& value);
// The item of the object's KX_DUCTPARA list; when the object has none and the current document
// is a linked section drawing, of its plan counterpart's list. 0 found, -1 not.
int GetDuctParaValueById(host::ObjectId id, const std::wstring& key, std::wstring& value);
