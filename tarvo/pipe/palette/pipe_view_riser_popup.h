// The pipe palette's riser connection pop-up (button 371): the drawings of the system folder's
// "立管接続\配管" shown under the button; the picked one's name sets the riser connection mode.
#pragma once

class CPipeView;

// Fills and shows the pop-up; nothing when the folder has no drawings.
void PipeView_OpenRiserPopup(CPipeView& palette);
// Item of the pop-up picked: a name with "中" gives the centre (0), else "上" the top (1), else
// "下" the bottom (2); any other name keeps the mode. 371 shows the mode. An item outside the
// list is ignored.
void PipeView_OnRiserPopupChoice(CPipeView& palette, int item);
// The pop-up closed: the palette set's auto-rollup as it was before.
void PipeView_OnRiserPopupClosed(CPipeView& palette);
