// KX_ISO_DIM: the text rotation table of a placed dimension, the oblique angle an entry gives,
// a pipe's dimension placed at the cursor and linked to it, the command starting again, Enter at
// the pick ending it, a dimension placed again taking over the old one's links, or left as it was
// when the placement is cancelled, and the slant the "O" keyword asks for.
#include "AddIn/KXIsoPipe/dims/interactive_dimension.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/view.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"

#include <algorithm>

namespace {

using host::ObjectId;
using host::Point3d;

// The rows pin the result for chosen combinations of view, kind and angle. With view 0 and kind 1,
// an angle of 30 gives 30, but 90 gives 270 and 120 gives 0, so the text does not simply follow
// the run. View -1 with kind 1 and 90 expects the same 270 as view 0.
TEST(IsoPlacedDimension, TheTextTurnsByTheViewTheKindAndTheRunsAngle)
{
    struct Case {
        int view, kind, b;
        double rotation;
    };
    const Case cases[] = {
        {0, 1, 0, 0},   {0, 1, 30, 30},   {0, 1, 90, 270},  {0, 1, 120, 0},  {0, 7, 30, 30},
        {1, 7, 30, 180}, {1, 8, 30, 210}, {1, 1, 120, 120}, {1, 1, 30, 0},   {2, 7, 0, 180},
        {2, 1, 0, 180}, {2, 1, 30, 210},  {2, 1, 90, 90},   {2, 8, 120, 120}, {3, 7, 30, 0},
        {3, 8, 30, 0},  {3, 1, 120, 300}, {-1, 1, 90, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.view << " kind " << c.kind << " b "
                                          << c.b);
        EXPECT_DOUBLE_EQ(kxisopipe::PlacementTextRotation(c.view, c.kind, c.b), c.rotation);
    }
}

TEST(IsoPlacedDimension, AnEnteredSlantTakesOffTheViewsTiltAndTheRunsAngle)
{
    // 30 - 45 - 0 is -15, and a full turn is added, so the angle is expected as 345 and not as a
    // negative number.
    EXPECT_DOUBLE_EQ(kxisopipe::ObliqueAngleDeg(30, {1, 1, 1}, 0), 345);
    // The direction -1,1 counts as a tilt of -45, not 135: 90 + 45 - 30 = 105, where 135 would
    // lead to 285.
    EXPECT_DOUBLE_EQ(kxisopipe::ObliqueAngleDeg(90, {-1, 1, 1}, 30), 105);
}

// Each test queues all its input first and then calls the command function directly, which works
// through the queue. The drawing is the current document's, and it starts with one pipe, m_pipe,
// running 1000 along x from the origin.
class IsoPlacement : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The tests that need DIMEX write it to MainFile(), so the settings have to point at that
        // same file.
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        m_doc = host::DocumentManager::Get().Current();
        m_builder.emplace(m_doc->GetDatabase());
        // The palette has to be open before a test runs the command. A failed assertion here ends
        // SetUp before the pipe is placed, and gtest then skips the test body.
        kxisopipe::OpenPaletteCommand();
        ASSERT_NE(kxisopipe::Palette(), nullptr);
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.connectMarks = spec.lengthMarks;
        spec.linkKind = 1;
        spec.attributes = {{L"S304", L"1000"}};
        m_pipe = m_builder->Place(spec);
    }
    void TearDown() override
    {
        kxisopipe::ResetIsoState();
        // Input that a failed test left unread would otherwise be taken as the first answers of
        // the next test's command.
        host::InputQueue::Get().Clear();
        // The builder was made on the current document's database, so it goes before the base
        // class takes its frame down.
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // Keeps the order of the model space, which the tests count on when they take dims[0] as the
    // earlier dimension and after[2] as the newest.
    std::vector<ObjectId> Dimensions()
    {
        std::vector<ObjectId> found;
        host::ObjectIdList members;
        // The ids are copied out and the block record is closed at the end of this statement,
        // before the entities are opened one by one.
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (host::OpenForRead<host::RotatedDimension>(id))
                found.push_back(id);
        return found;
    }
    static host::StringList Links(ObjectId id)
    {
        host::StringList links;
        (void)hostutil::ReadXDataStrings(id, L"KX_ISO_DIMLINK", links);
        return links;
    }
    static void Pick(ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{kxisopipe::IdHandleText(id)}});
    }
    // The move comes before the click, so the placement has followed the cursor to the point when
    // the click settles it.
    static void PlaceAt(const Point3d& point)
    {
        host::InputQueue::Get().Push(host::CursorMove{point});
        host::InputQueue::Get().Push(host::PickAtPoint{point, std::nullopt});
    }
    // Compares only the start of each pending text, so whatever follows the command name does not
    // matter.
    bool Queued(const std::wstring& command)
    {
        return std::any_of(m_doc->PendingStrings().begin(), m_doc->PendingStrings().end(),
                           [&](const auto& pending) { return pending.text.starts_with(command); });
    }
    host::Document* m_doc = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    ObjectId m_pipe;
};

