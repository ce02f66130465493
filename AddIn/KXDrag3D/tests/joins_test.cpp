// Joins in 3D and branch distances: Joint asks again on a 3D block of the wrong route kind and on
// a plain block, Ejoin keeps a dimension copy it did not mark, the angle marks only off the +X
// direction, the pieces to the foot on the joined route and up to its height, red pieces
// without a foot, the foot snapped from the nearer end (not under the drag's flags 0x80 and
// 0x400), the steeper dimension offset, and no readout with Shift after a route symbol or while
// the palette places a 45-degree piece.
#include "AddIn/KXDrag3D/companion/joins.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/companion/preview_3d.h"
#include "AddIn/KXDrag3D/tests/top_level_draw_recorder.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Point3d;
using kxdrag3d::CKxDrag3D;

// Each test gets a new document, an output folder of its own and one drag, whose data record is
// what the companion works on. SetUp builds no companion: a test first fills m_parts, and
// m_drawingState if it matters, then calls Companion with the command that is to be running, and
// only then sets up the drag and runs the step it checks.
class JoinsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        // A failure here ends SetUp and GoogleTest skips the test body but still runs TearDown, so
        // TearDown has to cope with a companion and a builder that were never made.
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "drag3d_joins" / info->name();
        // The folder is named after the test, so a rerun would find the settings file of the run
        // before; it is emptied first.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_data.drag = &m_drag;
    }
    void TearDown() override
    {
        // End needs a living companion and the drag's record, so it comes before the reset. Tests
        // that loop over cases may already have ended and dropped theirs, which leaves the pointer
        // null here.
        if (m_companion)
            m_companion->End(m_data);
        m_companion.reset();
        m_builder.reset();
        // The key state is shared by the process: a Shift still held would turn the distance
        // readout on in a later test.
        host::ReleaseAllKeys();
        host::ResetProcessState();
    }
    // Builds a companion with ROUTE3D on and takes it through steps, Prepare, Start and 3D mode in
    // that order. The reference stays valid until m_companion is reset or Companion is called
    // again, so a loop must fetch a new one in each round.
    CKxDrag3D& Companion(const wchar_t* command)
    {
        const fs::path ini = m_root / "main.ini";
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is handed to the companion. It is opened as binary
        // because the text already holds its own \r\n.
        std::ofstream(ini, std::ios::binary)
            << "[環境設定]\r\nｼｽﾃﾑ=" << (fs::path(KX_SOURCE_ROOT) / "data" / "System").string()
            << "\r\n[ｵﾌﾟｼｮﾝ]\r\nROUTE3D=ON\r\n";
        kxdrag3d::CompanionSources sources;
        sources.settingsFile = host::PathToText(ini);
        // Captures the pointer and not the text, so command must outlive the companion; the
        // callers pass string literals.
        sources.runningCommand = [command] { return std::wstring(command); };
        // Reads the fixture's fields when it is called and not when it is set up. A test can
        // therefore change m_parts or m_drawingState and have the companion see it at its next
        // palette read.
        sources.readPalette = [this](const host::Window*) {
            kxdrag3d::PaletteRefs refs;
            refs.bound = true;
            refs.parts = m_parts;
            refs.size = L"100";
            refs.height = 2000;
            refs.drawingState = m_drawingState;
            return refs;
        };
        m_companion = std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
        m_companion->SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
        m_companion->Prepare(m_data);
        m_companion->Start(m_data);
        m_companion->SetIn3dMode(true);
        return *m_companion;
    }
    // A 3D block of source, referenced once.
    host::ObjectId Block3d(host::ObjectId source)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The new block holds no entities. What ties it to its source is the name, the prefix
        // followed by the source's handle name, so a block without such a name counts as a plain
        // one in the Joint test.
        const auto block = table->Add(
            std::make_unique<host::BlockRecord>(L"_KX_3D" + KXComn_GetHandleName(source)));
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), *block))
            .value();
    }
    // Runs one preview as if the drag went from s to e and hands back what was drawn. The drag's
    // old entities are replaced by a single line, so a test can call this repeatedly without
    // earlier segments adding to the drawing. Base point, line and current point have to agree,
    // which is why they are set together.
    std::vector<std::unique_ptr<host::Entity>> Preview(const Point3d& s, const Point3d& e)
    {
        m_drag.RemoveAll(1);
        m_drag.Append(new host::Line(s, e));
        m_drag.SetBasePoint(s);
        m_data.point = e;
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        m_data.worldDraw = &recorder;
        (void)m_companion->Preview(m_data);
        // The recorder is a local, so the record must let go of it before this function returns.
        m_data.worldDraw = nullptr;
        return std::move(recorder.drawn);
    }
    // Picks the entities of one type and keeps their drawing order, which tests that index the
    // result depend on. The pointers are borrowed from drawn: keep that vector in a variable for
    // as long as they are used, and never pass a temporary.
    template <class T>
    static std::vector<const T*> OfType(const std::vector<std::unique_ptr<host::Entity>>& drawn)
    {
        std::vector<const T*> found;
        for (const auto& entity : drawn)
            if (const auto* typed = host::Cast<T>(entity.get()))
                found.push_back(typed);
        return found;
    }
    // Counts by restarting one character after each hit, so overlapping hits would count too. For
    // the prompt it is used on, that gives the number of times the user was asked.
    static int Count(const std::wstring& text, const std::wstring& what)
    {
        int count = 0;
        for (auto at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }

    // Borrowed from the document manager, not owned by the fixture.
    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    fs::path m_root;
    // What the palette reports as its parts; the preview and readout tests put the piece that the
    // drag continues or branches from here.
    host::ObjectIdList m_parts;
    int m_drawingState = 0;  // the palette's
    // Must stay declared before m_data: members are initialised in declaration order, and m_data
    // binds to a record inside this object.
    CDrag m_drag;
    dragdata& m_data = m_drag.Data();  // the drag's own record, as its notifications carry
    std::unique_ptr<CKxDrag3D> m_companion;
};

