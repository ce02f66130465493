// The riser-note menu as a user runs it: hostcad with the plug-in opens the menu from
// KX_ANNO_STAND in its menu mode, and its buttons start the size change and the leader stretch on
// a note placed through the menu (a leader with KX_TANNO_LEADER, its text, underline and route
// pieces linked to their risers by KX_TANNO_TLINK, all in one group). The saved drawing is read
// back.
#include "tarvo/app/tests/drawing_job.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Every test writes in.dxf, runs hostcad on it with a script and reads out/after.dxf, so it learns
// of the run only through that file, the exit code and the printed text. WriteDrawing supplies a
// finished note for the size change and the stretch, while WriteRow and WriteRisers supply bare
// risers for placing a new one. Script lines answer the prompts strictly in order, so a line too
// many or too few shifts everything after it. Read collects the parts of a finished note; the
// placing tests look through the saved entities themselves.
constexpr char kOpenMenu[] = "KX_ANNO_STAND\n";
constexpr double kTextHeight = 250.0;

// How the note's second piece links to its riser; empty: "2,<riser handle>".
struct NoteFixture {
    std::wstring secondLink;
    // The erasing comes after the link is written, so the link is well formed but its handle leads
    // to no living riser.
    bool secondRiserErased = false;
    bool levelLeaderEnd = false;  // the leader runs on to (3000,1732); no underline line
    bool routeLine = false;       // a line from (0,3000) to (3000,2000), in no group
};

// The parts of the note as found in the saved drawing. The text and underline fields keep the last
// text and line visited, and the leader list takes the vertices of every polyline, so the values
// are clear only with one of each. The drawing with the route line holds two lines, and its test
// reads the leader alone.
struct SavedMenuNote {
    std::vector<host::Point3d> leader;
    std::wstring text;
    host::Point3d textAt;
    double textMaxX = 0.0;
    host::Point3d underlineStart;
    host::Point3d underlineEnd;
    std::vector<std::wstring> riserSizes;
    std::vector<std::wstring> pieceSizes;
    host::Point3d firstPieceAt;
    // Counts the invisible entities; anything but 0 after a stretch means that part of the note
    // was left hidden.
    int hidden = 0;
};

class RiserNoteMenuScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "T_ANNOTATION_VIZA=ON\nANNOTATION_STAND_V47X9Q=ON");
        // The saved drawing is read from this folder, so it is made before any script runs.
        fs::create_directories(Root() / "out");
    }

    // Two pipe risers and their note: the leader rises at 60 degrees to (1000,1732), the
    // underline runs level from there to (3000,1732) under the text "50A,40A".
    void WriteDrawing(const NoteFixture& fixture)
    {
        // Declared outside the block below so that it outlives the builder and the open entities,
        // and is written only when they are gone.
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            const auto riser = [&](const wchar_t* name, host::Point3d at, const wchar_t* size) {
                kxcomn_test::PartSpec spec{.name = name, .at = at};
                // The two connection points differ only in z, which makes the part a vertical
                // pipe.
                spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
                spec.linkKind = 1;
                spec.attributes = {{L"S120", size}};
                return builder.Place(spec);
            };
            const host::ObjectId first = riser(L"RBS-P50", {0, 0, 0}, L"50");
            const host::ObjectId second = riser(L"RBS-P40", {500, 0, 0}, L"40");
            const auto piece = [&](const wchar_t* name, host::Point3d a, host::Point3d b,
                                   const wchar_t* size) {
                return builder.Piece(name, a, b, 1, {{L"S120", size}});
            };
            // The pieces lie 100 and 200 below the underline at y 1732, one for each riser and
            // with the same size as that riser.
            const host::ObjectId piece1 = piece(L"RT-N1", {1000, 1632, 0}, {3000, 1632, 0}, L"50");
            const host::ObjectId piece2 = piece(L"RT-N2", {1000, 1532, 0}, {3000, 1532, 0}, L"40");
            // The record is the riser's number in the note, counted from 1, a comma and its handle
            // as text. The risers must be placed first, since only then do they have handles.
            ASSERT_EQ(hostutil::WriteXDataStrings(
                          piece1, L"KX_TANNO_TLINK", {L"1," + first.GetHandle().ToText()}),
                      hostutil::XDataWrite::Written);
            // The broken cases replace this whole record, so they can have too few or too many
            // fields.
            const std::wstring link = fixture.secondLink.empty()
                                          ? L"2," + second.GetHandle().ToText()
                                          : fixture.secondLink;
            ASSERT_EQ(hostutil::WriteXDataStrings(piece2, L"KX_TANNO_TLINK", {link}),
                      hostutil::XDataWrite::Written);

            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            auto leader = std::make_unique<host::Polyline>();
            // 1000 times the tangent of 60 degrees is 1732.05, so the leg falls short of 60
            // degrees by only a tiny amount.
            for (const host::Point2d& p : {host::Point2d(0, 0), host::Point2d(1000, 1732)})
                ASSERT_EQ(leader->AddVertexAt(leader->NumVerts(), p), host::Status::Ok);
            if (fixture.levelLeaderEnd)
                ASSERT_EQ(leader->AddVertexAt(2, host::Point2d(3000, 1732)), host::Status::Ok);
            const host::ObjectId leaderId = *space->AppendEntity(std::move(leader));
            auto text = std::make_unique<host::Text>();
            (void)text->SetPosition(host::Point3d(1100, 1757, 0));
            (void)text->SetHeight(kTextHeight);
            (void)text->SetTextString(L"50A,40A");
            const host::ObjectId textId = *space->AppendEntity(std::move(text));
            host::ObjectIdList members{leaderId, textId};
            // With a level last leg the leader itself runs under the text from (1000,1732) to
            // (3000,1732), and a separate line would lie on top of it.
            if (!fixture.levelLeaderEnd)
                members.push_back(*space->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(1000, 1732, 0), host::Point3d(3000, 1732, 0))));
            members.push_back(piece1);
            members.push_back(piece2);
            // This line stays out of the member list, so it belongs to the drawing and not to the
            // note.
            if (fixture.routeLine)
                (void)space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 3000, 0),
                                                                       host::Point3d(3000, 2000, 0)));
            // Closed by hand because the calls below work on the entities while this block is
            // still running.
            space.Close();
            // The second field is the letter that follows each size in the note's text, as in
            // "50A,40A". Notes placed further down record "0," and show bare sizes.
            ASSERT_EQ(hostutil::WriteXDataStrings(leaderId, L"KX_TANNO_LEADER", {L"0,A"}),
                      hostutil::XDataWrite::Written);
            (void)builder.Group(L"*", members, false);
            // Measured before the run, so that a test can tell how much the text has widened
            // without knowing the font.
            m_originalTextMaxX = host::OpenForRead<host::Text>(textId)->GeomExtents()->Max().x;
            // Erased last, because its handle was needed for the link.
            if (fixture.secondRiserErased)
                ASSERT_EQ(host::OpenForWrite<host::Entity>(second)->Erase(), host::Status::Ok);
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // The note commands ask for the next note when one is done: the job's last Esc ends that.
    host::test::HostcadRun Run(const std::string& script)
    {
        return RunJobOnDrawing(Root(), script + "@esc\n");
    }

    SavedMenuNote Read()
    {
        SavedMenuNote saved;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns one. The failure is recorded here and an empty result is returned instead.
        EXPECT_TRUE(read);
        if (!read)
            return saved;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            saved.hidden += entity->IsVisible() ? 0 : 1;
            // The same entity is opened again below by its real type, so this general access is
            // given up first.
            entity.Close();
            if (auto polyline = host::OpenForRead<host::Polyline>(id)) {
                for (int i = 0; i < polyline->NumVerts(); ++i)
                    saved.leader.push_back(polyline->PointAt(i).value());
            } else if (auto text = host::OpenForRead<host::Text>(id)) {
                saved.text = text->TextString();
                saved.textAt = text->Position();
                saved.textMaxX = text->GeomExtents()->Max().x;
            } else if (auto line = host::OpenForRead<host::Line>(id)) {
                saved.underlineStart = line->Start();
                saved.underlineEnd = line->End();
            } else if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                const std::wstring size = CAttributeData().GetValueAttID(id, L"S120");
                // Only the link tells a route piece from a riser, since both are block references
                // with a size. A piece that had lost its link would turn up among the risers.
                if (hostutil::XDataStrings(*reference, L"KX_TANNO_TLINK")) {
                    // Has to be tested before the size is added, because the empty list marks the
                    // first piece.
                    if (saved.pieceSizes.empty())
                        saved.firstPieceAt = reference->Position();
                    saved.pieceSizes.push_back(size);
                } else {
                    saved.riserSizes.push_back(size);
                }
            }
        }
        return saved;
    }

    double m_originalTextMaxX = 0.0;
};

