// The fitting step of the commit and the joining of a new fitting to the part before it.
#include "tarvo/pipe/engine/commit_fittings.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/annotation/cut_piece_notes.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/finish_committed_part.h"
#include "tarvo/pipe/engine/fittings/part_tables.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using tarvo::pipe::PartAttribute;

// The order of these values matters: tests such as "kind < kJoinElbow" take a route piece, and
// anything below 2, as no fitting, and every kind from 2 up as one.
constexpr int kJoinRoutePiece = 1;
constexpr int kJoinElbow = 2;
constexpr int kJoinTee = 3;
constexpr int kJoinCross = 4;
constexpr int kJoinSlopeTee = 6;
constexpr int kJoinRiser = 9;
// In drawing units. KeepNipple uses it both as the smallest gap that counts as a gap and to tell
// which end of a piece is its start.
constexpr double kJoinTolerance = 0.5;

// The read's result code is dropped, so callers judge by the list alone and must cope with an
// empty one.
std::vector<host::Point3d> PortsOf(host::ObjectId part)
{
    std::vector<host::Point3d> ports;
    host::ObjectId read = part;
    (void)KxComn_GetConnectPoint(read, ports, KXCONECT_LAYER.c_str(), nullptr);
    return ports;
}

// Only the return code counts here; the two end points are thrown away. JoinToPrevious uses the
// answer to tell a straight piece from a fitting.
bool HasRouteLine(host::ObjectId part)
{
    host::Point3d a;
    host::Point3d b;
    return RuleComn_rootPoint(part, a, b, false) == 0;
}

void Remove(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// Null without a palette or without registered palette reads. ReplaceFitting tests for that before
// it adds groups; the replacement calls are handed the pointer as it is.
host::ObjectIdList* RouteGroups(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette != nullptr && reads != nullptr ? &reads->RouteGroups(*palette) : nullptr;
}

// Whether a straight piece is cut round the new fitting (a branch) rather than cut back.
bool SplitsPiece(host::ObjectId fitting)
{
    const int kind = PipeComn_GetPartKind(fitting);
    if (kind == kJoinTee || kind == kJoinSlopeTee)
        return true;
    // A riser splits the piece only when the fourth character of its part name is T. The size test
    // guards the index, so a name of three characters or fewer means a cut back.
    if (kind != kJoinRiser)
        return false;
    const std::wstring name = tarvo::pipe::PartNameOfId(fitting);
    return name.size() > 3 && name[3] == L'T';
}

// The old elbow or tee gives way to the new fitting; its pieces are rebuilt to the new one.
void ReplaceFitting(host::ObjectId old, host::ObjectId fitting, host::ObjectIdList& placed,
                    CPipeView* palette)
{
    // Gathered before the old fitting is erased, because the lookup goes through its id. The owner
    // groups below are read ahead of the erase for the same reason.
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(old, joined, 0, kxcomn::route::kPipeRouteKind);
    if (host::ObjectIdList* groups = RouteGroups(palette)) {
        host::ObjectIdList owners;
        if (RuleComn_getOwnerGroupIDs(old, owners))
            for (const host::ObjectId group : owners)
                if (std::find(groups->begin(), groups->end(), group) == groups->end())
                    groups->push_back(group);
    }
    (void)RuleComn_eraseAll(old);
    // An erased id left in the list could later be taken as the previous part, since the joining
    // works from the end of placed.
    Remove(placed, old);
    host::ObjectIdList rebuilt;
    for (const host::ObjectId piece : joined) {
        host::ObjectIdList made;
        // A piece that cannot be rebuilt is skipped and keeps its place in the list; the others
        // are still tried.
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, piece, fitting, made, RouteGroups(palette),
                                 kxcomn::route::kPipeRouteKind, false, false, false) != 0)
            continue;
        // The joined pieces come from the drawing, not from placed, so one may be missing from the
        // list. Removing it then changes nothing, yet its replacements are still appended.
        Remove(placed, piece);
        for (const host::ObjectId id : made) {
            placed.push_back(id);
            rebuilt.push_back(id);
        }
    }
    PipeComn_Draw3DIds(rebuilt, 0, 1);
}

