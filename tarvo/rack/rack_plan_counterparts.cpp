// Plan counterparts of section-drawn rack pieces.
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/rack/rack_section_names.h"
#include "tarvo/rack/rack_view_table.h"
#include "tarvo/duct/core/part_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::rack {

namespace {

// Builds the plan view's counterpart of a rack piece drawn in section: a fitting symbol, a riser
// cross-section or a straight segment. Each maker reads the section piece's link and attribute
// records, prepares a block reference, hands it to AppendThroughRouteRules and then writes the
// records, since they need the id that append returns. MakeRackCounterpart chooses between fitting
// and riser, while MakeRackSegmentCounterpart is a separate entry for straight pieces. Section y
// serves as the level, and the view letter turns section directions into plan directions. Angles
// stay in degrees until the insert is made.
constexpr int kBlockCounterWidth = 4;
constexpr int kRiserLineWeight = 35;  // 0.35 mm
constexpr int kRiserColour = 1;
constexpr double kArmLength = 100.0;

bool IsBendKind(int kind) { return kind >= 100 && kind <= 107; }

// Brings an angle into one turn. std::fmod keeps the sign of its input, so a negative remainder
// needs a full turn added: 450 gives 90, and -90 stays -90 until it becomes 270.
double Fold360(double deg)
{
    double folded = std::fmod(deg, 360.0);
    if (folded < 0.0)
        folded += 360.0;
    return folded;
}

// Decides the useTable flag that GetRackCounterpartView passes to GetRackPartViewNo. Letter case
// is ignored, and a code outside the list gives 0.
bool IsTableFittingCode(const std::wstring& code)
{
    static constexpr std::array<const wchar_t*, 9> kCodes = {
        L"LJDF20", L"LJDF29", L"LJDF2A", L"LJDF2Z", L"LJDF21",
        L"LJDF22", L"LJDF2B", L"LJDF2C", L"LJDF30"};
    for (const wchar_t* known : kCodes)
        if (host::EqualCaseless(code, known))
            return true;
    return false;
}

// Drops the lookup's result, so a caller that must tell a missing parameter from a number has to
// test the text for being empty, as the bend angle does.
std::wstring Param(host::ObjectId piece, const std::wstring& key)
{
    std::wstring value;
    (void)GetRackPartParam(piece, key, value);
    return value;
}

// The fallback applies only when the setting's text is empty; a stored "0" is a real choice and is
// returned as 0.
int SettingDigits(const std::wstring& key, int fallback)
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, key.c_str());
    return text.empty() ? fallback : host::WtoI(text);
}

// The record's fields; a record ending in "|" has no empty field after it.
host::StringList RecordFields(const std::wstring& record)
{
    host::StringList fields = host::Split(record, L"|");
    // Just one trailing empty field goes: "a|b|" becomes a and b, while "a||" keeps its real empty
    // second field. JoinFields puts a bar after each field, so a record that ends in a bar comes
    // back unchanged.
    if (!fields.empty() && fields.back().empty() && !record.empty() && record.back() == L'|')
        fields.pop_back();
    return fields;
}

std::wstring JoinFields(const host::StringList& fields)
{
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    return record;
}

// The block's entities on the riser layer go to layer "0", so the symbol shows on its own layer.
void MoveRiserLayerMembers(host::ObjectId symbol)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
        block = reference->BlockRecordId();
    // The ids are gathered first, so the block record is no longer held open for reading when its
    // members are opened for writing. If the reference or its block cannot be opened, the list
    // stays empty and nothing changes.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member);
            entity && entity->Layer() == STANDPIPE_LAYER)
            (void)entity->SetLayer(L"0");
}

host::Point3d InsertionOf(host::ObjectId piece)
{
    host::Point3d at;
    (void)RootComn_GetOriginPoint(piece, at);
    return at;
}

// Shape code of a 45-degree piece's symbol by its view.
int SlopedShapeCode(int view)
{
    switch (view) {
    case 5: return 2;
    case 6: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 0;
    }
}

