// The plan side of a flexible-duct route drawn in a linked section drawing.
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/linked/flex_plan_makers.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_take_over.h"
#include "tarvo/flexduct/linked/flex_entity_style.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kPlanEquipmentKind = 0;
constexpr int kPlanPieceKind = 1;
constexpr int kPlanStandKind = 5;
constexpr int kPlanInclineKind = 51;
constexpr int kPlanRiserTeeKind = 52;
constexpr int kPlanGroupKind = 2;
// A connection point this close to the start point counts as lying there and skips the direction
// test, which says little over so short a distance.
constexpr double kPlanNearTolerance = 0.5;
// This length only gives the helper line a second point. The crossing with the existing plan piece
// does not depend on it, because both lines are extended.
constexpr double kPlanStepLength = 100.0;
constexpr int kPlanSideLayerFitting = 42;
constexpr int kPlanStandLineWeight = 35;  // 0.35 mm
constexpr int kPlanStandColour = 1;

// 3D updates suspended for the scope and resumed on every way out.
class PlanSuspend3D {
public:
    PlanSuspend3D() { KxceComn_Suspend3D(1, false); }
    ~PlanSuspend3D() { KxceComn_Suspend3D(0, false); }
    PlanSuspend3D(const PlanSuspend3D&) = delete;
    PlanSuspend3D& operator=(const PlanSuspend3D&) = delete;
};

// Where the lines a0-a1 and b0-b1 (both extended) cross in plan; none when they run parallel.
std::optional<host::Point3d> PlanLinesCross(const host::Point3d& a0, const host::Point3d& a1,
                                            const host::Point3d& b0, const host::Point3d& b1)
{
    // The crossing is a0 plus t times the first direction. With a from (0,0) to (10,0) and b from
    // (4,-5) to (4,5), cross is 100, t is 0.4 and the result is (4,0).
    const double dax = a1.x - a0.x, day = a1.y - a0.y;
    const double dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const double cross = dax * dby - day * dbx;
    // The cross product is not divided by the lengths, so a line whose two points coincide also
    // ends here, and the division below never meets a zero.
    if (std::abs(cross) < 1e-9)
        return std::nullopt;
    const double t = ((b0.x - a0.x) * dby - (b0.y - a0.y) * dbx) / cross;
    return host::Point3d{a0.x + t * dax, a0.y + t * day, 0.0};
}

host::Point3d PlanMidpoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

host::Point3d PlanInsertionOf(host::ObjectId id)
{
    return tarvo::duct::MirrorInsertionOf(id);
}

double PlanRotationDeg(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->RotationRad() * 180.0 / host::kPi : 0.0;
}

// A null object is passed over, so callers can hand in the result of a step that failed. The group
// goes by reference because the first object may supply it and a merge may change it. The existing
// stand and the new fittings use mode 2, the added second stand mode 0.
void PlanAdd(host::ObjectId& group, host::ObjectId object, host::ObjectIdList* out, int mode = 2)
{
    if (object.IsNull())
        return;
    KDuctCore_JoinPlanGroup(group, object);
    KDuctCore_Make3DModel(object, mode, 0);
    if (out != nullptr)
        out->push_back(object);
}

// The plan piece between two new symbols: their connection points on the line m-toward nearest m.
host::ObjectId PlanPieceBetween(host::ObjectId sectionPart, host::ObjectId c1, host::ObjectId c2,
                                const host::Point3d& m, const host::Point3d& toward,
                                const host::Point3d& from, const host::Point3d& to)
{
    // Both symbols are searched from the same start point m, so each gives its connection point
    // nearest to the middle of the gap. If either has none, no piece is made and the id stays
    // null. The list passed on holds the two connection points first and the caller's from and to
    // after them.
    host::Point3d p1;
    host::Point3d p2;
    if (KDuctCore_NearestConnectPoint({m, toward}, c1, p1) != 0 ||
        KDuctCore_NearestConnectPoint({m, toward}, c2, p2) != 0)
        return {};
    host::ObjectId piece;
    if (KDuctCore_MakePlaneRoute(sectionPart, {p1, p2, from, to}, &piece, nullptr) != 0)
        return {};
    return piece;
}

