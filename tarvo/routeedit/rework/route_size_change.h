// The size change of the route-edit menu: the picked route run of pipes or ducts (or the stretch
// between two picked parts, or one picked riser) takes a new size. It decides what changes and
// checks it; the size engines of the route kinds rewrite the drawing. Main thread only.
#pragma once

// KX_REJOB3. A pick in a linked section drawing goes on in its plan drawing without a second
// pick, unless [ｵﾌﾟｼｮﾝ] SIZECHANGE lets a pipe change there.
void RouteEdit_ChangeSize();
