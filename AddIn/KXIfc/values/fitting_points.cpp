#include "AddIn/KXIfc/app/main_plugin.h"
#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/routines/entity_records.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/offset_rise_ports.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/route_point_parts.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace kxifc::route_parts {

namespace fitting_point_steps {

using MakeDuctFn = int (*)(host::BlockReference**, host::Point3d, host::ObjectId) noexcept;
using MakeProgramPartFn = int (*)(host::BlockRecord*, host::StringList*, int, int, int) noexcept;

std::wstring Upper(const std::wstring& text)
{
    return host::ToUpperWide(text);
}

// The rebuilt reference of a pipe part: a new block from the part drawing (its program part
// rebuilt from the piece's own list), or a new reference to the drawing's block of that name.
std::unique_ptr<host::BlockReference> RebuildPipePart(host::ObjectId piece, host::Database& db,
                                                      const host::Point3d& base, bool& madeHere)
{
    madeHere = false;
    const std::wstring sizes = AttrText(piece, L"SSP1");
    const std::wstring program = AttrText(piece, L"PROG");
    const std::wstring drawing = AttrText(piece, L"SDNM");
    std::wstring name = drawing + sizes + (program == L"1" ? L"-P" : L"");
    std::replace(name.begin(), name.end(), L'/', L'_');

    std::optional<host::ObjectId> existing;
    if (auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId()))
        if (auto id = table->GetId(name))
            existing = *id;
    if (existing)
        return std::make_unique<host::BlockReference>(base, *existing);

    const std::wstring folder = IfcSetting(res::kRoutePartsKey);
    const std::wstring path = folder + L"\\" + drawing + sizes + L"-01.dxf";
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, path.c_str(), name.c_str(), base, false, 0) != 0 ||
        made == nullptr) {
        delete made;
        return nullptr;
    }
    std::unique_ptr<host::BlockReference> reference(host::Cast<host::BlockReference>(made));
    if (!reference) {
        delete made;
        return nullptr;
    }
    madeHere = true;
    if (program == L"1")
        return reference;
    // The piece's own program-part items, drawn in view 1 into the new block.
    host::ObjectId ownBlock;
    if (auto open = host::OpenForRead<host::BlockReference>(piece))
        ownBlock = open->BlockRecordId();
    auto items = hostutil::XDataStrings(ownBlock, L"KX_PROG_PARTS");
    const auto make = MainPlugInExport<MakeProgramPartFn>("KXAddinMakeProgamPartsBtr");
    if (items && !items->empty() && make != nullptr) {
        host::StringList copy = *items;
        for (std::wstring& item : copy)
            if (item.rfind(L"VsNo:", 0) == 0)
                item = L"VsNo:1";
        if (auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
            (void)make(&*record, &copy, 7, 1, 1);
    }
    return reference;
}

// The positions of the definition's points on the connection layer (any case), in its order.
PointList DefinitionPorts(host::ObjectId definition)
{
    PointList ports;
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return ports;
    for (const host::ObjectId& id : record->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            if (OnConnectLayer(point->Layer()))
                ports.push_back(point->Position());
    return ports;
}

struct TransitionPoints {
    bool computed = false;
    host::Point3d first, second;
};

// The ports of a rectangular fitting's rebuilt block (positions in block coordinates) set to the
// heights of its parameters; for the transition "LJD111" the two transition points instead.
// The positions are copies: a block the drawing already had is never changed.
TransitionPoints AdjustRectangularPorts(host::ObjectId piece, PointList& ports)
{
    TransitionPoints transition;
    const int v = static_cast<int>(DuctParaValue(piece, L"VsNo"));
    const std::wstring code = Upper(FittingCode(piece));
    if (code == L"LJD111") {
        transition.computed = true;
        const PointList c = PieceConnectPoints(piece);
        if (c.size() < 2 || v < 1 || v > 6)
            return transition;
        const double h0 = AttrNumber(piece, L"S401");
        const double w1 = DuctParaValue(piece, L"W1"), h1 = DuctParaValue(piece, L"H1");
        const double l2 = DuctParaValue(piece, L"L2"), z2 = DuctParaValue(piece, L"Z2");
        const double s2 = DuctParaValue(piece, L"S2");
        double za = 0, zb = 0;
        switch (v) {
            case 1:
                za = h0 + h1 / 2;
                zb = za + z2;
                break;
            case 2:
                za = h0 + h1 / 2;
                zb = za - z2;
                break;
            case 3:
                za = h0 + h1 / 2 - l2 / 2;
                zb = za + l2;
                break;
            case 4:
                za = h0 + h1 / 2 + l2 / 2;
                zb = za - l2;
                break;
            case 5:
                za = h0 + w1 / 2;
                zb = za - s2;
                break;
            default:
                za = h0 + w1 / 2;
                zb = za + s2;
                break;
        }
        transition.first = host::Point3d(c.front().x, c.front().y, za);
        transition.second = host::Point3d(c.back().x, c.back().y, zb);
        return transition;
    }
    const bool reversed = GetDuctParaText(piece, L"REVE") == L"1";
    const bool f = code == L"LJD110";
    const double l = f ? DuctParaValue(piece, L"Z2") : 0;
    const auto portNumber = [&](std::size_t i) {
        if (reversed && i < 2)
            return static_cast<int>(2 - i);
        return static_cast<int>(i + 1);
    };
    const double hf =
        ports.empty() ? 0 : DuctParaValue(piece, L"H" + std::to_wstring(portNumber(0)));
    const double wf =
        ports.empty() ? 0 : DuctParaValue(piece, L"W" + std::to_wstring(portNumber(0)));
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const double zp = DuctParaValue(piece, L"Z" + std::to_wstring(portNumber(i)));
        host::Point3d& p = ports[i];
        const bool first = i == 0;
        switch (v) {
            case 1:
                p.z = f ? (first ? -l / 2 : l / 2) : (first ? hf / 2 : hf / 2 + zp);
                break;
            case 2:
                // The mirrored view records its ends' offsets turned over, as the rebuild
                // measures them (the second end's Z less its rise).
                p.z = f ? (first ? -l : 0) : (first ? hf / 2 : hf / 2 - zp);
                break;
            case 3:
            case 4:
                if (!first)
                    p.z = zp;
                break;
            case 5:
            case 6:
                if (first && !f)
                    break;
                p.z = first ? 0 : zp;
                if (f)
                    p.y += v == 5 ? wf / 2 : -wf / 2;
                break;
            default:
                break;
        }
    }
    // An S-offset whose record holds no rise rises as the pieces it joins do.
    if (const auto rises = OffsetRiseOfPorts(piece);
        rises && rises->size() == ports.size() && (v == 1 || v == 2))
        for (std::size_t i = 0; i < ports.size(); ++i)
            ports[i].z = hf / 2 + (*rises)[i];
    return transition;
}