// The plan route piece rebuilt at the new symbol; the resulting pieces linked to the route's
// first section part, recorded for the 3D model and appended.
void PlanReplaceRoute(host::ObjectId& group, host::ObjectId planPiece, host::ObjectId symbol,
                      const host::ObjectIdList& route, const std::wstring& letter,
                      host::ObjectIdList* out)
{
    // The piece joins the group before it is rebuilt. If the rebuild gives nothing, the function
    // stops there, and the links of the route's first part stay as they were.
    KDuctCore_JoinPlanGroup(group, planPiece);
    const host::ObjectIdList made = tarvo::duct::RebuildPlanPieceAt(planPiece, symbol, true, true);
    if (made.empty())
        return;
    // Only the first resulting piece is linked with the section part, although all of them are
    // queued and reported. The letter travels on the link from plan to section; the link back
    // carries no items.
    const host::StringList items{letter};
    (void)KxceComn_SetPlane(made.front(), route.front(), &items, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(route.front(), made.front(), nullptr, tarvo::kPlaneLinkApp);
    for (const host::ObjectId piece : made) {
        KDuctCore_Make3DModel(piece, 2, 0);
        if (out != nullptr)
            out->push_back(piece);
    }
}

std::wstring PlanWholeText(long long value)
{
    return std::to_wstring(value);
}

// The stand's members on STANDPIPE_LAYER go to layer "0", so the stand shows in its own layer.
void MovePlanStandMembersToLayerZero(host::ObjectId stand)
{
    // The member ids are copied out first, so the reference and the block record are closed again
    // before any member is opened for writing. The change is made on the entities of the
    // definition, not on the one reference.
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(stand))
        block = reference->BlockRecordId();
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member);
            entity && entity->Layer() == STANDPIPE_LAYER)
            (void)entity->SetLayer(L"0");
}

// The flexible stand is drawn at the engine's stand size texts: for the call they hold the
// record's S120, S121 and S122, and what they held before comes back.
class FlexStandSizeOf {
public:
    // The initializer list saves the three texts before the body overwrites them. They belong to
    // the shared engine state, so the destructor has to put them back, also when drawing the
    // symbol fails and the caller returns early.
    explicit FlexStandSizeOf(const host::StringList& attrs)
        : m_kept{Engine().standDiameterText, Engine().standWidthText, Engine().standHeightText}
    {
        Engine().standDiameterText = tarvo::duct::AttrItemValue(attrs, L"S120");
        Engine().standWidthText = tarvo::duct::AttrItemValue(attrs, L"S121");
        Engine().standHeightText = tarvo::duct::AttrItemValue(attrs, L"S122");
    }
    ~FlexStandSizeOf()
    {
        Engine().standDiameterText = m_kept[0];
        Engine().standWidthText = m_kept[1];
        Engine().standHeightText = m_kept[2];
    }
    FlexStandSizeOf(const FlexStandSizeOf&) = delete;
    FlexStandSizeOf& operator=(const FlexStandSizeOf&) = delete;

private:
    static tarvo::duct::flex::KDuctEngineState& Engine() { return tarvo::duct::flex::KDuctEngine(); }
    std::wstring m_kept[3];
};

}  // namespace

namespace tarvo::flexduct {

double FlexCounterpartDirection(double sectionDeg, const std::wstring& letter)
{
    return tarvo::duct::FlexPlanDirection(sectionDeg, letter);
}

// Without an old level the new one is stored with a sign as run. With a numeric run, or exactly
// two pieces, the level stays and the run becomes the difference: old level 1000 and new level
// 3200 give run 2200. With a sign and another number of pieces only the level changes, and the
// sign stays.
FlexStandLevels FlexStandLevelsAfterChange(const std::wstring& oldLevel, const std::wstring& oldRun,
                                           int level, int pieces, bool farAbove)
{
    FlexStandLevels levels{oldLevel, oldRun};
    const bool signedRun = oldRun == L"+" || oldRun == L"-";
    if (oldLevel.empty()) {
        levels.level = PlanWholeText(level);
        // From three pieces on the sign is "-" whatever farAbove says; the far end decides only
        // for shorter routes.
        levels.run = pieces >= 3 ? L"-" : (farAbove ? L"+" : L"-");
    } else if (!signedRun || pieces == 2) {
        levels.run = PlanWholeText(level - host::WtoI(oldLevel));
    } else {
        levels.level = PlanWholeText(level);
    }
    return levels;
}

}  // namespace tarvo::flexduct