TEST(BranchSnap, TheFootGoesToWholeStepsFromTheNearerEnd)
{
    const Point3d p0(0, 0, 0), p1(1000, 0, 0);
    struct Case {
        double foot, step, snapped;
    };
    // With a step of 100, 249 is 2.49 steps from p0 and goes down to 200, while 250 is exactly
    // half way and goes up to 300. 760 lies nearer to p1: its 240 from there become 200, which is
    // 800 from p0. A step of 0 means no snapping, so 760 stays and nothing may be divided by the
    // step.
    const Case cases[] = {{249, 100, 200}, {250, 100, 300}, {760, 100, 800}, {760, 0, 760}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foot);
        const Point3d snapped = kxdrag3d::SnapFoot(p0, p1, Point3d(c.foot, 0, 0), c.step);
        EXPECT_NEAR(snapped.x, c.snapped, 1e-9);
        EXPECT_NEAR(snapped.y, 0.0, 1e-9);
    }
}

TEST(JoinDimensions, TheSteepSidesKeepFurtherAway)
{
    struct Case {
        double degrees;
        bool steeper;
    };
    // With 10 and 100 the plain offset is 110, and the steeper sides get 1.8 times the 10 on top,
    // so 135 and 300 give 128. Exactly 90 and 180 do not count as steeper.
    for (const Case c : {Case{135, true}, Case{180, false}, Case{90, false}, Case{300, true}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_DOUBLE_EQ(kxdrag3d::DimensionOffset(c.degrees, 10, 100),
                         10 + 100 + (c.steeper ? 18 : 0));
    }
}

TEST_F(JoinsTest, JointAsksAgainUntilAStraightPieceOfThePipeRoute)
{
    // The running command decides which route kind Joint accepts: under the pipe command the
    // RT-001 piece passes and the RT-002 piece does not.
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    const host::ObjectId duct =
        m_builder->Piece(L"RT-002", Point3d(0, 0, 0), Point3d(1000, 0, 0), 2);
    const host::ObjectId pipe =
        m_builder->Piece(L"RT-001", Point3d(0, 1000, 0), Point3d(1000, 1000, 0), 1);
    kxcomn_test::PartSpec plainSpec;
    plainSpec.name = L"PLAIN";
    const host::ObjectId plain = m_builder->Place(plainSpec);
    const host::ObjectId duct3d = Block3d(duct);
    const host::ObjectId pipe3d = Block3d(pipe);
    // The queue must hold all the picks before RunJoint starts, as it asks again within the one
    // call. The accepted block comes last, so two refusals and one success make three prompts.
    for (const host::ObjectId picked : {duct3d, plain, pipe3d})
        host::InputQueue::Get().Push(host::PickByHandle{{picked.GetHandle().ToText()}});
    host::Transcript::Get().Clear();

    EXPECT_EQ(kxdrag3d::RunJoint(companion), 5100);
    EXPECT_EQ(Count(host::Transcript::Get().Text(), L"接続したい３Ｄ経路を選択:"), 3)
        << "the duct route and the plain block ask again";
    // The list holds the route's own piece first and its 3D block second, though the user picked
    // only the block. The other tests fill the list in this same order.
    EXPECT_EQ(companion.JoinList(), (host::ObjectIdList{pipe, pipe3d}));
    EXPECT_EQ(companion.JoinState(), 1);

    // Both accessors hand out references, so the result of the first run can be wiped here.
    // Otherwise the checks below could not tell a cancelled Joint from one that left the old join
    // standing.
    companion.JoinState() = 0;
    companion.JoinList().clear();
    EXPECT_EQ(kxdrag3d::RunJoint(companion), -5002) << "nothing more to pick";
    EXPECT_TRUE(companion.JoinList().empty());
    EXPECT_EQ(companion.JoinState(), 0);
}

TEST_F(JoinsTest, EjoinTakesOnlyTheCopyJointMarked)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        auto copy = std::make_shared<host::AlignedDimension>(Point3d(0, 0, 0), Point3d(10, 0, 0),
                                                             Point3d(5, 5, 0));
        // The mark is extended data under the joint's application name. Ejoin goes by it to tell a
        // copy that Joint put there from one that belongs to something else.
        if (marked)
            ASSERT_EQ(hostutil::WriteXDataStrings(*copy, kxdrag3d::kJointDimensionApp, {L"DIM"}),
                      hostutil::XDataWrite::Written);
        companion.step3d.dimensionCopy = copy;
        // State, colour and list start away from their cleared values so that the checks below
        // prove Ejoin reset them. That reset happens in both rounds; only the fate of the
        // dimension copy depends on the mark.
        companion.step3d.joinColour = 1;
        companion.JoinState() = -1;
        companion.JoinList() = {host::ObjectId{}, host::ObjectId{}};
        (void)kxdrag3d::RunEjoin(companion);
        EXPECT_EQ(companion.step3d.dimensionCopy != nullptr, !marked);
        EXPECT_EQ(companion.JoinState(), 0);
        EXPECT_EQ(companion.step3d.joinColour, 0);
        EXPECT_TRUE(companion.JoinList().empty());
    }
}

