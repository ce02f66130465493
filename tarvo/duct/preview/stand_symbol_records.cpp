// The stand symbol between two parts of a route, and the stand of a single part, each with its
// records and its route group.
#include "tarvo/duct/preview/stand_symbol_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_point_queries.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace {

using host::Point3d;
using tarvo::LoadText;
namespace res = tarvo::res;
namespace preview = tarvo::duct::preview;

// The equipment parts of the detailed classification.
constexpr int kEquipmentPartKind = 0;

// A key that is not in the list gives 0.0, so a route end without 単線角度: or ARM1: still gets its
// stand, drawn with that angle at 0.
double RouteEndNumber(const host::StringList& list, const std::wstring& key)
{
    std::wstring value;
    return DuctCore_FindParaValue(list, key, value) == 0 ? host::WtoF(value) : 0.0;
}

// The stand symbol of list 0, added to model space; null when it could not be made or added.
host::ObjectId PlaceStandSymbol(int drawingMode, int shape, int material, double armDeg,
                                double singleAngleDeg, double doubleAngleDeg,
                                const Point3d& insertion)
{
    // Selects list 0 before the maker runs, because TakeStandParaList later reads whichever list
    // is selected.
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> reference;
    if (DuctCore_MakeStandSymbol(reference, drawingMode, shape, preview::kStandDirectBranch,
                                 material, armDeg, singleAngleDeg, doubleAngleDeg, insertion) != 0)
        return {};
    // Ownership of the reference ends here and callers keep only the id. Both failures, making and
    // adding, come back as a null id, so one IsNull test covers them.
    return preview::AddSymbolToModelSpace(std::move(reference));
}

// SELV of the new level: the source part's elevation above its own level kept. With the
// real-precision setting 0 in fifteen significant digits.
void SetStandElevationFrom(host::ObjectId source, double newLevel, host::StringList& attrs)
{
    // Both numbers are read from the source part's own record, not from attrs: the callers have
    // already put the new level into attrs by the time this runs, and the old offset could no
    // longer be worked out from there.
    CAttributeData attributes;
    const double elevation = host::WtoF(attributes.GetValueAttID(source, L"SELV"));
    const double level = host::WtoF(attributes.GetValueAttID(source, kxcomn::kHeightId));
    // With SELV 2800 and level 2500 the source sits 300 above its level; a new level of 3000
    // therefore gives 3300, and a new level of 0 gives 300.
    const double value = elevation - level + newLevel;
    DuctCore_SetAttrSELV(attrs, tarvo::duct::RealPrecision() != 0
                                    ? preview::StandNumberText(value)
                                    : host::Format(L"%.*g", 15, value));
}

// The stand's fresh list (list 0, which its writer has just filled) replaces paraList unless
// the writer left it empty.
void TakeStandParaList(host::StringList& paraList)
{
    // Valid only after PlaceStandSymbol has succeeded, since that call both selects and fills the
    // list. The assignment copies it, so a later refill of the engine's list does not reach
    // paraList.
    const host::StringList& written = DuctCore_GetRouteAttrArray();
    if (!written.empty())
        paraList = written;
}

// The RVM items the engine holds for the pieces being drawn; an empty value writes nothing.
void SetStandRvmItems(host::StringList& attrs)
{
    // The texts are engine-wide state, not taken from the part. When one is empty, an S100 or S117
    // item already in attrs keeps its value.
    if (const std::wstring s100 = DuctCore_GetEquipText1(); !s100.empty())
        tarvo::duct::SetOrAppendAttr(attrs, L"S100", s100, L"S100|%s|1|1|99|1|");
    if (const std::wstring s117 = DuctCore_GetEquipText2(); !s117.empty())
        tarvo::duct::SetOrAppendAttr(attrs, L"S117", s117, L"S117|%s|1|1|99|1|");
}

// Membership is the last step and its result is not passed on: the callers return the symbol's id
// whether or not it joined the group.
void JoinStandToGroup(host::ObjectId group, host::ObjectId symbol)
{
    std::wstring groupName;
    (void)RootComn_AddGroupMember(group, symbol, groupName);
}

}  // namespace

