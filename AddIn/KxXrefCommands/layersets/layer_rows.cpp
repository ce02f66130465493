/*
 * Maps each record type to a row and back by field position, so the order in a writer must match
 * the indexes in its reader. Reading goes through SplitFields, while writing joins the members as
 * they are, without quoting or escaping. IsStorableName is the check that tells whether a name
 * survives that round trip.
 */
#include "AddIn/KxXrefCommands/layersets/layer_rows.h"

#include "AddIn/KxXrefCommands/layersets/field_split.h"

#include "host/base/numbers.h"

#include <cstddef>

namespace kxxref {

namespace {

// Assigns fields[index] to the member when the row has that field.
void TakeText(const host::StringList& fields, std::size_t index, std::wstring& member)
{
    if (index < fields.size())
        member = fields[index];
}

void TakeNumber(const host::StringList& fields, std::size_t index, std::int32_t& member)
{
    // A field that is present but empty sets the member to 0, while a missing one leaves it alone.
    if (index < fields.size())
        member = host::WtoI(fields[index]);
}

}  // namespace

bool ReadGroupRow(std::wstring_view row, XrefLayerGroup& group)
{
    const host::StringList fields = SplitFields(row, kRowSeparator);
    group.name.clear();
    TakeText(fields, 0, group.name);
    TakeText(fields, 1, group.setList);
    TakeText(fields, 2, group.plotStyleName);
    TakeText(fields, 3, group.colorName);
    TakeNumber(fields, 4, group.red);
    TakeNumber(fields, 5, group.green);
    TakeNumber(fields, 6, group.blue);
    return !group.name.empty();
}

bool ReadEntryRow(std::wstring_view row, XrefLayerEntry& entry)
{
    const host::StringList fields = SplitFields(row, kRowSeparator);
    entry.layerName.clear();
    TakeText(fields, 0, entry.layerName);
    TakeText(fields, 1, entry.groupName);
    TakeNumber(fields, 2, entry.displayFlag);
    // The mark has no field in the row, so an entry object that is used again must be reset here.
    entry.deleted = 0;
    return !entry.layerName.empty();
}

bool ReadSetRow(std::wstring_view row, XrefLayerSet& set)
{
    const host::StringList fields = SplitFields(row, kRowSeparator);
    // SplitFields gives at least one field, so front() is valid even for an empty row.
    set.name = fields.front();
    return !set.name.empty();
}

bool WriteGroupRow(const XrefLayerGroup& group, std::wstring& row)
{
    row = host::Join(
        {group.name, group.setList, group.plotStyleName, group.colorName,
         std::to_wstring(group.red), std::to_wstring(group.green), std::to_wstring(group.blue)},
        kRowSeparator);
    // The three numbers always give text, so this holds even for a group without a name;
    // ReadGroupRow is what rejects such a row.
    return !row.empty();
}

bool WriteEntryRow(const XrefLayerEntry& entry, std::wstring& row)
{
    row = host::Join({entry.layerName, entry.groupName, std::to_wstring(entry.displayFlag)},
                     kRowSeparator);
    return !row.empty();
}

bool WriteSetRow(const XrefLayerSet& set, std::wstring& row)
{
    row = set.name;
    return !row.empty();
}

bool IsStorableName(std::wstring_view name)
{
    if (name.empty())
        return true;
    // A leading quote would make SplitFields run past the next separator: the list "A/B with that
    // quote in front reads back as one name.
    if (name.front() == L'"')
        return false;
    // "|" would cut the row, "/" would cut a group's setList, and SplitFields erases tabs.
    if (name.find_first_of(L"|/\t") != std::wstring_view::npos)
        return false;
    return host::Trim(name) == name;
}

}  // namespace kxxref
