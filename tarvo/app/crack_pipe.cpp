// The conduit insertion at cable-rack edges.
#include "tarvo/app/crack_pipe.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/picking.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/app/wiring_commands.h"
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

void UnhighlightPicks(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

}  // namespace

std::vector<host::Point3d> KxceComn_GetBlockOutline(host::ObjectId id)
{
    std::vector<host::Point3d> outline;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return outline;
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return outline;
    // Members are stored in block coordinates, so each point goes through the reference's
    // transform; z is dropped to match the flattened points InsideOutline tests.
    const auto add = [&](const host::Point3d& p) {
        const host::Point3d world = toWorld * p;
        outline.emplace_back(world.x, world.y, 0.0);
    };
    for (const host::ObjectId member : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity || host::CompareCaseless(entity->Layer(), KXHIDE_LAYER) != 0)
            continue;
        if (const auto* polyline = host::Cast<host::Polyline>(entity.get())) {
            for (int i = 0; i < polyline->NumVerts(); ++i)
                if (const auto p = polyline->PointAt(i))
                    add(*p);
        } else if (const auto* line = host::Cast<host::Line>(entity.get())) {
            // The start alone is enough when lines run end to start: four lines round a rectangle
            // give its four corners once each. Adding the ends too would double the corners.
            add(line->Start());
        }
    }
    return outline;
}

namespace tarvo {
namespace {

// The main settings keys the command reads.
constexpr wchar_t kCrackEnvironmentSection[] = L"環境設定";
constexpr wchar_t kConduitTableKey[] = L"打込配管";  // 804
constexpr wchar_t kCustomSection[] = L"CUSTOM";
constexpr wchar_t kConduitOffsetKey[] = L"打込配管補正量";  // 805
constexpr wchar_t kConduitDrawingSuffix[] = L"-01.dxf";
constexpr wchar_t kConduitNameId[] = L"SSNM";
constexpr wchar_t kConduitStopStateId[] = L"ETAT";
constexpr int kCrackRoutePiecePart = 1;
constexpr int kCrackEquipmentClass = 5;

struct RackMember {
    host::ObjectId id;
    std::vector<host::Point3d> outline;
};

// One wiring piece and where its two length points lie against the rack. Both flags start false,
// so a piece whose ends could not be read counts as not crossing the edge.
struct WiringEnds {
    host::ObjectId piece;
    host::Point3d start{}, end{};
    bool startInside = false;
    bool endInside = false;
};

struct CrackSettings {
    std::wstring table;   // the conduit table's full path
    double offset = 1.0;  // from the rack edge, before the global scale
    double globalScale = 1.0;
};

// What stops the whole command: the conduit table or drawing cannot be read.
enum class ConduitInsertion { Done, Skipped, Stop };

// A null group or one that does not open gives an empty list, which CrackPipe takes as nothing to
// do.
host::ObjectIdList GroupMembersOf(host::ObjectId group)
{
    if (group.IsNull())
        return {};
    auto opened = host::OpenForRead<host::Group>(group);
    return opened ? opened->AllEntityIds() : host::ObjectIdList{};
}

// The call's status is dropped; callers must test for at least two points before they use the
// result as start and end.
std::vector<host::Point3d> PieceLengthPoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXLENGTH_LAYER.c_str(), nullptr);
    return points;
}

// Only the result 1 counts as inside. The point is flattened to z 0 because the outlines are too.
bool InsideOutline(const host::Point3d& point, const std::vector<host::Point3d>& outline)
{
    return KxComn_checkInsidePnt(host::Point3d(point.x, point.y, 0.0), outline) == 1;
}

// The table file's drive and folder, ending in a backslash.
std::wstring TableFolderOf(const std::wstring& path)
{
    const auto cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

// The SSNM value of the conduit table; nullopt when the table cannot be read or has none.
std::optional<std::wstring> ConduitName(const std::wstring& table)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    // The value is the field right after the id, and the first match wins. The bound i + 1 <
    // size() passes over an id in last place, which has no value behind it.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == kConduitNameId)
            return fields[i + 1];
    return std::nullopt;
}

