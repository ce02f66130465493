// The two-way links of the route dimensions, extended data "KX_DIMENSION": a dimension lists the
// handles of the one or two objects it measures (element 0 is the route piece double-click and
// route editing read), a measured object lists the handles of its dimensions, oldest first.
// Handles are the host's handle text. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxdim {

inline constexpr wchar_t kDimensionApp[] = L"KX_DIMENSION";

// The object's elements; empty when it has no record or cannot be opened.
host::StringList DimensionRecord(host::ObjectId object);

// The object named by a handle text in the current drawing when it can be opened for read;
// null for an empty, unknown or erased one.
host::ObjectId ObjectOfHandleText(const std::wstring& handleText);

// The handle text of an object; empty when it cannot be opened.
std::wstring HandleTextOf(host::ObjectId object);

// Drops the elements that do not name a live object of the drawing.
host::StringList PurgedList(const host::StringList& handles);

// Links a new dimension to the objects it measures (a null id stands for a picked point): each
// measured object's list is purged and gains the dimension's handle, and the dimension's record
// names the measured objects in the order given. Nothing is written without a measured object.
void LinkDimension(host::ObjectId dimension, host::ObjectId first, host::ObjectId second = {});

// KX_DIM_HANDLE: selects, as the pick-first set, the objects the first picked object's record
// names.
void DimHandle_Command();

}  // namespace kxdim
