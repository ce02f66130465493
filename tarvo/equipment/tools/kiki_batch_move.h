// The batch move of equipment in rows and columns (機器一括移動): KX_KIKI_MOVE and
// KX_GEN_KIKI_MOVE. The pitches asked, a reference part and the frontage line picked, the parts
// selected, the ones equal to the reference counted along and across it, and the batch-move
// palette's drag placing them anew; the old parts hidden while it runs and erased once placed.
#pragma once

namespace tarvo::equipment::tools {

// 0 when the parts were placed anew (and the old ones erased); -1 when a dialog, pick or
// selection was cancelled, nothing equal to the reference was selected, the palette could not be
// made or the drag placed nothing (the parts shown again where they were).
int BatchMoveEquipment();
// KX_KIKI_MOVE: a cancelled placement sends the parts command again; the bar's section page
// afterwards.
void RunKikiBatchMoveCommand();
// KX_GEN_KIKI_MOVE: the same without the parts command, sent again after each batch move until
// one is cancelled.
void RunRepeatedKikiBatchMoveCommand();

}  // namespace tarvo::equipment::tools
