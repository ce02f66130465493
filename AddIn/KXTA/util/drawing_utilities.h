// Small drawing and look-up functions the commands share: layers made on demand, free names for
// blocks made from drawing files, the test that leaves external-reference inserts out, an
// anonymous block made from existing entities, a point-on-segment test, an insert's point, the
// main settings' reader and the straight segment of a picked entity. Each locks the current
// document around the writes it makes.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

namespace kxta {

// Moves the entities into a new anonymous block (every copy made before any original is erased;
// a hatch among them bounded by the copies) inserted at insertion on the layer; the ids are
// emptied. openFailedText is said when model space cannot be opened. False when nothing was made.
bool MakeBlockOfEntities(host::ObjectIdList& ids, host::ObjectId& block,
                         const host::Point3d& insertion, std::wstring_view layer,
                         unsigned openFailedText);
// The current drawing's layer whose name equals name, both upper-cased.
bool FindLayer(std::wstring_view name, host::ObjectId& id);
// FindLayer, else a new layer of that name with default properties; false (id null) when the
// table cannot be opened or the record not added.
bool GetOrMakeLayer(std::wstring_view name, host::ObjectId& id);
// The first of prefix + "%.3d" (n = 1, 2, ...) that the drawing's block table lacks.
std::wstring FreeBlockName(std::wstring_view prefix);
// True for an unopenable entity and for an insert whose block is unreadable or an external
// reference; false for any other entity.
bool IsSkippedInsert(host::ObjectId id);
// MakeBlockOfEntities on layer "_KX_Sleeve", message 132 when model space cannot be opened.
bool MakeSleeveBlockFromEntities(host::ObjectIdList& ids, host::ObjectId& reference,
                                 const host::Point3d& insertion);
// The plan point lies on the segment within 0.5.
bool IsPointOnSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& point);
// The insertion point of a block reference.
bool InsertionPointOf(host::ObjectId id, host::Point3d& point);
// KXAddinGetConfigData of the main plug-in; false (text empty) when the export is missing.
bool GetMainSetting(std::wstring_view section, std::wstring_view key, std::wstring& text);

struct PlanSegment {
    host::Point3d start, end;
};
inline constexpr int kPickLines = 1;      // lines and construction lines
inline constexpr int kPickPolylines = 2;  // the polyline segment nearest the pick
// 1 with the picked line's, polyline segment's or construction line's segment (transformed),
// 3 for an AEC beam object, 0 otherwise.
int SegmentOfPickedEntity(int flags, host::ObjectId entity, const host::Point3d& pick,
                          const host::Matrix3d& transform, PlanSegment& out);

}  // namespace kxta