double SlopedSymbolAngle(const RackSymbolRequest& request, int shapeCode)
{
    auto degrees = [](double slope) {
        return std::round(std::abs(std::atan(slope) * 180.0 / std::numbers::pi) * 1000.0) / 1000.0;
    };
    if (request.firstSlope != 0.0 && request.secondSlope == 0.0)
        return degrees(request.firstSlope);
    if (request.secondSlope != 0.0 && request.firstSlope == 0.0)
        return degrees(request.secondSlope);
    // With two level neighbours no slope can give the angle, so the piece's own bend angle text is
    // used, but only for shape codes 2 and 3 (views 5 and 6) while RackHandOverFlag is set.
    if (request.firstSlope == 0.0 && request.secondSlope == 0.0 &&
        (shapeCode == 2 || shapeCode == 3) && RackHandOverFlag)
        return host::WtoF(request.bendAngleText);
    // Reached when both neighbours slope, or when both are level and the bend text does not apply.
    return 0.0;
}

// Draws into the block behind the reference according to the fitting kind. The bend drawers get
// three points on a level line, 100 to each side of the insertion point; any turn comes from the
// insert's rotation, not from these points.
void DrawSymbolOfKind(host::BlockReference* reference, const RackSymbolRequest& request)
{
    const host::Point3d& centre = request.point;
    const host::Point3d right{centre.x + kArmLength, centre.y, centre.z};
    const host::Point3d left{centre.x - kArmLength, centre.y, centre.z};
    switch (request.fittingKind) {
    case 104: (void)DrawRackBendSymbol(reference, 1, 0, right, centre, left); break;
    case 105: (void)DrawRackBendSymbol2(reference, 1, 1, right, centre, left); break;
    case 106: (void)DrawRackBendSymbol(reference, 0, 1, right, centre, left); break;
    case 107: (void)DrawRackBendSymbol2(reference, 0, 0, right, centre, left); break;
    case 108: {
        // The palette may not exist, and then the piece is drawn as not being of the sub-girder
        // kind.
        const bool subGirder = RackPalette != nullptr && RackPalette->girderKindText == L"子桁";
        const int shapeCode = SlopedShapeCode(request.view);
        (void)DrawRackSlopedSymbol(reference, subGirder, shapeCode, centre, 180.0,
                                   SlopedSymbolAngle(request, shapeCode), shapeCode & 1);
        break;
    }
    default: break;  // 100 to 103: the block stays empty
    }
}

bool IsVerticalElbowKind(int kind) { return kind >= 104 && kind <= 107; }

// A vertical elbow seen from above is its level arm: the plan symbol (the elbow generator's plan,
// the arm toward its -x) is turned so that the arm runs where the section's level arm runs,
// mapped into the plan by the view letter (section +x is plan A 0, B 90, C 180, D 270 degrees).
// None for another kind or an elbow whose level arm cannot be read.
std::optional<double> VerticalElbowPlanTurn(host::ObjectId sectionPiece, int kind,
                                            const std::wstring& letter)
{
    if (!IsVerticalElbowKind(kind))
        return std::nullopt;
    const host::Point3d corner = InsertionOf(sectionPiece);
    // The level arm is the connection point farthest from the corner in x. The other arm runs up
    // or down in the section, so its x hardly differs from the corner's and it loses the
    // comparison.
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(sectionPiece);
    double arm = 0.0;
    for (const host::Point3d& end : ends)
        if (std::abs(end.x - corner.x) > std::abs(arm))
            arm = end.x - corner.x;
    // With no end off to the side the elbow has no readable direction, and the caller keeps the
    // rotation found through the view number.
    if (std::abs(arm) < 1e-6)
        return std::nullopt;
    // An arm toward section -x seen in view B gives 180 + 90 = 270. The symbol's own arm already
    // points to 180, so the turn returned is 270 - 180 = 90.
    const double armDeg = (arm > 0.0 ? 0.0 : 180.0) + duct::TurnOfViewLetter(letter).addDeg;
    return Fold360(armDeg - 180.0);
}

}  // namespace

int RackHeightDigits() { return SettingDigits(L"実数精度桁数", 8); }

// With no decimals set the cast cuts toward zero and does not round, so 2750.9 is written as
// "2750".
std::wstring RackHeightText(double value)
{
    const int digits = RackHeightDigits();
    if (digits == 0)
        return host::Format(L"%d", static_cast<int>(value));
    return KxComn_RealFormat(value, digits, 1);
}

// Adds the view letter's turn to a rotation found in the section: 270 degrees with letter D (270)
// makes 540, which folds to 180.
double TurnRackRotationByLetter(double rotationDeg, const std::wstring& letter)
{
    return Fold360(rotationDeg + duct::TurnOfViewLetter(letter).addDeg);
}

