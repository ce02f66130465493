// The records and bookkeeping of every object the duct route commit put into the drawing:
// KX_LINK, KX_ATTR and KX_DUCTPARA, the last piece's values kept for the next segment, the route
// group, the palette's lists, the hidden-line step, the 3D view and the linked drawing.
#include "tarvo/duct/route/route_commit_steps.h"

#include "tarvo/duct/route/route_commit_level.h"
#include "tarvo/duct/route/route_commit_rise.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/fitting_size_texts.h"
#include "tarvo/duct/core/last_straight_piece.h"
#include "tarvo/duct/core/link_line_style.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/route_attr_merge.h"
#include "tarvo/duct/piece/route_size_attrs.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/handover_items.h"
#include "tarvo/common/routines/line_numbers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace tarvo::duct {

namespace {

constexpr const wchar_t* kDuctParaApp = L"KX_DUCTPARA";
constexpr int kHatchedMaterial = 3;
constexpr int kDuctPaletteKind = 2;

double Number(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// Replaces the item's value where the list has the item; a missing item stays missing.
void ReplaceItem(host::StringList& list, const std::wstring& attributeId, const std::wstring& value)
{
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&list, attributeId, value);
}

std::wstring Digits15(double value)
{
    return host::Format(L"%.*g", 15, value);
}

RouteLinkFields LinkFieldsOf(const tarvo::duct::DuctPaletteModel& palette)
{
    RouteLinkFields fields;
    const PaletteChoices choices = ChoicesOf(palette);
    fields.shape = choices.shape;
    fields.division = choices.division;
    fields.useCode = palette.m_strUseCode;
    fields.singleLinetype = palette.m_strSingleLinetype;
    fields.singleLineweight = palette.m_strSingleLineWeight;
    fields.doubleLinetype = palette.m_strDoubleLinetype;
    fields.doubleLineweight = palette.m_strDoubleLineWeight;
    fields.currentLinetype = KxComn_GetCurCeltype();
    fields.currentLineweight = KxComn_GetCurLineWeight();
    fields.doubleLine = palette.IsToolCheckOn() != 0;
    return fields;
}

void RememberEndFlags(const tarvo::duct::DuctPaletteModel& palette)
{
    RouteCommitState& state = DuctEngine().routeCommit;
    state.endsRectangular = ChoicesOf(palette).shape == L"角ダクト" ? 1 : 0;
    state.endsDoubleLine = palette.IsToolCheckOn() != 0 ? 1 : 0;
}

void WriteLink(RouteCommitRun& run, const CommittedObject& object)
{
    RouteCommitState& state = DuctEngine().routeCommit;
    const std::wstring record =
        RouteLinkRecord(LinkFieldsOf(*run.palette), run.summary, state.lastRouteRecord);
    (void)hostutil::WriteXDataStrings(object.id, kxcomn::kLinkApp, {record});
    // The part shows the pair its record keeps for its drawing: a route started on it later
    // takes that pair as current, so a branch from a single-line piece records the palette's
    // single-line linetype and weight as one from a double-line piece does.
    (void)DuctCore_ShowLinkLineStyle(object.id);
    state.lastRouteRecord = record;
    if (object.piece) {
        state.lastPieceLinks = {record};
        return;
    }
    const bool riserEnd =
        NameBegins(object.partName, L"RBS") || NameBegins(object.partName, L"KK");
    if (!RiserRoute(run) || !riserEnd)
        return;
    // The first riser end and the second (unless the route rises into equipment); later ones
    // change nothing.
    if (state.endsSeen == 0)
        state.firstEnd = object.id;
    else if (state.endsSeen == 1 && DuctEngine().route.RiserIntoEquipment == 0)
        state.secondEnd = object.id;
    ++state.endsSeen;
    RememberEndFlags(*run.palette);
}

// The last piece's elevation items, SELD being its SELV less the new level.
void SetLastPieceElevations(host::StringList& list)
{
    const RouteCommitState& state = DuctEngine().routeCommit;
    DuctCore_SetAttrSELV(list, state.lastPieceElevation);
    DuctCore_SetAttrSFLN(list, state.lastPieceFloor);
    DuctCore_SetAttrSELD(list, rework::LevelText(Number(state.lastPieceElevation) -
                                                 Number(AttrItemValue(list, L"S401"))));
}

// A sloped piece: SELV halfway between the last piece's and the palette's EL, the palette's
// floor, SELD = SELV less the level.
void SetSlopeElevations(const tarvo::duct::DuctPaletteModel& palette, double level,
                        host::StringList& list)
{
    const double el =
        std::wcstod(palette.FieldSelection(tarvo::duct::DuctPaletteField::EL).c_str(), nullptr);
    const double last = Number(DuctEngine().routeCommit.lastPieceElevation);
    DuctCore_SetElevationAttrsFromValues(list, level, DuctCore_MidValue(last, el));
}

const host::StringList& ParaListOfPosition(int position)
{
    return DuctEngine().ductParaLists[static_cast<std::size_t>(ParaListIndex(position))];
}

bool HoldsItem(const host::StringList& list, std::wstring_view item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

CommitLevelInputs LevelInputsOf(const RouteCommitRun& run, const CommittedObject& object,
                                double centre)
{
    const DuctEngineState& engine = DuctEngine();
    const DuctRouteState& route = engine.route;
    const RouteCommitState& state = engine.routeCommit;
    CommitLevelInputs in;
    in.piece = object.piece;
    in.levelKnown = state.lastPieceLevelKnown;
    in.reverse = ReverseFlagOf(object.id, object.position,
                               [](int kind) -> const host::StringList& {
                                   return ParaListOfPosition(kind);
                               }) != 0;
    in.riserSymbol = DuctCore_IsRiserSymbol(object.id) != 0;
    in.twoStep = route.RiseActive == 2;
    in.mode4Join = run.mode4Join;
    in.teeDown = HoldsItem(ParaListOfPosition(object.position), L"複線PG:LJD461");
    in.afterRiserSymbol = !run.route->empty() && DuctCore_IsRiserSymbol(run.route->back()) != 0;
    in.rectangular = ChoicesOf(*run.palette).shape == L"角ダクト";
    in.symbolSide = route.SymbolSide != 0;
    in.heightReference = route.HeightReference;
    in.centre = centre;
    in.last = state.lastPieceLevel;
    in.startHeight = route.StartHeight;
    in.target = route.SlopeStartHeight;
    return in;
}

std::wstring WholeNumber(double value)
{
    return host::Format(L"%d", static_cast<int>(value));
}

// The drop below the centre for a size step of d by the height reference: the whole step from
// the bottom, half of it from the centre, none otherwise.
double StepDrop(double d)
{
    const int reference = DuctEngine().route.HeightReference;
    return reference == 1 ? d : reference == 2 ? d / 2.0 : 0.0;
}

// In the detailed-kind mode a rectangular part's level follows its symbol code: straight pieces
// and incline elbows the centre (pieces lowered by the size step after a reducer into a through
// riser), reducers and riser symbols the centre lowered by their own size step; any other code
// leaves S401 empty. False when the mode does not apply.
bool SetShapeCodeLevel(RouteCommitRun& run, const CommittedObject& object, double centre,
                       host::StringList& list)
{
    const DuctRouteState& route = DuctEngine().route;
    std::wstring shape = AttrItemValue(list, L"S016");
    if (shape.empty())
        shape = AttrItemValue(list, L"S041");
    if (route.DetailKindMode == 0 || !NameBegins(shape, L"KAKU"))
        return false;
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    const double paletteH = Number(palette.m_strSizeH);
    const host::StringList& para = ParaListOfPosition(object.position);
    std::wstring level;
    switch (GetPartSymbolCode(object.id)) {
        case 1:
        case 2: {
            const bool mark = run.reducerRiserMark > 0;
            level = rework::LevelText(mark ? centre - StepDrop(route.StartWidth - paletteH)
                                           : centre);
            if (ChoicesOf(palette).Round()) {
                ReplaceItem(list, L"S120", WholeNumber(route.LastDiameter));
            } else if (mark) {
                ReplaceItem(list, L"S121", WholeNumber(route.StartDepth));
                ReplaceItem(list, L"S122", WholeNumber(route.StartWidth));
            } else {
                ReplaceItem(list, L"S121", WholeNumber(route.LastWidth));
                ReplaceItem(list, L"S122", WholeNumber(route.LastDepth));
            }
            break;
        }
        case 8:
        case 9:
            level = rework::LevelText(centre);
            break;
        case 14:
        case 25:
        case 27: {
            const wchar_t* key = GetPartSymbolCode(object.id) == 14 ? L"H1:" : L"W2:";
            std::wstring value;
            (void)DuctCore_GetParaValue(para, key, value);
            level = rework::LevelText(centre - StepDrop(Number(value) - paletteH));
            if (run.reducerRiserMark > 0)
                --run.reducerRiserMark;
            break;
        }
        default:
            break;
    }
    ReplaceItem(list, L"S401", level);
    if (ElevationItemsKept())
        DuctCore_SetElevationAttrs(list);
    return true;
}

// S401 and the elevation items by the level rule the drag's remaining entities choose; the rule
// is given back for the sizes.
CommitLevelRule SetLevel(RouteCommitRun& run, const CommittedObject& object,
                         host::StringList& list)
{
    tarvo::duct::DuctPaletteModel& palette = *run.palette;
    const int fortyFive = std::max(0, run.summary.fortyFiveCount - run.fortyFiveTaken);
    const CommitLevelRule rule = ChooseCommitLevelRule(
        run.summary, fortyFive, DuctEngine().route.RiseActive == 2, object.piece);
    std::wstring centreText;
    DuctCore_GetCenterHeightText(centreText, &palette);
    const double centre = Number(centreText);
    const CommitLevel level =
        CommitLevelOf(rule, LevelInputsOf(run, object, centre), run.summary, fortyFive);
    if (level.usesFortyFive && fortyFive != 0)
        ++run.fortyFiveTaken;
    ReplaceItem(list, L"S401", level.value == centre ? centreText : rework::LevelText(level.value));
    if (level.slopeDirection != 0)
        DuctEngine().routeCommit.slopeDirection = level.slopeDirection;
    if (ElevationItemsKept()) {
        switch (level.elevations) {
            case CommitElevations::Palette:
                DuctCore_SetElevationAttrs(list);
                break;
            case CommitElevations::LastPiece:
                SetLastPieceElevations(list);
                break;
            case CommitElevations::Slope:
                SetSlopeElevations(palette, level.value, list);
                break;
        }
    }
    if (level.riseCorrection) {
        // Along a 3D rise a fitting's parameters sit at its own drag vertex; a piece follows the
        // fitting before it. The new object's placement follows the slope only with the flag.
        const int vertex = object.piece ? object.position : object.position + 1;
        DuctCore_AdjustRiseLevels(&palette, run.drag, list, *run.route, vertex,
                                  level.fromCentre ? 1 : 0,
                                  level.fromCentre ? object.id : host::ObjectId());
    }
    return rule;
}

// The sizes the level rule calls for, where the template has the items.
void SetSizes(const tarvo::duct::DuctPaletteModel& palette, CommitLevelRule rule,
              const RouteCommitSummary& summary, host::StringList& list)
{
    const CommitSizeRule sizes = CommitSizeRuleAfter(rule, summary);
    const CAttributeData data;
    if (ChoicesOf(palette).Round()) {
        if (rule == CommitLevelRule::Slope || rule == CommitLevelRule::General)
            ReplaceItem(list, L"S120", palette.m_strSizeD);
        else
            (void)DuctCore_SetDiameterAttr(palette, data, list);
        return;
    }
    switch (sizes) {
        case CommitSizeRule::AsTheyStand:
            (void)DuctCore_SetSizeAttrs(palette, data, list);
            break;
        case CommitSizeRule::Turned:
            (void)DuctCore_SetTurnedSizeAttrs(palette, data, list);
            break;
        case CommitSizeRule::Start:
            (void)DuctCore_SetCheckedSizeAttrs(palette, data, list);
            break;
    }
}

void SetTypeAndMaterial(const tarvo::duct::DuctPaletteModel& palette, host::StringList& list)
{
    const DuctRouteState& route = DuctEngine().route;
    const PaletteChoices choices = ChoicesOf(palette);
    std::wstring type = choices.type;
    std::wstring material = choices.material;
    if (route.JoinCommit != 0 && !route.JoinedObject.IsNull()) {
        DuctCore_GetAttrValue(route.JoinedObject, L"STYP", type);
        DuctCore_GetAttrValue(route.JoinedObject, L"SZAI", material);
    }
    DuctCore_SetAttrSTYP(list, type);
    DuctCore_SetAttrSZAI(list, material);
    DuctCore_SetAttrS458(list, material);
}

// Element 0 "count|part name|scale|" takes the palette's division name as part name.
void NameAfterDivision(const tarvo::duct::DuctPaletteModel& palette, host::StringList& list)
{
    if (list.empty())
        return;
    std::wstring& header = list[0];
    const std::size_t first = header.find(L'|');
    const std::size_t second = first == std::wstring::npos ? first : header.find(L'|', first + 1);
    if (second == std::wstring::npos)
        return;
    header = header.substr(0, first + 1) + ChoicesOf(palette).division + header.substr(second);
}

// S390: the difference between the piece's level and the level the equipment before it gives at
// the piece's start.
void SetEquipmentLevelDifference(const RouteCommitRun& run, host::ObjectId piece,
                                 host::StringList& list)
{
    const host::ObjectIdList& route = *run.route;
    if (route.empty() || DuctCore_GetPartKindDetail(route.back()) != kEquipmentPart)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    const double level = Number(AttrItemValue(list, L"S401"));
    const int equipmentLevel = KxceComn_UpdateSupportPoint(route.back(), start, 5);
    if (level != equipmentLevel)
        ReplaceItem(list, L"S390", Digits15(std::fabs(level - equipmentLevel)));
}

void SetFittingItems(const RouteCommitRun& run, const CommittedObject& object,
                     host::StringList& list)
{
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    std::wstring number;
    const PaletteChoices choices = ChoicesOf(palette);
    if (DuctCore_ReadRoutePartsTable(choices.shape, choices.division, L"S501", number) == 0)
        ReplaceItem(list, L"S501", number);
    ReplaceItem(list, L"S303", palette.m_strUseCode);
    std::wstring size;
    (void)DuctCore_GetFittingSizeText(
        DuctEngine().ductParaLists[static_cast<std::size_t>(ParaListIndex(object.position))], size);
    ReplaceItem(list, L"SSP1", size);
    SetTypeAndMaterial(palette, list);
    DuctCore_SetAttrP01(list, host::Format(L"%.*g", 4, DuctPaletteGlobals().detailFactor));
}

// The id of an attribute row: its text up to the first "|".
std::wstring_view CarriedRowId(std::wstring_view row)
{
    return row.substr(0, row.find(L'|'));
}

// The list (header first) holds a row of exactly this id; "S40" is not "S401".
bool HasCarriedRow(const host::StringList& list, std::wstring_view id)
{
    return std::any_of(list.begin() + (list.empty() ? 0 : 1), list.end(),
                       [id](const std::wstring& row) { return CarriedRowId(row) == id; });
}

// Route attributes carried over: a fitting takes the route's values of the IDs carried over to
// parts; a piece takes every value of the remembered list (the transition's along a transition)
// and the items it lacks, and the merged list is remembered in its place.
void CarryRouteAttributes(const RouteCommitRun& run, const CommittedObject& object,
                          host::StringList& list)
{
    if (!RouteAttrTransferActive(kDuctPaletteKind))
        return;
    RouteCommitState& state = DuctEngine().routeCommit;
    if (!object.piece) {
        CopyListedAttrValues(list, state.routeAttrs, DuctEngine().routeAttrLists.rtParts);
        return;
    }
    host::StringList& remembered =
        run.summary.transition ? state.transitionAttrs : state.routeAttrs;
    if (remembered.empty())
        return;
    const host::StringList rows(remembered.begin() + 1, remembered.end());  // header left out
    DuctCore_CopyAttrValues(&list, rows, {});
    for (const std::wstring& row : rows) {
        const std::wstring_view id = CarriedRowId(row);
        if (!id.empty() && !HasCarriedRow(list, id))
            list.push_back(row);
    }
    if (!list.empty()) {
        std::wstring& header = list.front();
        const std::size_t bar = header.find(L'|');
        if (bar != std::wstring::npos)
            header = std::to_wstring(list.size() - 1) + header.substr(bar);
    }
    remembered = list;
}

// The RVM variant's texts: a piece takes the S100 and S117 the size advice last gave, every
// object the palette's system as S008; added where the template lacks them, empty texts skipped.
void SetVariantTexts(const tarvo::duct::DuctPaletteModel& palette, const CommittedObject& object,
                     host::StringList& list)
{
    if (!DuctOptions().rvmEngineVariant)
        return;
    constexpr std::wstring_view kAdded = L"%s|%s|1|1|99|1|";
    const DuctEngineState& engine = DuctEngine();
    if (object.piece) {
        if (!engine.advisedS100Text.empty())
            SetOrAppendAttr(list, L"S100", engine.advisedS100Text, kAdded);
        if (!engine.advisedS117Text.empty())
            SetOrAppendAttr(list, L"S117", engine.advisedS117Text, kAdded);
    }
    const std::wstring system = palette.FieldSelection(tarvo::duct::DuctPaletteField::System);
    if (!system.empty())
        SetOrAppendAttr(list, L"S008", system, kAdded);
}

// The hand-over items from the division's table; a round piece's SSP1 follows its S120, a
// fitting's S120 (where it has one) its port sizes. The division's estimate name names its
// pieces; a fitting's comes from the fitting's own table. A route started anew (at a free point
// or as a branch off a tee) is a new line: its parts take the next line number free for the
// system rather than the table's fixed one, which would give every run of the use the same
// number; the later legs of the route keep its number. A tee put into a drawn run takes the
// number of the traced line it joins.
void SetHandoverItemsOfDivision(RouteCommitRun& run, const CommittedObject& object,
                                host::StringList& list)
{
    const PaletteChoices choices = ChoicesOf(*run.palette);
    HandoverValues values = ReadHandoverValues([&choices](const std::wstring& id) {
        std::wstring value;
        (void)DuctCore_ReadRoutePartsTable(choices.shape, choices.division, id, value);
        return value;
    });
    if (!object.piece)
        values.name.clear();
    if (!values.system.empty() && object.id == run.teeOnRun && !run.teeLineNumber.empty()) {
        values.line = run.teeLineNumber;
    } else if (!values.system.empty()) {
        std::wstring& line = DuctEngine().route.LineNumber;
        if (line.empty())
            line = NextFreeLineNumber(values.system);
        values.line = line;
    }
    SetHandoverItems(list, values, AttrItemValue(list, object.piece ? L"S120" : L"SSP1"));
}

// The first record of the part template at the engine's display factor, read once a commit.
const host::StringList& CommitTemplateRecord(RouteCommitRun& run, const std::wstring& templateName)
{
    const double factor = DuctEngine().route.DisplayFactor;
    auto key = std::make_pair(templateName, factor);
    auto found = run.templateRecords.find(key);
    if (found == run.templateRecords.end())
        found =
            run.templateRecords.emplace(std::move(key), FirstAttrTableRecord(templateName, factor))
                .first;
    return found->second;
}

void WriteAttributes(RouteCommitRun& run, const CommittedObject& object)
{
    if (object.templateName.empty())
        return;
    DuctEngineState& engine = DuctEngine();
    host::StringList list = CommitTemplateRecord(run, object.templateName);
    if (list.empty()) {
        // An empty or unreadable template its reader has said; a missing one is said here.
        std::error_code error;
        if (!std::filesystem::exists(host::PathArg(object.templateName).Resolve(), error))
            kxcomn::WarnDataOnce(object.templateName +
                                 L": not found; the part is placed without its attributes");
        return;
    }
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    CarryRouteAttributes(run, object, list);
    std::wstring centreText;
    DuctCore_GetCenterHeightText(centreText, run.palette);
    if (!SetShapeCodeLevel(run, object, Number(centreText), list)) {
        const CommitLevelRule rule = SetLevel(run, object, list);
        SetSizes(palette, rule, run.summary, list);
    }
    ReplaceItem(list, L"S014", KxComn_GetCurLineWeight());
    ReplaceItem(list, L"S013", KxComn_GetCurCeltype());
    const std::wstring& length =
        ChoicesOf(palette).Round() ? run.roundLengthText : run.rectLengthText;
    if (!length.empty())
        ReplaceItem(list, L"S304", length);
    if (object.piece) {
        DuctCore_SetAttrS402(list, engine.routeCommit.slopeDirection);
        NameAfterDivision(palette, list);
        SetTypeAndMaterial(palette, list);
        SetEquipmentLevelDifference(run, object.id, list);
    } else {
        SetFittingItems(run, object, list);
    }
    SetHandoverItemsOfDivision(run, object, list);
    SetVariantTexts(palette, object, list);
    DuctCore_SetAttrBD1(list, engine.busDuctRoute);
    (void)hostutil::WriteXDataStrings(object.id, kxcomn::kAttributeApp, list, true);
    if (object.piece) {
        LastStraightPiece& last = engine.lastStraightPiece;
        last.id = object.id;
        last.attrRows = list;
        last.sizeTexts = {AttrItemValue(list, L"S120"), AttrItemValue(list, L"S121"),
                          AttrItemValue(list, L"S122")};
    }
}

// "材質:<n>" of the palette's type file, and its hatch pattern when pieces are hatched.
host::StringList NewPieceParaList(const RouteCommitRun& run)
{
    host::StringList list{host::Format(L"材質:%d", run.typeNumber)};
    if (DuctPaletteGlobals().ductHatch != 0 || run.typeNumber == kHatchedMaterial)
        list.push_back(L"Hatch:" + run.palette->m_strHatchPattern);
    return list;
}

int MaterialOf(const host::StringList& para)
{
    for (const std::wstring& item : para)
        if (NameBegins(item, L"材質:"))
            return static_cast<int>(std::wcstol(item.c_str() + 3, nullptr, 10));
    return 0;
}

// The shape (S041) the templates of the preview entities after the fitting carry: the first one
// given; empty when none is.
std::wstring FollowingShape(RouteCommitRun& run, int position)
{
    for (int i = position + 1; i < run.drag->Length(); ++i) {
        std::wstring text;
        (void)run.drag->At(i, nullptr, &text);
        const std::wstring templateName = PreviewTemplateName(text);
        if (templateName.empty())
            continue;
        const std::wstring shape = AttrItemValue(CommitTemplateRecord(run, templateName), L"S041");
        if (!shape.empty())
            return shape;
    }
    return {};
}

void WriteParameters(RouteCommitRun& run, const CommittedObject& object)
{
    host::StringList para =
        DuctEngine().ductParaLists[static_cast<std::size_t>(ParaListIndex(object.position))];
    const bool made = para.empty();
    if (made) {
        if (!NameBegins(PartNameOf(object.id), L"RT"))
            return;
        para = NewPieceParaList(run);
    }
    (void)hostutil::WriteXDataStrings(object.id, kDuctParaApp, para);
    RouteCommitState& state = DuctEngine().routeCommit;
    const bool endJoin = DuctEngine().route.RouteEndJoin != 0;
    if (object.piece) {
        if (state.firstRiserPara.empty() || endJoin || (made && RiserRoute(run)))
            state.lastPiecePara = para;
        return;
    }
    if (RiserRoute(run) && NameBegins(object.partName, L"RBS") && state.firstRiserPara.empty())
        state.firstRiserPara = para;
    const bool hatched =
        DuctPaletteGlobals().ductHatch != 0 || MaterialOf(para) == kHatchedMaterial;
    if (hatched && run.palette->IsToolCheckOn() != 0) {
        DuctCore_HatchFittingBlock(object.id, nullptr);
        (void)RuleComn_blockRefresh(object.id);
        PipeComn_UpdateDisplay();
    }
}

void KeepPieceValues(const CommittedObject& object)
{
    RouteCommitState& state = DuctEngine().routeCommit;
    std::wstring level;
    DuctCore_GetAttrValue(object.id, L"S401", level);
    state.lastPieceLevel = Number(level);
    state.lastPieceLevelKnown = true;
    DuctCore_GetAttrValue(object.id, L"SELV", state.lastPieceElevation);
    DuctCore_GetAttrValue(object.id, L"SFLN", state.lastPieceFloor);
}

// The route group: found for the first object (or made, anonymous, and listed in the palette),
// then joined by every object; equipment before the object joins it too.
void JoinRouteGroup(RouteCommitRun& run, host::ObjectId id)
{
    RouteCommitState& state = DuctEngine().routeCommit;
    std::wstring groupName;
    if (state.routeGroup.IsNull()) {
        state.routeGroup = RootComn_GetRootGroups2(id, kCommitRouteKind);
        if (state.routeGroup.IsNull()) {
            std::wstring name;
            if (RootComn_GetNewGroupName(name) == 0 &&
                RootComn_CreateNewGroup(name, id, state.routeGroup, false) == 0)
                run.palette->m_routeGroupIds.push_back(state.routeGroup);
        } else {
            (void)RootComn_AddGroupMember(state.routeGroup, id, groupName);
        }
    } else {
        (void)RootComn_AddGroupMember(state.routeGroup, id, groupName);
    }
    const host::ObjectIdList& route = *run.route;
    if (!state.routeGroup.IsNull() && !route.empty() &&
        DuctCore_GetPartKindDetail(route.back()) == kEquipmentPart &&
        RootComn_GetRootGroups2(route.back(), kCommitRouteKind).IsNull())
        (void)RootComn_AddGroupMember(state.routeGroup, route.back(), groupName);
}

void AppendToLists(RouteCommitRun& run, const CommittedObject& object)
{
    run.route->push_back(object.id);
    host::ObjectIdList& committed = CommittedParts(*run.palette);
    if ((!committed.empty() || object.piece) &&
        std::find(committed.begin(), committed.end(), object.id) == committed.end())
        committed.push_back(object.id);
}

void HideStep(RouteCommitRun& run, const CommittedObject& object)
{
    if (run.firstThreeCountdown != 0) {
        --run.firstThreeCountdown;
        return;
    }
    // A round piece drawn from a located rectangular piece: the located piece is judged at the
    // new piece's level for this step.
    const host::ObjectId located = DuctEngine().route.LocatedObject;
    std::wstring keptLevel;
    bool swapped = false;
    if (object.piece && !located.IsNull() &&
        DuctCore_GetPartKindDetail(located) == kStraightPiecePart) {
        std::wstring locatedShape;
        std::wstring newShape;
        DuctCore_GetAttrValue(located, L"S016", locatedShape);
        DuctCore_GetAttrValue(object.id, L"S016", newShape);
        if (NameBegins(locatedShape, L"KAKU") && newShape == L"MARU") {
            std::wstring level;
            DuctCore_GetAttrValue(located, L"S401", keptLevel);
            DuctCore_GetAttrValue(object.id, L"S401", level);
            DuctCore_SetAttrValue(located, L"S401", level);
            swapped = true;
        }
    }
    if (!run.tCollar)
        (void)KxceComn_AutoHideEntity(object.id);
    if (swapped)
        DuctCore_SetAttrValue(located, L"S401", keptLevel);
}

}  // namespace

std::wstring RouteLinkRecord(const RouteLinkFields& fields, const RouteCommitSummary& summary,
                             const std::wstring& lastRecord)
{
    const bool fixedShape = summary.transition || summary.teeD;
    if (fixedShape && !lastRecord.empty())
        return lastRecord;
    const int rectangular = fixedShape ? 1 : fields.shape == L"角ダクト" ? 1 : 0;
    const std::wstring& singleLinetype =
        fields.doubleLine ? fields.singleLinetype : fields.currentLinetype;
    const std::wstring& singleLineweight =
        fields.doubleLine ? fields.singleLineweight : fields.currentLineweight;
    const std::wstring& doubleLinetype =
        fields.doubleLine ? fields.currentLinetype : fields.doubleLinetype;
    const std::wstring& doubleLineweight =
        fields.doubleLine ? fields.currentLineweight : fields.doubleLineweight;
    return host::Format(L"2|%ls|%ls|%ls||%d|%ls|%ls|%ls|%ls|%d|", fields.shape.c_str(),
                        fields.division.c_str(), fields.useCode.c_str(), rectangular,
                        singleLinetype.c_str(), singleLineweight.c_str(), doubleLinetype.c_str(),
                        doubleLineweight.c_str(), fields.doubleLine ? 1 : 0);
}

void KeepCommittedObject(RouteCommitRun& run, const CommittedObject& object)
{
    if (object.id.IsNull()) {
        DuctCore_RememberLastStraightPiece(*run.route);
        return;
    }
    WriteLink(run, object);
    WriteAttributes(run, object);
    if (!object.piece) {
        if (const std::wstring shape = FollowingShape(run, object.position); !shape.empty())
            DuctCore_SetAttrValue(object.id, L"S041", shape);
    }
    WriteParameters(run, object);
    if (object.piece)
        KeepPieceValues(object);
    JoinRouteGroup(run, object.id);
    AppendToLists(run, object);
    HideStep(run, object);
    DuctCore_Draw3DInPlan(object.id, k3DNewObject, 0);
    DuctRouteState& route = DuctEngine().route;
    if (route.RiserFlag != 0 && route.RiseActive == 1 && object.piece)
        route.RiseActive = 0;
    DuctCore_SyncLinkedDrawing({object.id}, run.palette, nullptr, 0, nullptr);
}

}  // namespace tarvo::duct
