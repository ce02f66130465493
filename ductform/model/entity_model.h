// The group records in which every drawing of the shape library travels (over the common
// library's item record), the codes they carry, and the exported operations that allocate,
// restyle and free them. Other modules read the records' fields directly and give every list
// back to the free operations here, so the field order is an interface (see ductform/README.md
// for the width of the text fields).
#pragma once

#include "ductform/export.h"
#include "kxcomn/data/shape_item.h"

#include <cstdint>

namespace ductform {

// Item kinds (the item record and its codes are the common library's, kxcomn/data/shape_item.h).
inline constexpr std::int32_t kKindPoint = kxcomn::kShapeKindPoint;
inline constexpr std::int32_t kKindLine = kxcomn::kShapeKindLine;
inline constexpr std::int32_t kKindCircle = kxcomn::kShapeKindCircle;
inline constexpr std::int32_t kKindArc = kxcomn::kShapeKindArc;
inline constexpr std::int32_t kKindEllipse = kxcomn::kShapeKindEllipse;
inline constexpr std::int32_t kKindAngle = kxcomn::kShapeKindAngle;
inline constexpr std::int32_t kKindScalar = kxcomn::kShapeKindScalar;
inline constexpr std::int32_t kKindLength = kxcomn::kShapeKindLength;
inline constexpr std::int32_t kKindText = kxcomn::kShapeKindText;
inline constexpr std::int32_t kKindXValue = kxcomn::kShapeKindXValue;
inline constexpr std::int32_t kKindYValue = kxcomn::kShapeKindYValue;

// Meaning codes of nodes.
inline constexpr std::int32_t kMeanOutline = 1;
inline constexpr std::int32_t kMeanHiding = 2;
inline constexpr std::int32_t kMeanOrigin = 3;
inline constexpr std::int32_t kMeanConnection = 4;

// Capacities of the wide-text fields, terminator included.
inline constexpr int kItemTextChars = kxcomn::kShapeItemTextChars;  // at most 31 characters
inline constexpr int kNodeNameChars = 30;                           // node names: at most 29
inline constexpr int kNodeTextChars = 128;                          // the node's free text area

}  // namespace ductform

// Hatch parameters of an outer hatch boundary node. The second family is -1, -1 when the count
// is 1.
struct KXHatchRecord {
    std::int32_t familyCount;
    double spacing1;
    double angle1Deg;
    double spacing2;
    double angle2Deg;
};

// One node of a group list. Every node carries the list's first node, so a handle to any node
// reaches the whole list; the node owns its item and its hatch record.
struct KXGroup {
    KXGroup* head;
    KXEntity* item;
    // 1 outline, 2 hiding outline, 3 origin point, 4 connection points; 0 until set.
    std::int32_t meaning;
    // 0 ordinary, 1 outer hatch boundary ("ha"), 2 inner hatch boundary ("ho").
    std::int16_t hatchRole;
    KXHatchRecord* hatch;
    // Carried over by copies; never interpreted here.
    std::int32_t userValue;
    // 0 "M", 1 "N", 2 "W", 3 "IN"; callers may keep a host line weight here in their own lists.
    std::int32_t widthClass;
    // 0 "R", 1 "D", 2-6 "1D"-"5D", 7 "DOT"; callers may keep their own value here.
    std::int64_t lineType;
    wchar_t textArea[ductform::kNodeTextChars];
    // Carried over by copies; never interpreted here.
    std::int32_t layerCode;
    KXGroup* next;
    // Working flags of chaining; 0 otherwise.
    std::int16_t startUsed;
    std::int16_t endUsed;
    wchar_t name[ductform::kNodeNameChars];
};

extern "C" {

// A new zeroed item, freed with KXFreeEntity; null when memory is short.
DUCTFORM_API KXEntity* KXAllocEntity() noexcept;
// Frees *item (when not null) and sets the handle to null; a null address does nothing.
DUCTFORM_API void KXFreeEntity(KXEntity** item) noexcept;
// Appends a node holding a copy of item (current line type and width class, meaning 0, role 0,
// no name) to the list of group and returns the new node. A null item returns group unchanged; a
// null group starts a new one-node list; passing the list's last node appends without a walk over
// the list. Null, with the list unchanged, when group's head link is null or memory is short.
DUCTFORM_API KXGroup* KXGrpAppendEntity(KXGroup* group, const KXEntity* item) noexcept;
// Frees the whole list of *group from its head, items and hatch records included, and sets the
// handle to null. Other handles to the same list are not cleared: freeing through them again is
// the caller's fault.
DUCTFORM_API void KXFreeGroup(KXGroup** group) noexcept;
// The same as KXFreeGroup; the name callers use for generated lists.
DUCTFORM_API void KXFreeGroupAll(KXGroup** group) noexcept;
// Stamps the meaning code on every node of the list; a null group does nothing.
DUCTFORM_API void KXSetMean(KXGroup* group, std::int32_t meaning) noexcept;
// Stamps the line type "R", "D", "1D"-"5D" on every node; any other text ("DOT" too) changes
// nothing.
DUCTFORM_API void KXSetLineType(KXGroup* group, const wchar_t* code) noexcept;
// Stamps the width class "M", "N", "W", "IN" on every node; any other text changes nothing.
DUCTFORM_API void KXSetLineWidth(KXGroup* group, const wchar_t* code) noexcept;
// Sets the project unit factor (10 for project code 2, else 1) and returns it.
DUCTFORM_API std::int32_t KXSetProject(std::int32_t projectCode) noexcept;
// Stores the customer-variant flag.
DUCTFORM_API void SetRVMFlag(std::int32_t flag) noexcept;

}  // extern "C"
