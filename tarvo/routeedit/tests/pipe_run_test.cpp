// The pipe run drawing (data/pipe_run.dxf, drawn at 1:50 by BuildPipeRun below) read back: a
// 50A SGP water-supply run P1, elbow E1, P2, elbow E2, P3 in one route group with size and height
// notes in its pieces, and a duct D above P3 that cut it with the hidden-line cut. The snapshot of
// each piece, its redraw from it and the carry-over of D's gap at a drawing-scale change are
// checked on the drawing as saved. Run the program with KX_PIPE_RUN_DXF set to a path to write
// the drawing there again.
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/rebuild/run_outline.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/dictionary.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// The run's lines lie on this layer, and the gap checks measure the lines of this layer alone.
constexpr const wchar_t* kWaterLayer = L"_KX_配管_給水";
// The pieces and elbows of the run share one link string; the duct has another.
constexpr const wchar_t* kPipeLink = L"1|給水|鋼管|0|01|0";
constexpr const wchar_t* kDuctLink = L"2|0|0|0|01|0";

// These ids belong to the drawing built in memory, not to the one read from the file. Saved turns
// them into ids of the file's drawing through their handles.
struct PipeRun {
    // Keyed by the short names P1, E1 and so on, because the three straight pieces are given the
    // same block name.
    std::map<std::wstring, host::ObjectId> parts;
    host::ObjectId group;
};

// Each straight piece's notes: the size note 150 above the middle of its axis (to its left for
// the upright P2), the height note 150 below (to its right).
struct RunPiece {
    // Also the key of the piece in PipeRun::parts.
    const wchar_t* name;
    host::Point3d a, b;
};
// Each piece starts where the one before it ends, and a to b is the route direction that the
// snapshots must return. Both the building and the expected values use this table, but the elbow
// positions and the duct's x are written separately, and the tests read the stored drawing, so a
// change here also means writing that drawing again.
constexpr RunPiece kRunPieces[] = {
    {L"P1", {0, 0, 0}, {3000, 0, 0}},
    {L"P2", {3000, 0, 0}, {3000, 2000, 0}},
    {L"P3", {3000, 2000, 0}, {6000, 2000, 0}},
};

// For P1 the middle is (1500,0), with the size note at (1500,150) and the height note at
// (1500,-150). For P2 the middle is (3000,1000), with the notes at (2850,1000) and (3150,1000).
host::Point3d NoteAt(const RunPiece& piece, bool size)
{
    const host::Point3d middle((piece.a.x + piece.b.x) / 2, (piece.a.y + piece.b.y) / 2, 0);
    const bool upright = std::abs(piece.a.x - piece.b.x) < 1e-9;
    const double side = size ? 150.0 : -150.0;
    // The sign is turned for an upright piece because "above" becomes "to the left", which is
    // towards negative x.
    return upright ? middle + host::Vector3d(-side, 0, 0) : middle + host::Vector3d(0, side, 0);
}

