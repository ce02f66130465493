// The tab switch as the command LAYOUT_CONTROL, MSPACE and PSPACE on a layout, a double click
// into a floating viewport, the layout's viewport list and a viewport's view fitted to what it
// shows.
#include "host/editor/layout_spaces.h"

#include "host/db/entities/polyline.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/layout_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/tests/host_commands_fixture.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace host::testing {
namespace {

// Drives the layout commands through typed input and the functions behind them, then reads the
// outcome back from CVPORT, the current space, the transcript and the viewport entities. Words
// given to Type wait in a queue until RunQueued, so each expectation on a command follows that
// call. Tests start on Layout1 and add numbered viewports to its paper space; the number is what
// ties an entity to CVPORT. Being current by number and having been entered are separate states,
// and the zoom tests depend on that difference.
class LayoutSpacesTest : public HostCommandFixture {
protected:
    // The base set-up comes first because the layout switch works on the current document.
    // Viewports are appended to paper space, and MSPACE and PSPACE are refused or find nothing on
    // the model tab, hence the switch here.
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        ASSERT_EQ(SetCurrentLayout(L"Layout1"), Status::Ok);
    }
    // The window is 80 x 60 paper units, so the default centre covers x 60 to 140 and y 70 to 130.
    // The tests choose their pick points by these bounds.
    ObjectId AddViewport(std::int16_t number, Point3d centre = {100, 100, 0})
    {
        auto viewport = std::make_unique<Viewport>(centre, 80, 60);
        EXPECT_EQ(viewport->SetNumber(number), Status::Ok);
        return Append(std::move(viewport), Db().PaperSpaceId());
    }
    // Matches a whole entry of the reactor's log, prefix included, such as "start:LAYOUT_CONTROL".
    bool Heard(const std::wstring& what) const
    {
        return std::find(reactor.heard.begin(), reactor.heard.end(), what) != reactor.heard.end();
    }
};

TEST_F(LayoutSpacesTest, LayoutControlSwitchesTheTabAsACommandReactorsSee)
{
    Type({L"LAYOUT_CONTROL", L"Model"});
    RunQueued();
    EXPECT_EQ(CurrentLayoutName(), L"Model");
    EXPECT_TRUE(Heard(L"start:LAYOUT_CONTROL"));
    EXPECT_TRUE(Heard(L"end:LAYOUT_CONTROL"));
    Type({L"LAYOUT_CONTROL", L"Layout1"});
    RunQueued();
    EXPECT_EQ(CurrentLayoutName(), L"Layout1");
    EXPECT_EQ(GetVarInt(L"CVPORT"), 1) << "on the sheet";
    Type({L"LAYOUT_CONTROL", L"Nowhere"});
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"Layout \"Nowhere\" not found."));
    EXPECT_EQ(CurrentLayoutName(), L"Layout1");
}

TEST_F(LayoutSpacesTest, TheViewportListStartsWithThePaperViewport)
{
    // Viewport 2 is appended before viewport 1, so the paper viewport heading the list cannot come
    // from the order of appending.
    const ObjectId second = AddViewport(2);
    const ObjectId paper = AddViewport(1);
    EXPECT_EQ(LayoutViewports(), (ObjectIdList{paper, second}));
    ASSERT_EQ(SetCurrentLayout(L"Model"), Status::Ok);
    EXPECT_TRUE(LayoutViewports().empty());
}

TEST_F(LayoutSpacesTest, MspaceEntersTheCurrentOrFirstViewportAndPspaceLeavesIt)
{
    Type({L"_MSPACE"});
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"There are no active model space viewports."));
    // Number 2 is left out on purpose: entering 3 shows that the first floating viewport is looked
    // up and not taken to be number 2.
    AddViewport(1);
    AddViewport(3);
    AddViewport(4, {300, 100, 0});
    ASSERT_EQ(SetVarInt(L"CVPORT", 1), Status::Normal);
    Type({L"_MSPACE"});
    RunQueued();
    EXPECT_EQ(GetVarInt(L"CVPORT"), 3) << "the first floating viewport";
    // Viewport 4 is not the first floating one, so staying in it differs visibly from picking the
    // first again.
    ASSERT_EQ(SetVarInt(L"CVPORT", 4), Status::Normal);
    Type({L"_MSPACE"});
    RunQueued();
    EXPECT_EQ(GetVarInt(L"CVPORT"), 4) << "the current one stays";
    Database& db = DocumentManager::Get().Current()->GetDatabase();
    EXPECT_EQ(db.CurrentSpaceId(), db.ModelSpaceId()) << "drawing inside the viewport";
    Type({L"_PSPACE"});
    RunQueued();
    EXPECT_EQ(GetVarInt(L"CVPORT"), 1);
    EXPECT_EQ(db.CurrentSpaceId(), db.PaperSpaceId()) << "drawing on the sheet";

    ASSERT_EQ(SetCurrentLayout(L"Model"), Status::Ok);
    Type({L"_PSPACE"});
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"** Command not allowed in Model Tab **"));
}

