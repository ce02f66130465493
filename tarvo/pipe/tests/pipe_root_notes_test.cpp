// The pipe edit object's attribute rewrite with its note refresh and the rebuild of a piece
// keeping the user's notes: new size texts, heights converted to the note's reference, notes
// carried only when they all still lie along the piece, and the note switches put back.
#include "tarvo/common/routines/pipe_root.h"

#include "pipe_route_builder.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// Shared ground for the tests of the note-keeping rebuild: a fresh drawing, empty options, scale
// 1.0 and a builder that places pieces in that drawing. Each test sets root.mode before it calls
// RebuildPieceKeepNotes, because the mode decides whether the piece is rebuilt and whose notes it
// ends up with. The static readers open the finished block again, so the checks see what is stored
// in the drawing and not what the call reports.
class PipeRootNotesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        Options("");
        KxComn_SetScale(1.0);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The builder was made over the fixture's Db(), so it is released before the base class
        // takes the drawing down.
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    // Replaces the settings text and makes sure the 材質 folder is in SystemDir(), which the size
    // changes draw on. A test may call it again inside a loop to switch options: skip_existing
    // leaves the files of the first copy alone, and the error_code overload reports through ec and
    // does not throw.
    void Options(const std::string& options)
    {
        UseSettingsText("", options);
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing,
                              ec);
    }

    // A 1000-long piece along x with a size note and a height note at its middle and, when
    // asked, a third note near its far end.
    host::ObjectId NotedPiece(const std::wstring& sizeNote, pipe::testing::Attributes attributes,
                              bool farNote = false)
    {
        // The two notes sit at 480 and 510, on either side of the middle at 500, so they still lie
        // along a piece shortened to 700 or 800. The optional one at 950 falls off such a piece.
        // The layer, not the order, tells which note is which.
        std::vector<kxcomn_test::PartSpec::TextSpec> texts = {
            {KXANNOSIZE_LAYER, {480, 10, 0}, sizeNote}, {KXANNOFL_LAYER, {510, 10, 0}, L"FL+1000"}};
        if (farNote)
            texts.push_back({KXANNOVARIOUS_LAYER, {950, 10, 0}, L"給水"});
        return pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", std::move(attributes),
                                std::move(texts));
    }

    // Collects layer and text of the texts in the block the piece shows. Opening an entity of
    // another kind as host::Text gives null, so lines and other graphics drop out. The block is
    // looked up afresh on each call, because a rebuild may give the piece another one.
    static std::vector<std::pair<std::wstring, std::wstring>> Notes(host::ObjectId piece)
    {
        std::vector<std::pair<std::wstring, std::wstring>> notes;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes.emplace_back(text->Layer(), text->TextString());
        return notes;
    }
    // A note of a piece with its insertion point in the drawing.
    struct PlacedNote {
        std::wstring layer, text;
        Point3d at;
    };
    // As Notes, but with positions carried through the block transform. A rebuild may move or turn
    // the reference, and the same spot in the drawing then has other coordinates inside the block,
    // so only drawing coordinates can be compared before and after.
    static std::vector<PlacedNote> PlacedNotes(host::ObjectId piece)
    {
        std::vector<PlacedNote> notes;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        const host::Matrix3d toDrawing = reference->BlockTransform();
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes.push_back({text->Layer(), text->TextString(), toDrawing * text->Position()});
        return notes;
    }
    // Gives the first note on the layer, so a doubled note goes unseen here; tests that care about
    // doubles also check the count. A missing note comes back as "(none)", which can't be mistaken
    // for a note with empty text.
    static std::wstring On(host::ObjectId piece, const std::wstring& layer)
    {
        for (const auto& [on, text] : Notes(piece))
            if (on == layer)
                return text;
        return L"(none)";
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    CPipeRoot root{};
};

// The number is replaced and what follows it depends on the suffix: A and its half-width kana form
// stay behind the new 65, while ミリ is dropped, so "50ミリ" becomes plain "65". The new size also has
// to reach S120, since the note and the attribute are separate records of it.
TEST_F(PipeRootNotesTest, ASizeChangeRewritesTheSizeNoteAfterItsDigits)
{
    struct Case {
        const wchar_t* before;
        const wchar_t* after;
    };
    for (const Case c : {Case{L"50A", L"65A"}, Case{L"50ｴｰ", L"65ｴｰ"}, Case{L"50ミリ", L"65"}}) {
        SCOPED_TRACE(host::ToUtf8(c.before));
        const host::ObjectId piece = NotedPiece(c.before, {{L"S401", L"1000"}});
        root.mode = 1;
        // The four points are the two ends of the new line followed by its two length points. Here
        // both pairs are the piece's own line, so nothing but the size changes.
        ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}},
                                             L"65", nullptr),
                  0);
        EXPECT_EQ(On(piece, KXANNOSIZE_LAYER), c.after);
        EXPECT_EQ(On(piece, KXANNOFL_LAYER), L"FL+1000") << "the user's height note carried";
        EXPECT_EQ(Notes(piece).size(), 2u) << "the rebuild wrote none of its own";
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"65");
    }
}

