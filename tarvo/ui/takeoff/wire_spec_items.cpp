// The bookings of a wire notation into the quantity take-off's item lists.
#include "tarvo/ui/takeoff/wire_spec.h"

#include "tarvo/ui/takeoff/report_tree.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

#include <memory>

namespace {

using tarvo::wiring::kItemValueBlock;

// Turns a parsed wire notation into lines of a quantity item list. Wires, earth wires and conduits
// are booked by length: each method works out a quantity, looks for a matching line with
// WireFirstMatch and adds to it, or appends one from WireLengthItem. Wires and earth wires merge
// only when Report_MergeIntoExisting returns 1, conduits whenever name and values match, and raw
// texts not at all. Bends are counted in pieces and inserted at their sorted place. The lists own
// their items, so a found item is only borrowed while it is updated.
constexpr wchar_t kBendName[] = L"ノーマルベンド";
constexpr wchar_t kBendUnit[] = L"個";
constexpr wchar_t kLengthUnit[] = L"m";
constexpr wchar_t kEarthWireKind[] = L"IV";

std::unique_ptr<StQuantityItem> WireLengthItem(const std::wstring& name, const std::wstring& value1,
                                           const std::wstring& value2, const std::wstring& value3,
                                           double quantity)
{
    auto item = std::make_unique<StQuantityItem>();
    item->name = name;
    item->sortOrder = 0;
    item->kind = takeoff_kind::kBookedByWireSpec;
    item->unit = kLengthUnit;
    item->columns[kItemValueBlock][0] = value1;
    item->columns[kItemValueBlock][1] = value2;
    item->columns[kItemValueBlock][2] = value3;
    // Length items carry their amount in quantity with mode 1 and a count of 0; bends use mode 0
    // and count instead.
    item->quantityMode = 1;
    item->count = 0;
    item->quantity = quantity;
    return item;
}

// The first item of the name whose value columns compare equal to the three values (types 1, 6,
// 1; without value3 only the first two are compared); null when none.
StQuantityItem* WireFirstMatch(QuantityItems& items, const std::wstring& name,
                           const std::wstring& value1, const std::wstring& value2,
                           const std::wstring* value3)
{
    // The second value is compared as a number, so sizes "5.5" and "5.50" share a line, while kind
    // and core must be the same text.
    for (const auto& item : items) {
        const auto& values = item->columns[kItemValueBlock];
        if (item->name == name && CWireSpec::CompareByAttributeType(value1, values[0], 1) == 0 &&
            CWireSpec::CompareByAttributeType(value2, values[1], 6) == 0 &&
            (value3 == nullptr || CWireSpec::CompareByAttributeType(*value3, values[2], 1) == 0))
            return item.get();
    }
    return nullptr;
}

}  // namespace

// Books one line per core, each with the full quantity. Three wires in two sets over a length of
// 10 give 3 x 10 x 2 = 60.
void CWireSpec::AddWireItems(QuantityItems& items, const std::wstring& name, double length,
                             const std::wstring& s315) const
{
    // Asked once, before the loop adds lines. When merging is on, a repeated core such as "3C+3C"
    // finds the line its first entry has just made and doubles it; otherwise it gets a second
    // line.
    const bool sameAttributes = Report_MergeIntoExisting(items, m_RouteId, 1) == 1;
    // A wire without cores gets one blank core, so the loop still runs once and the wire is
    // booked.
    const std::vector<std::wstring> cores = m_Core.empty() ? std::vector<std::wstring>{L""} : m_Core;
    const double quantity =
        static_cast<double>(m_WireCount) * length * static_cast<double>(m_SetCount);
    for (const std::wstring& core : cores) {
        if (sameAttributes) {
            if (StQuantityItem* match = WireFirstMatch(items, name, m_WireType, m_WireSize, &core)) {
                match->quantity += quantity;
                continue;
            }
        }
        auto item = WireLengthItem(name, m_WireType, m_WireSize, core, quantity);
        item->remark = s315;
        item->owner = m_RouteId;
        items.push_back(std::move(item));
    }
}

void CWireSpec::AddEarthItems(QuantityItems& items, const std::wstring& name, double length,
                              const std::wstring& s315) const
{
    // The wire count is left out: there is one earth wire per set, so two sets over 10 give 20.
    const double quantity = static_cast<double>(m_SetCount) * length;
    const std::wstring noCore;
    if (Report_MergeIntoExisting(items, m_RouteId, 1) == 1) {
        // The blank third value keeps the earth wire off lines with cores. A coreless IV wire of
        // the same name and size does match and shares its line.
        if (StQuantityItem* match = WireFirstMatch(items, name, kEarthWireKind, m_EirthSize, &noCore)) {
            match->quantity += quantity;
            return;
        }
    }
    auto item = WireLengthItem(name, kEarthWireKind, m_EirthSize, L"", quantity);
    item->remark = s315;
    item->owner = m_RouteId;
    items.push_back(std::move(item));
}

void CWireSpec::AddConduitItems(QuantityItems& items, const std::wstring& name, double length,
                                const std::wstring& s315) const
{
    const double quantity = static_cast<double>(m_SetCount) * length;
    // Merges without asking about attributes and ignores the third value. The line keeps the
    // remark and owner of the piece that made it.
    if (StQuantityItem* match = WireFirstMatch(items, name, m_ElecPipeMatr, m_ElecPipeSize, nullptr)) {
        match->quantity += quantity;
        return;
    }
    auto item = WireLengthItem(name, m_ElecPipeMatr, m_ElecPipeSize, L"", quantity);
    item->remark = s315;
    item->owner = m_RouteId;
    items.push_back(std::move(item));
}

// The text itself becomes the item name with blank values. Equal texts get separate lines, and no
// remark or owner is set here.
void CWireSpec::AddRawItem(QuantityItems& items, const std::wstring& text, double length)
{
    items.push_back(WireLengthItem(text, L"", L"", L"", length));
}

// Walks the list by name, material and size, raises the count on a match and stops at the first
// item that sorts later. This relies on ascending order: between sizes 28 and 54 of one material,
// a new 36 goes in before 54.
void CWireSpec::CountNormalBend(QuantityItems& items) const
{
    auto position = items.begin();
    for (; position != items.end(); ++position) {
        const StQuantityItem& item = **position;
        int order = CompareByAttributeType(kBendName, item.name, 2);
        if (order == 0)
            order = CompareByAttributeType(m_ElecPipeMatr, item.columns[kItemValueBlock][0], 1);
        if (order == 0)
            order = CompareByAttributeType(m_ElecPipeSize, item.columns[kItemValueBlock][1], 6);
        if (order == 0) {
            ++(*position)->count;
            return;
        }
        if (order < 0)
            break;
    }
    auto bend = std::make_unique<StQuantityItem>();
    bend->name = kBendName;
    bend->sortOrder = 0;
    bend->unit = kBendUnit;
    bend->columns[kItemValueBlock][0] = m_ElecPipeMatr;
    bend->columns[kItemValueBlock][1] = m_ElecPipeSize;
    bend->quantityMode = 0;
    bend->count = 1;
    bend->quantity = 0;
    // After a full walk position is the end, so the bend is appended; this also covers an empty
    // list.
    items.insert(position, std::move(bend));
}

int CWireSpec::ReadBendConduit(host::ObjectId route, std::wstring& material, std::wstring& size)
{
    CAttributeData attributes;
    return ReadBendConduitText(attributes.GetValueAttID(route, L"S002"), material, size);
}