TEST_F(RiserNoteMenuScriptTest, TheSizeChangeWritesTrimmedSizesAndRefitsTheUnderline)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing({}));
    // Button 502 starts the size change and the pick at (2000,1732) hits the middle of the
    // underline. The two fields are then filled before 509 accepts them. The first size is typed
    // with blanks around it to show that they are removed.
    const host::test::HostcadRun run =
        Run(std::string(kOpenMenu) + "@ui #601 502 click\n2000,1732\n" +
            "@ui #602 269 set \" 100 \"\n@ui #602 270 set \"32\"\n@ui #602 509 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("サイズ属性を変更しました"), std::string::npos) << run.out;
    const SavedMenuNote saved = Read();
    // Both sizes are exchanged inside the old text and each keeps its A.
    EXPECT_EQ(saved.text, L"100A,32A");
    // The risers take the new sizes as well as the pieces, since each piece leads to its riser
    // through the link.
    EXPECT_EQ(saved.riserSizes, (std::vector<std::wstring>{L"100", L"32"}));
    EXPECT_EQ(saved.pieceSizes, (std::vector<std::wstring>{L"100", L"32"}));
    // The riser stands left of the text: the text stays and the underline grows with it.
    EXPECT_NEAR(saved.textAt.x, 1100.0, 1e-6);
    const double grown = saved.textMaxX - m_originalTextMaxX;
    // Without this check a text that never changed would give 0, and the underline check below
    // would then pass with the old end at 3000.
    EXPECT_GT(grown, 1.0);
    EXPECT_NEAR(saved.underlineEnd.x, 3000.0 + grown, 1e-6);
    EXPECT_NEAR(saved.underlineStart.x, 1000.0, 1e-6);
}

// One broken link and the message it must produce. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct BrokenLinkCase {
    const char* name;
    NoteFixture fixture;
    const char* message;
};

class RiserNoteBrokenLinkTest : public RiserNoteMenuScriptTest,
                                public ::testing::WithParamInterface<BrokenLinkCase> {};

TEST_P(RiserNoteBrokenLinkTest, ABrokenPieceLinkIsReportedAndNothingChanges)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing(GetParam().fixture));
    // The script has no input for the size fields: the command has to report the link right after
    // the pick, and the Escape added by Run is all that follows.
    const host::test::HostcadRun run = Run(std::string(kOpenMenu) + "@ui #601 502 click\n2000,1732\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("サイズ属性を変更しました"), std::string::npos) << run.out;
    const SavedMenuNote saved = Read();
    // The first piece has a good link in every case, so its old size and the old text show that
    // the links are checked before anything is changed.
    EXPECT_EQ(saved.text, L"50A,40A");
    ASSERT_FALSE(saved.pieceSizes.empty());
    EXPECT_EQ(saved.pieceSizes.front(), L"50");
}

