// The 45-degree level change.
#include "tarvo/pipe/edit/level_change45.h"

#include "tarvo/pipe/common/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/pipe/common/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/level_change45_rules.h"
#include "tarvo/pipe/edit/level_fitting_place.h"
#include "tarvo/pipe/edit/level_regeneration.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/app/shared/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kL45PieceKind = 1;
constexpr int kL45ElbowKind = 2;
constexpr int kL45TeeKind = 3;
constexpr const wchar_t* kNotHandled = L"\n対象外の部品です。";  // message 337
constexpr const wchar_t* kTooShort = L"\n距離が短すぎます。";  // message 338
constexpr const wchar_t* kSizeFault = L"\n部品サイズ障害。";  // message 339
constexpr const wchar_t* kElbow45NotHandled = L"\n45ｴﾙﾎﾞは対象外の部品です。";  // message 340
constexpr const wchar_t* kTeeNotHandled = L"\nﾁｰｽﾞは対象外の部品です。";  // message 341
constexpr const wchar_t* kNoRouteAtPart = L"\n部品に接続されてる経路がありません。";  // message 342

double L45Number(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(PartAttribute(part, id));
}

bool IsNinetyDegree(host::ObjectId part)
{
    const std::wstring name = tarvo::pipe::PartNameOfId(part);
    return name.size() > 3 && name[3] == L'9';
}

std::wstring FittingKind(host::ObjectId fitting, bool elbow)
{
    if (!elbow)
        return L"T";
    const std::wstring own = PartAttribute(fitting, L"$P03");
    return own.empty() ? L"L" : own;
}

struct Ends {
    host::Point3d start, end;
};
Ends EndsOf(host::ObjectId piece)
{
    Ends ends;
    (void)RuleComn_rootPoint(piece, ends.start, ends.end, false);
    return ends;
}

host::Point3d FartherOf(const host::Point3d& a, const host::Point3d& b, const host::Point3d& from)
{
    return a.DistanceTo(from) >= b.DistanceTo(from) ? a : b;
}

int NearPortNumber(host::ObjectId part, const host::Point3d& point)
{
    const auto nearest = tarvo::NearestConnection(part, point);
    return nearest ? nearest->number : 0;
}

double RotationDegrees(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? host::RadToDeg(reference->RotationRad()) : 0.0;
}

// The transform of a view choice: the old fitting's turned, or a plain turn, then the mirror
// about the line along the moved piece through the insertion point when the side test says so.
std::function<void(host::BlockReference&)> Orientation(const tarvo::pipe::FittingViewChoice& choice,
                                                       const tarvo::pipe::OldFitting& old,
                                                       bool mirror, const host::Vector3d& along)
{
    return [choice, rotation = old.rotation, scale = old.scale, at = old.position, mirror,
            along](host::BlockReference& reference) {
        if (choice.fromFitting) {
            (void)reference.SetRotationRad(rotation);
            (void)reference.SetScaleFactors(scale);
        }
        (void)reference.TransformBy(host::Matrix3d::Rotation(
            host::DegToRad(choice.turnDegrees), host::Vector3d(0, 0, 1), at));
        if (mirror)
            (void)reference.TransformBy(host::Matrix3d::Mirroring(at, at + along));
    };
}

void WriteRows(host::ObjectId part, const host::StringList& rows)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

void SetRow(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    if (CAttributeData().SetAtAtt(&rows, id + L"|", value) != 0)
        rows.push_back(id + L"|" + value + L"|6|0|99|0|");
}

void SetOrAppendRow(host::StringList& rows, const std::wstring& id, const std::wstring& row)
{
    for (std::wstring& existing : rows)
        if (existing.starts_with(id + L"|")) {
            existing = row;
            return;
        }
    rows.push_back(row);
}

