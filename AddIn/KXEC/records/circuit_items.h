// The circuit information an appliance keeps in its KX_ATTR items, worked on as the record's
// texts: each item is "ID|value|type|input|number|display|". The drawing side reads and writes
// the texts; these routines only look at and change them.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxec {

// The separator of the items' fields and of the tables' rows.
inline constexpr wchar_t kFieldSeparator[] = L"|";

inline constexpr wchar_t kCapacityId[] = L"S728";
inline constexpr wchar_t kNumberId[] = L"S007";
inline constexpr wchar_t kVoltageId[] = L"S308";
inline constexpr wchar_t kPowerKindId[] = L"S306";
inline constexpr wchar_t kNameId[] = L"SNAM";
inline constexpr wchar_t kOwnColourId[] = L"$K01";

// What the dialog gives an appliance; kind is the power-kind label, not its code.
struct CircuitInfo {
    std::wstring figure;
    std::wstring capacity;
    std::wstring voltage;
    std::wstring number;
    std::wstring kind;
};

// The first unset item decides: S728, S007, S308, S306 in that order; all set gives None.
enum class MissingItem { None = 0, Capacity = 1, Number = 2, Voltage = 3, PowerKind = 4 };

// The value of the first item whose trimmed first field is id; nullopt when none has it.
std::optional<std::wstring> FindItemValue(const host::StringList& items, std::wstring_view id);

// Sets the value of every item with id; when none has it, appends "id|value|6|0|99|0|" last.
void SetItemValue(host::StringList& items, std::wstring_view id, std::wstring_view value);

// Capacity, number and voltage are unset when empty, "-" or "－"; the power kind only when
// empty, since "-" is one of its codes.
bool IsUnsetValue(std::wstring_view value);

MissingItem CheckCircuitInfo(const host::StringList& items);

// Whether the items a write needs are there (values may be empty): the number alone, or, for a
// full write, voltage and power kind with capacity or number.
bool HasCircuitItems(const host::StringList& items, bool full);

// Writes info into the items that are there: the number always, the other three only when
// full. kindCode is the code of info.kind (empty when the label has none).
void SetCircuitInfo(host::StringList& items, const CircuitInfo& info, std::wstring_view kindCode,
                    bool full);

}  // namespace kxec
