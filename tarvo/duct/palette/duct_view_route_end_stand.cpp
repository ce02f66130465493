// The route end at a stand duct: plan symbol, vertical ducts and their records, group, join and
// hidden lines; and the level and parameter rules of the vertical ducts.
#include "tarvo/duct/palette/duct_view_route_end_stand.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/single_placement.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_part_records.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/preview/route_preview_inputs.h"
#include "tarvo/duct/preview/stand_symbol_block.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/route_end_symbols.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

namespace preview = tarvo::duct::preview;
namespace res = tarvo::res;
using tarvo::LoadText;

constexpr int kFalling = 1;
constexpr int kRising = 2;
constexpr int kLastThrough = 5;

std::wstring FallingLength(std::wstring text)
{
    return !text.empty() && text.front() == L'-' ? text : L"-" + text;
}

StandDuctLevel FallingLevel(double e, const StandLengths& lengths)
{
    return {preview::StandNumberText(e),
            lengths.asked ? FallingLength(preview::StandNumberText(lengths.lower)) : L"-"};
}

StandDuctLevel RisingLevel(double e, const StandLengths& lengths)
{
    return {preview::StandNumberText(e),
            lengths.asked ? preview::StandNumberText(lengths.upper) : L"+"};
}

}  // namespace

std::vector<StandDuctLevel> StandDuctLevels(int kind, bool oneThrough, double startHeight,
                                            const StandLengths& lengths)
{
    if (kind == kFalling)
        return {FallingLevel(startHeight, lengths)};
    if (kind == kRising)
        return {RisingLevel(startHeight, lengths)};
    if (kind < 3 || kind > kLastThrough)
        return {};
    if (!oneThrough)
        return {RisingLevel(startHeight, lengths), FallingLevel(startHeight, lengths)};
    // One duct passes through: it starts at its top and runs down over both lengths.
    if (!lengths.asked)
        return {{L"4000", L"-5200"}};
    return {{preview::StandNumberText(startHeight + lengths.upper),
             FallingLength(preview::StandNumberText(lengths.upper + lengths.lower))}};
}

host::StringList MakeStandDuctRecord(const StandDuctRecordInput& input)
{
    const double rotationDeg = KXComn_AngleAptitude(input.rotationDeg);
    host::StringList record;
    record.push_back(
        LoadText(input.rectangular != 0 ? res::kPartRectStandDuct : res::kPartRoundStandDuct));
    record.push_back(LoadText(res::kStandSinglePlaced));
    record.push_back(LoadText(res::kSingleProgramStandEnd));
    record.push_back(LoadText(res::kStandSingleAngle));
    record.push_back(input.singleLineScaled
                         ? LoadText(res::kSingleScaleKey) + KxceComn_FormatReal(input.displayFactor, 6)
                         : LoadText(res::kStandSingleScale));
    record.push_back(
        LoadText(input.connectShapeIndex == 0 ? res::kBranchFormDirect : res::kBranchFormForked));
    record.push_back(host::Format(L"ARM1:%f", KXComn_AngleAptitude(rotationDeg + 180.0)));
    record.push_back(L"ARML:0.000000");
    record.push_back(LoadText(res::kDoubleProgramStandDuct));
    record.push_back(host::Format(LoadText(res::kMaterialFormat), input.material));
    record.push_back(host::Format(LoadText(res::kDoubleAngleFormat), rotationDeg));
    record.push_back(LoadText(res::kDoubleScaleItem));
    record.push_back(host::Format(L"W1:%d", input.symbolHeight));
    record.push_back(host::Format(L"H1:%d", input.symbolWidth));
    record.push_back(host::Format(L"D1:%d", input.symbolDiameter));
    return record;
}

}  // namespace tarvo::duct

int DuctView_MakeStandEntity(std::unique_ptr<host::BlockReference>& out, int rectangular,
                             const std::wstring& useCode, int doubleLine, double height,
                             double width, double diameter)
{
    out.reset();
    const int pattern = DuctCore_GetStandPattern(useCode);
    const bool symbolOption = tarvo::duct::DuctOptions().ductSymbol;
    std::unique_ptr<host::BlockReference> made;
    int status = -1;
    if (rectangular != 0) {
        status = DuctCore_MakeStandBlock(made, 1, pattern, 0, host::Point3d(), 0.0, doubleLine,
                                         width, height);
    } else {
        const double radius = static_cast<double>(static_cast<int>(diameter) / 2);
        status = DuctCore_MakeStandBlock(made, 0, pattern, 0, host::Point3d(), 0.0,
                                         symbolOption ? doubleLine : 1, radius, 0.0);
    }
    if (status != 0 || !made)
        return -1;
    (void)made->SetLineWeight(host::LineWeight::W015);
    out = std::move(made);
    return 0;
}

