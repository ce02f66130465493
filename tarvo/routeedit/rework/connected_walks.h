// The parts connected around a point of a route: whether a tee lets a search pass, the walk from
// a point through symbols to the next route pieces, a tee's neighbours by side, the RBRD symbols
// and the routes beyond them, the chain of symbols beyond a piece and one collecting step of the
// route network search. Parts lie at a point when one of their connection points does (the
// common connection search among the candidates). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The tee reached at point with neighbour beside it: teePoints gets its connection points, and
// when point is one end of its through run otherEnd becomes the index of the run's other end
// (else it keeps what the caller preset). flag is 1, or, when the neighbour sits on the run's
// other end, the route-search mode-2 switch (1 when on). Returns 0 when the point is on the run,
// otherEnd names its other end and the switch is off; else 1.
int CheckTeePassage(int& otherEnd, host::ObjectId tee, const host::Point3d& point,
                    host::ObjectId neighbour, std::vector<host::Point3d>& teePoints, int& flag);

// From point outwards: the route pieces at the current point other than the current part end the
// walk (appended to found without repeats); else the symbols there are appended without repeats,
// the last of them becomes the current part and the current point its connection point farthest
// from point. A pass that adds nothing ends the walk (a ring of symbols ends it). Returns the
// size of found.
int WalkToRoutePieces(const host::ObjectIdList& candidates, host::ObjectId part,
                      const host::Point3d& point, host::ObjectIdList& found);

// The tee reached at its connection point nearest to point: on its run, the route pieces at the
// run's other end go to run and the walk from the branch point (WalkToRoutePieces) to branch,
// result 1; at its branch the walks from both run ends go to branch, result 2; -1 when the
// points do not classify.
int SplitTeeNeighbours(const host::ObjectIdList& candidates, host::ObjectId tee,
                       const host::Point3d& point, host::ObjectIdList& run,
                       host::ObjectIdList& branch);

// symbol is nulled; when the first symbol at point (the route kind) is an RBRD or RBHP symbol it
// is symbol, and the first route piece at its connection point away from point (mode 0) is piece.
void FindAcrossSymbol(int routeKind, const host::ObjectIdList& candidates, host::ObjectId part,
                      const host::Point3d& point, host::ObjectId& symbol, host::ObjectId& piece);

// The first RBRD symbol (code 13) at the part's reference point: for elbow-like parts its
// connection point farthest from the base point, for others its point away from the base point
// (mode 0). The base point is point, or the part's insertion point.
bool FindRbrdBeyondPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                         const host::Point3d& point, host::ObjectId& rbrd);
bool FindRbrdBeyondOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                          host::ObjectId& rbrd);
// Appends every RBRD symbol at each connection point of the part (one at two points twice);
// returns the number appended.
int CollectRbrdAtPoints(const host::ObjectIdList& candidates, host::ObjectId part,
                        host::ObjectIdList& out);

// The RBRD symbol as above and the first route piece at its connection point farthest from the
// part's insertion point, with that piece's far end from the part (GetFarEndFromOrigin). True
// when both were found.
bool FindRouteBeyondRbrd(const host::ObjectIdList& candidates, host::ObjectId part,
                         const host::Point3d& point, host::ObjectId& rbrd, host::ObjectId& piece,
                         host::Point3d& farEnd);
bool FindRouteBeyondRbrdAtOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectId& rbrd, host::ObjectId& piece,
                                 host::Point3d& farEnd);

// For every RBRD symbol at the part's points in order: when a route piece lies at its point
// farthest from the part's insertion point, the first such piece is appended to pieces and the
// symbol to rbrds. Returns the number of pieces found.
int CollectRoutesBeyondRbrd(const host::ObjectIdList& candidates, host::ObjectId part,
                            host::ObjectIdList& rbrds, host::ObjectIdList& pieces);
// The same, except that where no piece lies beyond a symbol the symbols at that point join the
// walk and symbols (without repeats) and are handled in turn.
int CollectRoutesBeyondRbrdChain(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectIdList& symbols, host::ObjectIdList& pieces);
// rbrds as CollectRoutesBeyondRbrd gives them; pieces the route pieces connected to the part and,
// without repeats, those at each RBRD symbol's point farthest from the part's insertion point.
// Returns 0.
int CollectConnectedRoutePieces(const host::ObjectIdList& candidates, host::ObjectId part,
                                host::ObjectIdList& rbrds, host::ObjectIdList& pieces);

// From part into the chain of symbols beyond next: at next's far end from part the symbols there
// are appended (without repeats) and the first becomes next, until a far end without symbols,
// where the first route piece is piece. At most as many passes as candidates.
void WalkSymbolChain(const host::ObjectIdList& candidates, host::ObjectId part, host::ObjectId next,
                     host::ObjectIdList& symbols, host::ObjectId& piece);

// One collecting step of the route network search at point: the symbols there at the part's
// height (RouteEdit_KeepSameHeightParts) and the equipment there. Equipment with symbols: the
// symbols to symbols, the first as found, the equipment to others. Equipment alone: the
// equipment to others, the part as found. Symbols alone: to symbols, the first (X) as found, and
// to others what is connected to X: its symbols and equipment when it has equipment; its symbols
// and the route pieces around X and them (without the part) when it has symbols; else the route
// pieces connected to X but the part. Neither: the part as found.
void CollectAtSearchPoint(int routeKind, const host::ObjectIdList& candidates, host::ObjectId part,
                          const host::Point3d& point, host::ObjectIdList& symbols,
                          host::ObjectIdList& others, host::ObjectId& found);
