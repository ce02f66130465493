// The 45-degree level change.
#include "tarvo/pipe/edit/level_change45.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/level_change45_rules.h"
#include "tarvo/pipe/edit/level_fitting_place.h"
#include "tarvo/pipe/edit/level_regeneration.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"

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
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using tarvo::pipe::PartAttribute;

// Compared with what PipeComn_PgetPartsType returns, to tell route pieces, elbows and tees apart.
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

// Told by the fourth character of the part name alone; a name of three characters or fewer gives
// false.
bool IsNinetyDegree(host::ObjectId part)
{
    const std::wstring name = tarvo::pipe::PartNameOfId(part);
    return name.size() > 3 && name[3] == L'9';
}

std::wstring FittingKind(host::ObjectId fitting, bool elbow)
{
    return elbow ? tarvo::pipe::ElbowTableKind(fitting) : L"T";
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

// At equal distances a is returned.
host::Point3d FartherOf(const host::Point3d& a, const host::Point3d& b, const host::Point3d& from)
{
    return a.DistanceTo(from) >= b.DistanceTo(from) ? a : b;
}

// The port of the part nearest the point, or 0 when no connection is found.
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
    // Everything is captured by value, since the function is stored in a placement and runs later.
    // Turn and mirror both go through the old insertion point, so that point stays where it is.
    return [choice, rotation = old.rotation, scale = old.scale, at = old.position, mirror,
            along](host::BlockReference& reference) {
        // The old rotation and scale replace those of the new reference, and the turn then comes
        // on top: an old fitting at 90 degrees with a turn of 180 ends at 270. Without fromFitting
        // the turn acts on the reference as it comes.
        if (choice.fromFitting) {
            (void)reference.SetRotationRad(rotation);
            (void)reference.SetScaleFactors(scale);
        }
        (void)reference.TransformBy(host::Matrix3d::Rotation(
            host::DegToRad(choice.turnDegrees), host::Vector3d(0, 0, 1), at));
        // Comes last so that it acts on the part already turned. The vector gives the axis its
        // direction; its length does not matter.
        if (mirror)
            (void)reference.TransformBy(host::Matrix3d::Mirroring(at, at + along));
    };
}

void WriteRows(host::ObjectId part, const host::StringList& rows)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

// Leaves an existing row to SetAtAtt and appends one with default fields when that returns
// nonzero. SetOrAppendRow, by contrast, swaps the whole row.
void SetRow(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    if (CAttributeData().SetAtAtt(&rows, id + L"|", value) != 0)
        rows.push_back(id + L"|" + value + L"|6|0|99|0|");
}