int KDuctCore_MakePlaneRoute(host::ObjectId sectionPiece, const std::vector<host::Point3d>& points,
                             host::ObjectId* newId, const std::wstring* sizeText)
{
    return KDuctCore_MakePlanStraightPiece(sectionPiece, points, newId, sizeText);
}

int KDuctCore_GetPlanSymbolAngle(host::ObjectId part, const std::wstring& letter,
                                 double& angleDeg, int& view, std::wstring& programCode,
                                 const std::wstring* angleText)
{
    // The angle and view are found in locals, so the caller's values change only on success. For a
    // stand the call succeeds but leaves both as they were. The program code is handed straight
    // through and may have been written in either case.
    double found = 0.0;
    int foundView = view;
    if (DuctCore_GetPlaneViewOfPart(part, letter, found, foundView, programCode, angleText) != 0)
        return -1;
    if (KDuctCore_GetPartKindDetail(part) == kPlanStandKind)
        return 0;
    angleDeg = tarvo::duct::FoldMirrorDegrees(found);
    view = foundView;
    return 0;
}

int KDuctCore_MakePlanSymbol(host::ObjectId part, host::ObjectId first, host::ObjectId second,
                             const host::Point3d& point, const std::wstring& letter,
                             host::ObjectId* newId)
{
    // This has to be a named local: it lives until the function returns, while a temporary would
    // be gone before DuctCore_MakePlaneSymbol runs.
    const tarvo::duct::FlexibleViewBlocks flexible;
    host::ObjectId symbol;
    // Here 0 means that nothing was made and 1 means success, the reverse of the stand functions
    // below. On failure newId is not written, so the caller must start with a null id.
    if (!DuctCore_MakePlaneSymbol(part, first, second, point, letter, symbol) || symbol.IsNull())
        return 0;
    // The round elbow LJD420 (fitting 42) has its lines re-layered by side.
    if (GetDuctFittingNo(tarvo::duct::RecordStrings(part, L"KX_DUCTPARA")) == kPlanSideLayerFitting)
        if (auto reference = host::OpenForWrite<host::BlockReference>(symbol))
            (void)KDuctCore_SetBlockSideLayers(reference.get());
    if (newId != nullptr)
        *newId = symbol;
    return 1;
}

void KDuctCore_CopyPartToPlane(host::ObjectId part, host::ObjectId first, host::ObjectId second,
                               const std::wstring& letter, const host::Point3d& point,
                               host::ObjectId* newId)
{
    // The id starts null and is written out at the end whatever happened, so callers can test it
    // to learn whether a symbol was made.
    host::ObjectId made;
    const std::wstring name = tarvo::duct::PartNameOf(part);
    // The block name is the part name up to its first hyphen, so "AB-12" gives "AB". A name
    // without a hyphen is used whole, because find then returns npos.
    if (hostutil::FreeBlockName(name.substr(0, name.find(L'-')), 4)) {
        double angleDeg = 0.0;
        int view = 0;
        std::wstring programCode;
        // Only the return value matters here; the angle, view and code found are not passed on.
        // When no plan view can be had, a stand symbol is drawn at the part's own rotation with
        // both heights 0. A failure of KDuctCore_MakePlanSymbol does not lead to that second way.
        if (KDuctCore_GetPlanSymbolAngle(part, letter, angleDeg, view, programCode, nullptr) == 0) {
            (void)KDuctCore_MakePlanSymbol(part, first, second, point, letter, &made);
        } else if (KDuctCore_InsertStandSymbol(PlanRotationDeg(part), point, part, 0.0, 0.0,
                                               &made) == 0) {
            (void)KxceComn_SetPlane(made, part, nullptr, tarvo::kPlaneLinkApp);
            (void)KxceComn_SetPlane(part, made, nullptr, tarvo::kPlaneLinkApp);
            MovePlanStandMembersToLayerZero(made);
            std::wstring layer, linetype;
            int lineWeight = 0, colour = 0;
            (void)RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour);
            // Only the layer comes from the part's line information. The linetype, line weight and
            // colour of the stand are fixed, whatever the part itself uses.
            KDuctCore_ApplyLayerStyle(made, layer, L"CONTINUOUS", kPlanStandLineWeight,
                                      kPlanStandColour);
        }
    }
    if (newId != nullptr)
        *newId = made;
}

