// One application's extended data of an object read group by group where it lies, with no list
// of values made: readers that want the texts of a record, or one of them, copy only those.
#pragma once

#include "host/db/coded_value.h"
#include "host/export.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace host {

class DbObject;

// One group as the object keeps it: its code, and either its text in place or its value.
// Valid only during the visit that hands it over.
struct XDataGroupRef {
    int code = 0;
    bool isText = false;
    std::string_view narrowText;   // text of characters below U+0100, one byte each
    std::wstring_view wideText;    // any other text
    const Value* value = nullptr;  // a group of another kind; null for text

    // out := the text (reusing out's storage); false, out unchanged, for another kind.
    HOST_API bool TextInto(std::wstring& out) const;
    // Whether the group is text beginning with prefix (compared exactly).
    HOST_API bool TextStartsWith(std::wstring_view prefix) const;
};

// Calls visit(context, group) for each group of the application's data (the name compared
// without regard to case; an empty name takes every application, as DbObject::XData does), in
// order, without the 1001 groups, until visit returns true. Whether the object has data of the
// application (also when it holds no group). Main thread only.
using XDataGroupVisit = bool (*)(void* context, const XDataGroupRef& group);
HOST_API bool VisitXDataGroups(const DbObject& object, std::wstring_view app, void* context,
                               XDataGroupVisit visit);

// The same with any callable taking a group and answering whether to stop.
template <class Visit>
bool VisitXDataGroups(const DbObject& object, std::wstring_view app, Visit&& visit)
{
    return VisitXDataGroups(object, app, &visit, [](void* context, const XDataGroupRef& group) {
        return static_cast<bool>((*static_cast<std::remove_reference_t<Visit>*>(context))(group));
    });
}

}  // namespace host