// Finds the plan view number and rotation for a section piece. 0 means the caller can go on to a
// fitting symbol, -1 that the settings lack the system folder or no view was found. The code is
// filled in before the riser test, so a riser returns 0 with its code set but with view and
// rotationDeg as the caller left them.
int GetRackCounterpartView(host::ObjectId sectionPiece, const std::wstring& letter,
                           double& rotationDeg, int& view, std::wstring& code,
                           const std::wstring* angleText)
{
    if (!HasSetting(res::kEnvironmentSection, res::kSystemFolderKey))
        return -1;
    const int viewNumber = GetRackViewNumber(sectionPiece);
    code = GetRackFittingCode(sectionPiece);
    if (GetRackPartType(sectionPiece) == kRiserType)
        return 0;
    // A given angle text wins over the piece's own parameter even when it is empty, because only
    // the pointer is tested.
    const double angleDeg = host::WtoF(
        angleText != nullptr ? *angleText : Param(sectionPiece, LoadText(res::kDoubleLineAngleKey)));
    const int useTable = IsTableFittingCode(code) ? 1 : 0;
    // The lookup writes to locals, so view and rotationDeg keep their old values when it fails.
    int found = 0;
    double foundRotation = 0.0;
    if (!GetRackPartViewNo(viewNumber, angleDeg, 0, found, foundRotation, nullptr, &useTable))
        return -1;
    view = found;
    rotationDeg = TurnRackRotationByLetter(foundRotation, letter);
    return 0;
}

// Adds the named block, inserts it and draws the symbol into it. The result is the view number
// when the insert was made, 0 when it was not and -1 when there is no database or the block cannot
// be added. A view of 0 leaves the block undrawn and also returns 0, which the caller takes as
// failure.
int MakeRackFittingSymbolBlock(std::unique_ptr<host::BlockReference>& reference,
                               const RackSymbolRequest& request)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !AddBlockTo(*db, request.blockName))
        return -1;
    // Shared state, set before the symbol is drawn; it keeps this view after the call.
    RackVerticalElbowOverrideView = request.view;
    // The rotation is rounded to whole degrees before it becomes radians, so 89.7 inserts at 90.
    const double rotationRad = std::round(request.rotationDeg) * std::numbers::pi / 180.0;
    if (hostutil::MakeInsert(reference, request.blockName, request.point, rotationRad, {1, 1, 1}) !=
        hostutil::InsertMaking::Made)
        return 0;
    if (request.view != 0)
        DrawSymbolOfKind(reference.get(), request);
    return request.view;
}

