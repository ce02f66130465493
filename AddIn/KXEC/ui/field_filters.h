// What the main dialog's two boxes take when typed into: the capacity box digits, backspace and
// one decimal point; the number box digits and backspace only.
#pragma once

#include <string>
#include <string_view>

namespace kxec {

bool CapacityBoxTakes(wchar_t typed, std::wstring_view text);
bool NumberBoxTakes(wchar_t typed);

// What a box keeps of a text typed or entered at once: its characters one by one as the box
// takes them.
std::wstring KeptOfCapacity(std::wstring_view text);
std::wstring KeptOfNumber(std::wstring_view text);

}  // namespace kxec