bool SlopedNeighbour(host::ObjectId piece, int kind)
{
    host::ObjectIdList neighbours;
    (void)RuleComn_getGroupRootIDs(piece, neighbours, 1, kind);
    for (const host::ObjectId& id : neighbours)
        if (AttrNumber(id, L"S402") != 0)
            return true;
    return false;
}

// The snap by shape after a fitting or part was measured.
void CheckFittingPoints(host::ObjectId piece, int kind, const std::wstring& shape, int ports,
                        const TransitionPoints& transition, PointList& points)
{
    const auto snap = [&] { (void)SnapToModelPorts(piece, points, &points); };
    if (shape == L"PIPE") {
        host::StringList sizes;
        const std::wstring text = AttrText(piece, L"SSP1");
        if (!text.empty())
            (void)KxComn_GetSplitString(text.c_str(), sizes, nullptr, L"x");
        for (std::size_t i = 1; i < sizes.size(); ++i)
            if (sizes[i] != sizes[i - 1])
                return snap();
    } else if (shape == L"MARU") {
        for (int n = 1; n < ports; ++n)
            if (DuctParaValue(piece, L"D" + std::to_wstring(n)) !=
                DuctParaValue(piece, L"D" + std::to_wstring(n + 1)))
                return snap();
    } else if (shape == L"KAKU") {
        if (transition.computed) {
            points.clear();
            points.push_back(transition.first);
            points.push_back(transition.second);
            return;
        }
        // The rebuilt block is drawn in its first view: a part of another one (an elbow turning
        // the other way, a tee branching to the other side) would come out mirrored, so each
        // point lies in plan where the part's own connection point of its order lies.
        const PointList plan = PieceConnectPoints(piece);
        if (plan.size() == points.size())
            for (std::size_t i = 0; i < points.size(); ++i) {
                points[i].x = plan[i].x;
                points[i].y = plan[i].y;
            }
        return;
    }
    if (SlopedNeighbour(piece, kind))
        snap();
}

}  // namespace fitting_point_steps

int MeasureFittingPoints(host::ObjectId piece, int kind, const std::wstring& shape,
                         PointList& points, host::ObjectId& tempBlock)
{
    using namespace fitting_point_steps;
    host::ObjectId modelId;
    if (FindModelReference(piece, modelId) != 0)
        return -1;
    host::Matrix3d m;
    double modelHeight = 0;
    {
        auto model = host::OpenForRead<host::BlockReference>(modelId);
        if (!model)
            return -1;
        m = model->BlockTransform();
        modelHeight = model->Position().z;
    }
    // A rectangular duct part's 3D model stands on its route height: its reference lies half
    // the section (S122) above it, where the rebuilt block's ports are measured from.
    if (kind == 2 && shape == L"KAKU")
        modelHeight -= AttrNumber(piece, L"S122") / 2;
    const host::Point3d insert = RuleComn_getInsertPos(piece);
    m(0, 3) = insert.x;
    m(1, 3) = insert.y;
    m(2, 3) = modelHeight;
    const host::Point3d base(insert.x, insert.y, modelHeight);
    host::Database* db = piece.GetDatabase();
    if (db == nullptr)
        return -1;

    std::unique_ptr<host::BlockReference> reference;
    bool madeHere = false;
    if (kind == 1) {
        reference = RebuildPipePart(piece, *db, base, madeHere);
    } else {
        const auto make = MainPlugInExport<MakeDuctFn>("KXAddinMakeDuct");
        if (make != nullptr) {
            // A block the call makes takes a handle from the seed on; every block the drawing
            // had, erased ones too, has one below it.
            const host::Handle seed = db->HandleSeed();
            host::BlockReference* made = nullptr;
            (void)make(&made, base, piece);
            reference.reset(made);
            madeHere = reference && reference->BlockRecordId().GetHandle() >= seed;
        }
    }
    if (!reference)
        return -1;

    const host::ObjectId definition = reference->BlockRecordId();
    reference.reset();
    PointList ports = DefinitionPorts(definition);
    TransitionPoints transition;
    if (kind == 2 && shape == L"KAKU")
        transition = AdjustRectangularPorts(piece, ports);
    tempBlock = madeHere ? definition : host::ObjectId();
    // The rebuilt part placed like the model: its block coordinates carried by the model's
    // transform, moved to the base point.
    for (const host::Point3d& port : ports)
        points.push_back(m.Apply(port));

    CheckFittingPoints(piece, kind, shape, static_cast<int>(ports.size()), transition, points);
    return 0;
}

}  // namespace kxifc::route_parts
