// Element typing of the export rewrite: the drawing part behind an exported proxy, the first
// row of Property.csv (the model's property table) that matches it, its property sets, its IFC
// entity, and its type object with the type relation.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxifc {

class CIfcText;
class PropertyRecordIndex;

// Route kinds TypeElement answers.
inline constexpr int kTypedEquipment = 0;
inline constexpr int kTypedPipe = 1;
inline constexpr int kTypedDuct = 2;

// element: the element description (property_sets.h). The route kind (0 equipment, 1 pipe,
// 2 duct); -1 when the part, its one 3D reference or its kind cannot be had, or a property set
// could not be written. reference: the part's 3D reference. A row with too few fields is
// skipped with one message-list entry. A part no row matches takes the default row of its kind
// (part_kinds.h), so every duct, pipe and equipment part is typed.
int TypeElement(CIfcText& model, const host::StringList& element, host::ObjectId& reference,
                PropertyRecordIndex* index = nullptr);

// TypeElement for a part already known: its sets, its element record (written over the line
// of the element description's line index, or appended when that index is empty), its type and
// the type relation. The condition source KX_PART of a row compares the part's kind word.
int TypePart(CIfcText& model, const host::StringList& element, host::ObjectId part,
             PropertyRecordIndex* index = nullptr);

// Whether the part's value holds for the expected value of a Property.csv condition.
bool ConditionHolds(const std::wstring& value, const std::wstring& expected);

}  // namespace kxifc
