// The items every drawn part carries for the hand-over: the take-off's category (S501),
// middle-class code (S502) and estimate name (SNAM), the system (S008) and line number (S037)
// the NF export needs, the area item (S966, empty until an area is applied) and one size in
// S120 and SSP1. Each engine
// reads the values from its use's table and calls SetHandoverItems on a part's KX_ATTR list
// before writing it. Main thread only.
#pragma once

#include "host/base/text.h"

#include <functional>
#include <string>

namespace tarvo {

// The values a use gives its parts; an empty value leaves the part's own item as it is.
struct HandoverValues {
    std::wstring category;  // S501, its first letter A duct, P pipe, E wiring
    std::wstring midCode;   // S502
    std::wstring system;    // S008
    std::wstring line;      // S037
    std::wstring name;      // SNAM, the estimate name of the use's straight pieces
};

// The values of S501, S502, S008, S037 and SNAM that valueOf gives (empty where it has none).
HandoverValues ReadHandoverValues(const std::function<std::wstring(const std::wstring&)>& valueOf);
// The same from a route attribute table file (its first record); all empty when the file is
// missing or unreadable.
HandoverValues ReadHandoverValuesOfTable(const std::wstring& tableFile);
// The values a drawn part carries (a route piece a part is placed on), left out where list
// already holds a value of its own; never the route's estimate name, which names its pieces.
HandoverValues HandoverValuesLacking(const host::StringList& list, const host::StringList& carried);

// Sets the given values in the list (header element first), appending the items it lacks (the
// estimate name only where the part has none: a fitting's own table names it); adds S966 empty
// when missing (an area already applied is kept); sets the take-off's work classes ST01 and
// ST02, work subject S50A and take-off code S315 to "-" (unset) where the part has no value;
// and, when size is not empty, makes S120 (where the list has it) and SSP1 hold it: a piece's
// size, or a fitting's port sizes as "50x40" or "50x50x50".
void SetHandoverItems(host::StringList& list, const HandoverValues& values,
                      const std::wstring& size);

}  // namespace tarvo