// The first two records break the rule of exactly two fields, with one and with three. In the last
// case the record is sound and the search for the riser fails.
INSTANTIATE_TEST_SUITE_P(
    Links, RiserNoteBrokenLinkTest,
    ::testing::Values(
        BrokenLinkCase{"OneField", {.secondLink = L"2"}, "リンク情報が不正です"},
        BrokenLinkCase{"ThreeFields", {.secondLink = L"2,1A,3"}, "リンク情報が不正です"},
        BrokenLinkCase{"ErasedRiser", {.secondRiserErased = true}, "竪管が見つかりません"}),
    [](const ::testing::TestParamInfo<BrokenLinkCase>& info) { return info.param.name; });

// The underline, or the leader's only segment, picked: the leader's end slides along that segment.
class RiserNoteStretchPickTest : public RiserNoteMenuScriptTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(RiserNoteStretchPickTest, TheLeaderEndSlidesAlongItsSegmentAndCarriesTheNote)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing({}));
    // The cursor is moved to the target before the point is given. Its x of 0 is far from the
    // result, because on a slanted segment only the height counts.
    const host::test::HostcadRun run = Run(std::string(kOpenMenu) + "@ui #601 501 click\n" +
                                           GetParam() + "\n@move 0,2598\n0,2598\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedMenuNote saved = Read();
    ASSERT_EQ(saved.leader.size(), 2u);
    // Along the 60-degree leg to the cursor's height.
    EXPECT_NEAR(saved.leader[1].x, 1000.0 * 2598.0 / 1732.0, 1e-6);
    EXPECT_NEAR(saved.leader[1].y, 2598.0, 1e-6);
    // 2598 is 1.5 times 1732, so the end goes to (1500,2598) and the shift is 500 across and 866
    // up. The text, the underline and the pieces must all move by that same amount; the text, for
    // example, lands at (1600,2623).
    const double dy = 2598.0 - 1732.0;
    const double dx = 1000.0 * 2598.0 / 1732.0 - 1000.0;
    EXPECT_NEAR(saved.textAt.x, 1100.0 + dx, 1e-6);
    EXPECT_NEAR(saved.textAt.y, 1757.0 + dy, 1e-6);
    EXPECT_NEAR(saved.underlineStart.x, 1000.0 + dx, 1e-6);
    EXPECT_NEAR(saved.underlineEnd.y, 1732.0 + dy, 1e-6);
    EXPECT_NEAR(saved.firstPieceAt.y, 1632.0 + dy, 1e-6);
    // The note is hidden while it is dragged, and all of it must be visible again in the saved
    // drawing.
    EXPECT_EQ(saved.hidden, 0);
}

// The first pick is the middle of the underline, the second the middle of the leader's single leg.
INSTANTIATE_TEST_SUITE_P(Picks, RiserNoteStretchPickTest,
                         ::testing::Values("2000,1732", "500,866"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The picks cannot serve as names because of their commas. The names
                             // follow the order of the values, so a change there has to be made
                             // here too.
                             return info.index == 0 ? std::string("Underline")
                                                    : std::string("OnlySegment");
                         });

TEST_F(RiserNoteMenuScriptTest, TheLastVertexOptionMovesTheLeaderEndAlongItsLevelSegment)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing({.levelLeaderEnd = true}));
    // The leader's last, level segment picked: "LP" is offered and switches to its end.
    const host::test::HostcadRun run =
        Run(std::string(kOpenMenu) + "@ui #601 501 click\n2000,1732\nLP\n@move 3500,0\n3500,0\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("最終頂点を伸縮(LP)"), std::string::npos) << run.out;
    const SavedMenuNote saved = Read();
    // The corner and the end are read by index below, so the count must be right first.
    ASSERT_EQ(saved.leader.size(), 3u);
    EXPECT_NEAR(saved.leader[1].x, 1000.0, 1e-6) << "the corner stays";
    // On a level segment the cursor's x counts and its y of 0 is ignored, so the end goes from
    // (3000,1732) to (3500,1732).
    EXPECT_NEAR(saved.leader[2].x, 3500.0, 1e-6);
    EXPECT_NEAR(saved.leader[2].y, 1732.0, 1e-6);
    // The end moved by 500, and the text goes with it from 1100 to 1600 at an unchanged height.
    EXPECT_NEAR(saved.textAt.x, 1600.0, 1e-6);
    EXPECT_NEAR(saved.textAt.y, 1757.0, 1e-6);
}