void KDuctCore_WriteStandPara(host::StringList& list, bool rectangular, bool fork, int material,
                              double armAngleDeg, double singleAngleDeg, double doubleAngleDeg)
{
    // The 単独配置 number is the only entry carried over, so it has to be read before the list is
    // cleared. The prefix is five characters long, hence substr(5): "単独配置:2" gives 2. If several
    // entries exist, the last one counts, and 0 is not written back.
    int single = 0;
    for (const std::wstring& item : list)
        if (item.starts_with(L"単独配置:"))
            single = host::WtoI(item.substr(5));
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    list.clear();
    list.push_back(rectangular ? L"角立ﾀﾞｸﾄ" : L"丸立ﾀﾞｸﾄ");
    if (single != 0)
        list.push_back(host::Format(L"単独配置:%d", single));
    list.push_back(L"単線PG:StandDuct");
    list.push_back(host::Format(L"単線角度:%f", singleAngleDeg));
    list.push_back(host::Format(L"単線倍率:%f", engine.symbolScale));
    list.push_back(fork ? L"直付二又:二又" : L"直付二又:直付");
    list.push_back(host::Format(L"ARM1:%f", armAngleDeg));
    list.push_back(host::Format(L"ARML:%f", engine.symbolLength));
    list.push_back(L"複線PG:立ﾀﾞｸﾄ");
    list.push_back(host::Format(L"材質:%d", material));
    list.push_back(host::Format(L"複線角度:%f", doubleAngleDeg));
    list.push_back(L"複線倍率:1.0");
    // The sizes come from the engine's current part, not from the stand size texts that were set
    // while the symbol was drawn. The casts supply the double that %f requires.
    list.push_back(host::Format(L"W1:%f", static_cast<double>(engine.current.width)));
    list.push_back(host::Format(L"H1:%f", static_cast<double>(engine.current.height)));
    list.push_back(host::Format(L"D1:%f", static_cast<double>(engine.current.diameter)));
}

int KDuctCore_InsertStandSymbol(double angleDeg, const host::Point3d& point, host::ObjectId part,
                                double bottom, double top, host::ObjectId* newId)
{
    return KDuctCore_InsertStandOfRecords(angleDeg, point,
                                          {tarvo::duct::RecordStrings(part, L"KX_LINK"),
                                           tarvo::duct::RecordStrings(part, L"KX_ATTR"),
                                           tarvo::duct::RecordStrings(part, L"KX_DUCTPARA")},
                                          bottom, top, newId);
}

int KDuctCore_InsertStandOfRecords(double angleDeg, const host::Point3d& point,
                                   FlexStandRecords records, double bottom, double top,
                                   host::ObjectId* newId)
{
    // The id is cleared first, so every early return leaves the caller with null. The records come
    // by value and are changed below without touching those of the source part.
    if (newId != nullptr)
        *newId = host::ObjectId();
    if (records.attrs.empty())
        return -1;
    std::wstring shape = tarvo::duct::AttrItemValue(records.attrs, L"S016");
    if (shape.empty())
        shape = tarvo::duct::AttrItemValue(records.attrs, L"S041");
    const bool rectangular = shape == L"KAKU";
    // The material must be taken now, because KDuctCore_WriteStandPara clears the list it is read
    // from and then needs it as an argument.
    const int material = tarvo::duct::preview::StandMaterial(records.para);
    const double b = KxComn_C4O5I(bottom);
    const double t = KxComn_C4O5I(top);

    std::unique_ptr<host::BlockReference> reference;
    {
        // The inner block limits the borrowed size texts to the drawing of the symbol. They are
        // back in place before the stand is added to the drawing and its records are written.
        const FlexStandSizeOf sized(records.attrs);
        if (KDuctCore_MakeSymbolBlock(reference, 1, rectangular ? 1 : 0, 0, material, angleDeg,
                                      0.0, angleDeg, point) != 0)
            return -1;
    }
    // A reference the drawing refuses is deleted with its definition: no block is left behind.
    const host::ObjectId stand =
        tarvo::duct::preview::AddSymbolToModelSpace(std::move(reference));
    if (stand.IsNull())
        return -1;

    // Both texts come from the rounded heights, so level plus run gives the rounded top. Bottom
    // 2500 and top 3000 store S401 "2500" and S304 "500"; the other way round they store "3000"
    // and "-500".
    DuctCore_SetArrayAttr(records.attrs, L"S401", PlanWholeText(std::llround(b)));
    DuctCore_SetArrayAttr(records.attrs, L"S304", PlanWholeText(std::llround(t - b)));
    // The arm keeps the given angle only when the run is negative. Otherwise, also for equal
    // heights, it points the opposite way: 90 degrees becomes 270.
    const double arm = t - b < 0.0 ? angleDeg : tarvo::duct::FoldMirrorDegrees(angleDeg + 180.0);
    KDuctCore_WriteStandPara(records.para, rectangular, false, material, arm, 0.0, angleDeg);
    (void)tarvo::duct::preview::WriteStandRecords(stand, records.links, records.attrs,
                                                  records.para);
    if (newId != nullptr)
        *newId = stand;
    return 0;
}