TEST_F(LayoutSpacesTest, ADoubleClickInPaperSpaceEntersTheViewportUnderIt)
{
    AddViewport(1, {150, 100, 0});
    AddViewport(2);
    AddViewport(3, {300, 100, 0});
    ASSERT_EQ(SetVarInt(L"CVPORT", 1), Status::Normal);
    // The viewports cover x 110 to 190, 60 to 140 and 260 to 340, all with y 70 to 130, so (310,
    // 90) lies in viewport 3 alone.
    EXPECT_EQ(InvokeDoubleClickAt({310, 90, 0}, 0.5), Status::Ok);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 3);
    // The point lies inside viewport 2, so the refusal comes from the state and not from a miss.
    EXPECT_EQ(EnterViewportAt({100, 100, 0}), Status::NotApplicable) << "already in model space";
    ASSERT_EQ(SetVarInt(L"CVPORT", 1), Status::Normal);
    // A y of 300 is above every window, and a miss must leave CVPORT at 1.
    EXPECT_EQ(InvokeDoubleClickAt({200, 300, 0}, 0.5), Status::KeyNotFound);
    EXPECT_EQ(GetVarInt(L"CVPORT"), 1);
}

TEST_F(LayoutSpacesTest, ZoomExtentsFitsWhatTheViewportShowsAsItsTwistTurnsIt)
{
    auto layers = OpenForWrite<LayerTable>(Db().LayerTableId());
    const ObjectId hiddenLayer = *layers->Add(std::make_unique<LayerRecord>(L"HIDDEN"));
    layers.Close();
    AddLine({0, 0, 0}, {100, 0, 0});
    AddLine({0, 0, 0}, {0, 30, 0});
    // If the frozen layer counted, this line would stretch the extents to 5000 in both directions.
    auto far = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5000, 5000, 0));
    ASSERT_EQ(far->SetLayer(L"HIDDEN"), Status::Ok);
    Append(std::move(far));
    const ObjectId id = AddViewport(2);
    {
        // The block ends the write access before the zoom opens the same viewport.
        auto viewport = OpenForWrite<Viewport>(id);
        ASSERT_EQ(viewport->FreezeLayers({hiddenLayer}), Status::Ok);
    }
    ASSERT_EQ(ZoomViewportToExtents(id), Status::Ok);
    {
        auto viewport = OpenForRead<Viewport>(id);
        EXPECT_NEAR(viewport->ViewCenter().x, 50.0, 1e-9);
        EXPECT_NEAR(viewport->ViewCenter().y, 15.0, 1e-9);
        // The visible lines span 100 x 30. A width of 100 needs a height of 100 * 60 / 80 = 75,
        // which is more than 30, so the width decides.
        EXPECT_NEAR(viewport->ViewHeight(), 75.0, 1e-9) << "100 wide in a 80 x 60 window";
    }
    {
        auto viewport = OpenForWrite<Viewport>(id);
        ASSERT_EQ(viewport->SetTwistRad(std::numbers::pi / 2), Status::Ok);
    }
    ASSERT_EQ(ZoomViewportToExtents(id), Status::Ok);
    auto viewport = OpenForRead<Viewport>(id);
    // A quarter turn takes (x, y) to (-y, x), so the lines span x -30 to 0 and y 0 to 100 on the
    // display. The width of 30 needs a height of only 22.5, so now the height decides.
    EXPECT_NEAR(viewport->ViewHeight(), 100.0, 1e-9) << "the long side turned upright";
    EXPECT_NEAR(viewport->ViewCenter().x, -15.0, 1e-9);
    EXPECT_NEAR(viewport->ViewCenter().y, 50.0, 1e-9);
}