TEST_F(RiserNoteMenuScriptTest, AStretchedCornerPickedOnARouteLineGoesWhereTheLegMeetsIt)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing({.routeLine = true}));
    // The picked point is on the route line, as 3000 - 1800 / 3 = 2400, but it is not on the
    // leader's leg.
    const host::test::HostcadRun run = Run(std::string(kOpenMenu) +
                                           "@ui #601 501 click\n2000,1732\n"
                                           "@move 1800,2400\n@click 1800,2400\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedMenuNote saved = Read();
    ASSERT_EQ(saved.leader.size(), 2u);
    // The leg from the origin through (1000,1732) meets y = 3000 - x/3.
    const double x = 3000.0 / (1.732 + 1.0 / 3.0);
    // The corner comes to about (1452.6,2515.8). Following only the cursor's height of 2400 would
    // have given an x of about 1385.7, so the two rules cannot be mixed up here.
    EXPECT_NEAR(saved.leader[1].x, x, 1e-6);
    EXPECT_NEAR(saved.leader[1].y, 3000.0 - x / 3.0, 1e-6);
}

TEST_F(RiserNoteMenuScriptTest, EscapeInTheStretchLeavesTheNoteAndShowsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing({}));
    // The move comes first so that the drag is under way when Escape arrives. The second Escape,
    // added by Run, then ends the command itself.
    const host::test::HostcadRun run =
        Run(std::string(kOpenMenu) + "@ui #601 501 click\n2000,1732\n@move 1500,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedMenuNote saved = Read();
    ASSERT_EQ(saved.leader.size(), 2u);
    EXPECT_NEAR(saved.leader[1].x, 1000.0, 1e-6);
    EXPECT_NEAR(saved.textAt.x, 1100.0, 1e-6);
    // Ending the drag early must undo the hiding too, not just leave the coordinates alone.
    EXPECT_EQ(saved.hidden, 0);
}

// Three pipe risers in a row, one standing 0.5 from the first, and no note yet.
class RiserNoteMenuPlaceTest : public RiserNoteMenuScriptTest {
protected:
    // count pipe risers in a row, 20 apart from the origin.
    void WriteRow(int count)
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            // The last riser stands at 20 * (count - 1), so a row of 101 ends at x 2000. A
            // script's selection window has to reach that far.
            for (int i = 0; i < count; ++i) {
                kxcomn_test::PartSpec spec{.name = L"RBS-P" + std::to_wstring(i),
                                           .at = {20.0 * i, 0, 0}};
                spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
                spec.linkKind = 1;
                spec.attributes = {{L"S120", L"25"}};
                (void)builder.Place(spec);
            }
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // Takes over the extra entity, if there is one, and adds it to model space. The handles are
    // appended to m_risers on each call, so a test that calls this twice has to clear the list in
    // between.
    void WriteRisers(bool withRouteLine = false, std::unique_ptr<host::Entity> extra = nullptr)
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            if (withRouteLine) {
                // This access to model space ends with the braces, before the builder places the
                // risers.
                auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
                (void)space->AppendEntity(std::make_unique<host::Line>(host::Point3d(-500, 1500, 0),
                                                                       host::Point3d(3500, 1500, 0)));
            }
            if (extra != nullptr) {
                auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
                (void)space->AppendEntity(std::move(extra));
            }
            const auto riser = [&](const wchar_t* name, host::Point3d at, const wchar_t* size) {
                kxcomn_test::PartSpec spec{.name = name, .at = at};
                spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
                spec.codeLayerLines.emplace_back(L"0", host::Point3d(40, 0, 0));
                spec.linkKind = 1;
                spec.attributes = {{L"S120", size}};
                m_risers.push_back(builder.Place(spec).GetHandle().ToText());
            };
            // The order of placing differs from the order along x: index 0 stands at 500, index 1
            // at 0 and index 3 at 1000. A note that merely followed the order of creation would
            // therefore show up in the tests.
            riser(L"RBS-P40", {500, 0, 0}, L"40");
            riser(L"RBS-P50", {0, 0, 0}, L"50");
            riser(L"RBS-P50B", {0, 0.5, 0}, L"65");
            riser(L"RBS-P25", {1000, 0, 0}, L"25");
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // The index is the order of placing, not the place in the note, and it is not checked against
    // the size.
    std::wstring HandleOf(std::size_t i) const { return m_risers[i]; }

