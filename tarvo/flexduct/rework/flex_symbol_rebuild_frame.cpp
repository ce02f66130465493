// The shared steps of the flexible-duct symbol rebuilds.
#include "tarvo/flexduct/rework/flex_symbol_rebuild_frame.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/duct/preview/stand_symbol_records.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/flexduct/rework/flex_record_writers.h"
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <utility>

namespace tarvo::flexduct::rebuild {
namespace {

// Carries a symbol rebuild from the old symbol to its replacement in separate steps. ReadOldSymbol
// must come first, because EraseOldSymbols removes the entities it reads from; the OldSymbol it
// returns then supplies line properties, records and group to AddKept, WriteRecords and
// HideAndMark. Refit and Report3D deal with the neighbouring pieces and the 3D view. Besides that
// struct, the steps share state in the route core: leg sizes, part tables, the selected attribute
// list and the engine's size texts, so leftovers from one rebuild can reach the next unless they
// are reset.
constexpr int kRebuildRouteKind = 2;
constexpr int kRebuildChanged3D = 2;
constexpr double kRebuildHalfTurn = 180.0;

// A missing record comes back as an empty list, which WriteRecords relies on when it tests
// old.attrs for emptiness.
host::StringList RebuildRecordOf(host::ObjectId id, const wchar_t* app)
{
    auto record = hostutil::XDataStrings(id, app);
    return record ? *record : host::StringList{};
}

void RebuildAppendUnique(host::ObjectIdList& to, host::ObjectId id)
{
    if (!id.IsNull() && std::find(to.begin(), to.end(), id) == to.end())
        to.push_back(id);
}

}  // namespace

OldSymbol ReadOldSymbol(host::ObjectId symbol, const host::ObjectIdList& routeList,
                        const host::ObjectIdList& otherList, bool withCompanions)
{
    OldSymbol old;
    old.symbol = symbol;
    // Runs before the arm points are gathered, because the companion found here contributes its
    // own arms. A symbol with two arm ends and a companion with one give three points, the
    // symbol's first.
    if (withCompanions)
        (void)KDuctCore_FindCentreSymbols(symbol, routeList, otherList, old.lastCode,
                                          old.companion, old.levelMark);
    old.centre = RuleComn_getInsertPos(symbol);
    if (withCompanions) {
        (void)KDuctCore_GetArmEndPoints(symbol, old.arms);
        if (!old.companion.IsNull())
            (void)KDuctCore_GetArmEndPoints(old.companion, old.arms);
    } else {
        (void)KxComn_GetConnectPoint(symbol, old.arms, KXCONECT_LAYER.c_str(), nullptr);
    }
    old.links = RebuildRecordOf(symbol, kxcomn::kLinkApp);
    old.attrs = RebuildRecordOf(symbol, kxcomn::kAttributeApp);
    old.items = RebuildRecordOf(symbol, tarvo::duct::kDuctParaRecordApp);
    old.group = RuleComn_getGroupID(symbol, kRebuildRouteKind);
    (void)RootComn_GetRootLineInfo(symbol, nullptr, old.layer, old.linetype, old.lineWeight,
                                   old.colour);
    old.linkKind = KDuctCore_GetLinkFlag(symbol);
    // Takes old.items as an argument, so the record has to be read before this call.
    KDuctCore_ReadPartOptions(symbol, old.items, old.rectangular, old.standPattern, old.forked,
                              old.whisker, old.material);
    return old;
}

// The null test here lets LevelOf and LevelText be called for a missing leg; they then work on
// empty text.
std::wstring AttrOf(host::ObjectId part, const wchar_t* id)
{
    return part.IsNull() ? std::wstring() : tarvo::duct::rework::AttrText(part, id);
}

double LevelOf(host::ObjectId part)
{
    return host::WtoF(AttrOf(part, L"S401"));
}

std::wstring LevelText(host::ObjectId part)
{
    return AttrOf(part, L"S401");
}

bool IsRoutePiece(host::ObjectId part)
{
    return !part.IsNull() && tarvo::duct::IsStraightPieceCode(GetPartSymbolCode(part));
}

std::wstring LegHeightText(host::ObjectId leg, const std::wstring& heightText)
{
    return IsRoutePiece(leg) ? LevelText(leg) : heightText;
}

// Rounding comes before folding into the circle: 359.6 becomes 360 and then 0. Folded first, it
// would end as 360 and never equal a direction of 0.
double WholeDirectionTo(const host::Point3d& centre, const host::Point3d& point)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(host::RadToDeg(host::AngleOf(centre, point))));
}

