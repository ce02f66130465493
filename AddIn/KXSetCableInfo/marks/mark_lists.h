// The items of the mark dialog's lists: each side (mark, sub-number, name) of every cable row,
// From sides first, once per list in the order of first appearance. With the combined list the
// To sides join the From list; otherwise they make the To list.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include <string>
#include <vector>

namespace cableinfo {

struct MarkItem {
    std::wstring mark, subNo, name;
    bool operator==(const MarkItem&) const = default;
};

struct MarkLists {
    std::vector<MarkItem> from, to;
};

MarkLists BuildMarkLists(const std::vector<CableRow>& rows, bool combined);

}  // namespace cableinfo
