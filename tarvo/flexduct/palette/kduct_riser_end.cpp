#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/flexduct/palette/kduct_riser_end.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_stub_members.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/preview/stand_symbol_block.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_finish_pieces.h"
#include "tarvo/flexduct/flex_piece_reshape.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/core/flex_attr_setters.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/palette/kduct_piece_attributes.h"
#include "tarvo/flexduct/palette/kduct_piece_records.h"
#include "tarvo/flexduct/symbols/flex_branch_riser.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/color.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace tarvo::flexduct {
namespace {

constexpr int kRiserEndRouteKind = 2;
constexpr int kRiserEndStraightKind = 1;
constexpr int kRiserEndDown = 1;
constexpr int kRiserEndUp = 2;
constexpr int kRiserEndFirstBranch = 3;  // "中"; higher requests are further branch risers
constexpr int kRiserEndPieceLinkKind = 5;  // the short KX_LINK form
constexpr const wchar_t* kRiserEndPlaneApp = L"KX_PLANE";
constexpr double kRiserEndRadPerDeg = 3.14159265358979323846 / 180.0;
constexpr wchar_t kRiserPatternFile[] = L"用途立管模様.sus";

bool RiserEndIsRectangular(host::ObjectId piece)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(piece, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(piece, L"S041");
    return shape == L"KAKU";
}

host::ObjectId AppendRiserEndPart(host::ObjectId near, std::unique_ptr<host::BlockReference> part)
{
    host::Database* db = near.GetDatabase();
    if (db == nullptr)
        db = host::WorkingDatabase();
    if (db == nullptr || part == nullptr)
        return {};
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return {};
    auto added = space->AppendEntity(std::move(part));
    return added ? *added : host::ObjectId{};
}

double RiserEndNormalised(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// A size of the fitting's parameters; a fitting without it (or with 0) has the size of the piece
// it ends (its attribute item).
int RiserEndSize(host::ObjectId fitting, const wchar_t* key, host::ObjectId last,
                 const wchar_t* item)
{
    std::wstring value;
    if (KDuctCore_GetPartParaValue(fitting, key, value) == 0) {
        const int size = host::WtoI(value.c_str());
        if (size != 0)
            return size;
    }
    return host::WtoI(CAttributeData().GetValueAttID(last, item).c_str());
}

// The last piece's KX_ATTR with its level and length items set (appended when it lacks them);
// empty without a record.
host::StringList RiserEndAttributes(host::ObjectId last, const std::wstring& level,
                                    const std::wstring& length)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(last, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return {};
    bool levelSet = false;
    bool lengthSet = false;
    for (std::size_t i = 1; i < record.size(); ++i) {
        std::wstring& item = record[i];
        const std::size_t bar = item.find(L'|');
        const std::size_t next = bar == std::wstring::npos ? bar : item.find(L'|', bar + 1);
        if (next == std::wstring::npos)
            continue;
        const std::wstring id = item.substr(0, bar);
        if (id == L"S401" || id == L"S304") {
            item.replace(bar + 1, next - bar - 1, id == L"S401" ? level : length);
            (id == L"S401" ? levelSet : lengthSet) = true;
        }
    }
    // A record without them gets them, as numbers shown and kept.
    if (!levelSet)
        record.push_back(host::Format(L"S401|%s|6|1|99|1|", level.c_str()));
    if (!lengthSet)
        record.push_back(host::Format(L"S304|%s|6|1|99|1|", length.c_str()));
    return record;
}

// The vertical piece's KX_DUCTPARA: its kind, programmes, angles turned by the riser's turn
// angle, the part type and the sizes (W1 the fitting's H1, H1 its W1).
host::StringList RiserEndPieceParameters(bool rect, bool direct, double turnDeg, int partType,
                                         int fittingW1, int fittingH1, int diameter)
{
    return {rect ? L"角立ﾀﾞｸﾄ" : L"丸立ﾀﾞｸﾄ",
            L"単独配置:1",
            L"単線PG:StandDuct",
            L"単線角度:0.000000",
            L"単線倍率:1.0",
            direct ? L"直付二又:直付" : L"直付二又:二又",
            host::Format(L"ARM1:%f", RiserEndNormalised(turnDeg + 270.0)),
            L"ARML:0.000000",
            L"複線PG:立ﾀﾞｸﾄ",
            host::Format(L"材質:%d", partType),
            host::Format(L"複線角度:%f", RiserEndNormalised(turnDeg + 90.0)),
            L"複線倍率:1.0",
            host::Format(L"W1:%d", fittingH1),
            host::Format(L"H1:%d", fittingW1),
            host::Format(L"D1:%d", diameter)};
}

// What the vertical pieces of one riser end share.
struct RiserEndPieces {
    host::ObjectId last;
    host::Point3d at;
    int rect = 0;
    bool doubleLine = false;
    bool direct = true;  // shape index 0: 直付, else 二又
    double turnDeg = 0.0;
    int partType = 0;
    int fittingW1 = 0;
    int fittingH1 = 0;
    std::wstring code;  // the last piece's S303
};

// One vertical piece at the fitting with its records; null when it cannot be made.
host::ObjectId MakeRiserEndPiece(CKDuctPaletteWindow& palette, const RiserEndPieces& pieces,
                                 int diameter, const std::wstring& level,
                                 const std::wstring& length)
{
    std::unique_ptr<host::BlockReference> stand;
    if (KDuctCore_MakeStandSymbol(stand, pieces.rect, pieces.code, pieces.doubleLine ? 1 : 0,
                                  pieces.fittingH1, pieces.fittingW1, diameter) != 0 ||
        stand == nullptr)
        return {};
    (void)stand->SetPosition(pieces.at);
    (void)stand->SetRotationRad(RiserEndNormalised(pieces.turnDeg + 90.0) * kRiserEndRadPerDeg);
    const host::ObjectId piece = AppendRiserEndPart(pieces.last, std::move(stand));
    if (piece.IsNull())
        return {};
    (void)WriteFlexLink(piece, palette, kRiserEndPieceLinkKind, pieces.rect != 0, false,
                        pieces.doubleLine);
    const host::StringList record = RiserEndAttributes(pieces.last, level, length);
    if (!record.empty())
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record, true);
    (void)duct::StoreDuctParaRecord(
        piece, RiserEndPieceParameters(pieces.rect != 0, pieces.direct, pieces.turnDeg,
                                       pieces.partType, pieces.fittingW1, pieces.fittingH1,
                                       diameter));
    return piece;
}

// The engine's six size values (W1, H1, D1 shown; W2, H2, D2 current) and its fitting flag as
// they stood, put back when the riser end is done; the fitting flag is on while it is built.
class RiserEndEngineKept {
public:
    RiserEndEngineKept()
        : m_shown(duct::flex::KDuctEngine().shown), m_current(duct::flex::KDuctEngine().current),
          m_fittingFlag(KDuctCore_GetFittingFlag())
    {
        KDuctCore_SetFittingFlag(1);
    }
    ~RiserEndEngineKept()
    {
        duct::flex::KDuctEngine().shown = m_shown;
        duct::flex::KDuctEngine().current = m_current;
        KDuctCore_SetFittingFlag(m_fittingFlag);
    }
    RiserEndEngineKept(const RiserEndEngineKept&) = delete;
    RiserEndEngineKept& operator=(const RiserEndEngineKept&) = delete;

private:
    duct::flex::FlexSize m_shown;
    duct::flex::FlexSize m_current;
    int m_fittingFlag = 0;
};

// The riser end's mark for the route core's drawing step: set while it takes the new parts,
// then back as it was.
class RiserEndMarked {
public:
    explicit RiserEndMarked(host::ObjectId fitting)
        : m_flag(duct::flex::KDuctEngine().riserEndAdded),
          m_id(duct::flex::KDuctEngine().riserEndId)
    {
        KDuctCore_SetRiserEndAdded(1, fitting);
    }
    ~RiserEndMarked() { KDuctCore_SetRiserEndAdded(m_flag, m_id); }
    RiserEndMarked(const RiserEndMarked&) = delete;
    RiserEndMarked& operator=(const RiserEndMarked&) = delete;

private:
    int m_flag = 0;
    host::ObjectId m_id;
};

// The fitting's builders size it from the engine's sizes: those of the piece it ends, at both
// ends (whole numbers, a fraction dropped).
void RiserEndTakeRouteSizes(host::ObjectId last)
{
    CAttributeData attributes;
    const duct::flex::FlexSize size{host::WtoI(attributes.GetValueAttID(last, L"S121").c_str()),
                                    host::WtoI(attributes.GetValueAttID(last, L"S122").c_str()),
                                    host::WtoI(attributes.GetValueAttID(last, L"S120").c_str())};
    duct::flex::KDuctEngine().shown = size;
    duct::flex::KDuctEngine().current = size;
}

void RiserEndTurnSize(duct::flex::FlexSize& size)
{
    std::swap(size.width, size.height);
}

// The branch riser's tee kind, offset step and the size pairs it turns (0, 1 the current size,
// 2 the shown size as well). Round: kind 2, no offset. Rectangular forked: kind 2 for the first
// branch request and 1 above it, the offset the request's step past the first; fitted straight
// on: kind request - 2 and both pairs turned.
struct RiserEndBranch {
    int branchType = 2;
    int offset = 0;
    int turnedPairs = 0;
};

RiserEndBranch RiserEndBranchOf(int request, int rect, bool direct)
{
    if (rect == 0)
        return {};
    if (!direct)
        return {request == kRiserEndFirstBranch ? 2 : 1, request - kRiserEndFirstBranch, 1};
    return {request - 2, 0, 2};
}

// A rectangular route's sizes are turned always in double line; in single line only on a route
// along x (its direction in whole degrees 0 or 180).
bool RiserEndTurnsSizes(bool doubleLine, double directionDeg)
{
    if (doubleLine)
        return true;
    const long long whole = std::llround(RiserEndNormalised(directionDeg));
    return whole % 180 == 0;
}

// The fitting of the riser end at the last piece's end: the vertical elbow of a downward
// ("RBSLU") or upward ("RBSLD") riser, the riser branch tee of a branch riser (its arm back along
// the piece, the engine's sizes turned as the branch asks).
std::unique_ptr<host::BlockReference> MakeRiserEndFitting(int request, const RiserEndPieces& pieces,
                                                          double directionDeg, double backDeg)
{
    const int whisker = duct::flex::KDuctEngine().whiskerFlag;
    host::Point3d c1;
    host::Point3d c2;
    host::Point3d c3;
    if (request == kRiserEndDown || request == kRiserEndUp) {
        // The elbow's leg runs back along the piece.
        std::unique_ptr<host::BlockReference> elbow;
        const int made = KDuctCore_MakeVerticalElbowSymbol(
            elbow, pieces.rect, 0, whisker, request == kRiserEndUp ? 1 : 0, backDeg, pieces.at,
            c1, c2, 1, 0);
        return made == 0 ? std::move(elbow) : nullptr;
    }
    if (request < kRiserEndFirstBranch)
        return nullptr;
    const RiserEndBranch branch = RiserEndBranchOf(request, pieces.rect, pieces.direct);
    if (pieces.rect != 0 && RiserEndTurnsSizes(pieces.doubleLine, directionDeg)) {
        auto& engine = duct::flex::KDuctEngine();
        if (branch.turnedPairs >= 1)
            RiserEndTurnSize(engine.current);
        if (branch.turnedPairs >= 2)
            RiserEndTurnSize(engine.shown);
    }
    KDuctBranchRiser riser;
    riser.rect = pieces.rect;
    riser.shapeIndex = pieces.direct ? 0 : 1;
    riser.whisker = whisker;
    riser.offset = branch.offset;
    riser.branchType = branch.branchType;
    riser.partType = pieces.partType;
    riser.armDeg = backDeg;
    riser.insertion = pieces.at;
    return KDuctCore_MakeBranchRiser(riser, c1, c2, c3);
}

// The fitting's attribute table in the joint folders: rectangular, flexible (part type 1),
// silencing flexible (part type 2, both for the elbows of a downward or upward riser) or round
// joints; the elbow or branch size table's name. Without a standard-parts folder the name alone.
std::wstring RiserEndFittingTable(int request, int rect, int partType)
{
    const bool elbow = request == kRiserEndDown || request == kRiserEndUp;
    std::wstring name;
    if (elbow)
        (void)KDuctCore_GetElbowTableName(rect, 0.0, 90.0, &name, partType);
    else
        (void)KDuctCore_GetBranchTableName(rect, 0, 0, 0, 0.0, 180.0, 270.0, &name);
    const std::wstring parts = duct::MemoStandardPartsFolder();
    if (parts.empty() || name.empty())
        return name;
    const wchar_t* folder = rect != 0                     ? L"角ダクト継手"
                            : elbow && partType == 2      ? L"消音フレキシブルダクト継手"
                            : elbow && partType == 1      ? L"フレキシブルダクト継手"
                                                          : L"丸ダクト継手";
    return parts + L"\\経路部品\\ダクト継手\\" + folder + L"\\" + name;
}

}  // namespace