// The slope angle on a new 45-degree fitting: in its programmed-part record, else as $3UA.
void WriteSlopeAngle(const CPipeRoot& root, host::ObjectId fitting, double degrees)
{
    const std::wstring item = host::Format(L"UA:%lf", degrees);
    if (root.SetProgPartsItem(fitting, L"UA:", item.c_str()) == 0)
        return;
    host::StringList rows = tarvo::AttributesOf(fitting);
    SetOrAppendRow(rows, L"$3UA", tarvo::pipe::SlopeAngleRow(degrees));
    WriteRows(fitting, rows);
}

void CopyLink(host::ObjectId from, host::ObjectId to)
{
    if (const auto link = hostutil::XDataStrings(from, kxcomn::kLinkApp))
        (void)hostutil::WriteXDataStrings(to, kxcomn::kLinkApp, *link);
}

void FinishPiece(host::ObjectId piece)
{
    (void)KxceComn_AutoHideEntity(piece);
    KxceComn_Draw3D(piece, 0, 0);
}

host::ObjectIdList SplitAt(const CPipeRoot& root, host::ObjectId piece, host::ObjectId part)
{
    host::ObjectIdList made;
    (void)PipeComn_ReplaceRouteAtPart(piece, part, &made, root.mode, true, false);
    return made;
}

// The slope piece along start-end, noted, of the route's line kind; null when a route-mark
// drawing cannot be had.
host::ObjectId MakeSlopePiece(const CPipeRoot& root, host::ObjectId routePiece,
                              const tarvo::pipe::OldFitting& old, int lineKind,
                              const host::Point3d& start, const host::Point3d& end,
                              const std::wstring& noteHeight)
{
    const std::wstring size = PartAttribute(routePiece, L"S120");
    const std::wstring material = PartAttribute(routePiece, L"S040");
    host::ObjectId made;
    if (lineKind != 0) {
        std::wstring drawing;
        double dimension = 0;
        if (PipeComn_ReadMaterialTable(drawing, dimension, material, size, nullptr, nullptr) != 0)
            return {};
        std::unique_ptr<host::BlockReference> reference;
        if (PipeComn_InsertRouteMarkFromDwg(reference, drawing, dimension) != 0 || !reference)
            return {};
        (void)PipeComn_UpdateSizeHeightNotes({start, end, start, end}, *reference, 0, size.c_str(),
                                             noteHeight.c_str(), material.c_str(), -1, &routePiece);
        root.SetPartProperties(*reference, old.layer, old.linetype, old.lineWeight, old.colour,
                               false);
        if (RuleComn_addEntity(reference.get(), &made) != 0)
            return {};
        (void)reference.release();
        PipeComn_RemoveXData(made, L"T_ATT");
        return made;
    }
    host::Line line(start, end);
    if (RuleComn_rootBlock(&line, start, end, &made, nullptr) != 0)
        return {};
    (void)PipeComn_MakeSizeHeightNote(made, start, end, size.c_str(), noteHeight.c_str(), 1,
                                      nullptr, nullptr);
    KxComn_ExChangeProperties(made, old.layer.c_str(), old.linetype.c_str(), old.lineWeight,
                              old.colour, 0, 0);
    return made;
}

void AddToGroup(const tarvo::pipe::OldFitting& old, host::ObjectId part)
{
    if (old.group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(old.group, part, name);
}

}  // namespace

