// Valve insertion: the valve index, the table of the picked pipe's valve, and the hand-over to
// the part placement.
#include "tarvo/equipment/valve_insertion.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/equipment/drag_follow_ups.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/paramparts/route_part_picker.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

namespace tarvo {

namespace {

// Takes a picked pipe to the placement of a valve that fits it. InsertValve resolves the pick to
// its plan object, reads the valve kind and diameter from it, finds a table name in the index and
// builds the drawing's file name from that. SelectAndPlacePart passes the drawing and the line
// mode to the picker through globals, after which the drag starts at the pipe's first connection
// point. Lacking input ends the command without a message, and the globals are not touched before
// the table file is known to exist.
constexpr std::wstring_view kPlanStandIn = L"_KX_3D";

// The first program object picked (pickfirst set, else a selection of block references).
host::ObjectId FirstPickedObject(host::Document& doc)
{
    // A pickfirst set that holds no suitable object gives the null id; the selection is asked for
    // only when the set is empty.
    host::ObjectIdList picked = doc.PickFirst();
    if (picked.empty()) {
        const host::CodedList filter{{0, std::wstring(L"INSERT")}};
        if (auto set = host::SelectionSet::Select(L"", &filter))
            picked = set->Ids();
    }
    for (const host::ObjectId id : picked) {
        // The pickfirst set has not passed the INSERT filter, so the type is tested here for both
        // sources.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && entity->IsKindOf(host::BlockReference::Type()) &&
            hostutil::HasXData(*entity, L"KX_LINK") && hostutil::HasXData(*entity, L"KX_ATTR"))
            return id;
    }
    return {};
}

// A 3D stand-in block "_KX_3D<handle>" stands for the plan object of that handle.
host::ObjectId PlanObjectOf(host::ObjectId id)
{
    // The name is copied out so that the reference and its block record are closed again before
    // the handle is looked up.
    std::wstring blockName;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return id;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return id;
        blockName = block->Name();
    }
    // Searching from position 0 only makes this a prefix test. "_KX_3D1A2" leaves "1A2" as the
    // handle text; a block with any other name is taken as the plan object itself.
    if (blockName.rfind(kPlanStandIn, 0) != 0)
        return id;
    const auto handle = host::Handle::FromText(blockName.substr(kPlanStandIn.size()));
    host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return id;
    // A handle that names no object falls back to the picked id, as the failures above do.
    return db->IdFromHandle(*handle).ValueOr(id);
}

}  // namespace

std::wstring PipingPartsFolder()
{
    // The result ends in a backslash, so callers append file names to it directly.
    const std::wstring system = SystemFolder();
    if (system.empty())
        return {};
    return JoinPath(system, L"経路部品\\配管部材\\");
}

std::optional<std::wstring> FindValveTable(const std::wstring& indexFile, std::wstring_view kind,
                                           int diameter)
{
    auto rows = kxcomn::ReadTable(host::PathArg(indexFile), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    // Rows are tried in file order, so where ranges overlap the earlier row decides.
    for (const host::StringList& row : *rows) {
        if (row.size() < 4 || !host::EqualCaseless(row[0], kind))
            continue;
        // The lower bound is exclusive and the upper one inclusive: with bounds 50 and 100, a
        // diameter of 50 is refused while 51 and 100 fit. Neighbouring rows can therefore share a
        // bound without both matching.
        if (!(host::WtoI(row[1]) < diameter))
            continue;
        if (row[2] != L"-" && host::WtoI(row[2]) < diameter)
            continue;
        return row[3];
    }
    return std::nullopt;
}

int SelectAndPlacePart(const PartPlacementRequest& request)
{
    // The picker takes no arguments, so both globals have to be set before it runs. Afterwards the
    // line mode gets its earlier value back, while the drawing path keeps the request's drawing.
    gblRoutePart_drawingPath = request.drawing;
    const bool lineMode = gblRoute_doubleLine;
    gblRoute_doubleLine = request.doubleLine;
    const int result = paramparts::SelectAndPlacePart();
    gblRoute_doubleLine = lineMode;
    return result;
}

void InsertValve()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::ObjectId picked = FirstPickedObject(*doc);
    if (picked.IsNull())
        return;
    const host::ObjectId pipe = PlanObjectOf(picked);
    // The plan object may differ from the one picked, so the KX_LINK test made on the pick has to
    // be repeated on it.
    if (!hostutil::HasXData(pipe, L"KX_LINK"))
        return;
    CAttributeData attributes;
    // The SVLE attribute is matched with the first column of SVLE.csv, and S120 is the diameter
    // held against the row's bounds.
    const std::wstring kind = attributes.GetValueAttID(pipe, L"SVLE");
    const int diameter = host::WtoI(attributes.GetValueAttID(pipe, L"S120"));
    const std::wstring folder = PipingPartsFolder();
    if (folder.empty())
        return;
    const auto table = FindValveTable(folder + L"SVLE.csv", kind, diameter);
    if (!table)
        return;
    const std::wstring tablePath = folder + *table + L".csv";
    if (!host::PathExists(tablePath))
        return;
    PartPlacementRequest request;
    request.doubleLine = CPipeRoot{}.IsRootSD(pipe) != 0;
    // The table name is also the stem of the drawing: a table "V1" gives "V1D-01.dxf" for a
    // double-line pipe and "V1S-01.dxf" for a single-line one.
    request.drawing = folder + *table + (request.doubleLine ? L"D-01.dxf" : L"S-01.dxf");
    // A cancelled picker ends the command here.
    if (SelectAndPlacePart(request) != 0)
        return;
    // The placement begins on this pipe at its first connection point.
    host::ObjectId part = pipe;
    std::vector<host::Point3d> points;
    // The drag below takes the first point, so an empty list has to end the command even when the
    // query reports success.
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return;
    CDrag::AddAuto(points.front(), pipe);
    CDrag::notifyFunc(&ValvePlacementStart, nullptr, nullptr, nullptr);
}

}  // namespace tarvo
