// The route repair after the host's ERASE: the supports' groups, leader notes and neighbours of
// erased pieces, straight pieces rejoined across an erased fitting, the even connection of ducts,
// and the wiring around erased parts. Main thread only, inside the editor reactor's command end.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CKXEditorReactor;

namespace tarvo {

// Runs the repair on what the database reactor collected during the ERASE, and empties every
// list it used. Runs again on itself when it removes wiring symbols.
void RepairAfterErase(CKXEditorReactor& editor);

// Joins the level straight pieces of the candidates that meet at the cluster's points and
// continue each other in one line. Only pieces of one route kind are joined: a line starts at a
// piece and takes the later aligned pieces of the same kind. With more than two in a line the
// two outer ones are joined and the others erased. How many joins were made.
int RejoinAtCluster(const std::vector<host::Point3d>& points, const host::ObjectIdList& candidates);

// Gives wire B the wiring kind of wire A and merges them; false when A's KX_LINK record has fewer
// than four fields or B's wiring group cannot be read.
bool RejoinWiresAcrossPart(host::ObjectId a, host::ObjectId b);

// The join of two pieces of route kind kind: for pipes the first piece is rebuilt over the span of
// both and the second erased (recorded under the pipe engine's routine name); ducts go to the
// duct route core's join (DuctCore_ChooseMainRoute), which merges b into a when they are alike,
// with the duct engine's $BD1 switch holding busDuct (non-zero: set) and, in a section document,
// its two section switches on and the level check left out; every switch is put back afterwards.
// Wiring is merged by the route rules; cable racks go to their engine (recorded).
void JoinPieces(int kind, host::ObjectId a, host::ObjectId b, bool sectionDocument, int busDuct);

}  // namespace tarvo