// ZOOM Extents fits the floating viewport the user entered (MSPACE or a double click); in paper
// space, or when CVPORT only kept its number across a tab switch, the viewport keeps its view.
TEST_F(LayoutSpacesTest, ZoomExtentsFitsTheEnteredViewportOnly)
{
    AddLine({0, 0, 0}, {100, 0, 0});
    AddLine({0, 0, 0}, {0, 30, 0});
    AddViewport(1, {150, 100, 0});
    const ObjectId id = AddViewport(2);
    const auto viewHeight = [&] { return OpenForRead<Viewport>(id)->ViewHeight(); };
    // No fit of these lines gives 999, so finding it afterwards means that the zoom left the
    // viewport alone.
    const auto reset = [&] {
        auto viewport = OpenForWrite<Viewport>(id);
        ASSERT_EQ(viewport->SetViewHeight(999), Status::Ok);
    };
    struct Case {
        const wchar_t* what;
        std::vector<const wchar_t*> before;
        double expected;
    };
    // The third case leaves the layout and returns, which keeps the number 2 but not the entry.
    // The last enters the viewport and then names the layout that is already current, which must
    // also lead back to the sheet.
    const Case cases[] = {
        {L"after MSPACE", {L"_MSPACE"}, 75.0},
        {L"in paper space", {L"_PSPACE"}, 999.0},
        {L"CVPORT 2 kept by SETVAR CTAB",
         {L"SETVAR", L"CTAB", L"Model", L"SETVAR", L"CTAB", L"Layout1"},
         999.0},
        {L"after LAYOUT_CONTROL", {L"_MSPACE", L"LAYOUT_CONTROL", L"Layout1"}, 999.0},
    };
    // Each round restores the layout, CVPORT and the view height, because the round before may
    // have entered the viewport or fitted it.
    for (const Case& c : cases) {
        ASSERT_EQ(SetCurrentLayout(L"Layout1"), Status::Ok);
        ASSERT_EQ(SetVarInt(L"CVPORT", 2), Status::Normal);
        reset();
        for (const wchar_t* word : c.before)
            Push(TypedText{word});
        Type({L"_ZOOM", L"_E"});
        RunQueued();
        EXPECT_NEAR(viewHeight(), c.expected, 1e-9) << c.what;
    }
    // A double click enters the viewport as MSPACE does.
    ASSERT_EQ(SetVarInt(L"CVPORT", 1), Status::Normal);
    reset();
    // Viewport 1 starts at x 110, so (100, 100) hits viewport 2 only.
    ASSERT_EQ(InvokeDoubleClickAt({100, 100, 0}, 0.5), Status::Ok);
    EXPECT_EQ(EnteredFloatingViewport(), id);
    Type({L"_ZOOM", L"_E"});
    RunQueued();
    EXPECT_NEAR(viewHeight(), 75.0, 1e-9);
    ASSERT_EQ(SetCurrentLayout(L"Model"), Status::Ok);
    EXPECT_TRUE(EnteredFloatingViewport().IsNull()) << "the model tab";
}

TEST_F(LayoutSpacesTest, RotatingAClipBoundaryTurnsItsViewportWithTheModelUnderIt)
{
    auto outline = std::make_unique<Polyline>();
    const Point2d corners[] = {{10, 20}, {110, 20}, {110, 80}, {10, 80}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(outline->AddVertexAt(i, corners[i]), Status::Ok);
    ASSERT_EQ(outline->SetClosed(true), Status::Ok);
    const ObjectId boundary = Append(std::move(outline), Db().PaperSpaceId());
    auto clipped = std::make_unique<Viewport>(Point3d(60, 50, 0), 100, 60);
    ASSERT_EQ(clipped->SetNumber(2), Status::Ok);
    ASSERT_EQ(clipped->SetViewCenter({500, 500}), Status::Ok);
    // A view 600 high in a window 60 high shows ten model units for each paper unit.
    ASSERT_EQ(clipped->SetViewHeight(600), Status::Ok);
    ASSERT_EQ(clipped->SetClipEntityId(boundary), Status::Ok);
    const ObjectId id = Append(std::move(clipped), Db().PaperSpaceId());
    // The model point under the boundary's corner (110, 80): display (1000, 800), the world too.
    Type({L"ROTATE"});
    PickHandle(boundary);
    // The empty line ends the selection, then come the base point and the angle in degrees. Only
    // the boundary was picked; the viewport has to follow through its clip entity.
    Type({L"\n", L"10,20", L"90"});
    RunQueued();
    auto viewport = OpenForRead<Viewport>(id);
    EXPECT_NEAR(viewport->TwistRad(), std::numbers::pi / 2, 1e-12);
    // The old centre (60, 50) is (50, 30) from the base point. Turned, that is (-30, 50), which
    // gives (-20, 70), and width and height change places.
    EXPECT_TRUE(SamePoint(viewport->CenterPoint(), {-20, 70, 0}));
    EXPECT_NEAR(viewport->Width(), 60.0, 1e-9);
    EXPECT_NEAR(viewport->Height(), 100.0, 1e-9);
    EXPECT_NEAR(viewport->CustomScale(), 10.0, 1e-9) << "the scale is kept";
    // The corner went to (-50, 120); the same model point shows there.
    const Point3d corner(-50, 120, 0);
    // Paper offsets from the window's centre times ten give display coordinates. Turning them back
    // by the twist gives the world point.
    const Point3d display(viewport->ViewCenter().x + (corner.x - -20) * 10,
                          viewport->ViewCenter().y + (corner.y - 70) * 10, 0);
    const Point3d world = Matrix3d::Rotation(-viewport->TwistRad(), Vector3d::kZAxis) * display;
    EXPECT_TRUE(SamePoint(world, {1000, 800, 0})) << world.x << "," << world.y;
}

}  // namespace
}  // namespace host::testing