int KDuctCore_GetRiserPatternNo(const std::wstring& use)
{
    const std::wstring parts = duct::MemoStandardPartsFolder();
    if (parts.empty() || use.empty())
        return 0;
    const host::StringList fields = ReadAllFields(
        parts + duct::flex::ReloadFlexRouteFolder() + L"\\" + kRiserPatternFile);
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (host::EqualCaseless(fields[i], use))
            return host::WtoI(fields[i + 1].c_str());
    return 0;
}

int KDuctCore_MakeStandSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                              const std::wstring& code, int doubleLine, double size1,
                              double size2, double diameter)
{
    out.reset();
    const int pattern = KDuctCore_GetRiserPatternNo(code);
    std::unique_ptr<host::BlockReference> made;
    // A round riser is drawn at duct size, by its radius.
    const int status =
        rect != 0
            ? DuctCore_MakeStandBlock(made, 1, pattern, 0, host::Point3d(), 0.0, doubleLine,
                                      size1, size2)
            : DuctCore_MakeStandBlock(made, 0, pattern, 0, host::Point3d(), 0.0, 1,
                                      diameter / 2.0, 0.0);
    if (status != 0 || !made)
        return -1;
    (void)made->SetLineWeight(host::LineWeight::W015);
    out = std::move(made);
    return 0;
}