// The conduit goes on the drawing's current layer; layer "0" stands in when there is no working
// database or the layer does not open.
std::wstring ConduitLayerName()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return L"0";
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : std::wstring(L"0");
}

// Where the segment between the piece's length points crosses the outline entities of the rack
// members, the crossing nearest the outside end; nullopt when it crosses none.
std::optional<host::Point3d> RackEdgePoint(const WiringEnds& w, const host::Point3d& outside,
                                           const std::vector<RackMember>& rack)
{
    const host::Line segment(w.start, w.end);
    std::optional<host::Point3d> nearest;
    for (const RackMember& member : rack) {
        std::vector<std::unique_ptr<host::Entity>> outlines;
        (void)KxceComn_GetOutlinePoints(member.id, outlines);
        for (const auto& entity : outlines) {
            // OnBothOperands keeps to crossings within the segment itself, so an outline that only
            // its extension would meet does not count.
            std::vector<host::Point3d> hits;
            (void)host::IntersectWith(segment, *entity, host::Intersect::OnBothOperands, hits);
            // Several members or both sides of one may be crossed. With the inside end at x 0, the
            // outside end at x 100 and hits at 40 and 60, 60 wins, being 40 from the outside end
            // against 60.
            for (const host::Point3d& hit : hits)
                if (!nearest || hit.DistanceTo(outside) < nearest->DistanceTo(outside))
                    nearest = hit;
        }
    }
    return nearest;
}

bool TouchesStoppedPart(host::ObjectId piece)
{
    const host::ObjectId group = RootComn_GetRootGroups2(piece, kWiringRouteKind);
    host::ObjectIdList connected;
    int count = 0;
    (void)RootComn_GetConnectBlock3(group, piece, connected, &count, kCrackEquipmentClass,
                                    kWiringRouteKind);
    CAttributeData attributes;
    // One connected part whose ETAT is exactly "3" is enough to leave the piece as it is.
    return std::any_of(connected.begin(), connected.end(), [&](host::ObjectId id) {
        return attributes.GetValueAttID(id, kConduitStopStateId) == L"3";
    });
}

// The conduit block reference at point, turned and scaled, added to the drawing; null when the
// drawing cannot be made into a block.
host::ObjectId PlaceConduit(const std::wstring& drawing, const host::Point3d& at, double angleRad,
                            double scale)
{
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity2(&made, drawing.c_str(), L"KK", at, 0) != 0 || made == nullptr)
        return {};
    // Ownership is taken at once so that each early return below frees the entity; reference and
    // shown are plain views of the same object and must not outlive it.
    std::unique_ptr<host::Entity> owned(made);
    auto* reference = host::Cast<host::BlockReference>(owned.get());
    if (reference == nullptr)
        return {};
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLayer(ConduitLayerName());
    host::Entity* shown = owned.get();
    (void)KxComn_UpDateSingleDoubleEntity(shown, 0);
    (void)reference->SetRotationRad(angleRad + std::numbers::pi);
    (void)reference->SetScaleFactors(host::Scale3d(scale));
    host::ObjectId id;
    // The entity is released only after it was added, since from then on the database holds it.
    // Releasing it before the test would leak it on failure.
    if (RuleComn_addEntity(owned.get(), &id) != 0)
        return {};  // not placed: still ours
    (void)owned.release();
    return id;
}