TEST_F(IsoPlacement, APipesDimensionGoesWhereTheCursorSaysAndIsLinked)
{
    Pick(m_pipe);
    PlaceAt({500, -300, 0});
    // One call places one dimension. The repeat is a command text queued on the document, which
    // the last check looks for, so a test calls the function again for a further dimension.
    kxisopipe::InteractiveDimensionCommand();
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    auto dim = host::OpenForRead<host::RotatedDimension>(dims[0]);
    // The length comes from the pipe's two ends; the click at x 500 settles only where the
    // dimension line lies.
    EXPECT_NEAR(dim->Measurement(), 1000, 1e-6);
    EXPECT_NEAR(dim->DimLinePoint().y, -300, 1e-6);
    EXPECT_EQ(dim->DimensionText(), L"") << "the measured value";
    EXPECT_EQ(Links(dims[0]), host::StringList{kxisopipe::IdHandleText(m_pipe)});
    EXPECT_EQ(Links(m_pipe), host::StringList{kxisopipe::IdHandleText(dims[0])});
    EXPECT_TRUE(Queued(L"KX_ISO_DIM"));
}

TEST_F(IsoPlacement, EnterAtThePickEndsTheCommand)
{
    // With no pick there is nothing to place, and the command must not queue itself again, or
    // Enter would never get the user out.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::InteractiveDimensionCommand();
    EXPECT_TRUE(Dimensions().empty());
    EXPECT_FALSE(Queued(L"KX_ISO_DIM"));
}

