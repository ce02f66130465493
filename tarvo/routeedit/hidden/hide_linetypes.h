// The linetypes the hidden-line detail dialogs offer for covered stretches: read from KxHide.lin
// in the system folder (Kxce.lin when it is missing), and the dashes of each one's preview.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo {

struct HideLinetype {
    std::wstring name;     // the header after "*", trimmed (a description after a comma included)
    std::wstring pattern;  // the "A" line that follows it
};

// The definitions of a linetype file's text, in file order: each "*" header followed by an "A"
// line. A header not followed by one is dropped, and the line after it is not read as a header.
// Lines are taken up to 520 characters.
std::vector<HideLinetype> ParseHideLinetypes(std::wstring_view text);
// The definitions of "<system folder>\KxHide.lin", else of "Kxce.lin" there; empty when neither
// reads.
std::vector<HideLinetype> ReadHideLinetypes();

// The drawn dashes of a pattern's preview in a picture width pixels wide, as pixel ranges
// [from, to) along the middle line, from 3 pixels inside the left edge to 3 inside the right.
// Each value v after the leading "A" steps (whole part of 10·v) / 2 pixels: a value written with
// "-" moves on without drawing, any other draws that long. The values repeat up to the right
// limit; a pass over them that does not move the pen ends the preview. Empty for an empty pattern.
std::vector<std::pair<int, int>> LinetypePreviewDashes(std::wstring_view pattern, int width);

}  // namespace tarvo