// The previous piece cut back to the new fitting, or split round it. A split piece's notes go
// back once, onto the new piece they stand wholly along; a new piece they do not fit writes its
// own, so that no note reaches over the tee into its neighbour's.
void CutPiece(host::ObjectId piece, host::ObjectId fitting, host::ObjectIdList& placed,
              CPipeView* palette)
{
    const bool split = SplitsPiece(fitting);
    tarvo::annotation::CutPieceNotes notes;
    // Taken before the replacement, while the piece still stands. A piece that is only cut back
    // leaves this empty.
    if (split)
        notes = tarvo::annotation::TakeCutPieceNotes(piece);
    host::ObjectIdList made;
    const int replaced =
        RuleComn_rootReplace(&PipeComn_ReplaceMaker, piece, fitting, made, RouteGroups(palette),
                             kxcomn::route::kPipeRouteKind, split, false, false);
    // Stands ahead of the failure test below, so it is also reached when the replacement failed or
    // made nothing.
    tarvo::annotation::PutCutPieceNotesBack(notes, made,
                                            tarvo::annotation::CutNotesReturn::OnlyWhollyAlongAPiece);
    // On failure placed stays as it was, with the old piece still in it.
    if (replaced != 0 || made.empty())
        return;
    // The new pieces go to the end of the list, not to the old one's place. With placed A, P and P
    // split into P1 and P2, the list becomes A, P1, P2.
    const auto at = std::find(placed.begin(), placed.end(), piece);
    if (at != placed.end())
        placed.erase(at);
    for (const host::ObjectId id : made)
        placed.push_back(id);
    PipeComn_Draw3DIds(made, 0, 1);
}

// The piece's end at the older fitting.
host::Point3d PieceStartAt(host::ObjectId piece, host::ObjectId older)
{
    host::Point3d a;
    host::Point3d b;
    (void)RuleComn_rootPoint(piece, a, b, false);
    const host::Point3d at = RuleComn_getInsertPos(older);
    // The end nearer the older fitting's insertion point counts as the start; at equal distance
    // the first end wins.
    return a.DistanceTo(at) <= b.DistanceTo(at) ? a : b;
}

// The new fitting's connection point nearest point.
host::Point3d NearestPort(host::ObjectId fitting, const host::Point3d& point)
{
    host::Point3d best = point;
    // A negative distance means no port seen yet. A fitting without ports gives back the point
    // itself, so KeepNipple measures a gap of 0 and leaves the joint to the ordinary cut.
    double distance = -1.0;
    for (const host::Point3d& port : PortsOf(fitting))
        if (distance < 0.0 || port.DistanceTo(point) < distance) {
            distance = port.DistanceTo(point);
            best = port;
        }
    return best;
}

// The nipple rule for a level piece between an older fitting and the new one. True when it
// handled the joint (no cut follows).
bool KeepNipple(host::ObjectId piece, host::ObjectId older, host::ObjectId fitting,
                host::ObjectIdList& placed, CPipeView* palette)
{
    host::StringList row;
    const bool found = PipeComn_ReadNipple(palette, row) == 0;
    // The row is read as kind, length and engagement. A missing row or field counts as 0, and
    // later tests treat a wanted length of 0 as no nipple.
    const int kind = found && !row.empty() ? host::WtoI(row[0]) : 0;
    const double length = found && row.size() > 1 ? host::WtoF(row[1]) : 0.0;
    const double engagement = found && row.size() > 2 ? host::WtoF(row[2]) : 0.0;
    // The visible length between the fittings: the engagement is lost at both ends. A length of
    // 100 with an engagement of 15 leaves 70.
    double wanted = length - 2.0 * engagement;
    host::Point3d free;
    // Only the result code is used, not the point. It is 0 when a port of the new fitting lies
    // inside the older one's extents.
    const bool overlap = PipeComn_FindFreeConnectPoint(fitting, older, free) == 0;
    const host::Point3d start = PieceStartAt(piece, older);
    const host::Point3d port = NearestPort(fitting, start);
    const double gap = start.DistanceTo(port);
    // With 70 wanted, a gap of 40 is handled here, while gaps of 90 or 0.3 go on to the ordinary
    // cut. An overlap is handled whatever the gap.
    if (!overlap && !(wanted != 0.0 && gap > kJoinTolerance && gap < wanted))
        return false;
    if (kind == 1 && wanted != 0.0) {
        host::Point3d a;
        host::Point3d b;
        (void)RuleComn_rootPoint(piece, a, b, false);
        // One end equals start, so the other gives the direction. With start at x 0, the far end
        // at 200, the port at 40 and 70 wanted, the fitting moves by 30 and its port lands at 70.
        const host::Point3d far = a.DistanceTo(start) <= kJoinTolerance ? b : a;
        const host::Vector3d along = (far - start).Normal();
        (void)PipeComn_MoveBlockReference(fitting, (start + along * wanted) - port);
        // The cut must follow the move, because the piece is fitted to the place where the fitting
        // now stands.
        CutPiece(piece, fitting, placed, palette);
        return true;
    }
    // The two fittings meet: the piece between them goes.
    (void)RuleComn_eraseAll(piece);
    // Once the piece is out of the list, the older fitting is last in placed. The move below then
    // puts the new fitting's port on the point where the piece began.
    Remove(placed, piece);
    (void)PipeComn_MoveBlockReference(fitting, start - port);
    return true;
}