void SetOrAppendRow(host::StringList& rows, const std::wstring& id, const std::wstring& row)
{
    // The bar belongs to the test: without it the id S40 would also match a row of S401. The first
    // match is replaced and the search ends.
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
    // Zero means the programmed-part record took the item, so no attribute row is written.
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

// The list of new pieces can be empty, so callers test it before they take its front or back.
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
    // A nonzero line kind is drawn as a route-mark block built from the material table's drawing
    // and dimension, zero as a plain line handed to RuleComn_rootBlock.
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
        // Until the reference is added the unique_ptr owns it, so a failure here frees it. Once it
        // is added the pointer must let go, or it would delete an object that now belongs to the
        // drawing.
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
    // When the old fitting was in no group, the new part joins none either.
    if (old.group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(old.group, part, name);
}

// What both forms of the change share, read before anything changes.
struct LevelChangeWork {
    const CPipeRoot& root;
    double height = 0;
    // In route order: [0] the first fitting, [1] the piece that becomes the slope, [2] the second
    // fitting, [3] the piece beyond it. Both lists refer to the caller's when given, so what the
    // two forms erase or replace here shows there.
    host::ObjectIdList& chain;
    host::ObjectIdList& candidates;
    bool throughAsked = false;
    host::Point3d nearEnd{}, farEnd{};
    tarvo::pipe::LevelChangeDirection split{};
    host::ObjectId first{}, slopePiece{};  // F1, V1
    host::ObjectIdList joined{};
    tarvo::pipe::OldFitting old{};
    // The rise is new height minus old, so it is negative when the route goes down.
    double oldHeight = 0, rise = 0;        // rise: dh
    // slopeFar is the end of the slope piece away from the first fitting; slopeEnd lies on the way
    // to it, as far from the fitting as the rise is high.
    host::Point3d slopeFar{}, slopeEnd{};  // slopeEnd: B
    host::StringList sizes{};
    // Filled for the first fitting; each form copies it and overwrites what differs for its own
    // second fitting.
    tarvo::pipe::FittingPlacement placement{};
    // The placement holds a pointer into this string, so it must stay unchanged as long as the
    // placement or a copy of it is in use.
    std::wstring s501{};
    host::ObjectId newFirst{};
    // The attributes of the old slope piece with the new height and slope put in, kept here until
    // the piece that really slopes is known.
    host::StringList slopeRows{};
    double angle = 0;
};

// The pieces joined to the old first fitting rebuilt to meet the new one.
void MeetNewFitting(const LevelChangeWork& work)
{
    // Needs the new first fitting in place, as its ports are the targets. The old position comes
    // from the saved record, not from the drawing.
    for (host::ObjectId part : work.joined) {
        if (PipeComn_PgetPartsType(part) != kL45PieceKind)
            continue;
        const Ends ends = EndsOf(part);
        const bool startNear =
            ends.start.DistanceTo(work.old.position) <= ends.end.DistanceTo(work.old.position);
        // The end nearer the old fitting moves to the closest port of the new one; the other end
        // stays.
        const auto port = tarvo::NearestConnection(work.newFirst, startNear ? ends.start : ends.end);
        if (!port)
            continue;
        // Start stays before end whichever of the two moved, so the piece keeps its direction.
        std::vector<host::Point3d> points{startNear ? port->point : ends.start,
                                          startNear ? ends.end : port->point};
        const std::vector<host::Point3d> marks = tarvo::MarksOn(part, KXLENGTH_LAYER);
        points.insert(points.end(), marks.begin(), marks.end());
        // Two ends and exactly two length marks make four; a piece with another number of marks is
        // left as it is.
        if (points.size() == 4)
            (void)work.root.RebuildPieceKeepNotes(part, points, nullptr, nullptr);
    }
}

// The through form: the piece after the first fitting becomes the slope, and the second elbow is
// replaced at the new height.
int ThroughForm(LevelChangeWork& work, const std::vector<host::Point3d>& picks,
                host::ObjectIdList* results)
{
    const CPipeRoot& root = work.root;
    MeetNewFitting(work);
    tarvo::pipe::ErasePlaced({work.first});
    // The route stops with the slope piece, so there is no second fitting to replace and one split
    // at the new first fitting is enough.
    if (work.chain.size() < 3) {
        const host::ObjectIdList made = SplitAt(root, work.slopePiece, work.newFirst);
        // When the split returns nothing, the unsplit piece carries the slope rows itself.
        const host::ObjectId result = made.empty() ? work.slopePiece : made.front();
        CopyLink(work.slopePiece, result);
        WriteRows(result, work.slopeRows);
        FinishPiece(result);
        if (results != nullptr)
            results->push_back(result);
        return 0;
    }
    const host::ObjectId second = work.chain[2];
    // This index exists because MakeLevelChange45 has already refused a through chain of exactly
    // three parts.
    const host::ObjectId beyond = work.chain[3];
    const tarvo::pipe::OldFitting secondOld = tarvo::pipe::ReadOldFitting(second);
    tarvo::pipe::SecondFittingFacts facts;
    facts.drop = work.rise < 0;
    facts.view = root.GetLinkItem5(second);
    facts.direction = work.split.folded;
    // For the views 01 and 02 the flag is cleared, which also rules out the mirror below.
    facts.quadrant = work.split.quadrant && facts.view != L"01" && facts.view != L"02";
    facts.rotation = RotationDegrees(second);
    facts.nearPort = NearPortNumber(second, work.farEnd);
    const tarvo::pipe::FittingViewChoice view = tarvo::pipe::ChooseSecondFittingView(facts);
    const int side = view.view == L"14" || view.view == L"15" ? 1 : 2;
    // Seen along the moved piece, the side on which the piece beyond ends decides: the symbol is
    // mirrored when that is the side picked from the view above.
    const bool mirror =
        facts.quadrant && RuleComn_isSide(work.nearEnd, work.farEnd, EndsOf(beyond).end) == side;
    // A copy, so line kind, S501 and the other piece carry over from the first fitting unless they
    // are set below.
    tarvo::pipe::FittingPlacement placement = work.placement;
    placement.kind = FittingKind(second, true);
    placement.prefix = L"RB45L";
    placement.sizeText = secondOld.ports;
    placement.firstSize = secondOld.firstPort;
    placement.view = view.view;
    placement.at = secondOld.position;
    placement.orient = Orientation(view, secondOld, mirror, work.farEnd - work.nearEnd);
    // The second fitting stands at the new height while the first keeps the old one, so the slope
    // between them takes up the whole rise.
    placement.s401 = tarvo::pipe::LevelNumberText(work.height);
    const host::ObjectId newSecond = tarvo::pipe::PlaceLevelFitting(root, secondOld, placement);
    // Written before the splits, because nothing below puts these rows on the pieces that the
    // splits return.
    WriteRows(work.slopePiece, work.slopeRows);
    host::ObjectIdList pieces = SplitAt(root, work.slopePiece, work.newFirst);
    // The last piece of the first cut is cut once more at the second fitting, and its place in the
    // list goes to the last piece of that cut.
    if (!newSecond.IsNull() && !pieces.empty()) {
        const host::ObjectIdList again = SplitAt(root, pieces.back(), newSecond);
        if (!again.empty())
            pieces.back() = again.back();
    }
    tarvo::pipe::ErasePlaced({second});
    for (host::ObjectId id : pieces)
        FinishPiece(id);
    // Drops the first fitting, the slope piece and the second fitting, so the piece beyond becomes
    // the front: a chain of five leaves two. If the split below replaces that piece, the front
    // must follow, since the regeneration starts from it.
    work.chain.erase(work.chain.begin(), work.chain.begin() + 3);
    if (!newSecond.IsNull()) {
        const host::ObjectIdList rest = SplitAt(root, beyond, newSecond);
        if (!rest.empty())
            work.chain.front() = rest.front();
    }
    tarvo::pipe::RegenerateLevelFittings(root, work.height, {work.chain.front()}, picks,
                                         &work.chain, &work.candidates);
    // The slope meets this fitting from its other end, so the angle goes in with the opposite
    // sign.
    if (work.throughAsked && !newSecond.IsNull())
        WriteSlopeAngle(root, newSecond, -work.angle);
    return 0;
}

// The fitting form: a 45-degree elbow where the slope meets the new height and a slope piece
// between the two new fittings; the piece after the old fitting then starts at the elbow.
int FittingForm(LevelChangeWork& work, const host::ObjectIdList& moved,
                const std::vector<host::Point3d>& picks)
{
    const CPipeRoot& root = work.root;
    const tarvo::pipe::OldFitting& old = work.old;
    // Uses the second port size when there is one. An empty list was refused by the caller, so
    // sizes[0] exists.
    const std::wstring middle = work.sizes.size() > 1 ? work.sizes[1] : work.sizes[0];
    (void)root.SetProgPartsItem(work.first, L"A2:", L"A2:45");
    // The elbow points along the slope when the route rises and is turned by half a circle when it
    // drops: a slope running at 90 degrees gives 270 for a drop.
    const double turn = host::AngleOf(old.position, work.slopeFar) + (work.rise < 0 ? host::kPi : 0.0);
    tarvo::pipe::FittingPlacement placement = work.placement;
    placement.kind = L"45L";
    // Both ports are equal: a middle size of 100 gives "100x100".
    placement.sizeText = middle + L"x" + middle;
    placement.firstSize = middle;
    placement.view = work.rise < 0 ? L"05" : L"06";
    placement.at = work.slopeEnd;
    // Sets rotation and position outright, where Orientation builds on those of the old fitting.
    placement.orient = [turn, at = work.slopeEnd](host::BlockReference& reference) {
        (void)reference.SetRotationRad(turn);
        (void)reference.SetPosition(at);
    };
    placement.s401 = tarvo::pipe::LevelNumberText(work.height);
    const host::ObjectId newElbow = tarvo::pipe::PlaceLevelFitting(root, old, placement);
    // The slope piece is tried only once the elbow stands; a null elbow leads straight to the
    // clean-up below.
    const host::ObjectId slopeMade =
        newElbow.IsNull() ? host::ObjectId{}
                          : MakeSlopePiece(root, work.slopePiece, old, work.placement.lineKind,
                                           old.position, work.slopeEnd,
                                           PartAttribute(work.first, L"S401"));
    // Takes back the new fittings while the old first fitting and the chain are still there. The
    // result is 0 when the elbow was not placed and -1 when the elbow stood but the slope piece
    // failed.
    if (slopeMade.IsNull()) {
        tarvo::pipe::ErasePlaced({work.newFirst, newElbow});
        return newElbow.IsNull() ? 0 : -1;
    }
    SetRow(work.slopeRows, L"S120", PartAttribute(work.slopePiece, L"S120"));
    // The slope end was set as far from the fitting as the rise is high, so a rise of -300 hands
    // 300.5 to the text.
    SetRow(work.slopeRows, L"S304",
           tarvo::pipe::LevelNumberText(old.position.DistanceTo(work.slopeEnd) + 0.5));
    CopyLink(work.slopePiece, slopeMade);
    WriteRows(slopeMade, work.slopeRows);
    AddToGroup(old, slopeMade);
    KxceComn_Draw3D(slopeMade, 0, 0);

    // The old first fitting goes only now, after the last exit that keeps it.
    MeetNewFitting(work);
    tarvo::pipe::ErasePlaced({work.first});
    // From here the front of the chain is the old slope piece, which the block below swaps for
    // what remains of it.
    work.chain.erase(work.chain.begin());
    if (PipeComn_PgetPartsType(work.slopePiece) == kL45PieceKind) {
        // Of the piece split at the elbow, the part the slope piece now covers goes.
        const host::ObjectIdList rest = SplitAt(root, work.slopePiece, newElbow);
        host::ObjectId staying = rest.empty() ? work.slopePiece : rest.front();
        for (host::ObjectId id : rest) {
            // The first length mark tells the parts from each other. With the fitting at 0 and the
            // slope end at 300, a part whose first mark is at 10 lies under the slope, and one
            // whose first mark is at 310 stays.
            const auto marks = tarvo::MarksOn(id, KXLENGTH_LAYER);
            const bool nearFirst = !marks.empty() && marks.front().DistanceTo(old.position) <
                                                         marks.front().DistanceTo(work.slopeEnd);
            // Erased only when the split gave exactly two parts; otherwise each part is kept and
            // the last one seen goes into the chain.
            if (nearFirst && rest.size() == 2)
                tarvo::pipe::ErasePlaced({id});
            else
                staying = id;
        }
        work.chain.front() = staying;
    }
    FinishPiece(slopeMade);
    // Starts from the moved pieces the caller passed, where the through form starts from the piece
    // after its second fitting.
    tarvo::pipe::RegenerateLevelFittings(root, work.height, moved, picks, &work.chain,
                                         &work.candidates);
    return 0;
}

}  // namespace