// Exact comparison of doubles works because both sides are whole degrees. For an arm at 270 the
// opposite is 450, folded to 90, so a piece at 270 or 90 matches and one at 91 does not.
bool PieceAlongArm(const host::Point3d& centre, host::ObjectId piece, const host::Point3d& arm)
{
    const double toPiece = WholeDirectionTo(centre, RuleComn_getInsertPos(piece));
    const double armDirection = WholeDirectionTo(centre, arm);
    return toPiece == armDirection ||
           toPiece == KXComn_AngleAptitude(armDirection + kRebuildHalfTurn);
}

void SetLegSizes(const OldSymbol& old, host::ObjectId first, host::ObjectId second)
{
    // The setters below run for a null leg too, so its zeros are handed over rather than the
    // previous fitting's size staying in the route core.
    int w1 = 0, h1 = 0, d1 = 0, w2 = 0, h2 = 0, d2 = 0;
    if (!first.IsNull())
        KDuctCore_GetPartSize(first, old.rectangular, w1, h1, d1);
    if (!second.IsNull())
        KDuctCore_GetPartSize(second, old.rectangular, w2, h2, d2);
    KDuctCore_SetFirstLegSize(w1, h1, d1);
    KDuctCore_SetSecondLegSize(w2, h2, d2);
}

void EraseOldSymbols(const OldSymbol& old, bool withCompanions)
{
    // Remembers what is gone, so that an id standing in two of the three roles is not erased a
    // second time.
    host::ObjectIdList erased;
    for (const host::ObjectId id :
         {old.symbol, withCompanions ? old.companion : host::ObjectId(),
          withCompanions ? old.levelMark : host::ObjectId()}) {
        if (id.IsNull() || std::find(erased.begin(), erased.end(), id) != erased.end())
            continue;
        (void)RuleComn_eraseAll(id);
        erased.push_back(id);
    }
    // The route core's tables outlive a single symbol; clearing them and going back to list 0 lets
    // the next build start without entries from the last one.
    KDuctCore_ClearPartTables();
    KDuctCore_SetRouteAttrKind(0);
}

host::ObjectId AddKept(std::unique_ptr<host::Entity> entity, const OldSymbol& old)
{
    if (!entity)
        return {};
    (void)KDuctCore_SetEntityProps(entity.get(), old.layer, old.linetype, old.lineWeight,
                                   old.colour, L"CONTINUOUS",
                                   static_cast<int>(gblComn_ductLineWeight),
                                   old.linkKind != 0 ? 1 : 0);
    host::ObjectId id;
    // Success needs both a zero answer and a real id. Only then is ownership given up; without the
    // release the unique_ptr would delete an entity the drawing holds.
    if (RuleComn_addEntity(entity.get(), &id) == 0 && !id.IsNull()) {
        (void)entity.release();  // the drawing owns it now
        return id;
    }
    // Here the entity still belongs to this function, and its block definition has to go with it.
    DropUnused(entity);
    return {};
}