TEST_F(JoinsTest, ThePreviewMarksTheAngleAndReachesTheJoinedRoute)
{
    // The previous piece carries 2000 and the joined route 3000 under S401. The difference is what
    // calls for a third, vertical piece at the end.
    const host::ObjectId previous = m_builder->Piece(L"RT-009", Point3d(-1000, 0, 0),
                                                     Point3d(0, 0, 0), 1, {{L"S401", L"2000"}});
    m_parts = {previous};
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    const host::ObjectId joined = m_builder->Piece(L"RT-001", Point3d(0, 1000, 0),
                                                   Point3d(1000, 1000, 0), 1, {{L"S401", L"3000"}});
    companion.JoinList() = {joined, host::ObjectId{}};
    companion.JoinState() = 1;
    m_drag.SetEntEnable(0, 1);

    const auto along = Preview(Point3d(0, 0, 0), Point3d(500, 0, 0));
    EXPECT_TRUE(OfType<host::Arc>(along).empty()) << "d 0: no angle mark";

    const auto drawn = Preview(Point3d(0, 0, 0), Point3d(500, 400, 0));
    ASSERT_EQ(OfType<host::Arc>(drawn).size(), 1u);
    // The round template's block, used to pick the pipe pieces out of everything else the preview
    // draws.
    const host::ObjectId templ = [&] {
        auto table = host::OpenForRead<host::BlockTable>(m_doc->GetDatabase().BlockTableId());
        return *table->GetId(kxdrag3d::kRoundTemplate);
    }();
    std::vector<std::pair<Point3d, Point3d>> pieces;
    for (const auto* piece : OfType<host::BlockReference>(drawn))
        if (piece->BlockRecordId() == templ) {
            // The template runs from 0 to 1 along X, so transforming those two points gives the
            // piece's start and end in the drawing.
            const host::Matrix3d m = piece->BlockTransform();
            pieces.emplace_back(m * Point3d(0, 0, 0), m * Point3d(1, 0, 0));
        }
    // The order is that of drawing. The joined route runs along y 1000, so the foot of (500, 400)
    // is (500, 1000): the second piece covers the 600 to it at height 2000 and the third climbs
    // from 2000 to 3000 on the spot.
    ASSERT_EQ(pieces.size(), 3u) << "the segment, to the foot, up to the joined route";
    EXPECT_TRUE(pieces[1].first.IsEqualTo(Point3d(500, 400, 2000)));
    EXPECT_TRUE(pieces[1].second.IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_TRUE(pieces[2].first.IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_TRUE(pieces[2].second.IsEqualTo(Point3d(500, 1000, 3000)));
    // The joint point is the foot at the drag's own height, not the top of the vertical piece.
    EXPECT_TRUE(companion.step3d.jointPoint.IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_EQ(companion.JoinState(), 1);
}

TEST_F(JoinsTest, WithoutAFootThePiecesTurnRed)
{
    m_parts = {m_builder->Piece(L"RT-009", Point3d(-1000, 0, 0), Point3d(0, 0, 0), 1,
                                {{L"S401", L"2000"}})};
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    // A route of no length: nothing meets it.
    const host::ObjectId joined =
        m_builder->Piece(L"RT-001", Point3d(0, 1000, 0), Point3d(0, 1000, 0), 1);
    companion.JoinList() = {joined, host::ObjectId{}};
    companion.JoinState() = 1;
    m_drag.SetEntEnable(0, 1);
    (void)Preview(Point3d(0, 0, 0), Point3d(500, 400, 0));
    // The first preview is run for the state it leaves behind: -1 for no foot, and the colour for
    // the pieces. The second preview then draws with that colour, and its pieces are the ones
    // looked at.
    EXPECT_EQ(companion.JoinState(), -1);
    EXPECT_EQ(companion.step3d.joinColour, 1);
    const auto drawn = Preview(Point3d(0, 0, 0), Point3d(500, 400, 0));
    const auto pieces = OfType<host::BlockReference>(drawn);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front()->ColorIndex(), 1);
}

TEST_F(JoinsTest, ShiftShowsTheBranchDistancesOnlyAfterAStraightPiece)
{
    struct Case {
        const wchar_t* name;
        bool readout;
    };
    for (const Case c : {Case{L"RBS-001", false}, Case{L"RT-001", true}}) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        m_parts = {m_builder->Piece(c.name, Point3d(0, 0, 0), Point3d(1000, 0, 0), 1)};
        CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
        // The step the foot snaps to: 249 along the 1000 long piece becomes 200, which leaves 800
        // on the other side, and these are the two numbers of the readout.
        m_drag.SetDelta(100, 100);
        m_drag.RemoveAll(1);
        m_drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(0, 500, 0)));
        m_drag.m_readout.clear();
        m_data.samplePoint = Point3d(249, 300, 0);
        companion.ReadOwnerPalette();
        host::PressKey(host::kVirtualKeyShift);
        kxdrag3d::SampleDistanceReadout(companion, m_data);
        // Released straight after the sample, so that neither the checks nor the next round run
        // with Shift down.
        host::ReleaseKey(host::kVirtualKeyShift);
        EXPECT_EQ(companion.step3d.readoutShownAtPrevious, c.readout);
        if (!c.readout) {
            EXPECT_TRUE(m_drag.m_readout.empty());
            continue;
        }
        EXPECT_TRUE(m_drag.GetBasePoint().IsEqualTo(Point3d(200, 0, 0))) << "snapped to 200";
        EXPECT_EQ(m_drag.m_readout, L"(200.00 ⇔ 800.00)");
        // This is the drag's own entity and not a drawn copy: the sample shifts the whole line
        // with the foot, from x 0 to x 200, and both ends move by the same amount.
        const auto* line = host::Cast<host::Line>(m_data.entities.back());
        EXPECT_TRUE(line->StartPoint()->IsEqualTo(Point3d(200, 0, 0)));
        EXPECT_TRUE(line->EndPoint()->IsEqualTo(Point3d(200, 500, 0))) << "its length kept";
        m_companion->End(m_data);
        m_companion.reset();
    }
}