// With the cop switch on, a piece whose S401 is given at the top is noted at its centre. The
// rebuild takes half of $P40 off the height: 1000 - 30.25 = 969.75, written as 970 behind the COP
// prefix. The note on the piece read FL+1000 before, so this also shows that a carried height note
// is converted and not just copied.
TEST_F(PipeRootNotesTest, ATopPieceNotedAtItsCentreGetsTheCentreHeight)
{
    AutoAnno_Settings().pipe.cop = true;
    const host::ObjectId piece = NotedPiece(
        L"50A", {{L"S401", L"1000"}, {L"$TCB", L"TOP"}, {L"$ANO", L"1"}});
    root.mode = 1;
    ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}},
                                         L"50", nullptr),
              0);
    // 1000 at the top less half of 60.5.
    EXPECT_EQ(On(piece, KXANNOFL_LAYER), L"COP FL+970");
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"$P40"), L"60.5");
}

// Shortening the piece to 700 leaves the note at 950 beyond its end. Without ANNOTATION_KEEP that
// one note stops the carrying altogether: the notes at 480 and 510 go too, and the rebuild adds
// none of its own, which gives 0. With the option on, all three are kept, the one past the end
// included.
TEST_F(PipeRootNotesTest, NotesAreCarriedOnlyWhenAllStillLieAlongThePiece)
{
    for (const bool keepAll : {false, true}) {
        SCOPED_TRACE(keepAll);
        Options(keepAll ? "ANNOTATION_KEEP=ON" : "");
        const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"1000"}}, true);
        root.mode = 1;
        ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {700, 0, 0}, {0, 0, 0}, {700, 0, 0}},
                                             L"65", nullptr),
                  0);
        EXPECT_EQ(Notes(piece).size(), keepAll ? 3u : 0u);
    }
}

// The rebuild may change the size and height switches while it works, but they are the user's
// settings and have to read the same afterwards.
TEST_F(PipeRootNotesTest, TheNoteSwitchesAreBackAfterEveryCall)
{
    for (const int mode : {0, 1, 11}) {
        for (const bool on : {false, true}) {
            // Packs mode and switch into one number for the failure message: mode 11 with the size
            // switch on shows as 111, mode 1 with it off as 10.
            SCOPED_TRACE(mode * 10 + on);
            AutoAnno_Settings().pipe.sizeEntry = on;
            // The two switches are set to opposite values, so a restore that mixes them up or sets
            // both alike is noticed.
            AutoAnno_Settings().pipe.heightEntry = !on;
            const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"1000"}});
            root.mode = mode;
            (void)root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {900, 0, 0}, {0, 0, 0}, {900, 0, 0}},
                                             L"65", nullptr);
            EXPECT_EQ(AutoAnno_Settings().pipe.sizeEntry, on);
            EXPECT_EQ(AutoAnno_Settings().pipe.heightEntry, !on);
        }
    }
}

// In mode 11 the new line is not applied. The piece is given a line of 400, which would leave both
// notes beyond its end, yet the size note is still there and rewritten. S304 is filled in when a
// piece is rebuilt, so its staying empty shows that no rebuild took place.
TEST_F(PipeRootNotesTest, SizeChangeOfRefrigerantOnlyRewritesTheNotes)
{
    const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"1000"}});
    root.mode = 11;
    ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {400, 0, 0}, {0, 0, 0}, {400, 0, 0}},
                                         L"65", nullptr),
              0);
    EXPECT_EQ(On(piece, KXANNOSIZE_LAYER), L"65A");
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S304"), L"") << "not rebuilt";
}

// Mode 0 with no new size: the piece is made without notes, so the two found afterwards are the
// rebuild's own, taken from the piece's size and its S401 of 1200. S304 is the length along the
// slanted line rounded to a whole number: the root of 600² + 300² is 670.8, hence 671.
TEST_F(PipeRootNotesTest, APlainRebuildDrawsThePieceWithItsNotes)
{
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1200"}});
    root.mode = 0;
    ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {600, 300, 0}, {0, 0, 0}, {600, 300, 0}},
                                         nullptr, nullptr),
              0);
    EXPECT_EQ(On(piece, KXANNOSIZE_LAYER), L"50A");
    EXPECT_EQ(On(piece, KXANNOFL_LAYER), L"FL+1200");
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S304"), L"671");
}

