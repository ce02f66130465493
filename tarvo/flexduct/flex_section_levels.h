// How a route part lies in the linked plan or section drawing: whether two parts of a section
// drawing lie off one axis in the plan (with the sense of the route), and the level and
// height-reference mode a route started on a part takes from its counterpart. Every routine
// that works in the other drawing locks it (making it current where it reads there) and gives
// the current document and the lock back on every path. Main thread only.
#pragma once

#include "host/db/ids.h"

class CKDuctView;

// In a section drawing: the plan link points of the two objects compared on y (direction codes
// A and C) or x (others), cut to whole numbers. When they differ flag := 1 for codes A and B
// when the first is the smaller, for other codes when it is the larger, else 0; equal numbers
// leave flag. The plan counterpart of first is erased when its part kind is none of 0, 1 and 5.
// True when the numbers differ; false, nothing changed, outside a section drawing.
bool KDuctCore_GetSectionDirection(host::ObjectId first, host::ObjectId second,
                                   const CKDuctView* palette, int& flag);

// In a plan with a linked drawing: the engine's level from the counterpart's level end (its y,
// less half the current height for a round part), shown in the FL list, and at 90 or 270
// degrees the height-reference mode and its caption. A singly placed part takes the saved level.
// Result 0.
int KDuctCore_SetLevelFromSection(host::ObjectId part, CKDuctView& palette);

// The height-reference mode of a route started on the part while drawing in the linked section,
// by the direction code and the counterpart's direction. 1 when both counterpart ends are
// occupied, else 0.
int KDuctCore_GetSectionEndMode(host::ObjectId part, CKDuctView& palette);

// The end of the object's counterpart in the linked drawing the route leaves from: the direction
// from its connection point nearest the palette's plan end point to its other one (whole
// degrees) read by the palette's direction code: "A" 1 at 90 and 2 at 270, "B" 1 at 180 and 2 at
// 0, "C" 2 at 90 and 1 at 270, "D" 2 at 180 and 1 at 0. 0 for other directions and codes, and
// without a linked drawing, a counterpart or two connection points on it.
int KDuctCore_GetEndDirectionCode(host::ObjectId id, const CKDuctView& palette);