    std::vector<std::wstring> m_risers;  // handle texts, in the order placed
};

// The window takes in all four risers and the empty line ends the selection. Two points draw the
// leader with its corner at (1000,1732), a second empty line ends it, and one more point finishes
// the note. The cursor is moved to each point before it is given.
constexpr char kPlaceThreeRisers[] =
    "KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 1200,100\n\n"
    "@move 1000,1732\n1000,1732\n@move 3000,1732\n3000,1732\n\n@move 3000,1732\n3000,1732\n";

TEST_F(RiserNoteMenuPlaceTest, ThePlacedNoteRecordsItsLeaderAndLinksEachPieceToItsRiser)
{
    ASSERT_NO_FATAL_FAILURE(WriteRisers());
    const host::test::HostcadRun run = Run(kPlaceThreeRisers);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    host::Database& db = read->db;
    std::vector<std::wstring> leaderRecords;
    std::vector<std::wstring> links;
    host::ObjectIdList noteMembers;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (const auto leader = hostutil::XDataStrings(*entity, L"KX_TANNO_LEADER")) {
            // An empty record is kept as an empty text, so it makes the comparison fail instead of
            // going unnoticed.
            leaderRecords.push_back(leader->empty() ? L"" : leader->front());
            noteMembers.push_back(id);
        }
        if (const auto link = hostutil::XDataStrings(*entity, L"KX_TANNO_TLINK"))
            links.push_back(link->empty() ? L"" : link->front());
    }
    // The riser 0.5 from the first is left out; the row reads from the left.
    EXPECT_EQ(leaderRecords, std::vector<std::wstring>{L"0,"});
    // Read from the left, the risers are those with index 1, 0 and 3; index 2 is missing. The
    // handles noted while the drawing was built must still be valid after the file was loaded and
    // saved.
    EXPECT_EQ(links, (std::vector<std::wstring>{L"1," + HandleOf(1), L"2," + HandleOf(0),
                                                L"3," + HandleOf(3)}));
    // The script's output goes to audit.txt, which is printed if the result is not 0.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(RiserNoteMenuPlaceTest, ANotePlacedThroughTheMenuTakesItsNewSizesFromTheSizeChange)
{
    ASSERT_NO_FATAL_FAILURE(WriteRisers());
    // The size change picks the note's leader halfway up its first leg.
    const host::test::HostcadRun run =
        Run(std::string(kPlaceThreeRisers) + "@ui #601 502 click\n500,866\n" +
            "@ui #602 269 set \"100\"\n@ui #602 509 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    std::vector<std::wstring> texts;
    std::vector<std::wstring> pieceSizes;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.push_back(text->TextString());
        if (hostutil::XDataStrings(id, L"KX_TANNO_TLINK"))
            pieceSizes.push_back(CAttributeData().GetValueAttID(id, L"S120"));
    }
    // Only the first size field was filled, so 50 becomes 100 while 40 and 25 keep their values.
    EXPECT_EQ(texts, std::vector<std::wstring>{L"100,40,25"});
    EXPECT_EQ(pieceSizes, (std::vector<std::wstring>{L"100", L"40", L"25"}));
}

