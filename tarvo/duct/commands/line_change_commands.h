// The single and double-line change commands KX_CHGE_MULTI and KX_CHGE_SINGLE and the two group
// switches behind them: a duct group goes to the duct route switcher (a flexible duct to its
// twin), an equipment part only changes its symbol, and a group of any other route kind is
// switched here piece by piece. Main thread only; every object is opened and closed within the
// step that uses it.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

// Switches the group of the first id to the double-line drawing. ids is taken by value and only
// its first entry decides the route kind and the group; mode goes on to the route replacement;
// pieces (may be null) limits the walk to those members, else the whole group is walked. A
// member on a locked layer refuses the whole run before anything is changed. A pipe group (or
// one of another kind than ducts) is left as it is, with the reason on the command line, while
// no pipe piece can be drawn double-line (ChgeComn_DrawsDoubleLinePipes).
void ChgeComn_RootDouble(host::ObjectIdList ids, int mode, const host::ObjectIdList* pieces);
// The same to the single-line drawing; with keepDouble members and connected pieces that are
// double-line now stay double-line.
void ChgeComn_RootSingle(host::ObjectIdList ids, int mode, const host::ObjectIdList* pieces,
                         bool keepDouble);

// Drops from pieces (last to first) the route pieces whose two end heights both lie 3 or more
// (absolute difference truncated to an integer above 2) from the part's S401. Equipment pieces
// stay; a part of type 1 or 7, or one without S401, leaves the list unchanged.
void ChgeComn_FilterRootsByHeight(host::ObjectId part, host::ObjectIdList& pieces);

// Rebuilds the piece beside the part through the route replacement with the maker (count is its
// route kind, split and skipAttachCheck its two switches). When the replacement leaves the
// piece (-2), the piece is renamed to the maker's prefix ("RTM-" for the double-line maker, else
// "RT-") and redrawn directly, and 0 is returned; any other result is returned unchanged.
int ChgeComn_ReplaceRootPiece(RouteLineMaker maker, host::ObjectId piece, host::ObjectId part,
                              host::ObjectIdList& newIds, host::ObjectIdList* extra, int count,
                              bool split, bool skipAttachCheck);

// Recomputes the hidden-line state of the riser, 45-degree and 90-degree symbols among members
// (types 5, 6, 10 and 11), each entity once.
void ChgeComn_RehideRiserSymbols(host::ObjectIdList members);

namespace tarvo::duct {

// KX_CHGE_MULTI: picks a part and switches its group to the double-line drawing; for a group
// of another kind than ducts the bore prompt first limits the members to those of bore t or
// more (a pipe group is refused before the prompt while ChgeComn_RootDouble refuses it).
void ChangeToDoubleLineCommand();
// KX_CHGE_SINGLE: the same to the single-line drawing, limiting to bores of t or less.
void ChangeToSingleLineCommand();

// The bores a member is compared by: S120 as an integer; with S120 empty and SSP1 holding two
// sizes joined by "x" (split at the first "x"), the two sizes; otherwise the one bore 0.
std::vector<int> MemberBores(host::ObjectId member);
// Removes (last to first) the members of a type other than equipment whose bore does not reach
// the threshold: to double-line a bore below it (of two sizes only the first is compared), to
// single-line a bore above it (either size). A threshold of 0 keeps every member.
void FilterMembersByBore(host::ObjectIdList& members, int threshold, bool toDouble);

}  // namespace tarvo::duct
