// The size change of one pipe run: the run cleaned up, every fitting and riser of it given the
// new size (a new drawing for the new port sizes, the same object kept), the pieces joined to a
// resized fitting split at it, reducers at the first fitting's ports when it keeps other sizes,
// and, when the run ends at a fitting that keeps its size, a reducer put at that fitting. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CPipeRoot;

namespace tarvo::pipe {

// The reducer parts ([ｵﾌﾟｼｮﾝ] PARTS_REDUCER, ","-separated path fragments; empty: "/S-",
// "/SE-", "/SEB-", "/SET-"): whether the part's SDNM ("\" read as "/") holds one of them at a
// position other than 0.
bool IsReducerPart(host::ObjectId part, const std::vector<std::wstring>& fragments);
std::vector<std::wstring> ReducerFragments();

// Whether a piece joined to a fitting at the level is split at it after a size change: a level
// piece whose S401 lies within 1 of it (the difference cut to a whole number), a sloped one
// when an end of its length line lies within 2.
bool JoinsFittingLevel(const CPipeRoot& root, host::ObjectId piece, double level);

// A reducer part of the branch set next to the run's first fitting, joined to it directly or
// beyond the pieces joined to it, goes with the parts between; the last part beyond it is rebuilt
// up to the fitting and stays in the branch set, the others leave it.
void RemoveReducerPartsAtFitting(const CPipeRoot& root, host::ObjectId first,
                                 host::ObjectIdList& branches);

// The part shows the drawing (a programmed part regenerated at its sizes): a new reference is
// made with the old transform and the two block definitions are swapped, so that the part (same
// id, handle and records) shows the new one. False when the drawing cannot be had: the part is
// as it was then.
bool RedrawPartInPlace(const CPipeRoot& root, host::ObjectId part, const std::wstring& path,
                       int lineKind);

// The new port sizes of a fitting of the run: the first and the last become the new size; for a
// tee joined to the run only at one port off its run, the second does (unless it joins on its
// first side). runPorts: how many of its ports join the kept run; onRun: whether the last such
// port lies on the tee's run; firstSide: the tee side of that port is 1.
std::vector<std::wstring> NewPortSizes(std::vector<std::wstring> sizes, const std::wstring& newSize,
                                       bool tee, int runPorts, bool onRun, bool firstSide);

// The run (route order) at the new size. With keepEndFitting a run that ends at a fitting leaves
// it at its size and puts a reducer at its port. branches: the neighbours that keep their size,
// kept current; created, when given, gets the parts made; changed gets every part that took the
// new size. 0.
int ChangeRunSize(const CPipeRoot& root, bool keepEndFitting, const std::wstring& newSize,
                  host::ObjectIdList run, host::ObjectIdList& branches,
                  host::ObjectIdList* created, host::ObjectIdList& changed);

}  // namespace tarvo::pipe