// Builds the run in memory in every SetUp, but the tests look at the stored drawing. The built one
// supplies the handles by which the parts are found there.
class PipeRunTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // Gaps of 1 and 2 drawing millimetres, 50 and 100 at 1:50.
        Settings().hideWidth1 = 1;
        Settings().hideWidth2 = 2;
        // Building runs the hidden-line cut on P3, so the gap widths have to be set by now.
        ASSERT_NO_FATAL_FAILURE(BuildPipeRun());
        // Written before the stored drawing is read, so with the variable set to that drawing's
        // own path the test goes on with what was just written.
        if (const char* out = std::getenv("KX_PIPE_RUN_DXF"))
            ASSERT_TRUE(host::dxf::Write(Db(), out));
        const fs::path file =
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / "pipe_run.dxf";
        {
            // This first read serves only to show that the file loads without warnings; its
            // database is dropped at the end of the scope.
            auto read = host::dxf::Read(file);
            ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
            EXPECT_TRUE(read->warnings.empty())
                << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
        }
        // Opened as a drawing of its own, which the selections of the route code search.
        auto opened = host::DocumentManager::Get().Open(file);
        ASSERT_TRUE(opened) << host::ToUtf8(opened.error().message);
        savedDoc = *opened;
        saved = &savedDoc->GetDatabase();
        // GetDrawingFrameScale below takes no database argument, so the opened drawing must be the
        // working one.
        ASSERT_EQ(host::WorkingDatabase(), saved);
        double scale = 0.0;
        // Starting from 0, the 50 can only come from the frame in the file. BuildPipeRun has put
        // the program's scale back to 1, so it is set again from what was read.
        ASSERT_EQ(GetDrawingFrameScale(&scale, nullptr, nullptr), 0);
        ASSERT_EQ(scale, 50.0);
        KxComn_SetScale(scale);
    }
    void TearDown() override
    {
        // The scale-change state, the carried gap widths and the drawing scale are shared by the
        // whole program, so they are put back to keep one test from affecting the next.
        scaleChangeRunning = 0;
        ScaleChange() = {};
        routeedit::CarriedGapWidths().clear();
        KxComn_SetScale(1.0);
        // TearDown also runs after a failed SetUp, when the drawing may never have been opened.
        if (savedDoc != nullptr)
            (void)host::DocumentManager::Get().Close(*savedDoc, true);
        (void)host::DocumentManager::Get().SetCurrent(*m_doc);
        savedDoc = nullptr;
        // The database belongs to the closed document, so this pointer must not outlive it.
        saved = nullptr;
        HideDrawingTest::TearDown();
    }

    host::ObjectId RunPart(const RunPiece& piece)
    {
        HidePartSpec spec;
        spec.name = L"RT-001";
        spec.layer = kWaterLayer;
        spec.lines = {{piece.a, piece.b}};
        spec.connects = {piece.a, piece.b};
        spec.lengths = {piece.a, piece.b};
        spec.link = kPipeLink;
        spec.attributes = {{L"S401", L"2500"}, {L"S120", L"50"}, {L"S040", L"SGP"},
                           {L"PMSK", L"1"}};
        // The part comes first because the notes go into its block. The tests expect exactly two
        // texts in each piece, so the pieces need a block each in spite of their common name.
        const host::ObjectId id = Part(spec);
        AddNote(id, NoteAt(piece, true), KXANNOSIZE_LAYER, L"50A");
        AddNote(id, NoteAt(piece, false), KXANNOFL_LAYER, L"FL+2500");
        return id;
    }
    host::ObjectId Elbow(const host::Point3d& at)
    {
        HidePartSpec spec;
        spec.name = L"RBL9";
        spec.at = at;
        spec.layer = kWaterLayer;
        // Both connection points lie on the corner itself and no lines are given, so the elbow
        // takes no length from the pieces, which run right up to the corner.
        spec.connects = {at, at};
        spec.link = kPipeLink;
        spec.attributes = {{L"S401", L"2500"}, {L"S120", L"50"}};
        return Part(spec);
    }
    void AddNote(host::ObjectId part, const host::Point3d& world, const std::wstring& layer,
                 const wchar_t* contents)
    {
        // A failed ASSERT leaves this method only, and RunPart still returns its part. SetUp
        // notices through the ASSERT_NO_FATAL_FAILURE around BuildPipeRun.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        // Takes off the insertion point alone, which is enough while the reference is neither
        // turned nor scaled. Notes adds the same offset back.
        const host::Point3d at = world - (reference->Position() - host::Point3d(0, 0, 0));
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto text = std::make_unique<host::Text>(at, contents, 100);
        (void)text->SetLayer(layer);
        ASSERT_TRUE(block->AppendEntity(std::move(text)));
    }

    // The frame (1:50), the run in its group and the duct, which cuts P3.
    void BuildPipeRun()
    {
        // AddNote drops the result of SetLayer, so the note layers are made and checked here.
        for (const std::wstring* layer : {&KXANNOSIZE_LAYER, &KXANNOFL_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), *layer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kWaterLayer));
        const auto frameBlock = AddBlockTo(Db(), L"KX_WAKU");
        ASSERT_TRUE(frameBlock);
        host::ObjectId frame;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            frame = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{-5000, -5000, 0}, *frameBlock));
        }
        // The first string is the scale that SetUp must find again in the stored drawing.
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_WAKU", {L"50", L"A1"}),
                  hostutil::XDataWrite::Written);
        // In force while the duct cuts P3, so that a width of 1 drawing millimetre becomes 50
        // units.
        KxComn_SetScale(50.0);

        // Saved finds the parts in the file by the handles given out here, so adding or reordering
        // objects can put the stored drawing out of step until it is written again.
        built.parts[L"P1"] = RunPart(kRunPieces[0]);
        built.parts[L"E1"] = Elbow({3000, 0, 0});
        built.parts[L"P2"] = RunPart(kRunPieces[1]);
        built.parts[L"E2"] = Elbow({3000, 2000, 0});
        built.parts[L"P3"] = RunPart(kRunPieces[2]);
        {
            auto groups = Db().OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
            auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"*", true));
            ASSERT_TRUE(added);
            built.group = *added;
        }
        {
            auto group = Db().OpenForWrite<host::Group>(built.group);
            // The order of appending is the route order, which the group test compares as a list.
            // The duct stays outside the group.
            for (const wchar_t* name : {L"P1", L"E1", L"P2", L"E2", L"P3"})
                ASSERT_EQ(group->Append(built.parts[name]), host::Status::Ok);
        }
        HidePartSpec duct;
        duct.name = L"RT-D";
        duct.layer = L"PIPE";
        // The duct crosses P3 at its middle, (4500,2000), and meets neither P1 on y = 0 nor P2 on
        // x = 3000.
        duct.lines = {{{4500, 1000, 0}, {4500, 3000, 0}}};
        duct.connects = {{4500, 1000, 0}, {4500, 3000, 0}};
        duct.lengths = duct.connects;
        duct.link = kDuctLink;
        duct.attributes = {{L"S401", L"3200"}, {L"S120", L"300"}, {L"PMSK", L"1"}};
        built.parts[L"D"] = Part(duct);
        // The duct is passed first and the piece that gets the gap second.
        ASSERT_EQ(KxceComn_HideUnderObject(built.parts[L"D"], built.parts[L"P3"], nullptr, false),
                  0);
        // Two stretches of line mean one gap between them. Checked here, so a cut that did nothing
        // shows up before the stored drawing comes into play.
        ASSERT_EQ(LayerLineRangesAlongX(built.parts[L"P3"], kWaterLayer).size(), 2u)
            << "D cuts P3";
        KxComn_SetScale(1.0);
    }

    host::ObjectId Saved(const wchar_t* name)
    {
        // An unknown name throws from at(), while a handle that the file does not have gives a
        // null id.
        const auto id = saved->IdFromHandle(built.parts.at(name).GetHandle());
        return id ? *id : host::ObjectId();
    }
    // The texts of a part's block as (layer, contents, position in the drawing), sorted.
    struct Note {
        std::wstring layer, contents;
        host::Point3d at;
    };
    static std::vector<Note> Notes(host::ObjectId part)
    {
        std::vector<Note> notes;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return notes;
        // The reverse of the step in AddNote: block coordinates plus the insertion point give the
        // drawing position.
        const host::Vector3d offset = reference->Position() - host::Point3d(0, 0, 0);
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id))
                    notes.push_back({text->Layer(), text->TextString(), text->Position() + offset});
        std::sort(notes.begin(), notes.end(),
                  [](const Note& a, const Note& b) { return a.layer < b.layer; });
        return notes;
    }
    static void ExpectRunNotes(host::ObjectId part, const RunPiece& piece)
    {
        const std::vector<Note> notes = Notes(part);
        ASSERT_EQ(notes.size(), 2u) << "one size and one height note";
        for (const Note& note : notes) {
            // The layer decides which text and which place are expected, so the order of the notes
            // does not matter, and a text on another layer fails.
            const bool size = note.layer == KXANNOSIZE_LAYER;
            ASSERT_TRUE(size || note.layer == KXANNOFL_LAYER) << host::ToUtf8(note.layer);
            EXPECT_EQ(note.contents, size ? L"50A" : L"FL+2500");
            const host::Point3d want = NoteAt(piece, size);
            EXPECT_NEAR(note.at.x, want.x, 1e-6) << host::ToUtf8(note.layer);
            EXPECT_NEAR(note.at.y, want.y, 1e-6) << host::ToUtf8(note.layer);
        }
    }
    // The one gap of P3 along x as (from, to): the stretch of its axis no water line covers.
    static std::pair<double, double> GapOfP3(host::ObjectId p3)
    {
        // With P3 cut under D the ranges are 3000 to 4450 and 4550 to 6000, so the gap is (4450,
        // 4550). This counts on the ranges coming in rising x.
        const auto ranges = LayerLineRangesAlongX(p3, kWaterLayer);
        EXPECT_EQ(ranges.size(), 2u);
        // ASSERT cannot be used in a function that returns a value, so a wrong count is recorded
        // above and an empty gap is returned instead of reading past the end.
        if (ranges.size() != 2)
            return {0, 0};
        return {ranges[0].second, ranges[1].first};
    }

    PipeRun built;
    host::Document* savedDoc = nullptr;
    host::Database* saved = nullptr;
};