namespace tarvo::pipe {

// Reads the old state, refuses what it cannot handle, places the new first fitting and then hands
// over to one of the two forms. Refusals return 0, as success does, so the result alone does not
// tell whether anything changed.
int MakeLevelChange45(const CPipeRoot& root, double height, host::ObjectIdList moved,
                      std::vector<host::Point3d> picks, host::ObjectIdList* chainSet,
                      host::ObjectIdList* candidateSet, int through, host::ObjectIdList* results)
{
    host::ObjectIdList noParts;
    host::ObjectIdList noCandidates;
    // A missing list is replaced by an empty local one; without a chain the size test below then
    // ends the call.
    LevelChangeWork work{root, height, chainSet != nullptr ? *chainSet : noParts,
                         candidateSet != nullptr ? *candidateSet : noCandidates};
    host::ObjectIdList& chain = work.chain;
    if (moved.empty() || picks.empty() || chain.size() < 2)
        return 0;
    // Only the low byte counts: 1 asks for the through form, 256 does not.
    work.throughAsked = (through & 0xff) != 0;

    // The moved piece from its end nearer the pick.
    const Ends movedEnds = EndsOf(moved.front());
    // At equal distances the start counts as the near end.
    const bool swapped = picks.front().DistanceTo(movedEnds.end) <
                         picks.front().DistanceTo(movedEnds.start);
    work.nearEnd = swapped ? movedEnds.end : movedEnds.start;
    work.farEnd = swapped ? movedEnds.start : movedEnds.end;
    const double run = L45Number(moved.front(), L"S304");  // R0
    // Brings the direction into 0 up to but not including 360: -90 becomes 270.
    work.split = SplitLevelChangeDirection(
        std::fmod(host::RadToDeg(host::AngleOf(work.nearEnd, work.farEnd)) + 360, 360));

    // The first fitting and what joins it.
    work.first = chain[0];
    work.slopePiece = chain[1];
    (void)root.CollectConnectedParts(work.first, work.candidates, work.joined, 1, true);
    if (work.joined.empty())
        return 0;
    if (!IsNinetyDegree(work.first)) {
        host::Print(kNotHandled);
        return 0;
    }
    const bool elbow = PipeComn_PgetPartsType(work.first) == kL45ElbowKind;
    work.old = ReadOldFitting(work.first);
    const OldFitting& old = work.old;
    work.oldHeight = L45Number(work.first, L"S401");
    work.rise = height - work.oldHeight;

    // Where the slope ends and whether it fits after the first fitting.
    const Ends slopeEnds = EndsOf(work.slopePiece);
    // Distances are measured from the fitting's insertion point, so it does not matter in which
    // direction the piece was drawn.
    work.slopeFar = FartherOf(slopeEnds.start, slopeEnds.end, old.position);
    // At 45 degrees the slope runs as far as it rises: from height 1000 to 1300 it ends 300 from
    // the fitting. With no rise it ends at the fitting itself.
    work.slopeEnd = old.position + (work.slopeFar - old.position).Normal() * std::fabs(work.rise);
    const std::vector<host::Point3d> lengths = MarksOn(work.slopePiece, KXLENGTH_LAYER);
    // With two length marks the farther mark limits the slope, otherwise the far end of the piece
    // does.
    const double farDistance =
        lengths.size() >= 2 ? old.position.DistanceTo(FartherOf(lengths[0], lengths[1], old.position))
                            : old.position.DistanceTo(work.slopeFar);
    const double pieceSize = L45Number(work.slopePiece, L"S120");
    // The through form is taken when the slope does not fit on the piece, even if the caller did
    // not ask for it.
    const bool throughForm =
        !LevelSlopeFits(work.rise, L45Number(work.slopePiece, L"S304"), pieceSize, farDistance) ||
        work.throughAsked;

    // The refusals come before anything is changed.
    (void)PipeComn_GetPortSizes(work.first, work.sizes, nullptr);
    if (throughForm && chain.size() >= 3) {
        const int kind = PipeComn_PgetPartsType(chain[2]);
        // The through form replaces the second fitting by an elbow, so anything but a
        // ninety-degree elbow is refused; kinds other than elbow and tee are refused without a
        // message.
        if (kind != kL45ElbowKind || !IsNinetyDegree(chain[2])) {
            if (kind == kL45ElbowKind)
                host::Print(kElbow45NotHandled);
            else if (kind == kL45TeeKind)
                host::Print(kTeeNotHandled);
            return 0;
        }
        // ThroughForm reads chain[3], the piece beyond the second fitting, so a chain that ends at
        // the fitting must stop here.
        if (chain.size() == 3) {
            host::Print(kNoRouteAtPart);
            return 0;
        }
    }
    // The two fittings need one and a half pipe sizes between them: at size 100 a rise of 120 is
    // refused and one of 150 is accepted.
    if (!throughForm && old.position.DistanceTo(work.slopeEnd) < 1.5 * pieceSize) {
        host::Print(kTooShort);
        return 0;
    }
    if (!throughForm && work.sizes.empty()) {
        host::Print(kSizeFault);
        return 0;
    }

    // The new first fitting.
    FirstFittingFacts facts;
    facts.drop = work.rise < 0;
    facts.tee = !elbow;
    facts.view = root.GetLinkItem5(work.first);
    facts.direction = work.split.folded;
    facts.quadrant = work.split.quadrant;
    facts.rotation = RotationDegrees(work.first);
    facts.nearPort = NearPortNumber(work.first, work.nearEnd);
    const FittingViewChoice view = ChooseFirstFittingView(facts);
    // The side is tested only when the chosen view asks for it; joined is known not to be empty
    // here.
    const bool mirror =
        view.mirrorTest &&
        RuleComn_isSide(work.nearEnd, work.farEnd, EndsOf(work.joined.front()).end) ==
            view.mirrorSide;
    // A reference into the shared work, so that both forms find these values.
    FittingPlacement& placement = work.placement;
    placement.kind = FittingKind(work.first, elbow);
    placement.otherPiece = work.slopePiece;
    placement.sizeText = old.ports;
    placement.firstSize = work.sizes.empty() ? old.firstPort : work.sizes.front();
    placement.prefix = elbow ? L"RB45L" : L"RB45T";
    placement.view = view.view;
    placement.at = old.position;
    placement.lineKind = root.IsRootSD(work.first) == 1 ? 1 : 0;
    placement.orient = Orientation(view, old, mirror, work.farEnd - work.nearEnd);
    // The first fitting stays at its old height; only what follows the slope moves to the new one.
    placement.s401 = PartAttribute(work.first, L"S401");
    work.s501 = PartAttribute(work.first, L"S501");
    placement.s501 = work.s501.c_str();
    work.newFirst = PlaceLevelFitting(root, old, placement);
    // The old fitting has not been erased yet, so giving up here leaves the route with it.
    if (work.newFirst.IsNull())
        return 0;

    // The slope's rows.
    work.slopeRows = AttributesOf(work.slopePiece);
    // The slope piece gets the middle height: between 1000 and 1300 that is 1150.
    SetRow(work.slopeRows, L"S401", LevelNumberText(work.oldHeight + work.rise / 2));
    const double slope = LevelSlopeValue(work.rise, run, throughForm, swapped);
    SetOrAppendRow(work.slopeRows, L"S402", SlopeRow(slope));
    work.angle = LevelSlopeAngle(slope, work.oldHeight, height);
    if (work.throughAsked)
        WriteSlopeAngle(root, work.newFirst, work.angle);
    return throughForm ? ThroughForm(work, picks, results) : FittingForm(work, moved, picks);
}

}  // namespace tarvo::pipe
