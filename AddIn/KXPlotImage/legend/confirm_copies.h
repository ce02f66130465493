// Confirmation copies: the wiring under a check redrawn on the check layer in a colour of the
// user's choice, each copy a reference to a block "TEMPnnnn" of its own holding clones of the
// piece's block entities.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <memory>
#include <string_view>

namespace host {
class BlockReference;
}

namespace kxplot {

// Draws a copy of every wiring piece whose part name begins "RT" (meter "凡例確認実行中…", Esc
// stops): colour index read from the text, layer "_KX_REPORTCHECK", added to model space. A
// piece whose copy cannot be made is skipped.
void DrawLegendConfirmMarks(const host::ObjectIdList& wiring, std::wstring_view colourIndexText);

// A new block "TEMPnnnn" with clones of the piece's block entities, and a reference to it (not
// in the drawing) at the piece's position, rotation and scale with its linetype and lineweight.
// 0; -1 when no free name is left or the piece is no block reference.
int MakeConfirmCopy(std::unique_ptr<host::BlockReference>& copy, host::ObjectId wiring);

// Gives the reference the colour (unless -1) and the layer (unless empty, made when missing),
// and the entities of its block the colour and the layer, except those on the program's
// auxiliary layers, which keep both, and those on the wire-size and reserve layers, which keep
// their layer. 0; -1 when its block cannot be opened.
int SetInsertColorLayer(host::BlockReference& copy, int colourIndex, std::wstring_view layer);

}  // namespace kxplot