void KDuctCore_JoinPlanGroup(host::ObjectId& group, host::ObjectId object)
{
    if (object.IsNull())
        return;
    const host::ObjectId own = RuleComn_getGroupID(object, kPlanGroupKind);
    if (!group.IsNull() && own == group)
        return;
    // With no group yet, the object's own group is taken over. If the object has none either, the
    // group stays null and the object is added to nothing, so the next object may supply it.
    if (group.IsNull()) {
        group = own;
        return;
    }
    // Two different groups are merged into one. The id is read again from the object afterwards,
    // since the merged group need not keep the old id, and later objects must join the group that
    // exists now.
    if (!own.IsNull()) {
        (void)RootComn_MakeGroup({object}, {group, own});
        const host::ObjectId merged = RuleComn_getGroupID(object, kPlanGroupKind);
        if (!merged.IsNull())
            group = merged;
        if (group == RuleComn_getGroupID(object, kPlanGroupKind))
            return;
    }
    // Reached by an object without a group, or by one that belongs to none after the merge. It is
    // added to the group singly.
    std::wstring name;
    (void)RootComn_AddGroupMember(group, object, name);
}

// The first point is the place to search from and the second gives the direction; further points
// are ignored. A part with a single connection point always yields it. Otherwise a point must lie
// within the tolerance of the start or in the given direction, and the nearest one wins. On
// failure out is not written.
int KDuctCore_NearestConnectPoint(const std::vector<host::Point3d>& points, host::ObjectId part,
                                  host::Point3d& out)
{
    if (points.size() < 2)
        return -1;
    const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(part);
    std::optional<host::Point3d> best;
    for (const host::Point3d& port : ports) {
        const bool candidate =
            ports.size() == 1 || port.DistanceTo(points[0]) <= kPlanNearTolerance ||
            RuleComn_isDirection(points[0], points[1], points[0], port, true);
        if (candidate && (!best || port.DistanceTo(points[0]) < best->DistanceTo(points[0])))
            best = port;
    }
    if (!best)
        return -1;
    out = *best;
    return 0;
}

void KDuctCore_RebuildEndPiece(int index, host::ObjectIdList& route)
{
    KDuctCore_RebuildFirstPartTo(index, route);
}

int KDuctCore_FindRiserPieceIndex(host::ObjectIdList copy)
{
    copy.clear();
    return 0;
}

int KDuctCore_SetCurrentFromRoute(host::ObjectId route, CKDuctView& palette)
{
    (void)KDuctCore_TakeOverPart(route, palette, 0, nullptr);
    KxceComn_SetCurrentFromRoute(route);
    return 0;
}