namespace {

using tarvo::duct::DuctEngine;
using tarvo::duct::StandDuctLevel;
namespace preview = tarvo::duct::preview;
namespace res = tarvo::res;

constexpr int kStandFalling = 1;
constexpr int kStandRising = 2;
constexpr int kRoutePiece = 1;
constexpr int kDuctRoute = 2;
constexpr int kChanged3D = 2;
constexpr int kPartTypeWide = 2;  // its vertical ducts are 50 wider than the symbol
constexpr double kWideExtra = 50.0;
constexpr int kSymbolWhiskers = 1;
constexpr int kStandDuctPart = 5;  // the route kind of a vertical duct's link

// For one stand end: the engine starts at a riser, so that the symbol's attribute writer gives
// it its start height by the riser rules. Puts the start-at-riser flag, the engine's fitting
// sizes and the stand-symbol style back however the end goes, and clears the stand kind.
class StandEndScope {
public:
    explicit StandEndScope(CDuctView& palette)
        : m_palette(palette),
          m_sizes(DuctEngine().fittingSizeSet),
          m_style(DuctEngine().standSymbolStyle),
          m_startAtRiser(DuctCore_GetStartAtRiserFlag())
    {
        DuctCore_SetStartAtRiserFlag(1);
    }
    ~StandEndScope()
    {
        DuctEngine().fittingSizeSet = m_sizes;
        DuctEngine().standSymbolStyle = m_style;
        DuctCore_SetStartAtRiserFlag(m_startAtRiser);
        m_palette.m_nStandKind = 0;
    }
    StandEndScope(const StandEndScope&) = delete;
    StandEndScope& operator=(const StandEndScope&) = delete;

private:
    CDuctView& m_palette;
    tarvo::duct::FittingSizeSet m_sizes;
    int m_style;
    int m_startAtRiser;
};

int ParaInt(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    return DuctCore_FindParaValue(para, key, value) == 0 ? host::WtoI(value) : 0;
}

struct SymbolSizes {
    int width = 0;
    int height = 0;
    int diameter = 0;
};

// The plan symbol at the route end, added to model space; null when it could not be made. It is
// built at the direction opposite the route's; para gets its parameter list and table the name
// of the parts table its attributes come from.
host::ObjectId MakeEndSymbol(int kind, const tarvo::duct::RouteEndSymbolCall& call,
                             int standPattern, host::StringList& para, std::wstring& table)
{
    DuctCore_ClearParaLists();
    std::unique_ptr<host::BlockReference> symbol;
    if (kind == kStandFalling) {
        symbol = DuctCore_MakeTopFaceLeg(call, &table);
    } else if (kind == kStandRising) {
        symbol = DuctCore_MakeBottomFaceLeg(call, &table);
    } else {
        // The through ends: which riser and where it sits, by the route's shape and connect
        // shape.
        int branchFlag = 1;
        int upDown = 2;
        if (call.rectangular != 0 && call.connectShape == 0) {
            branchFlag = 0;
            upDown = kind - 2;
        } else if (call.rectangular != 0) {
            branchFlag = kind - 3;
            upDown = kind == 3 ? 2 : 1;
        }
        symbol = DuctCore_MakeThroughSymbol(call, standPattern, branchFlag, upDown, &table);
    }
    if (!symbol)
        return {};
    para = DuctCore_GetRouteAttrArray();
    return preview::AddSymbolToModelSpace(std::move(symbol));
}

// The through symbol of a rectangular route is a riser seen across the route: its width and
// height are exchanged at both ends (direct connect shape) or at its first end (forked); a
// single-line route only when it ends along the x axis.
void TurnSizesForThroughSymbol(int connectIndex, int doubleLine, double directionDeg)
{
    const double rounded = KXComn_AngleAptitude(DuctCore_Round3(directionDeg));
    if (doubleLine == 0 && rounded != 0.0 && rounded != 180.0)
        return;
    tarvo::duct::FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    std::swap(sizes.widthA, sizes.heightA);
    if (connectIndex == 0)
        std::swap(sizes.widthB, sizes.heightB);
}

// The attribute template of the symbol: its table in the fitting folder of the route's shape
// (for round routes the folder of the part type), as the route preview names it for the commit.
std::wstring EndSymbolTemplate(int rectangular, int material, const std::wstring& table)
{
    if (table.empty())
        return {};
    tarvo::duct::RoutePreviewInputs in;
    in.rectangular = rectangular;
    in.typeNumber = material;
    in.folders = tarvo::duct::MakeFittingFolders(
        tarvo::duct::StandardPartsFolder(), tarvo::duct::DuctPaletteGlobals().busDuctMode == 1);
    return (rectangular != 0 ? in.folders.rectangular : in.RoundKindFolder()) + table;
}

// The item's value replaced, or the item added when the record lacks it.
void SetAttr(host::StringList& attrs, const wchar_t* id, const std::wstring& value)
{
    tarvo::duct::SetOrAppendAttr(attrs, id, value, L"%s|%s|2|1|99|1|");
}

}  // namespace