TEST_F(PipeRunTest, TheSavedDrawingHoldsTheRunInOneGroupWithItsNotesAndP3CutUnderD)
{
    host::ObjectIdList members;
    {
        auto groups = saved->OpenForRead<host::Dictionary>(saved->GroupDictionaryId());
        ASSERT_TRUE(groups);
        int count = 0;
        // Walks the whole dictionary rather than asking for a name; the count of 1 then shows that
        // members came from the only group.
        for (const auto& [name, id] : groups->Entries()) {
            auto group = saved->OpenForRead<host::Group>(id);
            ASSERT_TRUE(group);
            members = group->AllEntityIds();
            ++count;
        }
        EXPECT_EQ(count, 1);
    }
    const host::ObjectIdList want{Saved(L"P1"), Saved(L"E1"), Saved(L"P2"), Saved(L"E2"),
                                  Saved(L"P3")};
    EXPECT_EQ(members, want) << "P1, E1, P2, E2, P3 in route order";
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(host::ToUtf8(kRunPieces[i].name));
        ExpectRunNotes(Saved(kRunPieces[i].name), kRunPieces[i]);
    }
    const auto p1 = LayerLineRangesAlongX(Saved(L"P1"), kWaterLayer);
    ASSERT_EQ(p1.size(), 1u) << "P1 crosses nothing";
    const auto [from, to] = GapOfP3(Saved(L"P3"));
    EXPECT_LT(from, 4500);
    EXPECT_GT(to, 4500);
    // The middle and the width together fix both ends: (4450 + 4550) / 2 = 4500 and 4550 - 4450 =
    // 100.
    EXPECT_NEAR((from + to) / 2, 4500, 1e-6) << "the gap lies under D";
    EXPECT_NEAR(to - from, 100, 1e-6) << "1 mm either side of D at 1:50";
}

