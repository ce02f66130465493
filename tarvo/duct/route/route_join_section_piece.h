// The section-drawing steps of the route continuation's joins: the flip a rectangular piece
// seen across the section takes, and the part a joined fitting meets at its far end. Main
// thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The engine's SectionFlip for a join to piece in a section drawing, or -1 (leave it as it is)
// when piece is round or its connection line does not run at 90 or 270 whole degrees. The
// double-line angle of the piece's plan counterpart ("複線角度:") is turned by the piece's plane
// letter ("B" +90, "C" +180, "D" +270, "F" less the route's base angle, "A" and others as it
// is); the flip is 1 when the counterpart is placed alone and that angle is neither 90 nor 270,
// or when it is not placed alone and the angle is 90 or 270; else 0.
int SectionFlipForPiece(host::ObjectId piece);

// The part fitting meets at a connection point no straight piece of pieces touches: a member
// of the fitting's route group other than the fitting and the parts of pieces. Null without one
// (no route group, every point taken by the route, nothing there).
host::ObjectId FarPartOfFitting(host::ObjectId fitting, const host::ObjectIdList& pieces);

// The height items of the joined fitting (or riser-end symbol) in a section drawing from the
// route's piece touching it and the part at its far end (DuctCore_SetFittingHeightAttrs);
// nothing without a far part.
void SetJoinedFittingHeights(host::ObjectId fitting, const host::ObjectIdList& pieces);

// The whole-degree direction of the piece's connection line (0 to 359); -1 when it has fewer
// than two connection points.
int PieceLineDegrees(host::ObjectId piece);

// The levels of the route's last level symbols after a join to a straight piece located in a
// section drawing (DuctCore_SetLevelSymbolHeights), given the located piece's line direction
// (PieceLineDegrees, read before the join's commit replaced the piece) and its S401 and SELV
// texts: when it runs level (0 or 180) the floor-level text flText and, for riser symbols,
// joinedLevel (modes 0), then the elevation text elText and joinedElevation (mode 2); upright,
// flText (mode 1) and elText (mode 3) alone.
void SetSectionJoinLevels(int locatedDegrees, const host::ObjectIdList& pieces,
                          const std::wstring& flText, const std::wstring& elText,
                          const std::wstring& joinedLevel, const std::wstring& joinedElevation);

// The route groups of the plan parts (the counterparts of a section route's parts) made one in
// the plan document, locked for the call, when they are more than one (RootComn_MakeGroup). The
// number of distinct groups found; 0 outside a linked pair.
int JoinPlanRouteGroups(const host::ObjectIdList& planParts);

}  // namespace tarvo::duct

// Puts id into pieces just behind the last riser symbol (detailed kinds 51 to 53); nothing for
// the null id or a list without one.
void DuctCore_InsertAfterRiserSymbol(host::ObjectIdList& pieces, host::ObjectId id);
