// What attribute value placement writes and offers: the separator setting, the leader settings
// with their defaults, the chosen rows in placement order, the display-order numbers of the
// palette, the text contents, the drag's keywords and the text's place along the leader.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <utility>
#include <vector>

namespace kxtool {

// 属性値区切り記号: on when the value holds "ON"; the separator is the text before the last
// comma ("," when that text is empty).
struct SeparatorSetting {
    bool on = false;
    std::wstring separator = L",";
};
SeparatorSetting ParseSeparatorSetting(const std::wstring& value);

// Section 引出線 of KxConfig.ini: dot size (0.1 when missing) and text height (2.5 when missing).
struct LeaderSettings {
    double dotSize = 0.1;
    double textHeight = 2.5;
};
LeaderSettings ReadLeaderSettings();
// Writes one of the two keys ("%.*g", 15 digits); false when it cannot be written.
bool WriteLeaderSetting(const wchar_t* key, double value);

// The chosen rows in placement order. selectedLastFirst: the selected rows from the last to the
// first, as the palette collects them. With the display-order column the rows are ordered by
// its numbers (orderNumbers, one per palette row), smallest first, equal numbers keeping their
// order.
std::vector<int> PlacementOrder(const std::vector<int>& selectedLastFirst,
                                const std::vector<std::wstring>& orderNumbers, bool byDisplayOrder);

// The display-order column after an item change: every unselected row loses its number (the
// greater numbers of the others move down by one); a row that became selected takes the number
// of selected rows.
void RenumberDisplayOrder(std::vector<std::wstring>& orderNumbers,
                          const std::vector<bool>& selected, int changedRow, bool becameSelected);

// One item per value: joined by the separator when joinMode < 0, else one paragraph each; with
// names on (namesFlag > 0) each item is "title=value".
std::wstring PlacementContents(const std::vector<std::wstring>& titles,
                               const std::vector<std::wstring>& values, int namesFlag, int joinMode,
                               const std::wstring& separator);

// The drag's keywords in the order the keyword step relies on: T, H, (D with leader), (SM with
// the separator on), (AR with leader, separator on and a _DOT block). Pairs of keyword, text.
std::vector<std::pair<std::wstring, std::wstring>> PlacementKeywords(bool withLeader,
                                                                     bool separatorOn,
                                                                     bool dotBlock);

// The text at the leader's end: rotation (degrees) and location, so that it reads upright from
// left to right above the last segment from to cursor.
struct TextPlace {
    double rotationDeg = 0.0;
    host::Point3d location;
};
TextPlace TextAlongLeader(const host::Point3d& from, const host::Point3d& cursor, double textWidth,
                          double scale);

}  // namespace kxtool
