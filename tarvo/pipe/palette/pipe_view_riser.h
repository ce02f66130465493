// The pipe palette's riser placement (button 364 "竪管配置"): the riser drawing for the
// palette's single or double line and the equipment placement that places it.
#pragma once

class CPipeView;

// Chooses the riser drawing, makes it the riser part and sends KX_PIPE_STAND; nothing is sent
// when the drawing and its figure file are both missing.
void PipeView_PlaceRiser(CPipeView& palette);