// The route is sorted by kind first, then the plan is opened and the first fitting is placed at
// the newest piece's plan point. What follows depends on the plan counterpart of the route's first
// part: none ends the work, a piece is met at the crossing, a stand has its levels changed, and
// any part but a piece gets the second fitting at its insertion point. An early return leaves what
// was made so far in place.
void KDuctCore_MakePlanCounterparts(dragdata* drag, const host::ObjectIdList& route,
                                    CKDuctView& /*palette*/, host::Document& plan,
                                    const std::wstring& letter, host::ObjectIdList* out)
{
    if (route.empty() || KDuctCore_GetPartKindDetail(route.front()) == kPlanEquipmentKind)
        return;
    // The search runs from the newest part back, so the stand, the riser tee and the first incline
    // found are the newest of their kind. Any further incline overwrites the second one, which
    // ends as the oldest in the route.
    const host::ObjectIdList reversed(route.rbegin(), route.rend());
    const host::ObjectId last = reversed.front();
    host::ObjectId stand;
    host::ObjectId firstIncline;
    host::ObjectId secondIncline;
    host::ObjectId riserTee;
    int pieces = 0;
    for (const host::ObjectId id : reversed) {
        const int kind = KDuctCore_GetPartKindDetail(id);
        if (kind == kPlanStandKind && stand.IsNull())
            stand = id;
        else if (kind == kPlanPieceKind)
            ++pieces;
        else if (kind == kPlanInclineKind)
            (firstIncline.IsNull() ? firstIncline : secondIncline) = id;
        else if (kind == kPlanRiserTeeKind && riserTee.IsNull())
            riserTee = id;
    }
    // The work needs a piece as the newest part and a stand somewhere in the route. Without them
    // the plan is not even opened.
    if (KDuctCore_GetPartKindDetail(last) != kPlanPieceKind || stand.IsNull())
        return;
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(last);
    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return;
    // Declared after the document scope, this object is destroyed before it, so 3D updates are
    // resumed while the plan is still current.
    const PlanSuspend3D suspended;
    host::Point3d p0;
    host::ObjectId lastPlan;
    if (KxceComn_GetPlaneLink(last, plan, &p0, &lastPlan) != 0 || lastPlan.IsNull())
        return;
    // A missing counterpart of the route's first part is no failure yet: the first fitting is
    // still made, and the function stops only after it.
    host::Point3d xPoint;
    host::ObjectId x;
    if (KxceComn_GetPlaneLink(route.front(), plan, &xPoint, &x) != 0)
        x = host::ObjectId();
    // The group of the existing plan piece is the starting point, so the new parts join the route
    // already drawn there. It may be null, and the first part added then supplies one.
    host::ObjectId group = RuleComn_getGroupID(lastPlan, kPlanGroupKind);

    host::ObjectId c1;
    KDuctCore_CopyPartToPlane(firstIncline, last, host::ObjectId(), letter, p0, &c1);
    PlanAdd(group, c1, out);
    if (x.IsNull())
        return;
    const host::ObjectId secondFitting = !riserTee.IsNull() ? riserTee : secondIncline;
    if (KDuctCore_GetPartKindDetail(x) == kPlanPieceKind) {
        if (lengths.size() < 2)
            return;
        // The direction of the newest section piece is turned into the plan by the letter. With 90
        // degrees and p0 at (1000,2000), p1 is (1000,2100). An existing piece along y = 5000 is
        // then met at (1000,5000), and the search for connection points starts midway between p1
        // and the crossing, at (1000,3550).
        const double d =
            tarvo::flexduct::FlexCounterpartDirection(RootComn_Get2PointAngle(lengths[1], lengths[0]),
                                                      letter);
        const double rad = d * host::kPi / 180.0;
        const host::Point3d p1{p0.x + kPlanStepLength * std::cos(rad),
                               p0.y + kPlanStepLength * std::sin(rad), 0.0};
        const std::vector<host::Point3d> xLengths = tarvo::duct::LengthPointsOf(x);
        if (xLengths.size() < 2)
            return;
        // Both lines count as endless, so the crossing may lie beyond the ends of the existing
        // piece. Parallel lines give none, and only the first fitting remains.
        const std::optional<host::Point3d> hit = PlanLinesCross(xLengths[0], xLengths[1], p0, p1);
        if (!hit)
            return;
        host::ObjectId c2;
        KDuctCore_CopyPartToPlane(secondFitting, route.front(), host::ObjectId(), letter, *hit, &c2);
        PlanAdd(group, c2, out);
        if (c1.IsNull() || c2.IsNull())
            return;
        const host::ObjectId piece =
            PlanPieceBetween(stand, c1, c2, PlanMidpoint(p1, *hit), *hit, PlanInsertionOf(c1), *hit);
        PlanAdd(group, piece, out);
        // The existing piece is rebuilt last, because it needs the second fitting in place. The
        // return keeps this case away from the part below, which is for counterparts other than
        // pieces.
        PlanReplaceRoute(group, x, c2, route, letter, out);
        return;
    }
    if (KDuctCore_GetPartKindDetail(x) == kPlanStandKind && pieces >= 2) {
        std::wstring code;
        DuctCore_GetDuctParaItem(riserTee, L"複線PG:", code);
        // With either of these two fittings the stand keeps its levels, and only the second
        // fitting and the piece are added further down.
        const bool branchTee = !riserTee.IsNull() && (host::EqualCaseless(code, L"LJD141") ||
                                                      host::EqualCaseless(code, L"LJD461"));
        if (!branchTee) {
            const host::Point3d at = drag != nullptr ? drag->point : host::Point3d();
            // The y of the drag point in the section is the height, cut to a whole number. A
            // rectangular duct is lowered by half of S122, cut as well: y 2750.9 and S122 "355"
            // give 2750 less 177, so 2573. The shape is read from the route's first part, the size
            // from its newest.
            int level = static_cast<int>(at.y);
            if (tarvo::duct::AttrText(route.front(), L"S016") == L"KAKU")
                level -= static_cast<int>(host::WtoF(tarvo::duct::AttrText(route.back(), L"S122")) / 2.0);
            // The old texts must be read before the two attributes are overwritten, since the top
            // of the second stand is also worked out from them.
            const std::wstring oldLevel = tarvo::duct::AttrText(x, L"S401");
            const std::wstring oldRun = tarvo::duct::AttrText(x, L"S304");
            bool farAbove = false;
            const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(route.front());
            if (!ends.empty()) {
                // Of the first part's connection points, the one farthest from the drag point is
                // taken as its far end, and its height is compared with the drag height.
                const host::Point3d far = *std::max_element(
                    ends.begin(), ends.end(), [&](const host::Point3d& a, const host::Point3d& b) {
                        return a.DistanceTo(at) < b.DistanceTo(at);
                    });
                farAbove = far.y > at.y;
            }
            const tarvo::flexduct::FlexStandLevels levels =
                tarvo::flexduct::FlexStandLevelsAfterChange(oldLevel, oldRun, level, pieces, farAbove);
            (void)DuctCore_SetEntityAttr(x, L"S401", levels.level);
            (void)DuctCore_SetEntityAttr(x, L"S304", levels.run);
            (void)KxceComn_SetPlane(route.front(), x, nullptr, tarvo::kPlaneLinkApp);
            PlanAdd(group, x, out);
            if (pieces >= 3) {
                const bool signedRun = oldRun == L"+" || oldRun == L"-";
                // The second stand reaches from the new level to the old top. A numeric run is
                // added to the old level: 3000 and "500" give 3500. A sign has no length, so
                // "3000" with "+" gives 3000, and at new level 2500 the second stand gets a run of
                // 500.
                const double top = host::WtoF(oldLevel) + (signedRun ? 0.0 : host::WtoF(oldRun));
                double rotation = PlanRotationDeg(x);
                // The existing stand's rotation is reused for the second one, with a quarter turn
                // added when KDuctCore_IsSinglePlaced reports a non-zero value for it.
                if (KDuctCore_IsSinglePlaced(x) != 0)
                    rotation += 90.0;
                host::ObjectId second;
                if (KDuctCore_InsertStandSymbol(rotation, xPoint, route.front(), level, top,
                                                &second) == 0)
                    PlanAdd(group, second, out, 0);
            }
        }
    }
    // A plan part other than a piece: the second fitting at it and the plan piece from the last
    // piece's plan point to it.
    const host::Point3d v = PlanInsertionOf(x);
    host::ObjectId c2;
    KDuctCore_CopyPartToPlane(secondFitting, last, host::ObjectId(), letter, v, &c2);
    PlanAdd(group, c2, out);
    // The piece needs both fittings, because its ends are their connection points seen from the
    // middle between p0 and v. If one is missing, the other still stays in the plan.
    if (!c1.IsNull() && !c2.IsNull())
        PlanAdd(group, PlanPieceBetween(stand, c1, c2, PlanMidpoint(p0, v), v, p0, v), out);
    // The newest piece's own counterpart is rebuilt at the first fitting only after the new piece
    // has been made. Unlike in PlanReplaceRoute, no links are written here; the resulting pieces
    // are only queued and reported.
    if (KDuctCore_GetPartKindDetail(lastPlan) == kPlanPieceKind && !c1.IsNull())
        for (const host::ObjectId piece :
             tarvo::duct::RebuildPlanPieceAt(lastPlan, c1, true, true)) {
            KDuctCore_Make3DModel(piece, 2, 0);
            if (out != nullptr)
                out->push_back(piece);
        }
}