// The first leader polyline with KX_TANNO_LEADER in the saved drawing.
std::vector<host::Point3d> SavedLeader(const fs::path& dxf)
{
    std::vector<host::Point3d> points;
    auto read = host::dxf::Read(dxf);
    // An unreadable file gives an empty list, which the callers catch by checking the size before
    // they use an index.
    if (!read)
        return points;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (auto polyline = host::OpenForRead<host::Polyline>(id);
            polyline && hostutil::XDataStrings(*polyline, L"KX_TANNO_LEADER")) {
            for (int i = 0; i < polyline->NumVerts(); ++i)
                points.push_back(polyline->PointAt(i).value());
            // Stops at the first leader, so the vertices of two leaders never end up in one list.
            break;
        }
    return points;
}

TEST_F(RiserNoteMenuPlaceTest, ASecondPointInTheSameDirectionExtendsTheLeg)
{
    ASSERT_NO_FATAL_FAILURE(WriteRisers());
    // The points (500,866) and (1000,1732) lie in the same direction from the origin, so the
    // second one lengthens the first leg instead of starting a new one.
    const host::test::HostcadRun run =
        Run("KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 1200,100\n\n"
            "@move 500,866\n500,866\n@move 1000,1732\n1000,1732\n@move 3000,1732\n3000,1732\n"
            "\n@move 3000,1732\n3000,1732\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<host::Point3d> leader = SavedLeader(Root() / "out" / "after.dxf");
    ASSERT_GE(leader.size(), 2u);
    EXPECT_NEAR(leader[0].DistanceTo({0, 0, 0}), 0.0, 1e-6);
    // The leg is held to exactly 60 degrees, where 1732 up belongs to an x of 999.97, so the
    // corner may miss the typed point by a little. A corner left at (500,866) would be far outside
    // the tolerance.
    EXPECT_NEAR(leader[1].x, 1000.0, 1.0) << "no corner at (500,866)";
    EXPECT_NEAR(leader[1].y, 1732.0, 1.0);
}

TEST_F(RiserNoteMenuPlaceTest, ACornerPickedOnARouteLineOrCircleLiesWhereTheLegMeetsItsLine)
{
    // The pick lies off the leg's snapped 60 degrees; the corner goes where the leg meets the
    // route line, or the level line through the circle's centre.
    struct Case {
        const char* what;
        bool routeLine;
        bool circle;
        const char* pick;
    };
    // The circle's centre is at y 1500, the same height as the route line, so both cases expect
    // the same corner although the picks differ.
    const Case cases[] = {{"a route line picked at 65 degrees", true, false, "700,1500"},
                          {"a circle picked at its top, 58.6 degrees", false, true, "1100,1800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round writes in.dxf anew, so the route line of the first case is not present in the
        // second.
        ASSERT_NO_FATAL_FAILURE(WriteRisers(
            c.routeLine, c.circle ? std::make_unique<host::Circle>(host::Point3d(1100, 1500, 0),
                                                                   host::Vector3d(0, 0, 1), 300.0)
                                  : nullptr));
        const std::string pick = c.pick;
        const host::test::HostcadRun run =
            Run("KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 1200,100\n\n@move " + pick +
                "\n@click " + pick + "\n@move 3000,1500\n3000,1500\n\n@move 3000,1500\n3000,1500\n");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const std::vector<host::Point3d> leader = SavedLeader(Root() / "out" / "after.dxf");
        ASSERT_GE(leader.size(), 2u);
        EXPECT_NEAR(leader[1].y, 1500.0, 1e-6);
        // 1500 / tan 60 degrees is about 866.03. The picks have x 700 and 1100, so taking over the
        // picked point itself would fail in both cases.
        EXPECT_NEAR(leader[1].x, 1500.0 / std::tan(std::numbers::pi / 3.0), 1e-6);
        // The next round places the risers again, and without this the list would still begin with
        // the handles of the previous drawing.
        m_risers.clear();
    }
}

TEST_F(RiserNoteMenuPlaceTest, AHundredAndOneRisersGiveANoteOfAHundred)
{
    // The row runs from x 0 to 2000 and lies wholly inside the window, so all 101 are offered for
    // selection.
    ASSERT_NO_FATAL_FAILURE(WriteRow(101));
    const host::test::HostcadRun run =
        Run("KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 2100,100\n\n"
            "@move 1000,1732\n1000,1732\n@move 3000,1732\n3000,1732\n\n"
            "@move 3000,1732\n3000,1732\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    int linked = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        linked += hostutil::XDataStrings(id, L"KX_TANNO_TLINK") ? 1 : 0;
    // One riser over the limit is dropped without making the run fail; the other hundred each have
    // a linked piece.
    EXPECT_EQ(linked, 100);
}

// Three risers in a column from (0,1000) down.
TEST_F(RiserNoteMenuPlaceTest, UndoAfterTheLeaderRestoresTheColumnsOrder)
{
    host::Database drawing = host::Database::CreateDefault();
    {
        kxcomn_test::RouteDrawingBuilder builder(drawing);
        // From the top down the risers stand at y 1000, 500 and 0 with the sizes 50, 40 and 30, so
        // the note's text shows directly in which order they were taken.
        for (int i = 0; i < 3; ++i) {
            kxcomn_test::PartSpec spec{.name = L"RBS-C" + std::to_wstring(i),
                                       .at = {0, 1000.0 - 500.0 * i, 0}};
            spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
            spec.linkKind = 1;
            spec.attributes = {{L"S120", std::to_wstring(50 - 10 * i)}};
            (void)builder.Place(spec);
        }
    }
    ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    // Up and to the left, which turns a column's order; undone twice, then up and to the right,
    // which keeps it.
    const host::test::HostcadRun run = Run(
        "KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 100,1100\n\n"
        "@move -500,1866\n-500,1866\n@move -2000,1866\n-2000,1866\n\n@move -2500,1900\n"
        "U\nU\n@move 500,1866\n500,1866\n@move 2000,1866\n2000,1866\n\n"
        "@move 2000,1866\n2000,1866\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    std::vector<std::wstring> leaderRecords;
    std::vector<std::wstring> texts;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        if (const auto leader = hostutil::XDataStrings(id, L"KX_TANNO_LEADER"))
            leaderRecords.push_back(leader->empty() ? L"" : leader->front());
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.push_back(text->TextString());
    }
    EXPECT_EQ(leaderRecords, std::vector<std::wstring>{L"0,"});
    // Taking back only the points and not the turned order would leave "30,40,50" here.
    EXPECT_EQ(texts, std::vector<std::wstring>{L"50,40,30"});
}

TEST_F(RiserNoteMenuPlaceTest, EscapeWhileDrawingTheLeaderWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(WriteRisers());
    // Escape comes when the first corner is already fixed and the second point is still being
    // dragged, so there is an unfinished leader to throw away.
    const host::test::HostcadRun run =
        Run("KX_ANNO_STAND\n@ui #601 500 click\n@window -100,-100 1200,100\n\n"
            "@move 1000,1732\n1000,1732\n@move 3000,1732\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    // Every entity in model space is counted, so a leader or a mark left over from the drawing
    // would raise the number.
    EXPECT_EQ(space->EntityIds().size(), 4u) << "the four risers alone";
}

}  // namespace
}  // namespace tarvo::testing
