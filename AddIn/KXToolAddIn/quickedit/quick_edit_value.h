// The values of the route quick edit: the current size or height of a pipe or duct piece as the
// editor shows it, and the text the user enters read back as a size or a height.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <utility>

namespace kxtool {

enum class EditKind { Size = 1, Height = 2 };

inline constexpr int kPipeRoute = 1;
inline constexpr int kDuctRoute = 2;

// A number as "%.*g" with 15 significant digits gives it.
std::wstring QuickEditNumber(double value);

// The value of the attribute in a KX_ATTR record; empty when it has none.
std::wstring RouteAttribute(const host::StringList& attributes, const wchar_t* id);

// Whether a duct's shape (S016, or S041 when that is empty) is round ("MARU").
bool IsRoundDuct(const host::StringList& attributes);

// The height S401; the size S120 of a pipe or a round duct; "<S121>x<S122>" of a rectangular duct.
std::wstring CurrentValueText(EditKind kind, int routeKind, const host::StringList& attributes);

// Width and height of a rectangular duct, the text split at its first "x", else its first ",",
// else its first blank; nullopt without a separator or with a part that is no number.
std::optional<std::pair<double, double>> ParseRectangularSize(const std::wstring& text);

// The number, or with "@" the current height plus the number after it; nullopt for no number.
std::optional<double> ParseHeight(const std::wstring& text, double current);

// The whole text as a number; nullopt otherwise.
std::optional<double> ParseNumber(const std::wstring& text);

}  // namespace kxtool