// Makes the fitting's plan symbol, copies the section piece's records to it with a new view and
// level, and links the two pieces both ways. newId is set only on success; each false return
// leaves it untouched.
bool MakeRackFittingCounterpart(host::ObjectId sectionPiece, host::ObjectId firstNeighbour,
                                host::ObjectId secondNeighbour, const host::Point3d& point,
                                const std::wstring& letter, host::ObjectId& newId)
{
    const host::StringList link = duct::RecordStrings(sectionPiece, kxcomn::kLinkApp);
    host::StringList attributes = duct::RecordStrings(sectionPiece, kxcomn::kAttributeApp);
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(sectionPiece, nullptr, layer, linetype, lineWeight, colour);
    const int viewNumber = GetRackViewNumber(sectionPiece);
    const host::Point3d insertion = InsertionOf(sectionPiece);
    double rotationDeg = 0.0;
    (void)GetRackPartRotation(sectionPiece, 0.0, rotationDeg);
    const int kind = GetRackFittingKind(sectionPiece);
    const std::wstring bendText = Param(sectionPiece, L"A2:");
    const double bendDeg = bendText.empty() ? 0.0 : host::WtoF(bendText);

    // This height serves only the level written to S401 further down. Its source depends on the
    // case: a bend in view 3 or higher with a neighbour looks to that neighbour's S122, a
    // 45-degree bend at a slanting rotation in view 1 or 2 uses H2, and the rest use H1.
    double height = 0.0;
    // Rounding first keeps a rotation such as 89.9996 from counting as slanting in the 90-degree
    // test.
    const double wholeDeg = std::round(rotationDeg);
    if (IsBendKind(kind) && viewNumber >= 3 && (!firstNeighbour.IsNull() || !secondNeighbour.IsNull()))
        height = firstNeighbour.IsNull() ? 0.0 : host::WtoF(duct::AttrText(firstNeighbour, L"S122"));
    else if (IsBendKind(kind) && std::fmod(wholeDeg, 90.0) != 0.0 &&
             (viewNumber == 1 || viewNumber == 2) && bendDeg == 45.0)
        height = host::WtoF(Param(sectionPiece, L"H2:"));
    else
        height = host::WtoF(Param(sectionPiece, L"H1:"));

    RackSymbolRequest request;
    request.fittingKind = kind;
    request.sectionPiece = sectionPiece;
    request.point = point;
    request.swapped = SwapRackFittingSizes(sectionPiece, kind, viewNumber, rotationDeg) != 0;
    const int useTable = IsBendKind(kind) ? 1 : 0;
    double viewRotation = 0.0;
    // A null pointer tells the lookup that no bend angle or no table choice applies; the table
    // flag is passed only for kinds 100 to 107. Without a view nothing has been added to the
    // drawing yet.
    if (!GetRackPartViewNo(viewNumber, rotationDeg, 0, request.view, viewRotation,
                           bendDeg > 0.0 ? &bendDeg : nullptr, useTable != 0 ? &useTable : nullptr))
        return false;
    request.rotationDeg = TurnRackRotationByLetter(viewRotation, letter);
    // For kinds 104 to 107 the direction of the level arm replaces the rotation just computed, so
    // this must come after the general case.
    if (const std::optional<double> armTurn = VerticalElbowPlanTurn(sectionPiece, kind, letter))
        request.rotationDeg = *armTurn;
    const std::wstring partName = duct::PartNameOf(sectionPiece);
    // The new block name starts from the part name up to its first hyphen, or from the whole name
    // when it has none. If no free name is found, the part name itself is used.
    request.blockName =
        hostutil::FreeBlockName(partName.substr(0, partName.find(L'-')), kBlockCounterWidth)
            .value_or(partName);
    ChooseRackFittingSectionName(sectionPiece, partName, viewNumber, rotationDeg, request.blockName);
    request.bendAngleText = bendText;
    request.firstSlope = firstNeighbour.IsNull() ? 0.0 : DuctCore_GetConnectSlope(firstNeighbour);
    request.secondSlope = secondNeighbour.IsNull() ? 0.0 : DuctCore_GetConnectSlope(secondNeighbour);

    std::unique_ptr<host::BlockReference> reference;
    // The reference is tested as well as the result, because a missing database or block gives -1
    // and not 0.
    if (MakeRackFittingSymbolBlock(reference, request) == 0 || !reference)
        return false;
    const host::ObjectId symbol = AppendThroughRouteRules(std::move(reference));
    if (symbol.IsNull())
        return false;
    (void)DuctParts_SetPartLayerColor(symbol, colour, layer);

    host::StringList fields = RecordFields(link.empty() ? std::wstring() : link.front());
    // Field index 2 is written next, so a short or missing record is padded. An empty record with
    // view 5 becomes "||05|", and "a|b|01|d|" becomes "a|b|05|d|".
    if (fields.size() < 3)
        fields.resize(3);
    fields[2] = host::Format(L"%02d", request.view);
    (void)hostutil::WriteXDataStrings(symbol, kxcomn::kLinkApp, {JoinFields(fields)});
    const int digits = SettingDigits(LoadText(res::kElevationDecimalsKey), 0);
    // The insertion point is taken as mid-height, so half the height comes off to reach the bottom
    // level: y 3000 with height 100 writes 2950. The other attributes are carried over from the
    // section piece.
    duct::SetOrAppendAttr(attributes, L"S401",
                          KxComn_RealFormat(insertion.y - height / 2.0, digits, 1),
                          L"%s|%s|2|1|99|1|");
    (void)hostutil::WriteXDataStrings(symbol, kxcomn::kAttributeApp, attributes);

    // Only the symbol's link carries the direction items made from the view letter; the link back
    // from the section piece has none.
    const host::StringList extras = duct::DirectionLinkItems(letter);
    (void)KxceComn_SetPlane(symbol, sectionPiece, &extras, kPlaneLinkApp);
    (void)KxceComn_SetPlane(sectionPiece, symbol, nullptr, kPlaneLinkApp);
    newId = symbol;
    return true;
}