TEST_F(PipeRootNotesTest, ADoubleLinePieceInAnAnonymousBlockIsRebuiltDoubleLine)
{
    // Gives the block the reference shows at the moment of the call, or a null id if the piece
    // can't be opened. Taken before and after the rebuild, it tells whether the same reference was
    // pointed at another block.
    const auto block = [](host::ObjectId piece) {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference ? reference->BlockRecordId() : host::ObjectId{};
    };
    const struct {
        const wchar_t* part;
        bool doubleLine;
    } cases[] = {{L"RTM-001", true}, {L"RT-001", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.part));
        const host::ObjectId piece =
            pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, c.part, {{L"S401", L"1000"}});
        const host::ObjectId before = block(piece);
        ASSERT_EQ(root.IsRootSD(piece), c.doubleLine ? 1 : 0);
        root.mode = 1;
        ASSERT_EQ(root.RebuildPieceKeepNotes(
                      piece, {{0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0}}, L"50", nullptr),
                  0);
        EXPECT_EQ(block(piece) != before, c.doubleLine)
            << "only a double-line piece shows the material's drawing in a new block";
        EXPECT_EQ(ElementNameOf(piece).starts_with(L"RTM"), c.doubleLine);
        EXPECT_EQ(root.IsRootSD(piece), c.doubleLine ? 1 : 0) << "the piece keeps its form";
    }
}

// A piece starting at an elbow's port is measured from the elbow's centre, its length point, as
// the plain rebuild measures it, whichever form it has.
TEST_F(PipeRootNotesTest, ARebuiltPieceIsMeasuredBetweenItsLengthPoints)
{
    // The piece is drawn from 0 to 800 in all three cases and only the first length point differs.
    // From -250 the length is 800 + 250 = 1050, for the double-line and the single-line piece
    // alike.
    const struct {
        const wchar_t* part;
        Point3d lengthStart;
        const wchar_t* s304;
    } cases[] = {{L"RTM-001", {0, 0, 0}, L"800"},
                 {L"RTM-001", {-250, 0, 0}, L"1050"},
                 {L"RT-001", {-250, 0, 0}, L"1050"}};
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.part) + " from " + std::to_string(c.lengthStart.x));
        // Each case works on a row of its own, 1000 apart, so the pieces left by earlier cases
        // don't meet the new one. The length start takes only its x from the table and its y from
        // the row.
        y += 1000;
        const host::ObjectId piece =
            pipes->PieceWith({0, y, 0}, {1000, y, 0}, c.part, {{L"S401", L"1000"}});
        root.mode = 1;
        const Point3d lengthStart(c.lengthStart.x, y, 0);
        ASSERT_EQ(root.RebuildPieceKeepNotes(
                      piece, {{0, y, 0}, {800, y, 0}, lengthStart, {800, y, 0}}, L"65", nullptr),
                  0);
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S304"), c.s304);
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"65");
    }
}

// When the rebuild fails, the piece must come out as it went in: the call answers -1, S120 stays
// 50 and the number of notes is the same. The count catches a lost note as well as one put back on
// top of a note that was still there.
TEST_F(PipeRootNotesTest, ADoubleLinePieceWithoutADrawingOfTheNewSizeKeepsItsNotesOnce)
{
    const host::ObjectId piece = pipes->PieceWith(
        {0, 0, 0}, {1000, 0, 0}, L"RTM-001", {{L"S401", L"1000"}},
        {{KXANNOSIZE_LAYER, {480, 10, 0}, L"50A"}, {KXANNOFL_LAYER, {510, 10, 0}, L"FL+1000"}});
    const auto before = Notes(piece);
    root.mode = 1;
    EXPECT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0}},
                                         L"80", nullptr),
              -1)
        << "the material has no drawing of 80";
    EXPECT_EQ(Notes(piece).size(), before.size()) << "each note once";
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"50");
}

