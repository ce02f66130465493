// The heights at a reducer's ports: the height of a route piece's end where it meets a reducer
// and the reducer's $P42, the centre height of its second port. An aligned reducer ("RBRDSE...",
// its seventh letter "T" for top-aligned, any other bottom-aligned) keeps the top or bottom of
// both pipes in line, so its second port's centre lies off its first port's. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace tarvo::pipe {

// Whether the part name is that of an aligned reducer.
bool IsAlignedReducerName(const std::wstring& partName);
// The centre height of the aligned reducer's second port: S401 moved by |$P04| less half the
// outer diameter of its second SSP1 size (looked up in the route table of the material in field
// 4 of its KX_LINK), up when top-aligned, down otherwise. None without that diameter.
std::optional<double> AlignedSecondPortHeight(host::ObjectId reducer);

}  // namespace tarvo::pipe

// The height of the piece's end at the reducer: the reducer's S401, unless it is an aligned
// reducer met at another port than its first; then its $P42, or, when that is empty, the
// height AlignedSecondPortHeight gives (its S401 when there is no diameter either).
double PipeComn_GetReducerPortHeight(host::ObjectId piece, host::ObjectId reducer);
// Writes a reducer's $P42 ("$P42|<value>|6|0|99|0|", replacing the item or appended): S401, or
// for an aligned reducer the height AlignedSecondPortHeight gives. Parts of other kinds, and
// aligned reducers whose second size has no row in the material table, are left as they are.
void PipeComn_SetReducerP42(host::ObjectId part);
// The name the fitting engines use for the same update.
inline void PipeComn_SetElbowP42(host::ObjectId part)
{
    PipeComn_SetReducerP42(part);
}
