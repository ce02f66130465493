// The number that follows a pit number: numbers count on, a text without a leading number
// changes its last letter (B gives C, Z gives A), anything else stays.
#pragma once

#include <string>

namespace kxbox {

// Changes number in place: "9" to "10", "12A" to "13" (the letter is lost), "0" to "1"; "Z" to
// "A", "z" to "a"; "A1", "#" and "" stay as they are.
void KxBox_NextNumber(std::wstring& number);

}  // namespace kxbox
