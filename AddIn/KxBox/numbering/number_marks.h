// The pit number marks: the pit's number in a circle or a diamond at the upper right corner of
// the pit symbol, on the layer "_KX_BOX_NUMBER". Nothing links a mark to its pit but its place,
// so the marks of a pit are those lying in a box beside it. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxbox {

inline constexpr wchar_t kNumberLayer[] = L"_KX_BOX_NUMBER";

// Erases every text, circle and lightweight polyline on the mark layer that lies in or crosses
// the box from the pit's extents' minimum to their maximum pushed out by their size to the upper
// right (a neighbour's mark reaching into it too). Nothing without extents or marks.
void KxBox_EraseNumberMarks(host::ObjectId pit);

// Erases the pit's marks and draws the mark of its S001 (the text; empty without one) framed by a
// circle when its SM10 is "1", else by a diamond; textHeightMm times the drawing's global scale
// is the text height, the width factor widens the text and the frame.
void KxBox_DrawNumberMark(host::ObjectId pit, double textHeightMm, double widthFactor);

}  // namespace kxbox
