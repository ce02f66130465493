// What the property values keep while one exported piece is written: the one result text every
// value function answers through, the piece's three pipe materials, its measured route points
// and base point, and the block definitions made to measure it. Main thread only; this file owns
// the state, and ResetExportPieceState ends a piece (the property-set writer calls it after each
// piece, the tests between cases).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxifc {

struct ExportPieceState {
    std::wstring resultText;     // PropertyResultText
    host::StringList materials;  // large, middle, small once read
    std::vector<host::Point3d> routePoints;
    host::Point3d basePoint;
    host::ObjectIdList tempBlocks;  // erased at the end of the piece
    host::StringList messages;      // of the whole export: broken table rows, once each
};

ExportPieceState& PieceState();

// value becomes the shared result text; its characters, valid until the next value.
const wchar_t* PublishPropertyResult(std::wstring value);

// Ends the piece: materials, route points and base point emptied, every temporary block
// definition erased (one that cannot be opened is skipped) and the list emptied. The result text
// stays.
void ResetExportPieceState();

// Adds the message to the export's messages unless it is there.
void NoteExportMessage(const std::wstring& message);

// Adds the id to the temporary blocks unless it is there.
void NoteTempBlock(host::ObjectId block);

// The whole state back to its start, the result text and messages too (the add-in's unload).
void ClearPropertyValueState();

}  // namespace kxifc
