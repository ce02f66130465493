/*
 * Builds the texts a nozzle carries as extended data. An attribute element is found by its leading
 * id, split at the bars, given a new second field and joined again, so the settings behind the
 * value stay as the part definition wrote them. The caller's list is changed in place, and missing
 * items are added at its end in the order of the item table.
 */
#include "AddIn/KxArgNozzle/records/nozzle_records.h"

#include "host/base/format.h"

#include <algorithm>

namespace kxnozzle {

namespace {

// One nozzle item: its value, and the form it is appended in when missing (null: never).
struct Item {
    const wchar_t* id;
    std::wstring value;
    const wchar_t* appended;
};

void SetItem(host::StringList& attributes, const Item& item)
{
    const std::wstring prefix = std::wstring(item.id) + L"|";
    // The bar belongs to the prefix, so "SNZ1" does not match an element of a longer id that
    // merely begins the same way. Only the first match is changed.
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const std::wstring& a) { return a.starts_with(prefix); });
    if (found == attributes.end()) {
        if (item.appended != nullptr)
            attributes.push_back(host::Format(item.appended, item.value));
        return;
    }
    host::StringList fields = host::Split(*found, L"|");
    // The value field must exist before it is written, also for an element that ends right after
    // its id.
    if (fields.size() < 2)
        fields.resize(2);
    fields[1] = item.value;
    *found = host::Join(fields, L"|");
}

}  // namespace

std::wstring LineweightText(int lineweight, bool byLayer)
{
    return byLayer ? std::wstring(L"256") : std::to_wstring(lineweight);
}

std::wstring NozzleLinkText(const std::wstring& partCode, const std::wstring& linetype,
                            const std::wstring& lineweight)
{
    return L"1|||||" + partCode + L"|" + linetype + L"|" + lineweight + L"|" + linetype + L"|" +
           lineweight + L"|1|";
}

void SetNozzleItems(host::StringList& attributes, const NozzleRow& row,
                    const NozzleItemValues& values)
{
    // A size "50" gives SSP1 "50x50". S401 takes the mounting from values while SNZ4 keeps the
    // row's text, so the two can differ in a section.
    const Item items[] = {
        {L"SSP1", row.size + L"x" + row.size, nullptr},
        {L"S401", values.mounting, nullptr},
        {L"SPP1", values.port, L"SPP1|%s|1|1|25|1|1|"},
        {L"B120", values.bSize, L"B120|%s|1|1|7|1|"},
        {L"SNZ1", values.equipmentNumber, L"SNZ1|%s|1|1|26|1|1|"},
        {L"SNZ2", row.projection, L"SNZ2|%s|1|1|27|1|1|"},
        {L"SNZ3", row.angle, L"SNZ3|%s|1|1|28|1|1|"},
        {L"SNZ4", row.mounting, L"SNZ4|%s|1|1|29|0|1|"},
        {L"SNZ5", row.offset, L"SNZ5|%s|1|1|30|0|1|"},
        {L"SNZ6", host::Format(L"%f", values.seatDistance), L"SNZ6|%s|1|1|31|1|1|"},
        {L"SNN1", row.number, L"SNN1|%s|1|1|32|1|1|"},
    };
    for (const Item& item : items)
        SetItem(attributes, item);
}

host::StringList NozzleRecord(const std::wstring& targetHandle, int viewCode)
{
    return {targetHandle, ViewLetterOf(viewCode)};
}

}  // namespace kxnozzle
