// Whether a plan object points back at a given section element through its KX_PLANE link: of
// two section copies of one plan object, the one it names is the one to keep.
#pragma once

#include "tarvo/common/section/plan_links.h"  // the handle-text readers the callers use with it

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// 1 when the object with the handle text in the database has a KX_PLANE record whose first
// element equals, without regard to case, the handle text of the given object; 2 otherwise,
// also when the handle does not resolve or either object cannot be read.
int KxceComn_IsLinkedBack(const host::Database& db, const std::wstring& handle,
                          host::ObjectId object);
