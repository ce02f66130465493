// The level regeneration of every fitting at a straight piece that moved to a new level, with the
// refit of the pieces around each. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// For each connection point of the piece: the first fitting of listA connected there is
// regenerated for the new level (the pieces adjoining it taken from listA, else listB) and those
// pieces refitted to it. Then every member of the piece's route group that sits on the piece is
// handled once per point: the pieces adjoining it (from listA, else the group's members) are
// appended to listB unless listed, it is regenerated for the new level at that point and those
// pieces are refitted to it. width is the callers' and not read; pieceHeight is the piece's
// section height.
void DuctCore_RegenFittingsForHeight(host::ObjectId piece, host::ObjectIdList& listA,
                                     host::ObjectIdList& listB, const std::wstring& oldLevel,
                                     const std::wstring& newLevel, double width,
                                     double pieceHeight);
