// Fittings whose port sizes are their own: a reducing elbow redrawn for new port sizes (turned
// when its run side changes) and a header's port given the new size of the run it joins. Main
// thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeRoot;

// The part redrawn from its drawing for the sizes ("x"-separated) when [ｵﾌﾟｼｮﾝ] IKEIELBOW
// begins "ON" and it is no programmed part. With both neighbour sets given it is turned so that
// each size stays with the side it belongs to. SSP1 is written with the new drawing in place.
// 0 redrawn; 1 the drawing cannot be made into the block (the part keeps its old drawing); -1
// not applicable (option off, programmed part, no drawing file).
int PipeComn_RebuildReducingElbow(const CPipeRoot& root, host::ObjectId part,
                                  const std::wstring& sizes, const host::ObjectIdList* parents,
                                  const host::ObjectIdList* branches);

// A header (SHDR 1) joined to the parent set: its port there takes the size (appended when the
// port index equals its number of sizes) and the header is redrawn. neighbourPort and ownPort
// get the meeting connection points' indices. 0 changed and redrawn; -1 otherwise.
int PipeComn_SetHeaderPortSize(const CPipeRoot& root, const std::wstring& size,
                               host::ObjectId part, const host::ObjectIdList& parents,
                               int& neighbourPort, int& ownPort);

namespace tarvo::pipe {

// The view a reducing elbow takes when its sides swap, and the turn (degrees) that brings it
// there; the same view and no turn for a view without a counterpart.
struct ElbowTurn {
    int view = 0;
    int turnDegrees = 0;
};
ElbowTurn ReducingElbowTurn(int view);

}  // namespace tarvo::pipe
