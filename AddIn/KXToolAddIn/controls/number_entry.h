// The rule of the add-in's numeric edit box: which characters a kind takes and the range its
// value must lie in, with the message a failed entry shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxtool {

enum class NumberKind {
    Any = 0,           // no check
    IntegerRange = 1,  // integer from minimum to maximum
    RealRange = 2,     // real from minimum to maximum
    Integer = 3,
    Real = 4,
};

struct NumberRule {
    NumberKind kind = NumberKind::Any;
    long integerMin = 0;
    long integerMax = 0;
    double realMin = 0;
    double realMax = 0;
    wchar_t extra = 0;  // one more character taken besides digits and "-"; 0: none
};

// The message for the text, or none when the rule takes it. A range whose minimum equals its
// maximum only asks for at least the minimum.
std::optional<std::wstring> NumberEntryError(const NumberRule& rule, std::wstring_view text);

}  // namespace kxtool
