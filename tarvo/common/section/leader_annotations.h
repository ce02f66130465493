// Leader annotations: one multi-line text listing the size texts of the labelled route pieces
// (comma-separated), one leader from the text to the pieces and optional mark blocks on them,
// tied together by handle texts in extended data. These routines keep the annotation right when a
// labelled piece is replaced, changed or erased, or the drawing scale changes. Main thread only.
//
// Records (lists of strings):
//   labelled object  KX_ANNO_LEADER  text handle, leader handle[, first leader of the group]
//   text             KX_ANNO_LEADER  the labelled objects' handles, item by item
//                    KX_MARK_LEADER  the mark blocks' handles, position by position (may be empty)
//                    KX_TEXT_LEADER  the leader's handle
//                    KX_TEXT_SCALE   "%lf" reals: scale sized for, height, width, gap and arrow
//                                    size (height, gap and arrow per unit of drawing scale)
//   leader           KX_TEXT_LEADER  the text's handle
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace host {
class Leader;
}

inline constexpr wchar_t kAnnoLeaderApp[] = L"KX_ANNO_LEADER";
inline constexpr wchar_t kMarkLeaderApp[] = L"KX_MARK_LEADER";
inline constexpr wchar_t kTextLeaderApp[] = L"KX_TEXT_LEADER";
inline constexpr wchar_t kTextScaleApp[] = L"KX_TEXT_SCALE";

// Works on the annotation of object: first rescales it when it was sized for another drawing
// scale, then mode 0 re-makes the object's item from replacement's size text (and hands the item
// to replacement when that is another object), mode 1 removes the item (an annotation left
// without items is erased with its leader). 0 done; 1 nothing to do (the text is no multi-line
// text, has no object list, or does not list the object); -1 when the object cannot be opened
// (erased ones can), has no KX_ANNO_LEADER, or its text cannot be found or opened for write.
int KxceComn_LeaderAnnoWork(host::ObjectId object, host::ObjectId replacement, int mode);
// Mode 0 for the size-change routines of the route engines.
int KxceComn_ReMakeLeaderAnnoInt(host::ObjectId object, host::ObjectId replacement);
// Mode 0 with the object as its own replacement (scale change, UpdateLeaderAnno).
int KxceComn_ReMakeLeaderAnnoSelf(host::ObjectId object);
// After oldObject was replaced by newPieces (consumed): hands its annotation to the piece the
// annotation's leader points at (the first piece when its route line meets the leader's first
// segment, extended, else the second) and drops the record from the other one. Nothing without
// pieces or when the first piece carries no KX_ANNO_LEADER.
void KxceComn_ReMakeGroupLeaderAnno(host::ObjectId oldObject, host::ObjectIdList newPieces);
// The database reactor's call for a modified object: when its extended data changed in this
// modification, it has a size text and a KX_ANNO_LEADER, its item is re-made.
void KxceComn_OnAnnotatedModified(const host::DbObject& object);
// The database reactor's call for an erased object: for a multi-line text, erases its marks and
// its leader and removes KX_ANNO_LEADER from every object it lists; anything else is passed over.
void KxceComn_EraseLeaderParts(const host::DbObject& object);
// Removes the application's extended data from the object; nothing when it has none or cannot
// be opened for write.
void KxceComn_RemoveXDataApp(host::ObjectId id, const wchar_t* application);
// The object as a leader; null for anything else.
host::Leader* KxceComn_AsLeader(host::DbObject* object);

namespace tarvo {

// What the export KxceComn_UpdateLeaderAnno runs: gives the drawing the focus, asks for objects
// (string 1979; Enter takes every object of the drawing with KX_LINK or KX_ATTR data, Esc ends)
// and re-makes the annotations of the selected pipe and duct route segments. The number of
// segments whose annotation was re-made; 0 also after Esc.
int UpdateLeaderAnno();

}  // namespace tarvo
