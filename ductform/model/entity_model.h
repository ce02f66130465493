// The item and group records in which every drawing of the shape library travels, the codes they
// carry, and the exported operations that allocate, restyle and free them. Other modules read
// the records' fields directly and give every list back to the free operations here, so the
// field order is an interface (see ductform/README.md for the width of the text fields).
#pragma once

#include "ductform/export.h"

#include <cstdint>

namespace ductform {

// Item kinds.
inline constexpr std::int32_t kKindPoint = 1;
inline constexpr std::int32_t kKindLine = 2;
inline constexpr std::int32_t kKindCircle = 3;
inline constexpr std::int32_t kKindArc = 4;
inline constexpr std::int32_t kKindEllipse = 5;
inline constexpr std::int32_t kKindAngle = 6;
inline constexpr std::int32_t kKindScalar = 7;
inline constexpr std::int32_t kKindLength = 8;
inline constexpr std::int32_t kKindText = 9;
inline constexpr std::int32_t kKindXValue = 10;
inline constexpr std::int32_t kKindYValue = 11;

// Meaning codes of nodes.
inline constexpr std::int32_t kMeanOutline = 1;
inline constexpr std::int32_t kMeanHiding = 2;
inline constexpr std::int32_t kMeanOrigin = 3;
inline constexpr std::int32_t kMeanConnection = 4;

// Capacities of the wide-text fields, terminator included.
inline constexpr int kItemTextChars = 32;   // text items: at most 31 characters
inline constexpr int kNodeNameChars = 30;   // node names: at most 29 characters
inline constexpr int kNodeTextChars = 128;  // the node's free text area

}  // namespace ductform

// One plane item. Values by kind (angles in degrees, counter-clockwise from +x):
//   1 point: x, y, z                 2 line: start x, y, z, end x, y, z
//   3 circle: centre x, y, z, radius 4 arc: centre x, y, z, radius, start angle, signed sweep
//   5 ellipse: centre x, y, z, semi-major, semi-minor, rotation, start angle, end angle
//   6-8, 10, 11: one value (angle, scalar, length, x = value, y = value)
//   9 text: up to 31 wide characters and a terminator, stored over the values
// Values a kind does not define stay 0. A fresh item is all zero (kind 0, no valid kind).
struct KXEntity {
    std::int32_t kind;
    union {
        double value[8];
        wchar_t text[ductform::kItemTextChars];
    };
    // Low four bits: side letter 1 "A", 2 "B", 3 "R", 4 "L"; 0x10 "(CW)", 0x20 "(CCW)".
    std::uint16_t options;
    // 1 ends a run when outlines are made from items.
    std::int16_t mark;
};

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
