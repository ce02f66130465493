/*
 * Sorts entities into the three category arrays of a CBuhinList and groups them by key values.
 * AddBuhinEntity is called once per entity with the same list, which carries the groups and the
 * running number from call to call. Numbers therefore follow the order in which entities are
 * added.
 */
#include "AddIn/KXIsoPipe/sheet/buhin_list.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/sheet/balloon.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>

namespace kxisopipe {

namespace {

constexpr int kEquipmentKind = 0;

// Both ends are given for both lists, so lists of different length are unequal and neither is read
// past its end.
bool SameValues(const std::vector<std::wstring>& a, const std::vector<std::wstring>& b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const std::wstring& x, const std::wstring& y) { return host::EqualCaseless(x, y); });
}

}  // namespace

void AddBuhinEntity(CBuhinList& list, host::ObjectId entity, bool useStoredNumber)
{
    const int kind = PartKindOfName(PartNameOf(entity));
    if (kind < 0)
        return;
    const std::vector<host::Point3d> joints = LayerPoints(entity, KXCONECT_LAYER);
    host::Point3d point;
    {
        // The reference is open just long enough to read its position and is closed before the
        // attributes are read by id.
        auto reference = host::OpenForRead<host::BlockReference>(entity);
        if (!reference)
            return;
        point = reference->Position();
    }
    if (IsoOptionKey(L"REPORT_PICKUP_R") != L"ON" && PartAttribute(entity, L"PROG") == L"1")
        return;
    const bool route = kind == kRoutePieceKind || kind == kVerticalPieceKind;
    // Groups and keys are picked by the same two tests and must stay in step, or values would be
    // compared with those of another category's keys.
    auto& groups = kind == kEquipmentKind ? list.equipment : route ? list.routes : list.parts;
    const auto& keys = kind == kEquipmentKind ? list.equipmentKeys
                       : route                ? list.routeKeys
                                              : list.partKeys;
    // Only the first two joints count: at (0,0,0) and (10,0,0) the point is (5,0,0), whatever
    // joints follow.
    if (route && joints.size() >= 2)
        point = joints[0] + (joints[1] - joints[0]) * 0.5;
    std::vector<std::wstring> values;
    values.reserve(keys.size());
    for (const std::wstring& key : keys)
        values.push_back(PartAttribute(entity, key));
    // The first equal group takes the entity and keeps its own number; a number stored on the
    // joining part is not looked at.
    for (const auto& group : groups)
        if (SameValues(group->values, values)) {
            group->members.push_back(entity);
            group->points.push_back(point);
            return;
        }
    auto group = std::make_unique<CBuhinData>();
    group->number = list.nextNumber;
    // If the first group's part has 7 stored, that group is 7 and the next one without a stored
    // number is 2, since the running number advanced from 1 all the same.
    if (useStoredNumber)
        if (const std::optional<int> stored = StoredBalloonNumber(entity))
            group->number = *stored;
    group->values = std::move(values);
    group->members.push_back(entity);
    group->points.push_back(point);
    groups.push_back(std::move(group));
    ++list.nextNumber;
}

}  // namespace kxisopipe
