// The 3D interference check: the members of an interference run ("_KX_3D" blocks of the bare or
// the insulation pass) and the free-standing solids of the drawing are intersected pairwise; each
// common volume becomes an enlarged red mark on "_KX_干渉チェック" and the two objects' handles are
// reported. Pairs of connected plan parts are never intersected. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <string>
#include <utility>
#include <vector>

namespace kx3d {

class C3dPartContext;

inline constexpr wchar_t kInterferenceMarkLayer[] = L"_KX_干渉チェック";
inline constexpr wchar_t kInterferenceMemberLayer[] = L"_KX_干渉チェック_部材";
inline constexpr wchar_t kInterferenceInsulatedLayer[] = L"_KX_干渉チェック_部材保温";
inline constexpr wchar_t kInterferenceProgressText[] =
    L"干渉チェック中です。　しばらくお待ち下さい。";

// The ids of the member references of the current pass (by the insulation-pass flag) and of every
// 3D solid of the context's drawing, appended to ids; their number, or -1 when the drawing holds
// no reference or solid at all.
int CollectInterferenceCandidates(C3dPartContext& context, host::ObjectIdList& ids);

// Marks every interference of the candidates. The out arrays are emptied first, then hold one
// mark id per interference and two handle texts per mark (the objects in candidate order). The
// number of marks, or -1 when there was no candidate.
int CheckInterference(C3dPartContext& context, host::ObjectIdList& marks, host::StringList& handles);

// Erases everything on the layers "_KX_干渉チェック*" (a reference with its block definition), thawing
// and unlocking a layer for the erase and giving it its state back.
void EraseInterferenceMarks(C3dPartContext& context);

// 1 when the two plan parts (route link kind 0, 1 or 2) have connection points less than 0.5
// apart in x and in y, else 0; -1 when either handle does not resolve in the working drawing.
int ArePartsConnected(const std::wstring& first, const std::wstring& second);
// 1 when the plan part of a pipe or duct route is a route fitting by its part name ("RB", but
// "RBS" only with "L" or "T" after it), 0 when not, -1 when the handle does not resolve or the
// part has no name.
int IsRouteFittingPart(const std::wstring& handle);
// The layer's frozen and locked state in the working drawing; 0, or -1 when it does not exist.
int GetLayerState(const std::wstring& layerName, bool& frozen, bool& locked);

namespace interfere {

// The plan part's handle a member block name carries ("_KX_3D" + handle + "_I…"); empty for
// another name.
std::wstring MemberTagOf(const std::wstring& blockName);

// How the pairs of candidates are found: every pair, or only those whose boxes overlap (a sweep
// along x). Both give the pairs in the order of the all-pairs loop, so the marks are the same.
enum class PairScan { AllPairs, BoxSweep };
// The pairs (first < second) to intersect, in ascending order of first, then second.
std::vector<std::pair<int, int>> CandidatePairs(const std::vector<host::Extents3d>& boxes,
                                                PairScan scan);

// CheckInterference with the pair scan chosen (the check itself sweeps).
int CheckInterferenceWith(C3dPartContext& context, host::ObjectIdList& marks,
                          host::StringList& handles, PairScan scan);

}  // namespace interfere

}  // namespace kx3d