TEST_F(JoinsTest, TheBranchFootSnapsUnlessTheDragsFlagsSayNotAndASlopedPieceHasNoReadout)
{
    struct Case {
        const char* name;
        int dragFlags;
        int drawingState;
        bool readout;
        double footX;  // the drag's base point after the sample (it starts at 0)
        const wchar_t* text;
    };
    // Either flag alone turns the snapping off, so the foot stays at 249 and the readout shows 249
    // and 751; 0x100 has no such effect. Drawing states 1 and 2 suppress the readout whatever the
    // flags are, and then the base point and the line must not move either.
    const Case cases[] = {
        {"snapped to the length step", 0, 0, true, 200, L"(200.00 ⇔ 800.00)"},
        {"flag 0x80: the foot where it falls", 0x80, 0, true, 249, L"(249.00 ⇔ 751.00)"},
        {"flag 0x400: the foot where it falls", 0x400, 0, true, 249, L"(249.00 ⇔ 751.00)"},
        {"other flags still snap", 0x100, 0, true, 200, L"(200.00 ⇔ 800.00)"},
        {"a rising 45-degree piece: nothing", 0, 1, false, 0, L""},
        {"a dropping 45-degree piece: nothing", 0x80, 2, false, 0, L""},
        {"another drawing state snaps", 0, 3, true, 200, L"(200.00 ⇔ 800.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_parts = {m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1)};
        m_drawingState = c.drawingState;
        CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
        m_drag.Set3DMode(c.dragFlags);
        m_drag.SetDelta(100, 100);
        // The sample moves the base point, so each row has to put it back to 0; the rows without a
        // readout expect to find it there.
        m_drag.SetBasePoint(Point3d(0, 0, 0));
        m_drag.RemoveAll(1);
        m_drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(0, 500, 0)));
        m_drag.m_readout.clear();
        m_data.samplePoint = Point3d(249, 300, 0);
        companion.ReadOwnerPalette();
        host::PressKey(host::kVirtualKeyShift);
        kxdrag3d::SampleDistanceReadout(companion, m_data);
        host::ReleaseKey(host::kVirtualKeyShift);
        EXPECT_EQ(companion.step3d.readoutShownAtPrevious, c.readout);
        EXPECT_EQ(m_drag.m_readout, c.text);
        EXPECT_TRUE(m_drag.GetBasePoint().IsEqualTo(Point3d(c.footX, 0, 0)));
        const auto* line = host::Cast<host::Line>(m_data.entities.back());
        EXPECT_TRUE(line->StartPoint()->IsEqualTo(Point3d(c.footX, 0, 0)));
        EXPECT_TRUE(line->EndPoint()->IsEqualTo(Point3d(c.footX, 500, 0))) << "its length kept";
        m_companion->End(m_data);
        m_companion.reset();
    }
}