// Makes a cross-section block under a free "RBS" name and inserts it at the point. The definition
// is drawn unturned and the insert carries the angle. 0 on success, -1 otherwise.
int MakeRackRiserBlock(std::unique_ptr<host::BlockReference>& reference, double angleDeg,
                       const host::Point3d& point)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(L"RBS", kBlockCounterWidth);
    if (db == nullptr || !name)
        return -1;
    const auto blockId = AddBlockTo(*db, *name);
    if (!blockId)
        return -1;
    if (auto block = host::OpenForWrite<host::BlockRecord>(*blockId))
        (void)DrawRackCrossSection(*block, 1, 0.0, host::Point3d{});
    // Rounding to three decimals can lift an angle just under a full turn to 360 exactly, so the
    // check comes after it: 359.9996 becomes 360 and then 0.
    double degrees = std::round(angleDeg * 1000.0) / 1000.0;
    if (degrees >= 360.0)
        degrees -= 360.0;
    if (hostutil::MakeInsert(reference, *name, point, degrees * std::numbers::pi / 180.0,
                             {1, 1, 1}) != hostutil::InsertMaking::Made)
        return -1;
    return 0;
}

// Makes the riser and gives it the template's link record unchanged and its attributes with a new
// bottom level and length. newId is set only when 0 is returned.
int MakeRackRiserCounterpart(double angleDeg, const host::Point3d& point,
                             host::ObjectId templatePiece, double bottomLevel, double topLevel,
                             host::ObjectId& newId)
{
    const host::StringList link = duct::RecordStrings(templatePiece, kxcomn::kLinkApp);
    host::StringList attributes = duct::RecordStrings(templatePiece, kxcomn::kAttributeApp);
    std::unique_ptr<host::BlockReference> reference;
    if (MakeRackRiserBlock(reference, angleDeg, point) != 0)
        return -1;
    const host::ObjectId riser = AppendThroughRouteRules(std::move(reference));
    if (riser.IsNull())
        return -1;
    // S401 takes the bottom level and S304 the difference: levels 1000 and 3500 write 1000 and
    // 2500. Both use the rack height decimals, not the elevation decimals of the fitting symbols.
    duct::SetOrAppendAttr(attributes, L"S401", RackHeightText(bottomLevel), L"%s|%s|2|1|99|1|");
    duct::SetOrAppendAttr(attributes, L"S304", RackHeightText(topLevel - bottomLevel),
                          L"%s|%s|2|1|99|1|");
    (void)hostutil::WriteXDataStrings(riser, kxcomn::kLinkApp, link);
    (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, attributes);
    newId = riser;
    return 0;
}

// Chooses the kind of counterpart by the result of GetRackCounterpartView: 0 leads to a fitting
// symbol, anything else to a riser cross-section linked both ways with the section piece.
int MakeRackCounterpart(host::ObjectId sectionPiece, host::ObjectId firstNeighbour,
                        host::ObjectId secondNeighbour, const std::wstring& letter,
                        const host::Point3d& point, host::ObjectId* newId,
                        const std::wstring* angleText)
{
    // Cleared at the start, so a caller never sees an old id when nothing is made.
    if (newId != nullptr)
        *newId = host::ObjectId{};
    // The earlier counterpart is looked up from the handle in the plane link before anything is
    // made, because making the new one rewrites that link. An empty link or an unreadable or
    // unknown handle leaves it null.
    host::ObjectId previous;
    const host::StringList plane = duct::RecordStrings(sectionPiece, kPlaneLinkApp);
    if (!plane.empty())
        if (host::Database* db = host::WorkingDatabase())
            if (const auto handle = host::Handle::FromText(plane.front()))
                if (auto id = db->IdFromHandle(*handle))
                    previous = *id;
    const std::wstring partName = duct::PartNameOf(sectionPiece);
    // Without a free block name the work stops here, before anything is added or linked.
    if (!hostutil::FreeBlockName(partName.substr(0, partName.find(L'-')), kBlockCounterWidth))
        return -1;

    double rotationDeg = 0.0;
    int view = 0;
    std::wstring code;
    if (GetRackCounterpartView(sectionPiece, letter, rotationDeg, view, code, angleText) != 0) {
        host::ObjectId riser;
        if (MakeRackRiserCounterpart(GetBlockRotationDegrees(sectionPiece), point, sectionPiece,
                                     0.0, 0.0, riser) != 0)
            return -1;
        (void)KxceComn_SetPlane(sectionPiece, riser, nullptr, kPlaneLinkApp);
        (void)KxceComn_SetPlane(riser, sectionPiece, nullptr, kPlaneLinkApp);
        std::wstring layer, linetype;
        int lineWeight = 0, colour = 0;
        (void)RootComn_GetRootLineInfo(sectionPiece, nullptr, layer, linetype, lineWeight, colour);
        MoveRiserLayerMembers(riser);
        // The riser takes only its layer from the section piece; linetype, line weight and colour
        // are fixed.
        KxComn_ExChangeProperties(riser, layer.c_str(), L"CONTINUOUS", kRiserLineWeight,
                                  kRiserColour, 0, 0);
        if (newId != nullptr)
            *newId = riser;
        return 0;
    }
    host::ObjectId made;
    if (MakeRackFittingCounterpart(sectionPiece, firstNeighbour, secondNeighbour, point, letter,
                                   made)) {
        // The earlier counterpart goes only once its replacement exists, so a failed attempt
        // leaves the old one in the drawing. The comparison keeps the new piece from being erased
        // as its own predecessor.
        if (!previous.IsNull() && previous != made)
            (void)RuleComn_eraseAll(previous);
        if (newId != nullptr)
            *newId = made;
    }
    return -1;
}