// The conduit's KX_LINK record and its KX_ATTR record built from the table at level height.
void WriteConduitRecords(host::ObjectId conduit, const std::wstring& table,
                         const std::wstring& height)
{
    (void)hostutil::WriteXDataStrings(conduit, kxcomn::kLinkApp,
                                      {L"0|||01|" + TableFolderOf(table) + L"|0|"});
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    attributes.m_dHeight = host::WtoF(height);
    (void)attributes.ReadData2(table, 0);
    // WriteData fills this array and WriteDataFree gives it back, so the records may be read only
    // between the two calls. Just the first one goes into the drawing.
    kxcomn::StringListArray records;
    (void)attributes.WriteData(attributes.m_attTable, records);
    if (!records.empty() && records.front() != nullptr && !records.front()->empty())
        (void)hostutil::WriteXDataStrings(conduit, kxcomn::kAttributeApp, *records.front());
    (void)attributes.WriteDataFree(records);
}

// Expects a piece with exactly one end inside the rack. The tests that end in Skipped come before
// the conduit is placed, so a skipped piece leaves the drawing untouched. After that the order is
// fixed: place the conduit, write its records, splice it in by its id, then change the
// construction of the wiring on the outer side.
ConduitInsertion InsertConduit(const WiringEnds& w, const std::vector<RackMember>& rack,
                               const CrackSettings& settings)
{
    if (TouchesStoppedPart(w.piece))
        return ConduitInsertion::Skipped;
    const auto fields = routeedit::LinkFields(w.piece);
    // Fields 1 and 2 are read below, so three are needed; system and kind refer into this list,
    // which has to live as long as they do.
    if (!fields || fields->size() < 3)
        return ConduitInsertion::Skipped;
    const std::wstring& system = (*fields)[1];
    const std::wstring& kind = (*fields)[2];
    std::wstring height;
    (void)KxPrj_ReadWiringHeight(CurrentProjectName().c_str(), CurrentFloorName().c_str(),
                                 system.c_str(), kind.c_str(), kConcealedInCeiling, height);
    const std::wstring kindPath = WiringKindPath(system, kind, kConcealedInCeiling);

    // With exactly one end inside, testing the start settles both ends.
    const host::Point3d inside = w.startInside ? w.start : w.end;
    const host::Point3d outside = w.startInside ? w.end : w.start;
    // The direction runs from inside to outside, so adding the distance along it moves away from
    // the rack.
    const double angle = std::atan2(outside.y - inside.y, outside.x - inside.x);
    const auto edge = RackEdgePoint(w, outside, rack);
    if (!edge)
        return ConduitInsertion::Skipped;
    // An offset of 1 at global scale 50 gives 50 drawing units: a crossing at (100, 0) with angle
    // 0 puts the conduit at (150, 0).
    const double distance = settings.offset * settings.globalScale;
    const host::Point3d at(edge->x + distance * std::cos(angle),
                           edge->y + distance * std::sin(angle), edge->z);

    // The table gives just the stem of the drawing, which is looked for beside the table: SSNM
    // "P1" in "parts\c.txt" leads to "parts\P1-01.dxf".
    const auto name = ConduitName(settings.table);
    if (!name)
        return ConduitInsertion::Stop;
    const host::ObjectId conduit =
        PlaceConduit(TableFolderOf(settings.table) + *name + kConduitDrawingSuffix, at, angle,
                     ConduitScale(settings.globalScale));
    if (conduit.IsNull())
        return ConduitInsertion::Stop;
    WriteConduitRecords(conduit, settings.table, height);

    host::ObjectIdList rebuilt;
    (void)RuleComn_rootReplace(&RebuildWiringPiece, w.piece, conduit, rebuilt, nullptr,
                               kWiringRouteKind, true, false, false);
    // The rebuilt pieces are taken in start-to-end order: when the start is inside the rack, the
    // outer piece is the second, index 1, otherwise the first.
    const std::size_t outsideIndex = w.startInside ? 1 : 0;
    // Without an outer piece the conduit stays spliced in and the wiring keeps its construction.
    if (outsideIndex >= rebuilt.size())
        return ConduitInsertion::Done;
    // The run is collected only now, from the rebuilt outer piece, because the splice has replaced
    // the piece the command began with.
    host::ObjectIdList run = WiringRunOf(rebuilt[outsideIndex]);
    (void)ApplyWiringKind(rebuilt[outsideIndex], run, kindPath, height);
    return ConduitInsertion::Done;
}

}  // namespace

