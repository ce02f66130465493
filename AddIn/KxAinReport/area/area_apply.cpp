/*
 * Carries the attributes of the drawing's areas over to the parts. ApplyAreasToParts zooms to the
 * extents, collects the areas with their KUIO numbers, sorts them and applies them one after
 * another. For each area the route pieces on its outline are cut first and the parts inside get
 * the attribute afterwards, so the second selection meets the pieces as cut. One locked-layer
 * list, kept in the shared area state, serves the whole run.
 */
#include "AddIn/KxAinReport/area/area_apply.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_attribute_writer.h"
#include "AddIn/KxAinReport/area/area_reader.h"
#include "AddIn/KxAinReport/area/area_state.h"
#include "AddIn/KxAinReport/area/route_cutter.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/common/layer_lock.h"

#include "ductform/model/entity_model.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/editor/xref_content.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"
#include "kxcomn/data/attribute_data.h"

#include <utility>

namespace kxreport {

namespace {

// Parts: entities carrying KX_LINK or KX_ATTR data.
const host::CodedList& AreaPartFilter()
{
    // Group code 1001 names the application that owns the data, and the comma means either name
    // will do. The list is static because its address is handed to the selection calls.
    static const host::CodedList filter{{-3, host::Value{}},
                                        {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

int KuioOf(host::ObjectId area)
{
    CAttributeData attributes;
    host::StringList record;
    // An area whose record cannot be read counts as 0, which sorts behind every positive number
    // and is therefore applied after them.
    if (attributes.GetExtensionElementData(area, record) != 0)
        return 0;
    return host::WtoI(kxcomn::AttributeValueInRecord(record, L"KUIO"));
}

// The areas of a resolved external reference's drawing, as they lie in that drawing.
void AddReferencedAreas(host::ObjectId block, std::vector<RankedArea>& areas)
{
    {
        // The block record is closed at the end of this scope, before the contents of the external
        // reference are walked.
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        if (!definition || definition->GetXrefStatus() != host::XrefStatus::Resolved)
            return;
    }
    for (host::ObjectId id : host::XrefContents(block))
        if (IsArea(id))
            areas.push_back({id, KuioOf(id)});
}

std::vector<RankedArea> CollectAreas(LockedLayerList& locked)
{
    std::vector<RankedArea> areas;
    auto all = host::SelectionSet::Select(L"X");
    if (!all)
        return areas;
    const host::ObjectIdList ids = all->Ids();
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kCollectingAreas), 0, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size() && !host::UserBreak(); ++i) {
        const host::ObjectId id = ids[i];
        if (!locked.Usable(id))
            continue;
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            block = reference->BlockRecordId();
        // An entity that is not a block reference leaves the id null and is skipped here.
        if (block.IsNull())
            continue;
        if (host::IsXrefBlock(block))
            AddReferencedAreas(block, areas);
        else if (IsArea(id))
            areas.push_back({id, KuioOf(id)});
        (void)meter.SetPosition(static_cast<int>(i));
    }
    (void)meter.Restore();
    return areas;
}

std::vector<host::Point3d> ClosedOutline(std::vector<host::Point3d> points)
{
    // A fence is an open line, so the first vertex is repeated: A, B, C becomes A, B, C, A, and
    // the edge from C to A is tested too. The list must not be empty, which ApplyArea ensures by
    // asking for three vertices.
    points.push_back(points.front());
    return points;
}

void CutAtOutline(const std::vector<host::Point3d>& outline, const AreaAttribute& attribute,
                  LockedLayerList& locked)
{
    host::SelectionSetName name;
    if (host::SelectionGetFence(ClosedOutline(outline), &AreaPartFilter(), name) != host::Status::Normal)
        return;
    const host::SelectionSet fenced(name);
    // Made once for all pieces on this outline, and only after the selection succeeded, so the
    // early return above has nothing to free. A user break leaves just the loop, and KXFreeGroup
    // still runs.
    KXGroup* group = OutlineGroup(outline);
    for (host::ObjectId id : fenced.Ids()) {
        if (host::UserBreak())
            break;
        if (!locked.Usable(id) || !PartInAreaBand(attribute.band, id))
            continue;
        (void)CutRoutePiece(id, outline, attribute, group);
    }
    KXFreeGroup(&group);
    ClearPickFirst();
}

void AttributePartsInside(const std::vector<host::Point3d>& outline,
                          const AreaAttribute& attribute, LockedLayerList& locked)
{
    host::SelectionSetName name;
    if (host::SelectionGetPolygon(false, outline, &AreaPartFilter(), name) != host::Status::Normal)
        return;
    const host::SelectionSet inside(name);
    for (host::ObjectId id : inside.Ids()) {
        if (host::UserBreak())
            break;
        // Areas can carry KX_ATTR data themselves and so pass the filter; they are left out here,
        // as are parts outside the area's band.
        if (!locked.Usable(id) || IsArea(id) || !PartInAreaBand(attribute.band, id))
            continue;
        (void)WriteAreaAttribute(id, attribute.id, attribute.value);
    }
    ClearPickFirst();
}

void ApplyArea(host::ObjectId area, LockedLayerList& locked)
{
    const auto outline = ReadAreaOutline(area);
    const auto attribute = ReadAreaAttribute(area);
    if (!outline || outline->size() < 3 || !attribute || attribute->id.empty())
        return;
    CutAtOutline(*outline, *attribute, locked);
    AttributePartsInside(*outline, *attribute, locked);
}

}  // namespace

// With 10, 30, 20 the first pass gives 30, 20, 10 and the second swaps nothing. Each pass moves
// the smallest remaining value to the end, so the inner range shrinks by one. The outer bound adds
// 1 to the pass instead of subtracting it from the size, which would wrap around for an empty
// list.
void OrderAreasByKuio(std::vector<RankedArea>& areas)
{
    // Neighbours swap only when the first is smaller: equal values keep the order found.
    for (std::size_t pass = 0; pass + 1 < areas.size(); ++pass)
        for (std::size_t i = 0; i + 1 < areas.size() - pass; ++i)
            if (areas[i].kuio < areas[i + 1].kuio)
                std::swap(areas[i], areas[i + 1]);
}

void ApplyAreasToParts()
{
    // The graphic selections below see only what lies in the view.
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"_ZOOM", L"_Extents"});
    AreaState& state = Areas();
    // Emptied first, so layers noted in an earlier run do not carry over into this one.
    state.lockedLayers.clear();
    LockedLayerList locked(state.lockedLayers);
    std::vector<RankedArea> areas = CollectAreas(locked);
    if (areas.empty()) {
        (void)host::ShowMessageBox({}, LoadText(res::kNoAreas), L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    OrderAreasByKuio(areas);
    for (const RankedArea& ranked : areas)
        ApplyArea(ranked.area, locked);
}

}  // namespace kxreport
