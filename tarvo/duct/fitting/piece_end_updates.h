// The end marks of straight duct pieces brought up to date with the parts they meet: one end
// toward a given neighbour, or both ends toward whatever the piece's route group connects there.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// When exactly one of a and b is a straight piece (detailed part kind 1), redraws that piece's
// end toward the other part for the joint angle the other part meets it at (measured between the
// other part's connection point nearest the middle of the piece's first two connection points
// and the piece's connection point farthest from that point). Nothing otherwise, or for a piece
// with fewer than two connection points or a neighbour with none.
void DuctCore_UpdatePieceEndToPart(host::ObjectId a, host::ObjectId b);

// For a straight piece with two connection points or more: the parts its route group connects at
// its first and at its second connection point (the first found of each), their joint angles (0
// where none is found) and both ends redrawn. Nothing for any other part.
void DuctCore_UpdatePieceEnds(host::ObjectId piece);
