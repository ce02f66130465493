// The steel-member palette's value rules as plain functions, so that they run without a window:
// the height table's three lists, the insertion of a typed height into its list in numeric
// order, the member angle with the rotation offset, and the heights rounded as the palette
// reads them.
#pragma once

#include "host/base/text.h"

#include <string>

namespace aecmember {

// The lists of the height table (鋼材高さ.csv): the first field of each line, sent to the list
// of the last section line ("[取り付け高さ]", "[始端高さ]", "[終端高さ]"); lines before the first
// section line go to the mounting heights. File order is kept.
struct HeightLists {
    host::StringList mounting;
    host::StringList start;
    host::StringList end;
};
HeightLists SortHeightLines(const host::StringList& firstFields);
// The table read with "|" as its separator; empty lists when it is missing.
HeightLists ReadHeightTable(const std::wstring& path);

// The value as a list shows it: the number valueText reads as, to decimals with rounding
// (KxComn_RealFormat), without a final ".0".
std::wstring ListedValue(const std::wstring& valueText, int decimals);
// Inserts the value into the list in numeric order: 0 the list is empty (nothing inserted),
// 1 an item reads as the same number (nothing inserted), 2 inserted before the first larger item,
// 3 appended.
int InsertListValue(host::StringList& list, const std::wstring& valueText, int decimals);

// A height or elevation list as its combo box holds it.
struct ValueList {
    host::StringList items;
    int selection = -1;
    std::wstring text;  // the edit part
};

// Rebuilds target from its partner source shifted by the floor elevation: direction 0 start
// height from start elevation and 1 end height from end elevation (minus floorElevation), 2 start
// elevation from start height and 3 end elevation from end height (plus). The value is valueText,
// or the source's text (with a selection: the item selected before the text was inserted into
// the source); it goes into the source too. The target's item of the shifted value is selected,
// none when no item shows it.
void DeriveList(int direction, double floorElevation, const std::wstring& valueText,
                ValueList& source, ValueList& target, int decimals);

// The member's angle in radians: the angle text's number in degrees plus the rotation offset.
double PaletteAngleRad(const std::wstring& angleText, double rotationOffsetDeg);
// A height as the palette reads it: the text's number rounded to four decimals.
double PaletteHeight(const std::wstring& text);

}  // namespace aecmember
