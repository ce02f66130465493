// The CEQ keys duct sizes travel under when the duct shape table pairs none for a part: both
// directions of the exchange use the same pairs, so an export's sizes come back on import.
#pragma once

#include <string>

namespace kxceq {

// The standard CEQ key of a duct size parameter of KX_DUCTPARA (W1 WA, H1 HA, W2 WB, H2 HB,
// W3 WC, H3 HC, W4 WD, D1 DA, D2 DB); null for any other parameter.
const wchar_t* StandardDuctSizeKey(const std::wstring& parameter);

}  // namespace kxceq
