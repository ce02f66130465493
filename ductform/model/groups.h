// The model's operations for the library's own code: new lists, copies, joins, replacement,
// styling, and bounded writes of the wide-text fields. The exported ones are in entity_model.h.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A one-node list holding a copy of item (head link to itself, current line type and width
// class); null for a null item or when memory is short.
KXGroup* KXNewGroup(const KXEntity* item) noexcept;
// A new copy of item; null for a null item or when memory is short.
KXEntity* KXCopyEntity(const KXEntity* item) noexcept;
// A deep copy of the whole list from its head (items, hatch records, meaning, user value, line
// type, width class, layer code and name; hatch role, text area and working flags start empty).
// Returns the new first node; null for a null group or when memory is short (nothing is left).
KXGroup* KXCopyGroup(const KXGroup* group) noexcept;
// The same copy with every field of every node (hatch role, text area and working flags
// included): a list as it was made.
KXGroup* KXCopyGroupWhole(const KXGroup* group) noexcept;
// A deep copy of the nodes whose meaning code equals meaning, in list order, without names,
// hatch roles and text areas; null when none match, for a null group or when memory is short.
KXGroup* KXCopyGroupByMean(const KXGroup* group, std::int32_t meaning) noexcept;
// Appends the lists of the further handles, in order and up to the first null, to the end of
// first's list and points their nodes' head links at first's head; returns that head. A null
// first gives null and joins nothing. Each list may appear only once.
KXGroup* KXJoinGroupList(KXGroup* first, std::initializer_list<KXGroup*> more) noexcept;
// KXJoinGroups(a, b, c, nullptr): the argument form of KXJoinGroupList.
template <class... Groups>
KXGroup* KXJoinGroups(KXGroup* first, Groups... more) noexcept
{
    return KXJoinGroupList(first, {static_cast<KXGroup*>(more)...});
}
// When source is not null: frees the destination list and puts *source in its place.
void KXReplaceGroup(KXGroup** destination, KXGroup** source) noexcept;
// On every node: the meaning code when it is 0 or more, the line type ("R" 0, "D" 1, "1D"-"5D"
// 2-6, any other text 0) and the width class ("M" 0, "N" 1, "W" 2, "IN" 3, any other text 0).
// Null texts leave the nodes as they are.
void KXSetGroupStyle(KXGroup* group, std::int32_t meaning, const wchar_t* lineType,
                     const wchar_t* width) noexcept;
// Sets the current line type ("R" 0, "D" 1, "1D"-"5D" 2-6, "DOT" 7) and width class ("M" 0, "N"
// 1, "W" 2, "IN" 3) that new nodes take. A null or unknown text leaves that setting.
void KXSetDrawStyle(const wchar_t* lineType, const wchar_t* width) noexcept;

namespace ductform {

// Line type and width codes of the texts; -1 for an unknown text or a null pointer. The texts
// compare exactly ("1D " is unknown). "DOT" is a line type only for the drawing style.
int LineTypeCode(const wchar_t* text, bool dotAllowed) noexcept;
int WidthClassCode(const wchar_t* text) noexcept;

// Writes text into the node's name, cut to the field's 29 characters.
void SetNodeName(KXGroup& node, std::wstring_view text) noexcept;
// Makes item a text item holding text, cut to the field's 31 characters.
void SetItemText(KXEntity& item, std::wstring_view text) noexcept;
// KXGrpAppendEntity for a caller that keeps its list's last node: appends a copy of item after
// last (a new list when last is null) without walking the list, and returns the new node; null,
// with the list unchanged, when last is not the last node, its head link is null or memory is
// short.
KXGroup* AppendAfterLast(KXGroup* last, const KXEntity& item) noexcept;
// The name of the index-th node of a named outline: base cut to 28 characters, then a suffix
// character that starts at "A" and keeps counting past "Z" ("[", "\", ...).
std::wstring RunningName(std::wstring_view base, int index);
// SetNodeName of RunningName, written straight into the field: outlines name every piece, and a
// name longer than a wide string's inline capacity would take the heap each time.
void SetRunningName(KXGroup& node, std::wstring_view base, int index) noexcept;

// A count that changes whenever a node is made or freed or lists are joined, so a reader that
// keeps the shape of a list between calls knows when to read it again. It never repeats a value.
std::uint64_t ListGeneration() noexcept;

// How many node and item records could not be had so far (memory short): a call that sees it
// change made something incomplete.
std::uint64_t RefusedRecords() noexcept;
// Hands out count more records and then refuses every one (as when memory runs out); -1 lifts the
// limit. For tests of what happens when memory runs out; main thread only.
void RefuseRecordsAfter(std::int64_t count) noexcept;

}  // namespace ductform