// A window that counts the point messages a drag sends its owner.
class PointOwner : public host::Window {
public:
    PointOwner() { Create({.text = L"owner", .style = host::style::kPopup, .rect = {0, 0, 9, 9}}); }
    host::LResult OnMessage(host::Message& m) override
    {
        // Only a move message with wParam 1 is counted; it still goes on to the default handling
        // like every other message.
        if (m.id == DRAGMSG_MOVE && m.wParam == 1)
            ++points;
        return Default(m);
    }
    int points = 0;
};

TEST_F(JoinsTest, AStepAfterAFootPicksTheJoinedRouteThereAndEndsTheJoin)
{
    PointOwner owner;
    m_drag.SetWnd(&owner);
    m_parts = {m_builder->Piece(L"RT-009", Point3d(-1000, 0, 0), Point3d(0, 0, 0), 1)};
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    const host::ObjectId joined =
        m_builder->Piece(L"RT-001", Point3d(0, 1000, 0), Point3d(1000, 1000, 0), 1);
    const host::ObjectId joined3d = Block3d(joined);
    companion.JoinList() = {joined, joined3d};
    companion.JoinState() = 1;
    // Set by hand in place of a preview that found a foot; together with state 1 it is what makes
    // the step end the join.
    companion.step3d.jointPoint = Point3d(500, 1000, 2000);
    // Emptied so that the strings compared below are those of this step alone.
    m_doc->PendingStrings().clear();

    EXPECT_EQ(companion.Step(m_data, 1), 0);
    EXPECT_EQ(m_data.locate.ids, (host::ObjectIdList{joined, joined3d}));
    ASSERT_FALSE(m_data.locate.points.empty());
    EXPECT_TRUE(m_data.locate.points.back().IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_TRUE(m_data.point.IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_TRUE(m_drag.GetBasePoint().IsEqualTo(Point3d(500, 1000, 2000)));
    EXPECT_EQ(owner.points, 1);
    std::vector<std::wstring> sent;
    for (const auto& pending : m_doc->PendingStrings())
        sent.push_back(pending.text);
    // The order matters: the point is queued first, with x and y but no height, and Ejoin follows
    // it.
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"500.000000,1000.000000 ", L"'ejoin "}));
    // The owner window is a local of this test, so the drag must not keep its pointer into
    // TearDown.
    m_drag.SetWnd(nullptr);
}

