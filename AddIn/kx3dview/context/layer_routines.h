// Layer look-ups in a build context's drawing, and the preparation of a drawing that is read in
// as a 3D block. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <string>

namespace host {
class Database;
class SymbolRecord;
}  // namespace host

namespace kx3d {

class C3dPartContext;

// The named layer's record of the drawing opened in that mode; failed (KeyNotFound) when the
// drawing has no such layer.
host::Opened<host::LayerRecord> LayerRecordByName(const std::wstring& name, host::OpenMode mode,
                                                  host::Database& db);
// The record's name; empty for none.
std::wstring SymbolName(const host::SymbolRecord* record);

// The colour of the named layer of the context's drawing; false when it is missing.
bool LayerColour(const C3dPartContext& context, const std::wstring& name, host::Color& colour);
// Appends the name of every layer of the context's drawing; false when the table is unreadable.
bool ListLayers(const C3dPartContext& context, host::StringList& names);
// Erases every layer of the context's drawing whose name is not in names (exact comparison);
// a layer the drawing will not erase (layer "0", the current one, one in use) stays. False when
// the layer table is unreadable.
bool EraseLayersNotListed(const C3dPartContext& context, const host::StringList& names);

// Prepares a drawing to be inserted as a 3D block: every entity of every block (the spaces
// too) gets its layer's colour in place of ByLayer and goes on layer "0"; the layer of every
// reference to a named (not "*") block is appended to names unless it is there already.
void PrepareBlockDrawing(host::Database& db, host::StringList& names);

}  // namespace kx3d