namespace tarvo::pipe {

int MakeLevelChange45(const CPipeRoot& root, double height, host::ObjectIdList moved,
                      std::vector<host::Point3d> picks, host::ObjectIdList* chainSet,
                      host::ObjectIdList* candidateSet, int through, host::ObjectIdList* results)
{
    host::ObjectIdList noParts;
    host::ObjectIdList& chain = chainSet != nullptr ? *chainSet : noParts;
    host::ObjectIdList& candidates = candidateSet != nullptr ? *candidateSet : noParts;
    if (moved.empty() || picks.empty() || chain.size() < 2)
        return 0;
    const bool throughAsked = (through & 0xff) != 0;

    // The moved piece from its end nearer the pick.
    const Ends movedEnds = EndsOf(moved.front());
    const bool swapped = picks.front().DistanceTo(movedEnds.end) <
                         picks.front().DistanceTo(movedEnds.start);
    const host::Point3d nearEnd = swapped ? movedEnds.end : movedEnds.start;
    const host::Point3d farEnd = swapped ? movedEnds.start : movedEnds.end;
    const double run = L45Number(moved.front(), L"S304");  // R0
    const double directionDeg = std::fmod(host::RadToDeg(host::AngleOf(nearEnd, farEnd)) + 360, 360);
    const LevelChangeDirection split = SplitLevelChangeDirection(directionDeg);

    // The first fitting and what joins it.
    const host::ObjectId first = chain[0];
    const host::ObjectId slopePiece = chain[1];  // V1
    host::ObjectIdList joined;
    (void)root.CollectConnectedParts(first, candidates, joined, 1, true);
    if (joined.empty())
        return 0;
    if (!IsNinetyDegree(first)) {
        host::Print(kNotHandled);
        return 0;
    }
    const bool elbow = PipeComn_PgetPartsType(first) == kL45ElbowKind;
    const std::wstring prefix = elbow ? L"RB45L" : L"RB45T";
    const OldFitting old = ReadOldFitting(first);
    const double oldHeight = L45Number(first, L"S401");
    const double rise = height - oldHeight;  // dh
    const int lineKind = root.IsRootSD(first) == 1 ? 1 : 0;

    // Where the slope ends and whether it fits after the first fitting.
    const Ends slopeEnds = EndsOf(slopePiece);
    const host::Point3d slopeFar = FartherOf(slopeEnds.start, slopeEnds.end, old.position);
    const host::Vector3d toward = (slopeFar - old.position).Normal();
    const host::Point3d slopeEnd = old.position + toward * std::fabs(rise);  // B
    const std::vector<host::Point3d> lengths = tarvo::MarksOn(slopePiece, KXLENGTH_LAYER);
    const double farDistance =
        lengths.size() >= 2 ? old.position.DistanceTo(FartherOf(lengths[0], lengths[1], old.position))
                            : old.position.DistanceTo(slopeFar);
    const double pieceSize = L45Number(slopePiece, L"S120");
    const bool throughForm =
        !LevelSlopeFits(rise, L45Number(slopePiece, L"S304"), pieceSize, farDistance) ||
        throughAsked;

    // The refusals come before anything is changed.
    host::StringList sizes;
    (void)PipeComn_GetPortSizes(first, sizes, nullptr);
    if (throughForm && chain.size() >= 3) {
        const host::ObjectId second = chain[2];
        const int kind = PipeComn_PgetPartsType(second);
        if (kind != kL45ElbowKind || !IsNinetyDegree(second)) {
            if (kind == kL45ElbowKind)
                host::Print(kElbow45NotHandled);
            else if (kind == kL45TeeKind)
                host::Print(kTeeNotHandled);
            return 0;
        }
        if (chain.size() == 3) {
            host::Print(kNoRouteAtPart);
            return 0;
        }
    }
    if (!throughForm && old.position.DistanceTo(slopeEnd) < 1.5 * pieceSize) {
        host::Print(kTooShort);
        return 0;
    }
    if (!throughForm && sizes.empty()) {
        host::Print(kSizeFault);
        return 0;
    }

    // The new first fitting.
    FirstFittingFacts facts;
    facts.drop = rise < 0;
    facts.tee = !elbow;
    facts.view = root.GetLinkItem5(first);
    facts.direction = split.folded;
    facts.quadrant = split.quadrant;
    facts.rotation = RotationDegrees(first);
    facts.nearPort = NearPortNumber(first, nearEnd);
    const FittingViewChoice firstView = ChooseFirstFittingView(facts);
    const host::Point3d joinedEnd = EndsOf(joined.front()).end;
    const bool mirrorFirst =
        firstView.mirrorTest && RuleComn_isSide(nearEnd, farEnd, joinedEnd) == firstView.mirrorSide;
    FittingPlacement placement;
    placement.kind = FittingKind(first, elbow);
    placement.otherPiece = slopePiece;
    placement.sizeText = old.ports;
    placement.firstSize = sizes.empty() ? old.firstPort : sizes.front();
    placement.prefix = prefix;
    placement.view = firstView.view;
    placement.at = old.position;
    placement.lineKind = lineKind;
    placement.orient = Orientation(firstView, old, mirrorFirst, farEnd - nearEnd);
    placement.s401 = PartAttribute(first, L"S401");
    const std::wstring s501 = PartAttribute(first, L"S501");
    placement.s501 = s501.c_str();
    const host::ObjectId newFirst = PlaceLevelFitting(root, old, placement);
    if (newFirst.IsNull())
        return 0;

    // The slope's rows.
    host::StringList slopeRows = AttributesOf(slopePiece);
    SetRow(slopeRows, L"S401", LevelNumberText(oldHeight + rise / 2));
    const double slope = LevelSlopeValue(rise, run, throughForm, swapped);
    SetOrAppendRow(slopeRows, L"S402", SlopeRow(slope));
    const double angle = LevelSlopeAngle(slope, oldHeight, height);
    if (throughAsked)
        WriteSlopeAngle(root, newFirst, angle);

    // The parts joined to the old fitting now meet the new one.
    for (host::ObjectId part : joined) {
        if (PipeComn_PgetPartsType(part) != kL45PieceKind)
            continue;
        const Ends ends = EndsOf(part);
        const bool startNear = ends.start.DistanceTo(old.position) <= ends.end.DistanceTo(old.position);
        const auto port = NearestConnection(newFirst, startNear ? ends.start : ends.end);
        if (!port)
            continue;
        std::vector<host::Point3d> points{startNear ? port->point : ends.start,
                                          startNear ? ends.end : port->point};
        const std::vector<host::Point3d> marks = MarksOn(part, KXLENGTH_LAYER);
        points.insert(points.end(), marks.begin(), marks.end());
        if (points.size() == 4)
            (void)root.RebuildPieceKeepNotes(part, points, nullptr, nullptr);
    }

    if (throughForm) {
        ErasePlaced({first});
        if (chain.size() < 3) {
            host::ObjectIdList made = SplitAt(root, slopePiece, newFirst);
            const host::ObjectId result = made.empty() ? slopePiece : made.front();
            CopyLink(slopePiece, result);
            WriteRows(result, slopeRows);
            FinishPiece(result);
            if (results != nullptr)
                results->push_back(result);
            return 0;
        }
        // The second elbow replaced at the new height.
        const host::ObjectId second = chain[2];
        const host::ObjectId beyond = chain[3];
        const OldFitting secondOld = ReadOldFitting(second);
        SecondFittingFacts secondFacts;
        secondFacts.drop = rise < 0;
        secondFacts.view = root.GetLinkItem5(second);
        secondFacts.direction = split.folded;
        secondFacts.quadrant = split.quadrant && secondFacts.view != L"01" && secondFacts.view != L"02";
        secondFacts.rotation = RotationDegrees(second);
        secondFacts.nearPort = NearPortNumber(second, farEnd);
        const FittingViewChoice secondView = ChooseSecondFittingView(secondFacts);
        const int side = secondView.view == L"14" || secondView.view == L"15" ? 1 : 2;
        const bool mirrorSecond = secondFacts.quadrant &&
                                  RuleComn_isSide(nearEnd, farEnd, EndsOf(beyond).end) == side;
        FittingPlacement secondPlacement = placement;
        secondPlacement.kind = FittingKind(second, true);
        secondPlacement.prefix = L"RB45L";
        secondPlacement.sizeText = secondOld.ports;
        secondPlacement.firstSize = secondOld.firstPort;
        secondPlacement.view = secondView.view;
        secondPlacement.at = secondOld.position;
        secondPlacement.orient = Orientation(secondView, secondOld, mirrorSecond, farEnd - nearEnd);
        secondPlacement.s401 = LevelNumberText(height);
        const host::ObjectId newSecond = PlaceLevelFitting(root, secondOld, secondPlacement);
        WriteRows(slopePiece, slopeRows);
        host::ObjectIdList pieces = SplitAt(root, slopePiece, newFirst);
        if (!newSecond.IsNull() && !pieces.empty()) {
            const host::ObjectIdList again = SplitAt(root, pieces.back(), newSecond);
            if (!again.empty())
                pieces.back() = again.back();
        }
        ErasePlaced({second});
        for (host::ObjectId id : pieces)
            FinishPiece(id);
        chain.erase(chain.begin(), chain.begin() + 3);
        if (!newSecond.IsNull()) {
            const host::ObjectIdList rest = SplitAt(root, beyond, newSecond);
            if (!rest.empty())
                chain.front() = rest.front();
        }
        RegenerateLevelFittings(root, height, {chain.front()}, picks, &chain, &candidates);
        if (throughAsked && !newSecond.IsNull())
            WriteSlopeAngle(root, newSecond, -angle);
        return 0;
    }

    // The fitting form: a 45-degree elbow where the slope meets the new height.
    const std::wstring middle = sizes.size() > 1 ? sizes[1] : sizes[0];
    (void)root.SetProgPartsItem(first, L"A2:", L"A2:45");
    const double turn = host::AngleOf(old.position, slopeFar) + (rise < 0 ? host::kPi : 0.0);
    FittingPlacement elbowPlacement = placement;
    elbowPlacement.kind = L"45L";
    elbowPlacement.sizeText = middle + L"x" + middle;
    elbowPlacement.firstSize = middle;
    elbowPlacement.view = rise < 0 ? L"05" : L"06";
    elbowPlacement.at = slopeEnd;
    elbowPlacement.orient = [turn, slopeEnd](host::BlockReference& reference) {
        (void)reference.SetRotationRad(turn);
        (void)reference.SetPosition(slopeEnd);
    };
    elbowPlacement.s401 = LevelNumberText(height);
    const host::ObjectId newElbow = PlaceLevelFitting(root, old, elbowPlacement);
    // The slope piece between them.
    const host::ObjectId slopeMade =
        newElbow.IsNull() ? host::ObjectId{}
                          : MakeSlopePiece(root, slopePiece, old, lineKind, old.position, slopeEnd,
                                           PartAttribute(first, L"S401"));
    if (slopeMade.IsNull()) {
        ErasePlaced({newFirst, newElbow});
        return newElbow.IsNull() ? 0 : -1;
    }
    SetRow(slopeRows, L"S120", PartAttribute(slopePiece, L"S120"));
    SetRow(slopeRows, L"S304", LevelNumberText(old.position.DistanceTo(slopeEnd) + 0.5));
    CopyLink(slopePiece, slopeMade);
    WriteRows(slopeMade, slopeRows);
    AddToGroup(old, slopeMade);
    KxceComn_Draw3D(slopeMade, 0, 0);

    // The old fitting goes; the piece after it now starts at the elbow.
    ErasePlaced({first});
    chain.erase(chain.begin());
    if (PipeComn_PgetPartsType(slopePiece) == kL45PieceKind) {
        const host::ObjectIdList rest = SplitAt(root, slopePiece, newElbow);
        host::ObjectId staying = rest.empty() ? slopePiece : rest.front();
        for (host::ObjectId id : rest) {
            const auto marks = MarksOn(id, KXLENGTH_LAYER);
            const bool nearFirst = !marks.empty() && marks.front().DistanceTo(old.position) <
                                                         marks.front().DistanceTo(slopeEnd);
            if (nearFirst && rest.size() == 2)
                ErasePlaced({id});
            else
                staying = id;
        }
        chain.front() = staying;
    }
    FinishPiece(slopeMade);
    RegenerateLevelFittings(root, height, moved, picks, &chain, &candidates);
    return 0;
}

}  // namespace tarvo::pipe
