/*
 * Tests route pieces against building beams and has a sleeve made wherever a piece passes through
 * one. Both entry points take the same path: they get the beams, get the route pieces, turn the
 * pieces into records whose heights and plan points can be compared with the beams, and run
 * TestPair on beam and piece. CheckRouteBeam works on one picked beam; CheckRouteStructure works
 * on girder objects or on beams built from lines and symbols, and StructureBeams carries that
 * choice through the run. Pieces and beams can come from side drawings, whose databases have to
 * stay alive until the tests are done.
 */
#include "AddIn/KXTA/checks/route_structure_check.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_input.h"
#include "AddIn/KXTA/checks/beam_pair_tests.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/members/beam_lines.h"
#include "AddIn/KXTA/members/custom_girders.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "kxcomn/data/route/stacked_copies.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>

namespace kxta {

namespace {

constexpr double kStructureDefaultFloor = 4000.0;

double StructureFloorHeight()
{
    FloorInfo floor;
    return GetFloorInfo(floor) ? floor.height : kStructureDefaultFloor;
}

// The record of one piece for the structure tests; none for a piece that is skipped.
std::optional<RoutePieceInfo> PrepareStructurePiece(host::ObjectId id, double floorHeight,
                                                    bool addFloorToNegative,
                                                    const SideDrawings& sides)
{
    if (IsSkippedInsert(id))
        return std::nullopt;
    RoutePieceInfo piece;
    if (!GatherRoutePiece(id, piece) || piece.shapeKind == shape::kPart)
        return std::nullopt;
    // Gathering derived the geometry already, moving a horizontal rectangular duct's centre
    // height to its middle; the check derives it again from the height as read.
    piece.centreHeight = AttNumber(id, L"S401");
    // A negative height counts down from the floor height: -500 with a floor of 4000 becomes 3500.
    // This has to come before DeriveRouteGeometry, which works from the height set here.
    if (piece.centreHeight < 0.0 && addFloorToNegative)
        piece.centreHeight += floorHeight;
    // A piece without a vertical length of its own is taken to span the whole floor.
    if (piece.verticalLength == 0.0)
        piece.verticalLength = floorHeight;
    (void)DeriveRouteGeometry(piece);
    host::Point3d insertion;
    // Points read from a side drawing are in that drawing's own coordinates. Adding the insertion
    // point brings them into the current plan: (100, 200) inserted at (5000, 0) becomes (5100,
    // 200). Heights are not moved.
    if (SideInsertionOf(id, sides, insertion)) {
        for (host::Point3d* p : {&piece.start, &piece.end}) {
            p->x += insertion.x;
            p->y += insertion.y;
        }
    }
    return piece;
}

std::vector<RoutePieceInfo> PrepareStructurePieces(const host::ObjectIdList& ids,
                                                   double floorHeight, bool addFloorToNegative,
                                                   const SideDrawings& sides)
{
    std::vector<RoutePieceInfo> pieces;
    // Nothing calls this object; it works through its lifetime, so it has to be a named local that
    // lasts as long as the loop.
    const LinkQueryMemo links;  // each piece's neighbours are asked about by their neighbours too
    for (const host::ObjectId id : ids)
        if (auto piece = PrepareStructurePiece(id, floorHeight, addFloorToNegative, sides))
            pieces.push_back(*piece);
    return pieces;
}

// The clearances are read once per check (a drawing-wide check tests every beam against every
// piece), not at every test.
void TestPair(BeamInfo& beam, const RoutePieceInfo& piece, bool withTag, const KXTagParam& tags,
              const BeamClearances& clearances)
{
    host::Point3d point;
    // Only a horizontal piece is tested with the clearance for the beam's material; every other
    // level mode goes to the riser test, which takes none. Either way point is handed on as the
    // place of the sleeve.
    const int result = piece.levelMode == level::kHorizontal
                           ? TestBeamCrossing(beam, piece, point, clearances.For(beam.material))
                           : TestBeamRiser(beam, piece, point);
    if (result == beam_result::kMiss)
        return;
    MakeSleeveAndTag(result, piece, beam, PlanDirection(beam.edge1Start, beam.edge1End), point,
                     withTag, tags);
}

// The girder's crossings with the piece's plan line, each tested as a copy of the girder with
// the crossing's sizes. The query runs with the girder's drawing as the working one.
void TestGirder(const BeamInfo& girder, const RoutePieceInfo& piece, const KXTagParam& tags,
                const BeamClearances& clearances)
{
    host::Database* was = host::WorkingDatabase();
    if (girder.sourceDatabase != nullptr)
        host::SetWorkingDatabase(girder.sourceDatabase);
    std::vector<host::Point3d> points;
    double floorHeight = 0.0;
    std::vector<GirderCrossing> crossings;
    const bool crossed = GetGirderCrossings(girder.id, girder.placement, piece.start, piece.end,
                                            points, floorHeight, crossings);
    // Put back before the early return and before TestPair, so that neither the caller nor the
    // making of sleeves runs with the girder's drawing as the working one.
    host::SetWorkingDatabase(was);
    if (!crossed)
        return;
    for (const GirderCrossing& crossing : crossings) {
        // A fresh copy for each crossing, because its sizes overwrite the girder's own. The
        // crossing's bottom is relative to the floor: a floor height of 4000 and a bottom of -700
        // give a bottom level of 3300.
        BeamInfo copy = girder;
        copy.width = crossing.width;
        copy.depth = crossing.depth;
        copy.bottomLevel = floorHeight + crossing.bottom;
        TestPair(copy, piece, true, tags, clearances);
    }
}

struct StructureBeams {
    bool girders = false;  // the source decided at the start
    std::vector<BeamInfo> beams;
    BeamLineLists lines;
    SideDatabases databases;
    std::unique_ptr<host::Database> structure;  // the frame's structural drawing, when read

