// The storey height the dialog shows: the text found on the drawing's frame, and where that text
// goes in the storey-height list.
#pragma once

#include "host/base/text.h"

#include <string>

namespace storey {

// Where a storey-height text lands in the list: the item to select, and whether the text is
// inserted there first.
struct HeightPlace {
    int index = -1;
    bool insert = false;
};

// An empty text selects the fifth item; an item beginning with the text (caseless) is selected;
// otherwise the text goes in numeric order (an equal item is selected), appended past the last.
HeightPlace PlaceStoreyHeight(const host::StringList& items, const std::wstring& text);

// The frame's storey-height text: element 1 of KX_FLOOR, else the ELEV of the project floor of
// that name (caseless). Without a frame or project the text found last time is kept.
std::wstring FrameStoreyHeight();
// Forgets the texts found (unload and tests).
void ResetFrameStoreyHeight();

}  // namespace storey