TEST_F(PipeRootNotesTest, WithRouteSymbolsKeptTheRebuiltPieceIsRedrawnWithItsNotes)
{
    for (const char* options : {"", "ROUTE_SUCCESSION=ON",
                                "ROUTE_SUCCESSION=ON\nNON_BREAK_SYMBOL_NON_MANUAL_HIDE=ON"}) {
        SCOPED_TRACE(options);
        Options(options);
        const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"1000"}});
        const host::Handle handle = piece.GetHandle();
        root.mode = 0;
        ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0}},
                                             nullptr, nullptr),
                  0);
        EXPECT_EQ(piece.GetHandle(), handle) << "the redraw keeps the piece";
        EXPECT_EQ(On(piece, KXANNOSIZE_LAYER), L"50A") << "the rebuild's own notes stay";
        EXPECT_EQ(On(piece, KXANNOFL_LAYER), L"FL+1000");
    }
}

// A cover piece at height 2000 crosses the piece at x 500 and cuts a gap in it before the size
// changes. With hideWidth1 at 50 the gap reaches 50 to each side, from 450 to 550, leaving 0 to
// 450 and 550 to 1000. If route symbols are not kept, the rebuild draws one line from 0 to 1000.
TEST_F(PipeRootNotesTest, ASizeChangeKeepsTheHiddenLineGapWhileTheRouteEditKeepsRouteSymbols)
{
    Settings().hideWidth1 = 50;
    struct Case {
        const char* what;
        bool keep;
        std::vector<std::pair<double, double>> lines;
    };
    const Case cases[] = {{"route symbols not kept: drawn whole", false, {{0, 1000}}},
                          {"kept (also by 単線経路記号): the gap comes back", true,
                           {{0, 450}, {550, 1000}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().keepRouteSymbols = c.keep;
        const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"1000"}, {L"S120", L"50"}});
        const host::ObjectId cover =
            pipes->PieceWith({500, -500, 0}, {500, 500, 0}, L"RT-002", {{L"S401", L"2000"}});
        ASSERT_EQ(KxceComn_HideUnderObject(cover, piece, nullptr, false), 0);
        root.mode = 1;
        ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}},
                                             L"65", nullptr),
                  0);
        EXPECT_EQ(pipe::PartAttribute(piece, L"S120"), L"65");
        std::vector<std::pair<double, double>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        const host::Matrix3d toDrawing = reference->BlockTransform();
        for (host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() != KXPRIMARY_LAYER) {
                // Ends are turned into drawing coordinates and ordered by x, and the list is
                // sorted further down, so neither the direction of a line nor its place in the
                // block matters to the comparison. Lines on KXPRIMARY_LAYER are left out because
                // they don't show the gap.
                const double a = (toDrawing * line->Start()).x, b = (toDrawing * line->End()).x;
                lines.emplace_back(std::min(a, b), std::max(a, b));
            }
        std::sort(lines.begin(), lines.end());
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].first, c.lines[i].first, 1.5) << i;
            EXPECT_NEAR(lines[i].second, c.lines[i].second, 1.5) << i;
        }
    }
    // DuctOptions() is state shared beyond this fixture's members, so the option is switched off
    // again for whatever runs next.
    duct::DuctOptions().keepRouteSymbols = false;
}

