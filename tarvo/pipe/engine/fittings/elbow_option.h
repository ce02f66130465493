// Whether the elbow of a bend keeps its drawn hand: the joint-direction option "ON,ELBOW".
#pragma once

class CPipeView;

// 0 when the palette's joint-direction option text lacks "ON,ELBOW"; otherwise 1 when the
// route's first placed part is equipment, else the state of the joint-direction check box.
int PipeComn_IsElbowOptionOn(CPipeView* palette);