TEST_F(PipeRunTest, EachPieceIsCapturedWithItsEndsAndNotesAndP3WithTheGapUnderD)
{
    for (const RunPiece& piece : kRunPieces) {
        SCOPED_TRACE(host::ToUtf8(piece.name));
        const host::ObjectId part = Saved(piece.name);
        routeedit::RoutePieceSnapshot snapshot;
        const int mode = 0;
        ASSERT_EQ(CollectRouteRun(part, snapshot, &mode), 0);
        // The origin is the drawing's for P2 and P3 too, although they start elsewhere, so the
        // points that follow can be compared with drawing coordinates directly.
        EXPECT_NEAR(snapshot.origin.DistanceTo({0, 0, 0}), 0, 1e-9);
        // This holds for P3 as well: its line is broken under D, but the snapshot gives the whole
        // axis and keeps the break apart in gapPoints.
        ASSERT_EQ(snapshot.linePoints.size(), 2u) << "an unbroken single line: its two ends";
        EXPECT_NEAR(snapshot.linePoints[0].DistanceTo(piece.a), 0, 1e-6);
        EXPECT_NEAR(snapshot.linePoints[1].DistanceTo(piece.b), 0, 1e-6);
        std::vector<std::wstring> layers;
        for (const auto& copy : snapshot.copies)
            layers.push_back(copy->Layer());
        // Both lists are sorted because the order in which the notes are copied is not part of
        // what is checked.
        std::sort(layers.begin(), layers.end());
        std::vector<std::wstring> noted{KXANNOSIZE_LAYER, KXANNOFL_LAYER};
        std::sort(noted.begin(), noted.end());
        EXPECT_EQ(layers, noted) << "both notes copied";
        if (piece.name == std::wstring(L"P3")) {
            ASSERT_EQ(snapshot.gapPoints.size(), 4u) << "one gap";
            // The four points lie at x = 4450 or x = 4550, each 50 from the duct's axis.
            for (const host::Point3d& p : snapshot.gapPoints)
                EXPECT_NEAR(std::abs(p.x - 4500), 50, 1e-6);
        } else {
            EXPECT_TRUE(snapshot.gapPoints.empty()) << "nothing crosses it";
        }
    }
}

