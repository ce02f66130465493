// The connected-part searches of the route edit: the plan symbols a route piece carries (or the
// pieces a symbol sits on), which of several route groups holds the pieces joined to a part, the
// equipment links of the edit model's records, and the note kind of a placed mark. Parts are
// joined only by geometry; objects that cannot be read are skipped and nothing is reported. Main
// thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {
struct RouteEditModel;
}

// 1 when the part's SNAM is "間隔" (a spacing mark), 2 when it is "ﾀﾞｸﾄ注記" (a duct note), else 0.
int GetNotePartKind(host::ObjectId part);

// A part's route width: S121 for a rectangular section (S016 "KAKU", any case), else S120.
double GetRouteWidth(host::ObjectId part);

// For a route piece the symbols of the candidates sitting on it (only tees, or with mode 1 every
// plan symbol and note mark); for a symbol the candidate pieces it sits on. A symbol within the
// search radius (20 above drawing scale 1, else 0.2) of a piece end is taken only with
// addNearEnds; one beside the piece within the radius of its axis is taken, and with mode 1 a note
// mark within half the piece's width plus 0.1. out is emptied first, each candidate once; count
// (may be null) gets its size. 0; -1 when the part has fewer than two connection points.
int CollectConnectedParts(int addNearEnds, const host::ObjectIdList& candidates,
                          host::ObjectId part, host::ObjectIdList& out, int* count = nullptr,
                          int mode = 0);

// The number of distinct route pieces joined to the part (directly or through a symbol) over the
// route groups; a piece met in two groups counts once and stays in the group where a fitting or
// equipment meets it at its end nearer the part, leaving the other. group is written only when
// the number is 1: the group to edit.
int ResolveConnectedRouteGroups(host::ObjectId part, const host::ObjectIdList& groups,
                                host::ObjectId& group);

// Links every moved-part record (not equipment, route pieces, stand symbols or non-program
// blocks) whose insertion point lies within 0.1 of the equipment's nearest connection point to
// the equipment; all other moved-part records lose their link.
void LinkPartsAtEquipmentPoints(host::ObjectId equipment, tarvo::routeedit::RouteEditModel& model);

// Links the first piece record with the moved-part record at index at one of its ends to the
// equipment; all other piece records lose their link.
void LinkConnectionEntryToEquipment(unsigned index, host::ObjectId equipment,
                                    tarvo::routeedit::RouteEditModel& model);
