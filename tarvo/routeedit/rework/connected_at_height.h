// The parts connected to a route part at any of its connection points, without those at another
// height, and the look-ups built on it: the other route piece at a part and the symbols at its
// insertion point. Main thread only.
#pragma once

#include "host/db/ids.h"

// RootComn_GetConnectBlock4 (candidates, part, class, kind) into out, then filtered by the part:
// a route piece drops the symbols at another height (RouteEdit_IsAtOtherHeight); a symbol of
// view number below 3 drops what RouteEdit_DropSymbolsAtOtherHeight drops; another symbol with
// class 2 keeps the stand symbols at its height and the parts at their far heights when it has
// such stands, else drops as the view-number rule does; with class 1 it drops the route pieces at
// another height. Equipment and unreadable parts keep everything. Returns the common search's
// result.
int RouteEdit_GetAllConnectBlocks(const host::ObjectIdList& candidates, host::ObjectId part,
                                  host::ObjectIdList& out, int partClass, int routeKind);

// The route piece connected to the part (RouteEdit_GetAllConnectBlocks, class 1) other than
// excluded: the first of two or more unless it is excluded, then the second; a single one unless
// it is excluded (null then). -1 with piece null when no route piece is connected, else 0.
int RouteEdit_GetOtherConnectedPiece(int routeKind, host::ObjectId part, host::ObjectId excluded,
                                     const host::ObjectIdList& candidates, host::ObjectId& piece);

// The symbols connected at the part's insertion point (RouteEdit_GetConnectBlocks, class 2, any
// kind) into symbols; returns their number.
int RouteEdit_GetSymbolsAtOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectIdList& symbols);