void WriteRecords(const OldSymbol& old, host::ObjectId id, int listIndex,
                  const std::wstring& partFile, const std::wstring& s401,
                  const std::wstring& ssp1, const std::wstring& s303)
{
    if (id.IsNull())
        return;
    KDuctCore_WriteLinkAndAttr(id, old.rectangular, old.material, partFile, nullptr,
                               s401.c_str(), ssp1.c_str(), s303.c_str(), &old.links, nullptr);
    // Reading the record back shows whether the call above wrote one. If the old symbol had none
    // either, the new part stays without it.
    if (!hostutil::XDataStrings(id, kxcomn::kAttributeApp) && !old.attrs.empty()) {
        // The library has no table for the new part: it takes the old symbol's record with its
        // own values, so that no rebuilt part is left without one.
        host::StringList record = old.attrs;
        const CAttributeData data;
        (void)data.SetAtAtt(&record, L"S401", s401);
        (void)data.SetAtAtt(&record, L"SSP1", ssp1);
        (void)data.SetAtAtt(&record, L"S303", s303);
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record);
    }
    // Selects the list that KDuctCore_GetRouteAttrArray reads next, so the order matters. The
    // selection stays in force after this function returns.
    KDuctCore_SetRouteAttrKind(listIndex);
    host::StringList items;
    KDuctCore_GetRouteAttrArray(items);
    (void)hostutil::WriteXDataStrings(id, tarvo::duct::kDuctParaRecordApp, items);
    std::wstring groupName;
    if (!old.group.IsNull())
        (void)RootComn_AddGroupMember(old.group, id, groupName);
}

void DropUnused(std::unique_ptr<host::Entity>& entity)
{
    // The definition's id must be taken before the reset, since reference points into the entity.
    // The definition is tried only afterwards, when this reference to it no longer exists. An
    // empty pointer or an entity that is not a block reference gives a null id and skips that
    // step.
    auto* reference = dynamic_cast<host::BlockReference*>(entity.get());
    const host::ObjectId definition =
        reference != nullptr ? reference->BlockRecordId() : host::ObjectId();
    entity.reset();
    if (!definition.IsNull())
        hostutil::EraseBlockIfUnreferenced(definition);
}

void Refit(host::ObjectId piece, host::ObjectId entity)
{
    if (!piece.IsNull() && !entity.IsNull())
        KDuctCore_RefitConnectedPieces({piece}, entity);
}

host::ObjectId HideAndMark(const OldSymbol& old, host::ObjectId first, host::ObjectId second,
                           host::ObjectId templatePiece)
{
    // The comparison is strict: with levels 2700 and 2400 first is the upper entity, while with
    // 2700 and 2700 second is. The levels come from S401, so both entities need their records
    // written before this call.
    const bool firstHigher = LevelOf(first) > LevelOf(second);
    const host::ObjectId upper = firstHigher ? first : second;
    const host::ObjectId lower = firstHigher ? second : first;
    (void)KxceComn_HideUnderObject(upper, lower, nullptr, false);
    // Stays null without a template piece; the hidden lines are still done and the null id is
    // skipped below.
    host::ObjectId mark;
    if (!templatePiece.IsNull()) {
        // Shared engine state, set before the mark is made and not restored afterwards.
        tarvo::duct::DuctEngine().sizeTexts.diameter = AttrOf(templatePiece, L"S120");
        const host::StringList links = RebuildRecordOf(templatePiece, kxcomn::kLinkApp);
        host::StringList attrs = RebuildRecordOf(templatePiece, kxcomn::kAttributeApp);
        host::StringList para = RebuildRecordOf(templatePiece, tarvo::duct::kDuctParaRecordApp);
        // Local copies, because old is const here and must keep the values read from the old
        // symbol.
        int doubleLine = old.linkKind;
        int shape = old.rectangular;
        // The mark stands at the lower entity and measures the rise to the upper one.
        (void)DuctCore_MakeSymbolAttributes(mark, old.group, lower, upper, old.items,
                                            doubleLine, shape, links, attrs, para, 0);
    }
    // Comes last so that the new mark is included along with the two entities.
    for (const host::ObjectId id : {first, second, mark})
        if (!id.IsNull())
            KDuctCore_StoreAttr(id);
    return mark;
}

void Report3D(const host::ObjectIdList& made, const host::ObjectIdList& pieces)
{
    // Repeats are removed within each list, not across the two: made holding A, null, A queues A
    // once, but an id that is also in pieces is queued again with the second list.
    host::ObjectIdList news;
    for (const host::ObjectId id : made)
        RebuildAppendUnique(news, id);
    host::ObjectIdList changed;
    for (const host::ObjectId id : pieces)
        RebuildAppendUnique(changed, id);
    KxceComn_Draw3DList(news, kRebuildChanged3D, 1);
    KxceComn_Draw3DList(changed, kRebuildChanged3D, 1);
}

}  // namespace tarvo::flexduct::rebuild
