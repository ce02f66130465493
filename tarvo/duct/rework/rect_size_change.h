// The width and height change of a drawn rectangular duct piece: the fittings at its ends are
// regenerated for the new size, the straight pieces around them refitted, the symbols at their
// centres recorded, a piece without fittings redrawn alone, and the leader annotations of the
// changed route pieces remade. 3D updates are suspended for the whole change and refreshed once.
// Main thread only; never inside a drag sample.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The change of pieces[0] to newWidth x newHeight. changeList holds the parts taking part in the
// change, candidates further parts that may adjoin them; perPart 1 when the caller calls once per
// selected piece. points is the caller's and not read. 1 when pieces is empty (nothing done);
// -1, nothing done, when called inside a drag sample; else 0. With perPart 0 the change list
// holds exactly the changed piece afterwards.
int DuctCore_ChangeRectSize(double newWidth, double newHeight, host::ObjectIdList pieces,
                            std::vector<host::Point3d> points, host::ObjectIdList& changeList,
                            const host::ObjectIdList& candidates, int perPart);

// The per-piece worker: the fittings of changeList at each of the piece's connection points are
// regenerated and their neighbours refitted; in per-part mode the members of the piece's route
// group connected to it as well; a piece that regenerated nothing is redrawn alone with the new
// size. The lists are copies: what it adds stays with it.
void DuctCore_ResizePieceAndFittings(host::ObjectId piece, host::ObjectIdList changeList,
                                     host::ObjectIdList candidates, const std::wstring& oldWidth,
                                     const std::wstring& oldHeight, const std::wstring& newWidth,
                                     const std::wstring& newHeight, double level, int perPart);
