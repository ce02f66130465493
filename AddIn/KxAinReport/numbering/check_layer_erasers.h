// The two erasers of the check layer _KX_REPORTCHECK: the serial numbers (COUNTER blocks and
// the entities of number leaders) and the marking circles. An entity on a locked layer stays;
// each locked layer is reported once (box 133) and joins the list.
#pragma once

#include <string>
#include <vector>

namespace kxreport {

inline constexpr wchar_t kNumberLeaderApp[] = L"KX_NUMLEADER";

void EraseSerialNumbers(std::vector<std::wstring>& lockedLayers);
void EraseMarks(std::vector<std::wstring>& lockedLayers);

// Creates the check layer when the working drawing lacks it.
void EnsureReportCheckLayer();

}  // namespace kxreport