// Traced: 50 becomes 62.5 and gives 0.625; 100 is left alone and gives 1.0; 200 becomes 160 and
// gives 1.6. The bounds 30 and 200 belong to the adjusted ranges, 100 does not.
double ConduitScale(double globalScale)
{
    double adjusted = globalScale;
    if (globalScale >= 30.0 && globalScale < 100.0)
        adjusted = globalScale * 1.25;
    else if (globalScale < 1.0 || globalScale >= 200.0)
        adjusted = globalScale * 0.8;
    return adjusted / 100.0;
}

// Works in passes: pick wiring and rack, gather the members of both route groups, sort the wiring
// ends into inside and outside, read the settings once, then insert a conduit for each piece that
// crosses the edge.
void CrackPipe()
{
    // Each pick stays highlighted until both are made.
    host::ObjectIdList picked;
    if (KxceComn_PickLinkedObjects(kWiringPrompt, picked, {kWiringRouteKind}, 1, false, 1) !=
        host::Status::Normal)
        return;
    const host::ObjectId wiring = picked.front();
    // Emptied so that front() after the second pick is the rack and cannot be the wiring again.
    picked.clear();
    if (KxceComn_PickLinkedObjects(kRackPrompt, picked, {kCableRackRouteKind}, 1, false, 1) !=
        host::Status::Normal) {
        // Giving up at the rack prompt must still take the highlight off the wiring picked before.
        UnhighlightPicks({wiring});
        return;
    }
    const host::ObjectId rackPick = picked.front();
    UnhighlightPicks({wiring});

    std::vector<WiringEnds> pieces;
    // One picked piece stands for its whole route group, but only members of part type 1 can be
    // cut; other parts of the route are left out.
    for (const host::ObjectId id : GroupMembersOf(RuleComn_getGroupID(wiring, kWiringRouteKind)))
        if (PipeComn_PgetPartsType(id) == kCrackRoutePiecePart)
            pieces.push_back({.piece = id});
    // The outlines are worked out once here, as each wiring piece is tested against all of them.
    std::vector<RackMember> rack;
    for (const host::ObjectId id :
         GroupMembersOf(RuleComn_getGroupID(rackPick, kCableRackRouteKind)))
        rack.push_back({id, KxceComn_GetBlockOutline(id)});
    if (pieces.empty() || rack.empty())
        return;

    // All ends are classified before the first insertion, because InsertConduit replaces pieces of
    // this same route.
    for (WiringEnds& w : pieces) {
        const auto lengths = PieceLengthPoints(w.piece);
        if (lengths.size() < 2)
            continue;
        w.start = lengths[0];
        w.end = lengths[1];
        // An end counts as inside when one member or another holds it. A piece that starts in one
        // member and ends in the next has both flags set and gets no conduit between them.
        for (const RackMember& member : rack) {
            w.startInside = w.startInside || InsideOutline(w.start, member.outline);
            w.endInside = w.endInside || InsideOutline(w.end, member.outline);
        }
    }

    CrackSettings settings;
    settings.table = ReadSetting(kCrackEnvironmentSection, kConduitTableKey);
    const std::wstring offset = ReadSetting(kCustomSection, kConduitOffsetKey);
    // A missing or empty setting means an offset of 1, not 0.
    settings.offset = offset.empty() ? 1.0 : host::WtoF(offset);
    settings.globalScale = KxComn_GetGlobalScale();

    for (const WiringEnds& w : pieces) {
        if (w.startInside == w.endInside)
            continue;  // wholly inside or wholly outside the rack
        // A skipped piece lets the loop go on. Stop comes from the table or the drawing, which all
        // pieces share, so the command ends there; conduits already inserted stay.
        if (InsertConduit(w, rack, settings) == ConduitInsertion::Stop)
            return;
    }
}

}  // namespace tarvo