TEST_F(JoinsTest, TheReadoutDimensionKeepsFurtherFromASteepSegment)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    companion.step3d.dimensionOffset = 100;
    const double scale = CDrag::scale();
    std::vector<double> offsets;
    // Seen from the first point, the first segment runs at 135 degrees and the second at 180, so
    // the first gets the extra offset and the second serves as the measure.
    for (const Point3d& b : {Point3d(-1000, 1000, 0), Point3d(-1000, 0, 0)}) {
        // A new copy each round, with points that have nothing to do with the segment, so the
        // measured values can only come from the call.
        companion.step3d.dimensionCopy = std::make_shared<host::AlignedDimension>(
            Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0));
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        m_data.worldDraw = &recorder;
        kxdrag3d::DrawReadoutDimension(companion, m_data, Point3d(0, 0, 500), b, 270, 2000, false);
        m_data.worldDraw = nullptr;
        const auto dimensions = OfType<host::AlignedDimension>(recorder.drawn);
        ASSERT_EQ(dimensions.size(), 1u);
        const host::AlignedDimension& d = *dimensions.front();
        EXPECT_NEAR(d.XLine1Point().x, 0.0, 1e-9);
        EXPECT_NEAR(d.XLine2Point().x, b.x, 1e-9);
        // The first point lies at 500, so the 2000 shows that the elevation is taken from the
        // argument and not from the measured points.
        EXPECT_DOUBLE_EQ(d.Elevation(), 2000);
        // The dimension line's distance from the measured segment.
        const host::Vector3d along = (d.XLine2Point() - d.XLine1Point()).Normal();
        const host::Vector3d to = d.DimLinePoint() - d.XLine1Point();
        // The cross product of a unit vector along the segment with the vector to the dimension
        // line gives the distance at right angles; the absolute value makes the side irrelevant.
        offsets.push_back(std::abs(along.x * to.y - along.y * to.x));
    }
    EXPECT_NEAR(offsets[0] - offsets[1], 1.8 * scale, 1e-6) << "135 degrees keeps further";
    EXPECT_NEAR(offsets[1], scale + 100, 1e-6);
}

}  // namespace