TEST_F(PipeRunTest, P3RedrawnFromItsSnapshotKeepsItsHandleItsNotesOnceAndTheGapUnderD)
{
    const host::ObjectId p3 = Saved(L"P3");
    // Kept from before the redraw, to show that the piece is changed in place and not replaced by
    // a new one.
    const host::Handle handle = p3.GetHandle();
    const auto gapBefore = GapOfP3(p3);
    routeedit::RoutePieceSnapshot snapshot;
    const int mode = 0;
    ASSERT_EQ(CollectRouteRun(p3, snapshot, &mode), 0);
    RebuildRoutePart(p3, snapshot.origin, snapshot, nullptr, nullptr, nullptr);

    EXPECT_EQ(p3.GetHandle(), handle);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(p3)) << "the same piece";
    // Exactly two texts are accepted, so notes put back from the snapshot beside the old ones
    // would fail here.
    ExpectRunNotes(p3, kRunPieces[2]);
    const auto gapAfter = GapOfP3(p3);
    EXPECT_NEAR(gapAfter.first, gapBefore.first, 1e-6);
    EXPECT_NEAR(gapAfter.second, gapBefore.second, 1e-6);
}

TEST_F(PipeRunTest, AChangeTo1To100CarriesDsGapInP3TwiceAsWide)
{
    struct Case {
        const char* what;
        double newScale;
        double width;  // D's clearance on each side, in drawing units
    };
    // The expected width is D's 50 units times the new scale over the old: 50 * 50 / 50 = 50, and
    // 50 * 100 / 50 = 100.
    const Case cases[] = {{"the scale kept", 50, 50}, {"1:50 to 1:100", 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScaleChange().registered = 50;
        ScaleChange().current = c.newScale;
        // The flag is raised only when the scale really changes, and lowered straight after the
        // call. Should the ASSERT between them fail, TearDown lowers it.
        scaleChangeRunning = c.newScale != 50 ? 1 : 0;
        routeedit::RoutePieceSnapshot snapshot;
        host::ObjectIdList crossings;
        ASSERT_EQ(BuildRouteRunOutline(Saved(L"P3"), snapshot, crossings, 0), 1);
        scaleChangeRunning = 0;
        EXPECT_EQ(crossings, host::ObjectIdList{Saved(L"D")}) << "only D crosses P3's gap";
        // Still one entry on the second pass although nothing here clears the list, so a later
        // call must not add to what an earlier one left.
        ASSERT_EQ(routeedit::CarriedGapWidths().size(), 1u);
        EXPECT_EQ(routeedit::CarriedGapWidths()[0].route, Saved(L"D"));
        EXPECT_NEAR(routeedit::CarriedGapWidths()[0].width, c.width, 1e-9);
    }
    // Neither piece has a gap, so the outline is still built, with a return of 1, but no crossing
    // route is reported.
    for (const wchar_t* name : {L"P1", L"P2"}) {
        routeedit::RoutePieceSnapshot snapshot;
        host::ObjectIdList crossings;
        ASSERT_EQ(BuildRouteRunOutline(Saved(name), snapshot, crossings, 0), 1);
        EXPECT_TRUE(crossings.empty()) << host::ToUtf8(name);
    }
}

}  // namespace
}  // namespace tarvo::testing
