// A placed part's block rebuilt from another view of its drawing, or turned end for end. Every
// reference to the block shows the change. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;

// The part's block refilled from the view of partPath ("-NN" before ".dxf") of the drawing that
// tableName's table names: a table name with a folder is taken below the route parts index folder
// ("<index>\<table>-NN.dxf", written back to partPath), one without a folder in partPath's folder.
// The drawing is read first; the block's entities are replaced only when it was read, so a
// missing view leaves the part as it was. doubleSuffix follows the drawing folder in double-line
// or plant drawing. 0; -1 when the part or the new drawing cannot be had (nothing changed).
int PipeComn_ReloadPartView(CPipeView* palette, host::ObjectId part, std::wstring& partPath,
                            const std::wstring& tableName, const std::wstring& doubleSuffix);

// The entities of the block from moved into the block to in place of to's own; from is erased.
// False when either cannot be opened for write (nothing moved).
bool PipeComn_MoveBlockEntities(host::ObjectId from, host::ObjectId to);

// Turns the part's block half a turn and moves it by x along +x, x being the X of its second
// connection point when it has exactly two, else the largest X of its entities: a two-port part
// keeps its insertion point at the port it started from. 0; -1 when the part is no block
// reference or its block cannot be rewritten.
int PipeComn_FlipPartBlock(host::ObjectId part);