void DuctView_FinishRouteWithStand(CDuctView* palette)
{
    using namespace tarvo::duct;
    if (palette == nullptr)
        return;
    const StandEndScope scope(*palette);
    const int kind = palette->m_nStandKind;
    if (kind == 0 || palette->m_routePieceIds.empty())
        return;
    const host::ObjectId piece = palette->m_routePieceIds.back();
    if (DuctCore_GetPartKindDetail(piece) != kRoutePiece)
        return;
    palette->m_engineIds.clear();
    palette->m_engineIdsA.clear();
    palette->m_engineIdsB.clear();

    // The route as it ends.
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    const double directionDeg = RootComn_Get2PointAngle(end, start);
    const int rectangular = DuctCore_IsRoundShape(piece) != 0 ? 0 : 1;
    const int doubleLine = palette->IsToolCheckOn();
    const host::ObjectId group = RuleComn_getGroupID(piece, kDuctRoute);
    const host::StringList pieceAttrs = preview::ReadRecord(piece, kxcomn::kAttributeApp);
    const std::wstring useCode = AttrItemValue(pieceAttrs, kxcomn::kUseId);
    const int connectIndex = std::max(0, palette->GetConnectShapeIndex());
    const int material = DuctCore_ReadTypeFile(palette->m_strDivision, palette->m_strUse,
                                               palette->m_strType, palette->m_strMaterial);
    const bool oneThrough = kind >= 3 && rectangular != 0 && connectIndex == 0;

    // The lengths, asked on the command line when STAND_LENGTH says so.
    double lowerResult = 0.0, upperResult = 0.0;
    const int askMode = palette->AskStandLengths(kind, palette->m_dStandLower,
                                                 palette->m_dStandUpper, lowerResult, upperResult);
    StandLengths lengths;
    lengths.asked = askMode != 0;
    lengths.lower = askMode == 2 ? lowerResult : palette->m_dStandLower;
    lengths.upper = askMode == 2 ? upperResult : palette->m_dStandUpper;

    // The symbol at the route end, its records from the palette's values; the ducts start at
    // the height its attributes were given (the last piece's without a symbol or a template).
    const bool turnedThrough = kind >= 4 && rectangular != 0 && connectIndex != 0 && doubleLine;
    const double symbolDeg = kind == kStandFalling || turnedThrough
                                 ? KXComn_AngleAptitude(directionDeg + 180.0)
                                 : directionDeg;
    double startHeight = host::WtoF(AttrItemValue(pieceAttrs, kxcomn::kHeightId));
    if (kind >= 3 && rectangular != 0)
        TurnSizesForThroughSymbol(connectIndex, doubleLine, directionDeg);
    RouteEndSymbolCall call;
    call.rectangular = rectangular;
    call.connectShape = connectIndex;
    call.at = &end;
    call.directionDeg = KXComn_AngleAptitude(directionDeg + 180.0);
    call.doubleLine = doubleLine;
    call.material = material;
    host::StringList symbolPara;
    std::wstring symbolTable;
    const host::ObjectId symbol =
        MakeEndSymbol(kind, call, DuctCore_GetStandPattern(useCode), symbolPara, symbolTable);
    SymbolSizes sizes{host::WtoI(AttrItemValue(pieceAttrs, kxcomn::kWidthId)),
                      host::WtoI(AttrItemValue(pieceAttrs, L"S122")),
                      host::WtoI(AttrItemValue(pieceAttrs, kxcomn::kDiameterId))};
    if (!symbol.IsNull()) {
        palette->WritePartLink(symbol, kDuctRoute, 0, 0, doubleLine);
        const double written =
            palette->WritePartAttributes(symbol, EndSymbolTemplate(rectangular, material, symbolTable));
        if (!preview::ReadRecord(symbol, kxcomn::kAttributeApp).empty())
            startHeight = written;
        palette->WritePartParameters(symbol);
        if (const int w = ParaInt(symbolPara, L"W1:"); w != 0)
            sizes.width = w;
        if (const int h = ParaInt(symbolPara, L"H1:"); h != 0)
            sizes.height = h;
        if (const int d = ParaInt(symbolPara, L"D1:"); d != 0)
            sizes.diameter = d;
    }
    double diameter = sizes.diameter;
    if (kind == kStandFalling)
        diameter = 0.0;
    else if (material == kPartTypeWide && diameter != 0.0)
        diameter += kWideExtra;

    // The vertical ducts.
    const bool rvm = tarvo::Settings().rvmCustomer;
    const bool busDuct = DuctPaletteGlobals().busDuctMode == 1;
    if (rvm)
        DuctEngine().standSymbolStyle = doubleLine != 0 ? 2 : 1;
    else if (busDuct)
        DuctEngine().standSymbolStyle = 2;
    const int ductDoubleLine = rvm || busDuct ? 0 : doubleLine;
    const bool scaled = doubleLine == 0 && DuctOptions().ductSymbol;
    const double ductDeg = KXComn_AngleAptitude(symbolDeg + 90.0);
    const std::vector<StandDuctLevel> levels =
        StandDuctLevels(kind, oneThrough, startHeight, lengths);
    StandDuctRecordInput recordInput;
    recordInput.rectangular = rectangular;
    recordInput.singleLineScaled = scaled;
    recordInput.displayFactor = DuctCore_GetDisplayScale();
    recordInput.connectShapeIndex = connectIndex;
    recordInput.rotationDeg = ductDeg;
    recordInput.material = material;
    recordInput.symbolWidth = sizes.width;
    recordInput.symbolHeight = sizes.height;
    recordInput.symbolDiameter = sizes.diameter;
    const host::StringList ductPara = MakeStandDuctRecord(recordInput);
    host::ObjectIdList ducts;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A second duct is the falling one of a through end: no diameter of its own, not scaled.
        const bool second = i > 0;
        std::unique_ptr<host::BlockReference> duct;
        if (DuctView_MakeStandEntity(duct, rectangular, useCode, ductDoubleLine, sizes.height,
                                     sizes.width, second ? 0.0 : diameter) != 0)
            continue;
        (void)duct->SetPosition(end);
        (void)duct->SetRotationRad(host::DegToRad(ductDeg));
        if (scaled && !second) {
            if (recordInput.displayFactor > 0.0)
                (void)duct->SetScaleFactors(host::Scale3d(recordInput.displayFactor));
        }
        const host::ObjectId id = preview::AddSymbolToModelSpace(std::move(duct));
        if (id.IsNull())
            continue;
        palette->WritePartLink(id, kStandDuctPart, 0, 0, doubleLine);
        host::StringList attrs = pieceAttrs;
        SetAttr(attrs, kxcomn::kHeightId, levels[i].startHeight);
        SetAttr(attrs, kxcomn::kLengthId, levels[i].length);
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attrs, true);
        (void)hostutil::WriteXDataStrings(id, kDuctParaRecordApp, ductPara, true);
        if (kind == kStandFalling) {
            DuctCore_UpdateSinglePlacement(id, symbolDeg);
            DuctCore_SetSingleLineAngle(id, symbolDeg);
        }
        ducts.push_back(id);
    }

    // The group, then the last piece ends at the symbol.
    std::wstring groupName;
    if (!group.IsNull()) {
        (void)RootComn_AddGroupMember(group, piece, groupName);
        if (!symbol.IsNull())
            (void)RootComn_AddGroupMember(group, symbol, groupName);
        for (const host::ObjectId duct : ducts)
            (void)RootComn_AddGroupMember(group, duct, groupName);
    }
    host::ObjectId joined = piece;
    if (!symbol.IsNull()) {
        host::ObjectIdList rebuilt;
        if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, symbol, rebuilt, nullptr,
                                 kDuctRoute, false, false, false) == 0 &&
            !rebuilt.empty()) {
            joined = rebuilt.front();
            palette->m_routePieceIds.back() = joined;
        }
    }

    // Hidden lines and the 3D view.
    host::ObjectIdList made = ducts;
    if (!symbol.IsNull())
        made.insert(made.begin(), symbol);
    made.push_back(joined);
    for (const host::ObjectId id : made)
        (void)KxceComn_AutoHideEntity(id);
    KxceComn_Suspend3D(1, false);
    for (const host::ObjectId id : made)
        DuctCore_Draw3DInPlan(id, kChanged3D, 0);
    KxceComn_Suspend3D(0, false);
    if (kind == kStandFalling && doubleLine != 0 && !symbol.IsNull())
        for (const host::ObjectId duct : ducts)
            (void)KxceComn_HideUnderObject(symbol, duct, nullptr, false);
}
