/*
 * Builds the record of one route piece in stages and turns a finished record into a sleeve record.
 * GatherRoutePiece reads the common fields, then lets the root kind choose a gatherer for the
 * shape, sizes and usage; every kind but a part then goes through DeriveSizes. That order matters,
 * because the geometry depends on the shape kind, slope and link heights set before it. After a
 * false return the record may be partly filled and should not be used. MakeSleeveRecord relies on
 * the sleeve sizes and centre height that the last stage leaves.
 */
#include "AddIn/KXTA/records/route_piece.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/settings/ta_tables.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cwctype>

namespace kxta {

namespace {

// Root kinds: the first field of a piece's KX_LINK.
constexpr int kPartRoot = 0, kPipeRoot = 1, kDuctRoot = 2, kWiringRoot = 3, kRackRoot = 4;
constexpr double kTaThreeQuarterHalfTurn = 2.3561944901923426;
constexpr double kHalfTurn = 3.14159265358979;

std::wstring Att(host::ObjectId id, const wchar_t* code)
{
    std::wstring text;
    (void)GetAttData(id, code, text);
    return text;
}

// The parameter text of an attribute's value, empty when the table has no row for it.
std::wstring ParameterOf(const wchar_t* code, const std::wstring& value)
{
    std::wstring parameter;
    (void)GetAttrParameter(code, value, parameter);
    return parameter;
}

// The neighbours' neighbours (without the piece itself) first, then the neighbours.
host::ObjectIdList LinkedPieces(host::ObjectId id)
{
    // If the neighbours are N1 and N2, and beyond them lie B and C, the list is B, C, N1, N2.
    // GatherRoutePiece takes its two link heights from the first two entries, so this order must
    // stay. A piece reached by two ways is listed twice.
    const host::ObjectIdList neighbours = GetLinkRoot(0, id);
    host::ObjectIdList linked;
    for (const host::ObjectId neighbour : neighbours)
        for (const host::ObjectId further : GetLinkRoot(0, neighbour))
            if (further != id)
                linked.push_back(further);
    linked.insert(linked.end(), neighbours.begin(), neighbours.end());
    return linked;
}

bool GatherPart(RoutePieceInfo& piece)
{
    const std::wstring length = Att(piece.id, L"SSL0"), across = Att(piece.id, L"SSW0"),
                       height = Att(piece.id, L"SSH0");
    // Tested as texts, because an empty one would otherwise read as a size of 0.
    if (length.empty() || across.empty() || height.empty())
        return false;
    piece.width = host::WtoF(length);
    // Replaces the S304 length read earlier; fullHeight was settled from S304 and does not follow
    // this value.
    piece.verticalLength = host::WtoF(across);
    piece.height = host::WtoF(height);
    const std::wstring level = Att(piece.id, L"SLEV");
    // Any text other than "1" or "2", an empty one included, gives 3.
    piece.levelMode = level == L"1" ? 1 : level == L"2" ? 2 : 3;
    piece.shapeKind = 0;
    return true;
}

bool GatherPipe(RoutePieceInfo& piece, const std::wstring& folder)
{
    const std::wstring material = Att(piece.id, L"S040");
    const std::wstring use = Att(piece.id, L"S501");
    if (material.empty())
        return false;
    piece.slope = AttNumber(piece.id, L"S402");
    piece.s120 = Att(piece.id, L"S120");
    // S120 fills both sizes, while the outer diameter comes from the material table below and
    // keeps its earlier value if that look-up leaves it alone.
    piece.width = piece.height = host::WtoF(piece.s120);
    const host::ObjectIdList members = GetLinkRootEx(piece.id);
    // Appended to what is there, as in GatherDuct, so a record used for an earlier piece would
    // keep that piece's members; pass a fresh one.
    piece.memberIds.insert(piece.memberIds.end(), members.begin(), members.end());
    piece.insulationSpec = ParameterOf(L"S467", Att(piece.id, L"S467"));
    (void)GetMaterialOuterSize(folder, material, piece.s120, piece.pipeOuterDiameter);
    if (Att(piece.id, L"$P02") == L"3") {
        piece.shapeKind = shape::kConduit;
        piece.usageSymbol = L"E";
    } else {
        piece.shapeKind = shape::kPipe;
        // The emptiness test must come first, since front() on an empty string is undefined. Only
        // the first letter counts, in either case: "a1" gives M, while an empty S501 gives P.
        const bool air = !use.empty() && std::towupper(use.front()) == L'A';
        piece.usageSymbol = air ? L"M" : L"P";
    }
    return true;
}

bool GatherDuct(RoutePieceInfo& piece)
{
    piece.usageSymbol = L"M";
    piece.s020 = ParameterOf(L"S020", Att(piece.id, L"S020"));
    piece.insulationSpec = ParameterOf(L"S458", Att(piece.id, L"S458"));
    // Goes two steps: from the piece to its members, then to whatever is linked to each member.
    // The piece itself is left out, but one linked to several members is added once for each.
    for (const host::ObjectId member : GetLinkRootEx(piece.id))
        for (const host::ObjectId linked : GetLinkRoot(0, member))
            if (linked != piece.id)
                piece.memberIds.push_back(linked);
    piece.shapeText = host::Trim(Att(piece.id, L"S016"));
    if (piece.shapeText.empty())
        return true;  // the root kind's shape, without sizes
    // Any text but MARU counts as rectangular. Only S121 is required; an empty S122 gives a height
    // of 0.
    if (piece.shapeText != L"MARU") {
        const std::wstring width = Att(piece.id, L"S121");
        if (width.empty())
            return false;
        piece.width = host::WtoF(width);
        piece.height = AttNumber(piece.id, L"S122");
        piece.shapeKind = shape::kRectDuct;
    } else {
        const std::wstring diameter = Att(piece.id, L"S120");
        if (diameter.empty())
            return false;
        piece.width = piece.height = host::WtoF(diameter);
        piece.shapeKind = shape::kRoundDuct;
    }
    // With no slope, SetElevations puts both ends of a duct at the centre height.
    piece.slope = 0.0;
    return true;
}

void GatherWiring(RoutePieceInfo& piece)
{
    // Without the pair of parentheses the shape kind stays at the root kind, 3, and gathering
    // still succeeds.
    if (!KxTa_HasParenPair(Att(piece.id, L"S002")))
        return;
    piece.slope = AttNumber(piece.id, L"S402");
    // These do not reach the sleeve, whose size for a conduit is a fixed 50.
    piece.width = piece.height = 1.0;
    piece.shapeKind = shape::kConduit;
}

void GatherRack(RoutePieceInfo& piece)
{
    piece.usageSymbol = L"E";
    piece.slope = AttNumber(piece.id, L"S402");
    // Nothing is required of a rack: empty attributes read as 0 and the piece is still accepted.
    piece.width = AttNumber(piece.id, L"S121");
    piece.height = AttNumber(piece.id, L"S122");
    piece.shapeKind = shape::kRack;
}

// Allowances, geometry and sleeve size of a gathered piece.
void DeriveSizes(RoutePieceInfo& piece)
{
    // A false from the geometry step is dropped, so GatherRoutePiece returns true even for a piece
    // whose block could not be opened; its geometry then keeps the values it had.
    DeriveAllowances(piece);
    (void)DeriveRouteGeometry(piece);
}

}  // namespace

bool GatherRoutePiece(host::ObjectId id, RoutePieceInfo& piece)
{
    piece.id = id;
    if (!HasConfigQuery())
        return false;
    const std::wstring folder = MaterialFolder();
    if (!HasRootKindQuery())
        return false;
    const int rootKind = GetRootKind(id);
    // Provisional: it remains the shape kind wherever the gatherer below does not choose another.
    piece.shapeKind = rootKind;
    piece.hitFlag = 0;
    if (!HasAttributeQuery())
        return false;
    piece.s011 = Att(id, L"S011");
    piece.verticalLength = AttNumber(id, L"S304");
    // An empty or non-numeric S304 reads as 0 and so also sets the flag.
    piece.fullHeight = piece.verticalLength == 0.0 ? 1 : 0;
    piece.centreHeight = AttNumber(id, L"S401");
    if (!HasLinkQueries())
        return false;
    piece.linkedIds = LinkedPieces(id);
    // The size tests keep the index in range; a piece with fewer than two linked pieces gets 0 for
    // the missing height.
    piece.firstLinkHeight = piece.linkedIds.size() > 0 ? AttNumber(piece.linkedIds[0], L"S401") : 0;
    piece.secondLinkHeight =
        piece.linkedIds.size() > 1 ? AttNumber(piece.linkedIds[1], L"S401") : 0;
    piece.sbnm = Att(id, L"SBNM");
    piece.s004 = Att(id, L"S004");
    piece.s015 = Att(id, L"S015");
    piece.s330 = Att(id, L"S330");
    switch (rootKind) {
    case kPartRoot:
        // A part leaves here without DeriveSizes, so it gets no end points or sleeve size.
        return GatherPart(piece);
    case kPipeRoot:
        if (!GatherPipe(piece, folder))
            return false;
        break;
    case kDuctRoot:
        if (!GatherDuct(piece))
            return false;
        break;
    case kWiringRoot:
        GatherWiring(piece);
        break;
    case kRackRoot:
        GatherRack(piece);
        break;
    default:
        break;
    }
    DeriveSizes(piece);
    return true;
}

int MakeSleeveRecord(int mode, const RoutePieceInfo& piece, const BeamInfo& beam, double angle,
                     SleeveRecord& sleeve)
{
    const bool round = piece.shapeKind == shape::kPipe || piece.shapeKind == shape::kRoundDuct;
    // Conduits and racks fall in the second group with rectangular ducts, so their sleeves carry
    // both sizes.
    sleeve.sleeveType = round ? (mode == 1 ? 1 : 3) : (mode == 1 ? 2 : 4);
    sleeve.sizeX = piece.sleeveSizeX;
    sleeve.sizeY = piece.sleeveSizeY;
    sleeve.beamWidth = beam.width;
    // Above 135 degrees the angle goes back by half a turn, which keeps the same line: 170 becomes
    // -10. Exactly 135 stays.
    sleeve.angle = angle > kTaThreeQuarterHalfTurn ? angle - kHalfTurn : angle;
    sleeve.bottomLevel = SleeveBottomLevel(piece.shapeKind, piece.levelMode, piece.centreHeight,
                                           piece.height, piece.sleeveSizeY);
    sleeve.usageSymbol = piece.usageSymbol;
    sleeve.s011 = piece.s011;
    sleeve.s004 = piece.s004;
    sleeve.s015 = piece.s015;
    sleeve.s330 = piece.s330;
    return 1;
}

}  // namespace kxta