TEST_F(IsoPlacement, ADimensionPlacedAgainTakesOverItsLinksAndACancelLeavesItAlone)
{
    Pick(m_pipe);
    PlaceAt({500, -300, 0});
    kxisopipe::InteractiveDimensionCommand();
    const ObjectId first = Dimensions().at(0);

    Pick(first);
    // The cursor moves before Escape, so the cancel falls in the middle of the placement and not
    // at the pick.
    host::InputQueue::Get().Push(host::CursorMove{{500, 200, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxisopipe::InteractiveDimensionCommand();
    // The same id has to remain: a cancel may neither replace the dimension nor leave a second one
    // behind.
    ASSERT_EQ(Dimensions(), std::vector<ObjectId>{first});
    EXPECT_TRUE(host::OpenForRead<host::Entity>(first)->IsVisible()) << "shown again";
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(first)->DimLinePoint().y, -300, 1e-6);

    Pick(first);
    PlaceAt({500, 200, 0});
    kxisopipe::InteractiveDimensionCommand();
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_NE(dims[0], first) << "the old one is gone";
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(dims[0])->DimLinePoint().y, 200, 1e-6);
    // The link leads to the pipe although the pick was the old dimension, so the pipe was carried
    // over from the old one's records.
    EXPECT_EQ(Links(dims[0]), host::StringList{kxisopipe::IdHandleText(m_pipe)});
}

TEST_F(IsoPlacement, WithDimexTheKeywordGAddsParallelDimensionsUp)
{
    // Has to be written before the first command runs, because G is tried here as a keyword that
    // goes with DIMEX.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",DIMEX"));
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-002";
    spec.lengthMarks = {{1000, 0, 0}, {1800, 0, 0}};
    spec.connectMarks = spec.lengthMarks;
    spec.linkKind = 1;
    spec.attributes = {{L"S304", L"800"}};
    const ObjectId second = m_builder->Place(spec);
    for (ObjectId pipe : {m_pipe, second}) {
        Pick(pipe);
        PlaceAt({500, -300, 0});
        kxisopipe::InteractiveDimensionCommand();
    }
    auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_DOUBLE_EQ(kxisopipe::SumOfDimensions(dims), 1800) << "1000 and 800 as written";
    (void)host::OpenForWrite<host::Dimension>(dims[0])->SetDimensionText(L"1200");
    // 1200 + 800: an overridden text counts in place of the measured 1000.
    EXPECT_DOUBLE_EQ(kxisopipe::SumOfDimensions(dims), 2000);

    // The order of the queue matters: pick a dimension, move, type G, pick the one to add, Enter
    // to end the adding, then place the sum.
    Pick(dims[0]);
    host::InputQueue::Get().Push(host::CursorMove{{500, -600, 0}});
    host::InputQueue::Get().Push(host::TypedText{L"G"});
    Pick(dims[1]);
    host::InputQueue::Get().Push(host::EnterKey{});
    PlaceAt({500, -600, 0});
    kxisopipe::InteractiveDimensionCommand();
    const auto after = Dimensions();
    // Picking a dimension and placing it again replaces it, but after G the picked ones remain and
    // the sum is added as a third.
    ASSERT_EQ(after.size(), 3u) << "the summed ones stay";
    auto sum = host::OpenForRead<host::RotatedDimension>(after[2]);
    // Text and measurement differ on purpose: the text adds up what the two show, 1200 + 800,
    // while the points span 0 to 1800.
    EXPECT_EQ(sum->DimensionText(), L"2000");
    EXPECT_NEAR(sum->Measurement(), 1800, 1e-6) << "spanning both";
    // The sum is linked to the pipes behind the two dimensions, not to the dimensions themselves.
    EXPECT_EQ(Links(after[2]),
              (host::StringList{kxisopipe::IdHandleText(m_pipe), kxisopipe::IdHandleText(second)}));
}

TEST_F(IsoPlacement, ShiftLaysTheDimensionUprightAndCtrlTurnsItOver)
{
    struct Case {
        const char* what;
        host::KeyModifiers held;
        double normalY, normalZ;
    };
    const Case cases[] = {
        {"no key: in the plan", {}, 0, 1},
        {"SHIFT: upright about the run", {.shift = true}, 1, 0},
        {"CTRL: turned over to the other side", {.ctrl = true}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's dimension, so that the count of one below speaks for this
        // case alone.
        for (ObjectId old : Dimensions())
            (void)host::OpenForWrite<host::Entity>(old)->Erase();
        Pick(m_pipe);
        host::InputQueue::Get().Push(host::CursorMove{{500, -300, 0}, c.held});
        // The click carries the modifiers as well as the move, so the keys are still down when the
        // placement is settled.
        host::InputQueue::Get().Push(
            host::MouseAction{{500, -300, 0}, host::MouseButton::Left, false, c.held});
        kxisopipe::InteractiveDimensionCommand();
        // Held keys outlast the command, so they are let go here before the next case sets its
        // own.
        host::ReleaseAllKeys();
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        auto dim = host::OpenForRead<host::RotatedDimension>(dims[0]);
        // The pipe runs along x, so turning about it takes the normal from z to y; the sign is
        // checked too, not just the axis.
        EXPECT_NEAR(dim->Normal().y, c.normalY, 1e-9);
        EXPECT_NEAR(dim->Normal().z, c.normalZ, 1e-9);
        EXPECT_NEAR(dim->Measurement(), 1000, 1e-6);
    }
}

TEST_F(IsoPlacement, WithDimexASlopedPipeShowsItsRoundedTrueLengthAndGetsItsLegs)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",DIMEX"));
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-005";
    // Rises 1000 over a run of 1000, so the true length is the root of 2,000,000, about 1414.2,
    // which is shown as 1414. The S304 value of 1000 is not what the sloped dimension shows.
    spec.lengthMarks = {{0, 2000, 0}, {1000, 2000, 1000}};
    spec.connectMarks = spec.lengthMarks;
    spec.linkKind = 1;
    spec.attributes = {{L"S304", L"1000"}, {L"S402", L"1"}};
    const ObjectId sloped = m_builder->Place(spec);
    Pick(sloped);
    PlaceAt({500, 1700, 0});
    kxisopipe::InteractiveDimensionCommand();
    std::vector<std::wstring> texts;
    for (ObjectId id : Dimensions())
        texts.push_back(host::OpenForRead<host::RotatedDimension>(id)->DimensionText());
    // Sorting makes the check independent of the order in which the slope and its two legs are
    // added.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"1000", L"1000", L"1414"}));
}

TEST_F(IsoPlacement, WithDimexTheKeywordOSlantsTheExtensionLinesByTheEnteredAngle)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",DIMEX"));
    host::ViewParams view = host::CurrentView();
    // Seen along 1,1 the view's tilt is 45, which the command takes off the entered angle.
    view.direction = {1, 1, 1};
    ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    Pick(m_pipe);
    host::InputQueue::Get().Push(host::CursorMove{{500, -300, 0}});
    // O is typed while the placement is running, 30 answers its prompt, and only then does the
    // click place the dimension.
    host::InputQueue::Get().Push(host::TypedText{L"O"});
    host::InputQueue::Get().Push(host::TypedText{L"30"});
    PlaceAt({500, -300, 0});
    // Cleared last, so that the prompt found below can only come from this command.
    host::Transcript::Get().Clear();
    kxisopipe::InteractiveDimensionCommand();
    EXPECT_NE(Printed().find("角度入力 または 90固定の場合はEnter <0>:"), std::string::npos)
        << Printed();
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    auto dim = host::OpenForRead<host::RotatedDimension>(dims[0]);
    EXPECT_NEAR(dim->ObliqueRad() * 180 / M_PI, 345, 1e-9) << "30 - 45 - 0 + 360";
}

}  // namespace