void JoinToPrevious(host::ObjectId fitting, host::ObjectIdList& placed, CPipeView* palette)
{
    if (placed.empty())
        return;
    // The new fitting must not be in placed yet, or it would be taken as its own predecessor.
    const host::ObjectId previous = placed.back();
    const int previousKind = PipeComn_GetPartKind(previous);
    const int kind = PipeComn_GetPartKind(fitting);
    // Of two fittings in a row, only an elbow or tee gives way, and only to an elbow, tee or
    // cross. In other pairings both stay as they are.
    if (!HasRouteLine(previous)) {
        if ((previousKind == kJoinElbow || previousKind == kJoinTee) &&
            (kind == kJoinElbow || kind == kJoinTee || kind == kJoinCross))
            ReplaceFitting(previous, fitting, placed, palette);
        return;
    }
    if (previousKind != kJoinRoutePiece)
        return;
    // The nipple rule needs a fitting listed directly before the piece and an S402 value that
    // reads as 0. KeepNipple stands last in the condition because it changes the drawing; when it
    // returns true the joint is done and no second cut may follow.
    if (placed.size() >= 2) {
        const host::ObjectId older = placed[placed.size() - 2];
        if (PipeComn_GetPartKind(older) >= kJoinElbow &&
            host::WtoF(PartAttribute(previous, L"S402")) == 0.0 &&
            KeepNipple(previous, older, fitting, placed, palette))
            return;
    }
    CutPiece(previous, fitting, placed, palette);
}

// SSP1, when the fitting's rows hold it, becomes the port sizes of its preview text.
void SetPortSizes(host::ObjectId fitting, const std::wstring& sizes)
{
    host::StringList rows;
    if (sizes.empty() ||
        hostutil::ReadXDataStrings(fitting, kxcomn::kAttributeApp, rows) !=
            hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    std::wstring row;
    // The value read is not used; the call only shows whether the row exists. Rows without SSP1
    // are left unwritten.
    if (attributes.GetAtAtt(&rows, L"SSP1", row) != 0)
        return;
    (void)attributes.SetAtAtt(&rows, L"SSP1", sizes);
    (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, rows);
}

}  // namespace

host::ObjectId PipeComn_CommitPreviewFitting(const host::BlockReference& preview,
                                             CommittedPart part, host::ObjectIdList& placed,
                                             CPipeView* palette)
{
    // The preview itself is not changed. The unique_ptr owns the copy until it has been added to
    // the drawing, so an early return before that frees it.
    std::unique_ptr<host::DbObject> copy = preview.Clone();
    auto* fitting = dynamic_cast<host::BlockReference*>(copy.get());
    if (fitting == nullptr)
        return {};
    // Y and Z take the size of the X scale, each keeping its sign.
    const host::Scale3d scale = fitting->ScaleFactors();
    // A scale of (2, -1, 1) becomes (2, -2, 2): a mirrored axis stays mirrored.
    const double size = std::fabs(scale.sx);
    (void)fitting->SetScaleFactors(host::Scale3d(scale.sx, std::copysign(size, scale.sy),
                                                 std::copysign(size, scale.sz)));
    if (part.lineFlag == 0)
        (void)fitting->SetLinetype(L"CONTINUOUS");
    host::ObjectId id;
    if (RuleComn_addEntity(fitting, &id) != 0 || id.IsNull())
        return {};
    (void)copy.release();
    (void)PipeComn_PutOnRouteLayer(id);
    // Joining may move the fitting and rebuild its neighbours, so it runs before the records are
    // written and while placed still ends with the previous part.
    JoinToPrevious(id, placed, palette);
    part.id = id;
    // A fitting's rows come from the attribute file of its drawing; its link keeps the view the
    // drawing is of (an elbow's hand, a rise or a drop), which the attribute file does not name.
    if (!part.file.empty()) {
        // The view must be read before the next line overwrites the drawing's file name. A name
        // without a view number keeps the view passed in.
        part.view = kxcomn::PartDrawingNamesOf(part.file).viewNumber.value_or(part.view);
        part.file = kxcomn::AttributeFileName(part.file);
    }
    // The records come first, since SetPortSizes only changes an SSP1 row that is already there.
    PipeComn_WritePartRecords(part, placed, palette);
    SetPortSizes(id, part.sizeWord);
    PipeComn_FinishCommittedPart(nullptr, placed, palette, id);
    return id;
}

