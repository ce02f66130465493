// The base line of an arbitrary-direction section: the user picks a line segment and its
// direction becomes the section's base angle.
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// Prompts with the text and lets the user pick a line; anything else picked asks again. The
// angle from the line's start to its end in degrees (-180 to 180); nullopt when the user
// cancels or answers Enter.
std::optional<double> PickSectionBaseLine(const std::wstring& prompt);

}  // namespace tarvo