    bool Found() const
    {
        if (girders)
            return !beams.empty();
        // Lines make beams only together with symbols: 20 lines without a symbol count as nothing
        // found and lead CheckRouteStructure to its question.
        return (!lines.b32.empty() || !lines.a21.empty()) && !lines.symbols.empty();
    }
};

bool CollectStructureBeams(host::Database& db, StructureBeams& found)
{
    if (found.girders)
        return KxTa_CollectGirders(db, host::Matrix3d::Identity(), false, found.beams,
                                   found.databases);
    // Starts from empty lists, so that a second collection, after the question, holds nothing of
    // the first, such as lines that had no symbols.
    found.lines = BeamLineLists{};
    return KxTa_CollectBeamLines(db, {0, 0, 0}, found.lines);
}

}  // namespace

void FreeBeamDatabases(std::vector<BeamInfo>& beams, SideDatabases& databases)
{
    // The pointers go first; in this order no beam is left pointing at a database that has been
    // let go.
    for (BeamInfo& beam : beams)
        beam.sourceDatabase = nullptr;
    databases.clear();
}

int CheckRouteBeam()
{
    BeamInfo beam;
    const int picked = PickBeam(beam);
    if (picked == kBeamCancelled)
        return kBeamCancelled;
    if (picked != 1)
        return 0;
    host::ObjectIdList routes, beamLines;
    // Ids in routes may belong to these drawings, so sides has to outlive the preparing of the
    // pieces.
    SideDrawings sides;
    if (!SelectRoutePieces(routes, beamLines, sides))
        return 0;
    const double floorHeight = StructureFloorHeight();
    // For a beam whose aec is 1, negative piece heights stay as read; for the others the floor
    // height is added.
    const std::vector<RoutePieceInfo> pieces =
        PrepareStructurePieces(routes, floorHeight, beam.aec != 1, sides);
    const BeamClearances clearances = ReadBeamClearances();
    for (const RoutePieceInfo& piece : pieces)
        TestPair(beam, piece, false, KXTagParam{}, clearances);
    return 1;
}

bool CheckRouteStructure(const KXTagParam& tags)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    StructureBeams found;
    {
        // The block ends the lock before the question box can open; the second collection takes
        // its own.
        const kxcomn::CurrentDocumentWriteLock lock;
        // Decided once: the structural drawing is later searched for the same kind of beam as the
        // current one.
        found.girders = KxTa_HasGirders();
        if (!CollectStructureBeams(*db, found))
            return false;
    }
    if (!found.Found()) {
        if (host::ShowMessageBox(host::MainWindow(), LoadText(res::kStructureQuestion),
                                 LoadText(res::kModuleName), host::MessageBoxButtons::OkCancel,
                                 host::MessageBoxIcon::Information) != host::kIdOk)
            return false;
        const kxcomn::CurrentDocumentWriteLock lock;
        std::wstring path;
        GetFrameStructureFile(path);
        // Without a named structural drawing the current one is collected again. A drawing that is
        // read is kept in found, since what is collected from it may still refer to it. The
        // results are not looked at: the check goes on with whatever was collected.
        if (path.empty()) {
            (void)CollectStructureBeams(*db, found);
        } else if ((found.structure = ReadReferencedDrawing(*db, path))) {
            (void)CollectStructureBeams(*found.structure, found);
        }
    }
    host::Print(LoadText(res::kRunning));
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    if (!found.girders) {
        // Has to run before the beams are built, or stacked copies of a line would go into the
        // pairing. Each call gives 0 when it left nothing out, so deepest stays 0 and no message
        // appears for a drawing without deep stacks.
        const std::size_t deepest = std::max(LeaveOutStackedLines(found.lines.b32),
                                             LeaveOutStackedLines(found.lines.a21));
        if (deepest > 0)
            kxcomn::route::SayDeepCopiesLeftOut(deepest, L"the interference check's beams");
        BuildBeamsFromLines(found.lines.b32, found.lines.a21, found.lines.symbols, found.beams);
    }

    host::ObjectIdList ids;
    SideDrawings sides;
    (void)CollectRoutePieces(*db, ids, sides);
    LeaveOutStackedPieces(ids);
    const double floorHeight = StructureFloorHeight();
    const std::vector<RoutePieceInfo> pieces =
        PrepareStructurePieces(ids, floorHeight, !found.girders, sides);
    const BeamClearances clearances = ReadBeamClearances();
    // Every beam meets every piece: 40 beams and 300 pieces make 12,000 rounds, so anything that
    // can be read beforehand belongs above this loop.
    for (BeamInfo& beam : found.beams) {
        for (const RoutePieceInfo& piece : pieces) {
            if (found.girders)
                TestGirder(beam, piece, tags, clearances);
            else
                TestPair(beam, piece, true, tags, clearances);
        }
    }
    FreeBeamDatabases(found.beams, found.databases);
    return true;
}

}  // namespace kxta
