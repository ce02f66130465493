// KX_PIPE_DIRCHG: the flow direction of selected pipe parts turned round. Straight pieces are
// rebuilt from their far end back; level-change symbols ("RB...") take the view of the other
// direction and a turn, chosen from their name and view code, and their pieces are joined again;
// in a section drawing the plan counterparts follow. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The turn (degrees as text) and view code a part of this name and view code takes; none when
// the name fits no kind or the code no cell of its kind. Straight pieces ("RT") take "0", "00"
// for any code.
struct PipeDirectionTurn {
    std::wstring rotation;
    std::wstring code;
};
std::optional<PipeDirectionTurn> PipeComn_DirectionTurnFor(std::wstring_view name, int code);

// The parts to turn: a pick-first selection the command was started with, else the user's
// object selection, in selection order, keeping the parts with a KX_LINK record of kind "1" of
// at least six fields that PipeComn_DirectionTurnFor accepts. 5100 after a selection; -5002
// when it was cancelled; another failure code of the host selection.
int PipeComn_SelectDirectionParts(host::ObjectIdList& ids, std::vector<std::wstring>& rotations,
                                  std::vector<std::wstring>& codes);

// The command's body.
void PipeComn_ChangeDirection();
