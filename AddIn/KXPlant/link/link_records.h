// The extended-data applications that link an equipment block to its database row.
#pragma once

namespace kxplant {

inline constexpr wchar_t kLinkApp[] = L"KX_LINK";                  // first text "0": equipment
inline constexpr wchar_t kEquipmentNumberApp[] = L"FM_SETUBI_NO";  // one text: the number
// One text per component: its slot and its number joined by "|".
inline constexpr wchar_t kComponentNumbersApp[] = L"FM_KOUSEIHIN_NO";

}  // namespace kxplant