host::Point3d PipeComn_PieceStartAfterFitting(const host::ObjectIdList& placed,
                                              const host::Point3d& start, const host::Point3d& end)
{
    if (placed.empty() || PipeComn_GetPartKind(placed.back()) < kJoinElbow)
        return start;
    host::Point3d out = start;
    // X and Y come from the trimmed point, Z from the caller: start (0, 0, 5) with a result of
    // (30, 0, 0) gives (30, 0, 5). Start is returned unchanged when the trim fails.
    if (RuleComn_rootReplace3({start, end}, placed.back(), out) != 0)
        return start;
    return host::Point3d(out.x, out.y, start.z);
}

host::Point3d PipeComn_PieceLengthStartAfterFitting(const host::ObjectIdList& placed,
                                                    const host::Point3d& start)
{
    if (placed.empty() || PipeComn_GetPartKind(placed.back()) < kJoinElbow)
        return start;
    // Unlike PipeComn_PieceStartAfterFitting, this measures from the fitting's insertion point, so
    // the length includes the part of the run inside the fitting. The height again stays the
    // caller's.
    const host::Point3d centre = RuleComn_getInsertPos(placed.back());
    return host::Point3d(centre.x, centre.y, start.z);
}

// Returns 0 with out set, 1 when no port lies inside or the older fitting has no extents, and -1
// when there are no ports or the older fitting cannot be opened. Out is written only on 0. The
// test is by position alone; what is joined to a port plays no part.
int PipeComn_FindFreeConnectPoint(host::ObjectId newFitting, host::ObjectId olderFitting,
                                  host::Point3d& out)
{
    const std::vector<host::Point3d> ports = PortsOf(newFitting);
    if (ports.empty())
        return -1;
    const auto older = host::OpenForRead<host::BlockReference>(olderFitting);
    if (!older)
        return -1;
    const auto box = older->GeomExtents();
    if (!box)
        return 1;
    // The first match in port order wins, not the nearest.
    for (const host::Point3d& port : ports)
        if (RuleComn_PtInRect(*box, port) != 0) {
            out = port;
            return 0;
        }
    return 1;
}

bool PipeComn_PutOnRouteLayer(host::ObjectId part)
{
    host::Database* db = part.GetDatabase();
    if (db == nullptr)
        return false;
    // The layer is the one current in the part's own database, whichever that is at the time of
    // the call.
    const auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    auto reference = host::OpenForWrite<host::Entity>(part);
    return layer && reference && reference->SetLayer(layer->Name()) == host::Status::Ok;
}

int PipeComn_MoveBlockReference(host::ObjectId id, const host::Vector3d& by)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    return reference->TransformBy(host::Matrix3d::Translation(by)) == host::Status::Ok ? 0 : -1;
}

bool PipeComn_NearestFreeConnectPoint(host::ObjectId part, const host::Point3d& point,
                                      host::Point3d& out, int* number)
{
    const std::vector<host::Point3d> ports = PortsOf(part);
    if (ports.empty())
        return false;
    int best = -1;
    for (size_t i = 0; i < ports.size(); ++i) {
        // A port with any route piece joined to it is passed over, however near it is.
        host::ObjectIdList joined;
        (void)RuleComn_getGroupRootIDs(ports[i], part, joined, 0, kxcomn::route::kPipeRouteKind);
        if (!joined.empty())
            continue;
        if (best < 0 || ports[i].DistanceTo(point) < ports[best].DistanceTo(point))
            best = static_cast<int>(i);
    }
    // When every port is taken the first one is used and the result is still true, so true does
    // not prove that the port is free. False means only that the part has no ports.
    if (best < 0)
        best = 0;
    out = ports[best];
    // The number counts from 1: the port at index 2 is reported as 3.
    if (number != nullptr)
        *number = best + 1;
    return true;
}