host::ObjectId BuildFlexRiserEnd(CKDuctPaletteWindow& palette)
{
    const int request = palette.m_riserEnd;
    palette.m_riserEnd = 0;
    if (request == 0 || palette.m_routePartIds.empty())
        return {};
    const host::ObjectId last = palette.m_routePartIds.back();
    if (KDuctCore_GetPartKind(last) != kRiserEndStraightKind)
        return {};
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(last, start, end, false) != 0)
        return {};

    // The piece's direction from its start to its end, and back.
    const double back = RootComn_Get2PointAngle(start, end);
    const double direction = RiserEndNormalised(back + 180.0);
    RiserEndPieces pieces;
    pieces.last = last;
    pieces.at = end;
    pieces.rect = RiserEndIsRectangular(last) ? 1 : 0;
    pieces.direct = palette.m_shapeIndex <= 0;
    pieces.doubleLine = duct::controls::IsChecked(palette.Item(palette_ids::kLineToggle));
    pieces.code = CAttributeData().GetValueAttID(last, L"S303");
    pieces.partType = KDuctCore_ReadTypeFile(palette.m_strKind, palette.m_strPartName,
                                             palette.m_type.SelectedText(),
                                             palette.m_material.SelectedText());
    // The engine's sizes a branch riser turns and its fitting flag are put back when the end is
    // built; its builders work in part-type mode 1.
    const RiserEndEngineKept engineKept;
    RiserEndTakeRouteSizes(last);
    KDuctCore_SetPartTypeMode(1);
    duct::flex::CurrentParaList().clear();
    std::unique_ptr<host::BlockReference> built =
        MakeRiserEndFitting(request, pieces, direction, back);
    const bool branch = request >= kRiserEndFirstBranch;
    // A branch riser's tee comes from the shape program in its own frame, its arm along -x: in
    // double line it is turned by the route's direction so that the arm runs back along the
    // piece. The vertical elbows' shapes keep the frame their builders drew them in.
    if (built != nullptr && branch && pieces.doubleLine)
        (void)built->SetRotationRad(direction * kRiserEndRadPerDeg);
    const host::ObjectId fitting = AppendRiserEndPart(last, std::move(built));
    const std::wstring levelText = CAttributeData().GetValueAttID(last, L"S401");
    // The riser starts at the height written into the fitting's record; without a fitting at 0.
    std::wstring riserLevel = L"0";
    if (!fitting.IsNull()) {
        (void)KDuctCore_MoveStubMembers(fitting);
        (void)WriteFlexLink(fitting, palette, kRiserEndRouteKind, pieces.rect != 0, false,
                            pieces.doubleLine);
        // The fitting's attributes are the palette's choice in its joint table's record; a
        // fitting without a joint table record starts at the route's level.
        const std::optional<int> start = WriteFlexAttributes(
            fitting, RiserEndFittingTable(request, pieces.rect, pieces.partType), palette,
            palette.m_detailMultiplier);
        riserLevel = start ? host::Format(L"%d", *start) : levelText;
        // The fitting's parameter list, as its builder wrote it.
        if (const host::StringList& list = duct::flex::CurrentParaList(); !list.empty())
            (void)duct::StoreDuctParaRecord(fitting, list);
    }

    // The vertical pieces at the fitting, sized from the fitting's parameters; their records
    // copy the last piece's at the riser's height, running down ("-") or up ("+"). A branch
    // riser gets a second piece running down; on a rectangular route fitted straight on (shape
    // index 0) its first piece runs from 4000 down 5200.
    const std::wstring level = host::Format(L"%d", host::WtoI(riserLevel.c_str()));
    pieces.fittingW1 = RiserEndSize(fitting, L"W1:", last, L"S121");
    pieces.fittingH1 = RiserEndSize(fitting, L"H1:", last, L"S122");
    const int fittingD1 = RiserEndSize(fitting, L"D1:", last, L"S120");
    pieces.turnDeg = fitting.IsNull() ? 0.0 : request == kRiserEndDown ? back : direction;
    const int diameter = request == kRiserEndDown ? 0 : fittingD1;
    const bool fromTop = branch && pieces.rect != 0 && pieces.direct;
    host::ObjectIdList made;
    made.push_back(MakeRiserEndPiece(
        palette, pieces, diameter, fromTop ? std::wstring(L"4000") : level,
        fromTop ? std::wstring(L"-5200") : std::wstring(request == kRiserEndDown ? L"-" : L"+")));
    if (branch)
        made.push_back(MakeRiserEndPiece(palette, pieces, 0, level, L"-"));

    const bool onePiece = palette.m_routePartIds.size() == 1;
    const host::ObjectId group = RuleComn_getGroupID(last, kRiserEndRouteKind);
    std::wstring groupName;
    if (!fitting.IsNull()) {
        palette.m_routePartIds.push_back(fitting);
        if (!group.IsNull())
            (void)RootComn_AddGroupMember(group, fitting, groupName);
    }
    for (const host::ObjectId piece : made) {
        if (piece.IsNull())
            continue;
        if (!group.IsNull())
            (void)RootComn_AddGroupMember(group, piece, groupName);
        palette.m_routePartIds.push_back(piece);
    }
    // The last piece is cut back to the fitting: a route of one piece is rebuilt from its start to
    // the fitting's nearest connection point, a longer one through the route rule's replacement.
    // The rebuild is the route's end.
    host::StringList plane;
    (void)hostutil::ReadXDataStrings(last, kRiserEndPlaneApp, plane);
    host::ObjectId routeEnd = last;
    if (!fitting.IsNull()) {
        host::ObjectId rebuiltEnd;
        if (onePiece) {
            host::ObjectId fittingId = fitting;
            host::Point3d from = start;
            host::Point3d joint;
            host::ObjectId chosen;
            if (KxComn_GetNearConnectPoint(fittingId, from, joint, nullptr) == 0)
                (void)KDuctCore_ReshapeRoutePiece(rebuiltEnd, &KDuctCore_RebuildPieceAlongLine,
                                                  last, host::ObjectId{}, chosen, start, joint,
                                                  false, kRiserEndRouteKind);
        } else {
            host::ObjectIdList rebuilt;
            if (RuleComn_rootReplace(&KDuctCore_RebuildPieceAlongLine, last, fitting, rebuilt,
                                     nullptr, kRiserEndRouteKind, false, false, true) == 0 &&
                !rebuilt.empty())
                rebuiltEnd = rebuilt.front();
        }
        if (!rebuiltEnd.IsNull()) {
            routeEnd = rebuiltEnd;
            std::replace(palette.m_routePartIds.begin(), palette.m_routePartIds.end(), last,
                         routeEnd);
        }
    }
    // Hidden lines and 3D models of the new parts and the route's end; in double line the fitting
    // of a riser going up or down is cut where its vertical pieces pass over it.
    host::ObjectIdList drawn;
    const auto addOnce = [&drawn](host::ObjectId id) {
        if (!id.IsNull() && std::find(drawn.begin(), drawn.end(), id) == drawn.end())
            drawn.push_back(id);
    };
    for (const host::ObjectId id : made)
        addOnce(id);
    addOnce(routeEnd);
    addOnce(fitting);
    for (const host::ObjectId id : drawn) {
        (void)KxceComn_AutoHideEntity(id);
        KDuctCore_Make3DModel(id, 0, 1);
    }
    if ((request == kRiserEndUp || request == kRiserEndDown) && pieces.doubleLine &&
        !fitting.IsNull())
        for (const host::ObjectId piece : made)
            if (!piece.IsNull())
                (void)KxceComn_HideUnderObject(piece, fitting, nullptr, false);
    // The route core's drawing step takes the new parts over (the linked drawing's counterparts)
    // knowing they are a riser end.
    const RiserEndMarked marked(fitting);
    KDuctCore_DragPart(nullptr, drawn, palette, plane.empty() ? nullptr : &plane.front(), 0, 0,
                       nullptr);
    return fitting;
}

host::ObjectId FinishFlexRouteAfterDrag(CKDuctPaletteWindow& palette)
{
    const host::ObjectId fitting = BuildFlexRiserEnd(palette);
    bool& finish = duct::flex::KDuctDragSetupState().drag.finishAfterRiserEnd;
    if (finish && !palette.m_routePartIds.empty())
        (void)KDuctCore_FinishDrawnPieces(palette.m_routePartIds);
    finish = false;
    return fitting;
}

}  // namespace tarvo::flexduct