// Rise over run between the first two connection points, positive when the first end is the lower
// one, whichever way x runs: (0,0) to (1000,500) gives 0.5, and the same ends in reverse order
// give -0.5.
double RackSegmentSlope(host::ObjectId sectionPiece)
{
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(sectionPiece);
    if (ends.size() < 2)
        return 0.0;
    const double rise = std::abs(ends[0].y - ends[1].y);
    const double run = std::abs(ends[0].x - ends[1].x);
    // A level piece has no slope to report, and a vertical one would divide by zero; both give 0.
    if (rise <= 1e-5 || ends[0].x == ends[1].x)
        return 0.0;
    const double sign = ends[0].y < ends[1].y ? 1.0 : (ends[0].y > ends[1].y ? -1.0 : 0.0);
    return sign * rise / run;
}

// Makes the straight piece's plan counterpart. The first two points give the axis, and a third and
// fourth move the ends used for the length. The caller's list is taken over and left empty even
// when -1 is returned.
int MakeRackSegmentCounterpart(host::ObjectId sectionPiece, std::vector<host::Point3d>&& points,
                               host::ObjectId& newId, const std::wstring* widthText)
{
    const std::vector<host::Point3d> given = std::move(points);
    points.clear();
    const host::StringList link = duct::RecordStrings(sectionPiece, kxcomn::kLinkApp);
    host::StringList attributes = duct::RecordStrings(sectionPiece, kxcomn::kAttributeApp);
    // A given width text wins over the section piece's S121; the height comes from S122 in either
    // case.
    const double width =
        host::WtoF(widthText != nullptr ? *widthText : duct::AttrText(sectionPiece, L"S121"));
    const double height = host::WtoF(duct::AttrText(sectionPiece, L"S122"));
    const double slope = RackSegmentSlope(sectionPiece);
    if (given.size() < 2)
        return -1;

    host::Point3d firstEnd = given[0], secondEnd = given[1];
    // A single extra point replaces the end nearer to it: with ends at 0 and 1000 and a third
    // point at 1050, the distances are 1050 and 50, so the second end moves to 1050. On a tie the
    // second end moves too.
    if (given.size() == 3) {
        if (given[0].DistanceTo(given[2]) >= given[1].DistanceTo(given[2]))
            secondEnd = given[2];
        else
            firstEnd = given[2];
    } else if (given.size() >= 4) {
        // With four points or more both ends are replaced, the third point standing for the first
        // end and the fourth for the second.
        firstEnd = given[2];
        secondEnd = given[3];
    }
    host::Line line(given[0], given[1]);
    host::BlockReference* raw = nullptr;
    if (MakeRouteMarkBlock(raw) != 0 || raw == nullptr)
        return -1;
    // From here the smart pointer owns the block reference, so it is freed on an early exit until
    // the append takes it over.
    std::unique_ptr<host::BlockReference> reference(raw);
    {
        // The drawing mode is shared by the whole engine. It is held at 0 for this one drawing
        // call and then put back, so later drawing goes on in the mode that was set before.
        int& drawingMode = duct::DuctEngine().routeDrawingMode;
        const int kept = drawingMode;
        drawingMode = 0;
        (void)DrawRackStraightPiece(&line, secondEnd, firstEnd, reference.get(), width, height);
        drawingMode = kept;
    }
    const host::ObjectId piece = AppendThroughRouteRules(std::move(reference));
    if (piece.IsNull())
        return -1;
    // The slope has to enter the attribute list before the list is written to the new piece. The
    // remaining attributes and the link record are copied as they were.
    DuctCore_SetAttrS402(attributes, slope);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, link);
    (void)KxceComn_SetPlane(sectionPiece, piece, nullptr, kPlaneLinkApp);
    newId = piece;
    return 0;
}

}  // namespace tarvo::rack
