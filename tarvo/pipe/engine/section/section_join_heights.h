// The plan side of a join drawn in a linked section: the plan route lines rebuilt at the plan
// counterpart of the joined part, and the heights of a plan riser symbol taken from the section
// piece. Main thread only; the plan document is current and locked (the caller's frame).
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Document;
}

// Rebuilds the plan route lines of the route group member at the plan part (extended: the part
// keeps the line on both sides): the part joins the group; when new lines result, the first
// section part's KX_PLANE names the first new line (with the letter, and the base angle for "F"),
// and each new line is queued for the 3D view and appended to made.
void PipeComn_SectionReplaceLink(host::ObjectId& group, host::ObjectId planPart,
                                 host::ObjectId replaced, host::ObjectId firstSectionPart,
                                 bool extended, const std::wstring& letter,
                                 host::ObjectIdList& made);

// The plan joint block joined with the predecessor's plan route piece: the piece is rebuilt to
// end at the block (RuleComn_rootReplace), or, when that replaces nothing, rebuilt from its far
// end to the block's nearest connection point (RuleComn_rootMerge). Each resulting line and the
// predecessor name each other in their KX_PLANE records (with the letter, and the base angle for
// "F"), and each line is queued for the 3D view and appended to made. Nothing when the plan
// counterpart is no route piece.
void PipeComn_SectionJoinPredecessor(host::ObjectId jointPlan, host::ObjectId predecessorPlan,
                                     host::ObjectId predecessor, const std::wstring& letter,
                                     host::ObjectIdList& made);

// The plan piece of a section piece joined with its neighbours that are no route pieces, the
// plan part it starts at (from, may be null) first, then the parts touching it:
// RuleComn_rootReplace rebuilds it at each of them. Each resulting line (the piece itself
// when nothing was replaced) and the section piece name each other in their KX_PLANE records
// (with the letter, and the base angle for "F"); each is queued for the 3D view and appended to
// made. The resulting line furthest along the piece, the one whose end the route goes on from.
host::ObjectId PipeComn_SectionJoinNeighbours(host::ObjectId planPiece,
                                              host::ObjectId sectionPiece, host::ObjectId from,
                                              const std::wstring& letter,
                                              host::ObjectIdList& made);

// The heights at a join of the section parts first, second and third (may be null) in the plan:
// the second's plan route piece is rebuilt at the first's counterpart (a sloped first new line
// takes the mean of the third's and the first's counterpart heights), or the second's plan riser
// symbol takes S401 and S304 from the second part's length points. 0; -1 when a counterpart is
// missing or the second's is neither a route piece nor a riser symbol.
int PipeComn_SectionJoinHeights(host::ObjectId first, host::ObjectId second, host::ObjectId third,
                                host::Document& plan, const std::wstring& letter,
                                host::ObjectIdList& made);
