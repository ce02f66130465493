/*
 * Finds and changes single items in a list of strings stored on an entity, where each item is cut
 * at "|" and known by its first field. Both functions read the whole list through ReadXDataStrings
 * and match with IsItemOf; the setter edits the list in memory and writes it back in one call.
 */
#include "AddIn/KxKXMSL/records/attribute_items.h"

#include "AddIn/shared/fields.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/text.h"

#include <string>

namespace kxmsl {

namespace {

bool IsItemOf(const host::StringList& fields, std::wstring_view id)
{
    // Two fields are the least an item may have, because SetAttributeItem writes to fields[1]
    // after this test.
    return fields.size() >= 2 && host::Trim(fields[0]) == host::Trim(id);
}

}  // namespace

bool HasAttributeItem(host::ObjectId entity, std::wstring_view id, std::wstring_view app)
{
    host::StringList strings;
    if (!kxaddin::ReadXDataStrings(entity, app, strings))
        return false;
    host::StringList fields;
    for (const std::wstring& item : strings) {
        (void)kxaddin::SplitFields(item, L"|", fields);
        if (IsItemOf(fields, id))
            return true;
    }
    return false;
}

bool SetAttributeItem(host::ObjectId entity, std::wstring_view id, std::wstring_view value,
                      std::wstring_view app)
{
    host::StringList strings;
    if (!kxaddin::ReadXDataStrings(entity, app, strings))
        return false;
    bool matched = false;
    host::StringList fields;
    for (std::wstring& item : strings) {
        (void)kxaddin::SplitFields(item, L"|", fields);
        if (!IsItemOf(fields, id))
            continue;
        // No break follows, so when an ID occurs twice both items get the value.
        fields[1] = std::wstring(value);
        item = kxaddin::JoinFields(fields, L"|");
        matched = true;
    }
    if (!matched)
        strings.push_back(std::wstring(id) + L"|" + std::wstring(value) + L"|6|0|99|0|");
    return kxaddin::WriteXDataStrings(entity, strings, app);
}

}  // namespace kxmsl
