// CWireSpec: one wire notation text of a wiring route piece (its S002, or one of its
// multi-wiring items) parsed into wire kind and size, cores, wire count, earth-wire size, conduit
// and set count (for example "IV5.5x3 E5.5(E25)x2"), checked, and booked by the quantity take-off
// as wire, earth-wire, conduit, raw and normal-bend items. Faults are written to the take-off's
// log (TakeOff()), never shown; a parse never stops early. Main thread only.
#pragma once

#include "tarvo/ui/takeoff/quantity_item.h"

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::wiring {

// The value columns of a quantity item (block 1 of StQuantityItem::columns; value 1 is index 0).
inline constexpr std::size_t kItemValueBlock = 1;

}  // namespace tarvo::wiring

class CWireSpec {
public:
    // Empties every field but the conduit material and size and the route id; counts become 1.
    void Reset();
    // Parses text into the record; true when the text had a fault the take-off must treat as
    // unreadable (its wire kind then holds the whole text as passed).
    bool ExtractString(const std::wstring& text);
    // Checks the parsed values, writes one message per fault and mends the record; true when any
    // fault was found.
    bool Validate();
    // The record as trace lines of the take-off's log.
    void Dump() const;
    // Without a conduit material: the conduit's take-off name from its size.
    void ConduitNameBySize(std::wstring& name) const;

    void AddWireItems(QuantityItems& items, const std::wstring& name, double length,
                      const std::wstring& s315) const;
    void AddEarthItems(QuantityItems& items, const std::wstring& name, double length,
                       const std::wstring& s315) const;
    void AddConduitItems(QuantityItems& items, const std::wstring& name, double length,
                         const std::wstring& s315) const;
    static void AddRawItem(QuantityItems& items, const std::wstring& text, double length);
    void CountNormalBend(QuantityItems& items) const;

    // The conduit of a wiring bend symbol's S002: 0 when it needs a normal bend, 1 otherwise
    // (also without a "(" in the text, the outputs then unchanged).
    static int ReadBendConduit(host::ObjectId route, std::wstring& material, std::wstring& size);
    static int ReadBendConduitText(std::wstring_view s002, std::wstring& material,
                                   std::wstring& size);
    // 0 when a conduit of the material ("CP", "GP", "E", "VE", "HIVE", "PE") and a size of 28 or
    // more needs a normal bend, 1 otherwise.
    static int NeedsNormalBend(const std::wstring& material, const std::wstring& size);
    // Two attribute values compared by value type: 1 and 2 ordinal, 4 as integers, 6 as reals
    // (-1, 0, 1); any other type 0.
    static int CompareByAttributeType(const std::wstring& a, const std::wstring& b, int type);

    std::wstring m_WireType;
    std::wstring m_WireSize;
    std::vector<std::wstring> m_Core;
    int m_WireCount = 1;
    std::wstring m_EirthSize;
    std::wstring m_ElecPipe;
    std::wstring m_ElecPipeMatr;
    std::wstring m_ElecPipeSize;
    int m_SetCount = 1;
    host::ObjectId m_RouteId{};

private:
    bool ReadWiringPart(std::wstring& wiring);
    bool ReadEarthPart(std::wstring& rest);
    bool ReadSetCount(std::wstring& text, bool echo);
    void SplitConduit();
};
