// Stand symbols placed on their own (KX_DUCTPARA item "単独配置:" not 0): the square or circle of
// the symbol is opened toward the duct that leaves it, so the plan shows where the duct leaves
// the riser; and the item "単線空角度:" of a symbol's parameter list. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

// Opens the outline of a single-placed stand symbol (kind 5, 単独配置: not 0, single-line link
// flag 0) toward directionDeg and redraws it. Anything else, or a symbol that cannot be opened
// for write, is left alone.
void DuctCore_UpdateSinglePlacement(host::ObjectId symbol, double directionDeg);

// Cuts a gap 100 (rectangular) or 80 (round) wide into the outline of the reference's block
// definition where the band of bandLength from the block origin along directionDeg (drawing
// angle, the reference's rotation taken off) crosses it. reference is open for write. 0 opened;
// -1 with the block unchanged when the object is no block reference, its definition cannot be
// opened, the two band edges cross different sides of the square (the direction points at a
// corner) or the band reaches no side at all.
int DuctCore_OpenSinglePlacedSymbol(host::DbObject& reference, double directionDeg,
                                    double bandLength, int rectangular);

// Writes "単線空角度:" with angleDeg ("%f") into the object's KX_DUCTPARA list: in place of the
// item that holds it, else right after the item "単線角度:0.000000"; without either nothing is
// written.
void DuctCore_SetSingleLineAngle(host::ObjectId id, double angleDeg);