// The order matters: the symbol is placed first, then attrs and paraList are edited, then both are
// written onto it in one go. An item set after WriteStandRecords would change the caller's list
// but not the symbol's record.
host::ObjectId DuctCore_MakeSymbolAttributes(host::ObjectId& symbol, host::ObjectId routeGroup,
                                             host::ObjectId firstPart, host::ObjectId secondPart,
                                             const host::StringList& routeEndList, int& doubleLine,
                                             int& shape, const host::StringList& links,
                                             host::StringList& attrs, host::StringList& paraList,
                                             int turnFlag)
{
    // A stand between equipment and a route part sits at the route part.
    const host::ObjectId placedAt =
        DuctCore_GetPartKindDetail(firstPart) == kEquipmentPartKind ? secondPart : firstPart;
    Point3d insertion;
    (void)RootComn_GetOriginPoint(placedAt, insertion);

    const double singleAngleDeg = RouteEndNumber(routeEndList, L"単線角度:");
    const double arm1Deg = RouteEndNumber(routeEndList, L"ARM1:");
    double doubleAngleDeg = RouteEndNumber(routeEndList, L"複線角度:");
    const int material = preview::StandMaterial(routeEndList);
    // Only the double-line angle turns; the single-line and arm angles stay as read. The sum can
    // pass a full turn (300 + 90 = 390), hence the call to KXComn_AngleAptitude.
    if (turnFlag != 0)
        doubleAngleDeg = KXComn_AngleAptitude(doubleAngleDeg + 90.0);

    // Without a symbol there is nothing to write the records onto.
    symbol = PlaceStandSymbol(doubleLine, shape, material, arm1Deg, singleAngleDeg, doubleAngleDeg,
                              insertion);
    // symbol has already been assigned, so on failure the caller's variable is null as well, not
    // just the return value.
    if (symbol.IsNull())
        return symbol;

    std::wstring firstLevelText;
    std::wstring secondLevelText;
    DuctCore_GetTwoPartLevels(firstPart, secondPart, firstLevelText, secondLevelText);
    // The length item is signed, second level minus first: levels 2500 and 3200 give 700, the same
    // two swapped give -700. The height item takes the first level in both cases.
    const double firstLevel = host::WtoF(firstLevelText);
    const double secondLevel = host::WtoF(secondLevelText);

    const CAttributeData attributes;
    // The sizes come from the engine state and not from routeEndList, so the engine must hold this
    // stand's size when the function is called.
    const auto& sizes = tarvo::duct::DuctEngine().sizeTexts;
    (void)attributes.SetAtAtt(&attrs, kxcomn::kLengthId,
                              preview::StandNumberText(secondLevel - firstLevel));
    if (shape == 0)
        (void)attributes.SetAtAtt(&attrs, kxcomn::kDiameterId, sizes.diameter);
    (void)attributes.SetAtAtt(&attrs, kxcomn::kHeightId, preview::StandNumberText(firstLevel));
    // The offset follows the first part because firstLevel is the level being written. This
    // differs from the placement above: with equipment first, the symbol stands at the second part
    // but its elevation still derives from the first.
    if (tarvo::duct::ElevationItemsKept())
        SetStandElevationFrom(firstPart.IsNull() ? secondPart : firstPart, firstLevel, attrs);

    TakeStandParaList(paraList);
    if (tarvo::Settings().rvmCustomer)
        SetStandRvmItems(attrs);
    // Width and height are written for a rectangular stand only, the diameter above for a round
    // one only. Size items of the other shape that attrs already holds are not removed.
    if (shape != 0) {
        (void)attributes.SetAtAtt(&attrs, kxcomn::kWidthId, sizes.width);
        (void)attributes.SetAtAtt(&attrs, L"S122", sizes.height);
    }

    (void)preview::WriteStandRecords(symbol, links, attrs, paraList);
    JoinStandToGroup(routeGroup, symbol);
    return symbol;
}

// Builds the stand from copies of the part's own three records. The edits go to these local lists,
// which are then written to the new symbol, so the part's records stay as they were.
host::ObjectId DuctCore_InsertPartStandSymbol(host::ObjectId& symbol, host::ObjectId routeGroup,
                                              host::ObjectId part, int /*unused1*/, int /*unused2*/,
                                              int shape)
{
    // There may be no current palette; the stand is made all the same.
    if (tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette())
        palette->EnableControls(0, 2);
    const host::StringList links = preview::ReadRecord(part, kxcomn::kLinkApp);
    host::StringList attrs = preview::ReadRecord(part, kxcomn::kAttributeApp);
    host::StringList paraList = preview::ReadRecord(part, tarvo::duct::kDuctParaRecordApp);

    double partAngleDeg = 0.0;
    (void)GetPartAngleFromConnectPoints(part, partAngleDeg);
    // The stand points against the part: a part angle of 90 gives 270. An angle of 270 gives 450
    // before KXComn_AngleAptitude is applied.
    const double directionDeg = KXComn_AngleAptitude(partAngleDeg + 180.0);
    // With no route-end list here, the material comes from the part's parameter list. It has to be
    // read now, as TakeStandParaList may replace that list further down.
    symbol = PlaceStandSymbol(preview::kStandSingleLine, shape, preview::StandMaterial(paraList),
                              directionDeg, 0.0, 0.0, Point3d());
    if (symbol.IsNull())
        return symbol;

    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&attrs, kxcomn::kLengthId, L"100");
    if (shape == 0)
        (void)attributes.SetAtAtt(&attrs, kxcomn::kDiameterId,
                                  tarvo::duct::DuctEngine().sizeTexts.diameter);
    (void)attributes.SetAtAtt(&attrs, kxcomn::kHeightId, preview::StandNumberText(0.0));
    // The new level is 0, so SELV becomes the part's bare offset above its level.
    if (tarvo::duct::ElevationItemsKept())
        SetStandElevationFrom(part, 0.0, attrs);

    TakeStandParaList(paraList);
    (void)preview::WriteStandRecords(symbol, links, attrs, paraList);
    JoinStandToGroup(routeGroup, symbol);
    return symbol;
}
