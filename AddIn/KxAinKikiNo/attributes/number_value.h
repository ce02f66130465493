// The equipment number of an item's S001 value: the symbol before its first "-" and the number
// after it, and the value written back from the two. A value is unset when it is empty, "-" or
// the full-width minus.
#pragma once

#include <string>

namespace kikino {

struct EquipmentNumber {
    std::wstring symbol;
    std::wstring number;
    bool operator==(const EquipmentNumber&) const = default;
};

bool IsUnsetValue(const std::wstring& value);

// "PAC-3" -> PAC / 3, "PAC-3-1" -> PAC / "3-1", "12" -> "" / 12.
EquipmentNumber SplitNumberValue(const std::wstring& value);

// Symbol + "-" + number, also when either is empty ("PAC-", "-").
std::wstring JoinNumberValue(const EquipmentNumber& number);

}  // namespace kikino
