/*
 * Marks wiring pieces with a legend record and a colour, and takes the marks away again.
 * SelectWiresForLegend supplies the wiring and riser lists for MakeWireLegends, and
 * SelectLegendWires finds pieces that carry a record, as ClearWireLegends needs them. The record
 * is extended data under one application name: kind text, wire name, a flag and the former colour
 * index. The lists hold only ids, so pieces are opened afresh at each step and those that cannot
 * be used are skipped.
 */
#include "AddIn/KXPlotImage/legend/legend_marking.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"
#include "AddIn/KXPlotImage/util/wiring_pieces.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"
#include "hostutil/commands_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/editor/selection.h"

#include <string>
#include <vector>

namespace kxplot {

namespace {

constexpr wchar_t kMarkingLegendApp[] = L"KX_WIREHANREI";

// The ids of a selection of INSERTs carrying data of the applications ("A,B"); mode empty asks.
host::ObjectIdList SelectInserts(const wchar_t* mode, const wchar_t* apps)
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")}, {-3, {}}, {1001, std::wstring(apps)}};
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(mode, nullptr, nullptr, &filter, name) !=
        static_cast<int>(host::Status::Normal))
        return {};
    host::SelectionSet set(name);
    return set.Ids();
}

bool OnVisibleLayerOfCurrent(host::ObjectId id)
{
    const host::Database* db = host::WorkingDatabase();
    auto entity = host::OpenForRead<host::Entity>(id);
    return db != nullptr && entity && LayerVisibility(*db, entity->Layer()) == 1;
}

// Gives the reference and its attributes the colour; false when it cannot be opened.
bool PaintReference(host::ObjectId id, int colourIndex, int* former)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return false;
    // Read before the new colour is set, or the old one would be lost.
    if (former != nullptr)
        *former = reference->ColorIndex();
    (void)reference->SetColorIndex(colourIndex);
    // Attributes are entities with a colour of their own, so they are painted one by one. Their
    // ids are taken while the reference is still open.
    const host::ObjectIdList attributes = reference->AttributeIds();
    reference.Close();
    for (host::ObjectId attribute : attributes)
        if (auto member = host::OpenForWrite<host::Entity>(attribute))
            (void)member->SetColorIndex(colourIndex);
    return true;
}

}  // namespace

int SelectLegendWires(int mode, host::ObjectIdList& legends)
{
    legends.clear();
    const wchar_t* apps = L"KX_LINK,KX_ATTR,KX_WIREHANREI";
    host::ObjectIdList found;
    if (mode == 0) {
        found = SelectInserts(nullptr, apps);
    } else {
        found = SelectInserts(L"I", apps);
        // "A" is tried only when "I" yields no INSERT that passes the filter. Pieces found by "I"
        // but without a legend record do not widen the search and end in -1.
        if (found.empty())
            found = SelectInserts(L"A", apps);
    }
    for (host::ObjectId id : found) {
        const std::wstring part = PartName(id);
        if (part.empty() || part.starts_with(L"RB"))
            continue;
        const auto record = hostutil::XDataStrings(id, kMarkingLegendApp);
        // MakeWireLegends writes four strings; a shorter record does not count as a legend.
        if (record && record->size() > 3)
            legends.push_back(id);
    }
    return legends.empty() ? -1 : 0;
}

int SelectWiresForLegend(host::ObjectIdList& wiring, host::ObjectIdList& riserParts)
{
    wiring.clear();
    riserParts.clear();
    for (host::ObjectId id : SelectInserts(nullptr, L"KX_LINK,KX_ATTR")) {
        const int kind = PartRouteKind(id);
        if (kind != 0 && kind != 1 && kind != 3)
            continue;
        if (kind == 1 && !IsWiringPiece(id, kind))
            continue;
        const std::wstring part = PartName(id);
        if (part.empty() || part.starts_with(L"RB") || !OnVisibleLayerOfCurrent(id) ||
            !host::OpenForRead<host::BlockReference>(id))
            continue;
        // Kind 0 is of use only as a riser part; kinds 1 and 3 count as wiring when they have
        // exactly two marks on the connection layer. The final -1 means no wiring, even if riser
        // parts were found.
        if (kind == 0) {
            if (IsWiringRiserPart(id))
                riserParts.push_back(id);
        } else if (MarksOnLayer(id, KXCONECT_LAYER).size() == 2) {
            wiring.push_back(id);
        }
    }
    return wiring.empty() ? -1 : 0;
}

int IsWireAtRiserPart(host::ObjectId wiring, const host::ObjectIdList& riserParts)
{
    const std::vector<host::Point3d> lengthPoints = MarksOnLayer(wiring, KXLENGTH_LAYER);
    if (lengthPoints.size() < 2 || riserParts.empty())
        return 0;
    // One of the first two length marks meeting one connection mark is enough.
    for (host::ObjectId part : riserParts)
        for (const host::Point3d& mark : MarksOnLayer(part, KXCONECT_LAYER))
            for (std::size_t i = 0; i < 2; ++i)
                if (SamePlanPoint(lengthPoints[i], mark))
                    return 1;
    return 0;
}

void MakeWireLegends(const host::ObjectIdList& wiring, const host::ObjectIdList& riserParts)
{
    for (host::ObjectId id : wiring) {
        if (!PartName(id).starts_with(L"RT"))
            continue;
        host::Point3d start, end;
        if (RuleComn_rootPoint(id, start, end, false) != 0 || SamePlanPoint(start, end))
            continue;
        std::vector<host::Point3d> lengthPoints = MarksOnLayer(id, KXLENGTH_LAYER);
        if (lengthPoints.size() != 2)
            continue;
        // Flattens only the points given to MakeWireCountText; IsWireAtRiserPart reads the marks
        // again for itself.
        lengthPoints[0].z = lengthPoints[1].z = 0.0;
        std::wstring kindText, wireName;
        bool emptyConduit = false;
        (void)MakeWireCountText(id, lengthPoints[0], lengthPoints[1], kindText, wireName,
                                emptyConduit);
        const bool atRiser = IsWireAtRiserPart(id, riserParts) == 1;
        if (atRiser)
            kindText = L"U-" + kindText;
        int former = 0;
        // Painting comes before the record because it supplies the former colour; a piece that
        // cannot be opened gets no record. Kind text "AB" and wire name "Continuous" at a riser
        // part, with former colour 7, give the strings "U-AB", "Continuous", "1" and "7".
        if (!PaintReference(id, LegendState().settings.setColour, &former))
            continue;
        const bool continuous = host::EqualCaseless(wireName, L"CONTINUOUS");
        (void)hostutil::WriteXDataStrings(
            id, kMarkingLegendApp,
            {kindText, wireName, atRiser && continuous ? L"1" : L"0", std::to_wstring(former)},
            true);
    }
}

void ClearWireLegends(const host::ObjectIdList& legends)
{
    for (host::ObjectId id : legends) {
        if (PartName(id).empty() || !hostutil::XDataStrings(id, kMarkingLegendApp))
            continue;
        // The record is removed only after the colour is set, so a piece that cannot be opened
        // keeps it and can be selected again.
        if (!PaintReference(id, LegendState().settings.defaultWiringColour, nullptr))
            continue;
        (void)hostutil::RemoveXData(id, kMarkingLegendApp);
    }
}

}  // namespace kxplot
