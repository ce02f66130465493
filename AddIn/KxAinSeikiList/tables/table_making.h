// The two air-outlet tables as blocks: the list table (一覧記入: a title row and seven columns)
// and the room table (室別記入: the room name on top and three columns), measured from their rows
// and built of lines, one closed polyline and single-line texts inside a new block "ROOM-n".
#pragma once

#include "AddIn/KxAinSeikiList/rows/table_rows.h"

#include "host/db/entities/block_reference.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace seikilist {

// The width of a text of height b and width factor r in drawing units (0 for an empty text).
using TextMeasure = std::function<double(const std::wstring& text, double b, double r)>;

// What both tables are measured with: text height H and width factor R (the palette's
// settings) and the drawing scale S; b = H x S, c = H x R x S.
struct TableScale {
    double textHeight = 1.5;
    double widthFactor = 0.8;
    double drawingScale = 100;
    double B() const { return textHeight * drawingScale; }
    double C() const { return textHeight * widthFactor * drawingScale; }
};

// The layers a placed table's members and reference take.
inline constexpr wchar_t kTableFrameLayer[] = L"_KX_作表枠";
inline constexpr wchar_t kTableTextLayer[] = L"_KX_作表文字";

// Makes the block of a list table in the working drawing and a reference to it at the origin
// (not in the drawing; the caller owns it). Null without rows, block table or free name.
std::unique_ptr<host::BlockReference> MakeListTable(const std::vector<ListRow>& rows,
                                                    int supplyCode, int returnCode,
                                                    const TableScale& scale,
                                                    const TextMeasure& measure);
// The same for a room table headed by the room name.
std::unique_ptr<host::BlockReference> MakeRoomTable(const std::vector<RoomRow>& rows,
                                                    const std::wstring& roomName,
                                                    const TableScale& scale,
                                                    const TextMeasure& measure);

// The measure through the main plug-in's KXAddinCreateText: a scratch text (middle centre, the
// single-line form) whose extents give the width; empty when the export is missing.
TextMeasure MainPlugInMeasure();

// The table of the collected outlets (rows built here, codes from the attribute table, H and R
// of the palette, the drawing's scale): 0, or -1 without rows, measure or block.
int SeikiList_MakeListTable(host::BlockReference** table);
int SeikiList_MakeRoomTable(host::BlockReference** table, const std::wstring& roomName);

// Puts the members of the referenced block on the table layers: texts on "_KX_作表文字", the rest
// on "_KX_作表枠", all with linetype, line weight and colour by layer. Anything else is ignored.
void SeikiList_SetTableLayers(host::Entity* table);

}  // namespace seikilist