TEST_F(PipeRootNotesTest, ASizeChangeKeepingThePieceLinesLeavesEachNoteOnceWhereItStood)
{
    struct Case {
        const char* options;
        Point3d a, b;           // the piece as drawn
        Point3d newA, newB;     // the line it is rebuilt along
    };
    // The lines shorten the piece at its end, at its start, at both, or run it the other way
    // round, along x and along y. Moving the start or turning the direction matters most: a note
    // kept at its distance from the start would then land somewhere else, for example 100 further
    // along when the start moves from 0 to 100.
    const Case cases[] = {
        {"ROUTE_SUCCESSION=ON", {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {800, 0, 0}},
        {"ROUTE_SUCCESSION=ON", {0, 0, 0}, {1000, 0, 0}, {100, 0, 0}, {1000, 0, 0}},
        {"ROUTE_SUCCESSION=ON", {0, 0, 0}, {1000, 0, 0}, {900, 0, 0}, {0, 0, 0}},
        {"ROUTE_SUCCESSION=ON", {200, 100, 0}, {200, 1100, 0}, {200, 100, 0}, {200, 900, 0}},
        {"ROUTE_SUCCESSION=ON", {200, 100, 0}, {200, 1100, 0}, {200, 300, 0}, {200, 1100, 0}},
        {"ROUTE_SUCCESSION=ON\nNON_BREAK_SYMBOL_NON_MANUAL_HIDE=ON", {0, 0, 0}, {1000, 0, 0},
         {100, 0, 0}, {900, 0, 0}},
        {"", {0, 0, 0}, {1000, 0, 0}, {100, 0, 0}, {900, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " to " + std::to_string(c.newA.x) + "," +
                     std::to_string(c.newA.y) + "-" + std::to_string(c.newB.x) + "," +
                     std::to_string(c.newB.y));
        Options(c.options);
        const host::ObjectId piece = pipes->PieceWith(
            c.a, c.b, L"RT-001", {{L"S401", L"1000"}},
            {{KXANNOSIZE_LAYER, {480, 10, 0}, L"50A"}, {KXANNOFL_LAYER, {510, 10, 0}, L"FL+1000"}});
        // The expected places are read from the piece as drawn and not from the numbers above, so
        // the same check serves the upright pieces. Only the size text is then changed to 65A; the
        // height note must come back word for word.
        std::vector<PlacedNote> expected = PlacedNotes(piece);
        ASSERT_EQ(expected.size(), 2u);
        for (PlacedNote& note : expected)
            if (note.layer == KXANNOSIZE_LAYER)
                note.text = L"65A";
        root.mode = 1;
        ASSERT_EQ(root.RebuildPieceKeepNotes(piece, {c.newA, c.newB, c.newA, c.newB}, L"65", nullptr),
                  0);
        const std::vector<PlacedNote> after = PlacedNotes(piece);
        ASSERT_EQ(after.size(), expected.size()) << "each note once";
        for (const PlacedNote& note : expected) {
            SCOPED_TRACE(host::ToUtf8(note.text));
            // Notes are matched by layer and text because their order in the block may change.
            // Together with the equal counts, finding each expected note means none is missing and
            // none is doubled.
            const auto found = std::find_if(after.begin(), after.end(), [&](const PlacedNote& n) {
                return n.layer == note.layer && n.text == note.text;
            });
            ASSERT_NE(found, after.end()) << "as written";
            EXPECT_NEAR(found->at.x, note.at.x, 1e-6) << "where it stood";
            EXPECT_NEAR(found->at.y, note.at.y, 1e-6) << "where it stood";
        }
    }
}

TEST_F(PipeRootNotesTest, APartWithoutRecordsIsLeftAndNotQueued)
{
    // The queue is shared state, so it is emptied first and the counts below belong to this test
    // alone.
    ResetQueue3D();
    host::ObjectId bare;
    {
        // The inner scope closes model space, opened for writing, before the object under test
        // opens the new entity.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        bare = *space->AppendEntity(std::make_unique<host::Text>(Point3d(0, 0, 0), L"x", 2.0));
    }
    EXPECT_EQ(root.SetAttributesAndNotes(bare, {L"S401", L"10"}, 1), -1);
    EXPECT_TRUE(Queue3D().gbl3DParamList.empty());
    const host::ObjectId piece = NotedPiece(L"50A", {{L"S401", L"0"}});
    // S401 already is 0, yet writing the same value again still puts the piece in the queue: an
    // entry follows from a successful write, not from a changed value.
    EXPECT_EQ(root.SetAttributesAndNotes(piece, {L"S401", L"0"}, 1), 0);
    EXPECT_EQ(Queue3D().gbl3DParamList.size(), 1u);
}

// Zero is written with ±. With plusMinusMode 1 the sign is turned, so -150 reads +150. A fraction
// is cut off and not rounded, 1234.7 giving 1234, and a $TCB of TOP goes in front of FL.
TEST_F(PipeRootNotesTest, TheRewriteWritesSignedHeightsWithTheirPrefix)
{
    struct Case {
        const wchar_t* height;
        const wchar_t* reference;
        int plusMinus;
        const wchar_t* note;
    };
    const Case cases[] = {
        {L"0", L"", 0, L"FL±0"},
        {L"-150", L"", 1, L"FL+150"},
        {L"1234.7", L"TOP", 0, L"TOP FL+1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        AddInSettings().plusMinusMode = c.plusMinus;
        const host::ObjectId piece = NotedPiece(L"50A", {{L"$TCB", c.reference}});
        ASSERT_EQ(root.SetAttributesAndNotes(piece, {L"S401", c.height}, 1), 0);
        EXPECT_EQ(On(piece, KXANNOFL_LAYER), c.note);
    }
    AddInSettings().plusMinusMode = 0;
    const host::ObjectId japanese = NotedPiece(L"x", {});
    // A size without plain digits is written to the note as it stands, with no A behind it.
    ASSERT_EQ(root.SetAttributesAndNotes(japanese, {L"S120", L"二十"}, 1), 0);
    EXPECT_EQ(On(japanese, KXANNOSIZE_LAYER), L"二十");
}

}  // namespace
}  // namespace tarvo::testing
