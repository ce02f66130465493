/*
 * Finds, checks and changes circuit values in a list of delimited item texts. Lookups and changes
 * split an item into fields and compare the first one with an ID; a change replaces the second
 * field and joins the item again, so the remaining fields are carried over. The list belongs to
 * the caller, who has to write it back to the drawing.
 */
#include "AddIn/KXEC/records/circuit_items.h"

#include "AddIn/shared/fields.h"

namespace kxec {

namespace {

// The caller's loop reuses fields as scratch space; after a true result it holds this item's
// split, so fields[1] exists and may be read or changed.
bool ItemHasId(const std::wstring& item, std::wstring_view id, host::StringList& fields)
{
    return kxaddin::SplitFields(item, kFieldSeparator, fields) >= 2 && fields[0] == id;
}

}  // namespace

std::optional<std::wstring> FindItemValue(const host::StringList& items, std::wstring_view id)
{
    host::StringList fields;
    for (const std::wstring& item : items) {
        if (ItemHasId(item, id, fields))
            return fields[1];
    }
    return std::nullopt;
}

void SetItemValue(host::StringList& items, std::wstring_view id, std::wstring_view value)
{
    bool found = false;
    host::StringList fields;
    for (std::wstring& item : items) {
        if (!ItemHasId(item, id, fields))
            continue;
        fields[1] = value;
        item = kxaddin::JoinFields(fields, kFieldSeparator);
        found = true;
    }
    // With no S007 item, the value 12 appends "S007|12|6|0|99|0|". The value is not escaped, so it
    // must not contain the separator.
    if (!found)
        items.push_back(std::wstring(id) + L"|" + std::wstring(value) + L"|6|0|99|0|");
}

bool IsUnsetValue(std::wstring_view value)
{
    return value.empty() || value == L"-" || value == L"－";
}

MissingItem CheckCircuitInfo(const host::StringList& items)
{
    // An item that is absent counts the same as one whose value is unset.
    const auto unset = [&items](const wchar_t* id) {
        const auto value = FindItemValue(items, id);
        return !value || IsUnsetValue(*value);
    };
    if (unset(kCapacityId))
        return MissingItem::Capacity;
    if (unset(kNumberId))
        return MissingItem::Number;
    if (unset(kVoltageId))
        return MissingItem::Voltage;
    // Not tested through unset, which would report the valid code "-" as missing.
    const auto kind = FindItemValue(items, kPowerKindId);
    if (!kind || kind->empty())
        return MissingItem::PowerKind;
    return MissingItem::None;
}

bool HasCircuitItems(const host::StringList& items, bool full)
{
    const bool number = FindItemValue(items, kNumberId).has_value();
    if (!full)
        return number;
    return FindItemValue(items, kVoltageId) && FindItemValue(items, kPowerKindId) &&
           (number || FindItemValue(items, kCapacityId));
}

// Absent items are not added, unlike in SetItemValue, so HasCircuitItems is the way to learn
// beforehand whether the write has its targets.
void SetCircuitInfo(host::StringList& items, const CircuitInfo& info, std::wstring_view kindCode,
                    bool full)
{
    host::StringList fields;
    for (std::wstring& item : items) {
        if (kxaddin::SplitFields(item, kFieldSeparator, fields) < 2)
            continue;
        // Refers into fields: assigning fields[1] leaves it intact, but the next split replaces
        // it.
        const std::wstring& id = fields[0];
        if (id == kNumberId)
            fields[1] = info.number;
        else if (!full)
            continue;
        else if (id == kCapacityId)
            fields[1] = info.capacity;
        else if (id == kVoltageId)
            fields[1] = info.voltage;
        else if (id == kPowerKindId)
            fields[1] = kindCode;
        else
            continue;
        item = kxaddin::JoinFields(fields, kFieldSeparator);
    }
}

}  // namespace kxec
