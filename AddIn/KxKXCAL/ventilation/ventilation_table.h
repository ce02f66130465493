// The ventilation result tables: all divisions of a kind as one anonymous block of texts and
// grid lines (title, two header rows, a row per division), the N-value table for kind 1 and the
// gas-use table for kind 2, placed by the table jig. Main thread only.
#pragma once

#include "AddIn/KxKXCAL/ventilation/kanki_room_record.h"

#include "host/db/ids.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class cKXCAL_ComFunc;

using KankiColumnWidths = std::array<double, 5>;

// Each column as wide as its widest text (u = scale × text width per CP932 byte; numbers
// measured in "%g" form) and no narrower than its header; false when there are no divisions.
bool Kanki_NValueColumnWidths(const std::vector<KankiRoomRecord>& divisions, double textWidth,
                              double scale, KankiColumnWidths& widths);
bool Kanki_GasColumnWidths(const std::vector<KankiRoomRecord>& divisions, double textWidth,
                           double scale, KankiColumnWidths& widths);
// The block of the kind's table for text height, text width and line spacing (drawing-scale
// free); false when there is no division, a layer or style cannot be had or the block not added.
bool Kanki_BuildTable(int kind, double textHeight, double textWidth, double lineSpacing,
                      host::ObjectId& block, cKXCAL_ComFunc& calc);
bool Kanki_BuildNValueTable(double textHeight, double textWidth, double lineSpacing,
                            std::wstring_view frameLayer, std::wstring_view textLayer,
                            std::wstring_view textStyle, host::ObjectId& block,
                            cKXCAL_ComFunc& calc);
bool Kanki_BuildGasTable(double textHeight, double textWidth, double lineSpacing,
                         std::wstring_view frameLayer, std::wstring_view textLayer,
                         std::wstring_view textStyle, host::ObjectId& block, cKXCAL_ComFunc& calc);
