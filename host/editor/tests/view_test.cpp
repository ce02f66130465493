// The current view and UCS, and points between world, user and display coordinates.
#include "host/editor/view.h"

#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/tests/document_fixture.h"

#include <cmath>
#include <filesystem>

namespace host {
namespace {

// Checks how the view and UCS functions act on the document that is current, and how the same
// values read back through system variables and the drawing header. The tests set a view or UCS,
// then compare transformed points, variables or a reopened file with figures worked out by hand.
// World points reach display coordinates by taking off the target, turning to the view direction
// and applying the twist. Tests that close all documents do so at the end, because the earlier
// steps need a current one.
constexpr double kHalfPi = 1.57079632679489661923;

::testing::AssertionResult Near(const Point3d& a, const Point3d& b)
{
    // An absolute distance, so coordinates in the thousands are held to the same 1e-9 as those
    // near zero.
    if (a.DistanceTo(b) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") is not ("
                                         << b.x << "," << b.y << "," << b.z << ")";
}

// A UCS turned a quarter turn about Z, with its origin at (10, 0, 0).
Matrix3d TurnedUcs()
{
    // The product works right to left and takes user points to world: (5, 0, 2) turns to (0, 5,
    // 2), then shifts to (10, 5, 2). Swapping the factors would turn the origin as well, to (0,
    // 10, 0).
    return Matrix3d::Translation(Vector3d(10, 0, 0)) *
           Matrix3d::Rotation(kHalfPi, Vector3d(0, 0, 1));
}

class ViewTest : public testing::DocumentFixture {};

TEST_F(ViewTest, PointsMoveBetweenWorldAndUser)
{
    ASSERT_EQ(SetCurrentUcs(TurnedUcs()), Status::Ok);
    struct Case {
        Point3d p;
        CoordSys from, to;
        bool displacement;
        Point3d expected;
    };
    // World (10, 5, 0) loses the origin to give (0, 5, 0), then turns back a quarter to (5, 0, 0).
    // The displacement (0, 5, 0) reaches the same answer without the subtraction. The last row
    // stays in one system and must come back unchanged although a UCS is set.
    const Case cases[] = {
        {{10, 5, 0}, CoordSys::World, CoordSys::User, false, {5, 0, 0}},
        {{5, 0, 2}, CoordSys::User, CoordSys::World, false, {10, 5, 2}},
        {{0, 5, 0}, CoordSys::World, CoordSys::User, true, {5, 0, 0}},  // no origin for vectors
        {{1, 0, 0}, CoordSys::User, CoordSys::World, true, {0, 1, 0}},
        {{3, 4, 5}, CoordSys::World, CoordSys::World, false, {3, 4, 5}},
    };
    for (const auto& c : cases) {
        // Tells the rows apart by system: the tens come from the source and the units from the
        // destination. Rows that differ just in the displacement flag share a number.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        const auto result = TransformPoint(c.p, c.from, c.to, c.displacement);
        ASSERT_TRUE(result);
        EXPECT_TRUE(Near(*result, c.expected));
    }
    // Read from the database header instead of through the view functions, to show that setting
    // the UCS stored its origin there.
    const auto origin = Doc().GetDatabase().HeaderVar(L"UCSORG");
    ASSERT_TRUE(origin) << "kept with the drawing";
    EXPECT_TRUE(Near(*PointOf(origin->value), Point3d(10, 0, 0)));
}

TEST_F(ViewTest, DisplayCoordinatesFollowTargetDirectionAndTwist)
{
    ViewParams view = CurrentView();
    // Off the origin on purpose: (2, 1, 0) less the target is (1, 0, 0), which the quarter twist
    // takes to (0, 1, 0). Ignoring the target would give (-1, 2, 0).
    view.target = Point3d(1, 1, 0);
    view.twistRad = kHalfPi;
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    // Plan view: the world X axis shows turned a quarter turn, so it points up the screen.
    const auto shown = TransformPoint(Point3d(2, 1, 0), CoordSys::World, CoordSys::Display);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Near(*shown, Point3d(0, 1, 0)));

    // The twist must go first, or world Z would lie across the screen and its y would be 0 instead
    // of 1.
    view.twistRad = 0;
    view.direction = Vector3d(1, 0, 0);  // looking from +X: world Z is up the screen
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    // As a displacement, the vector is free of the target, which is still at (1, 1, 0).
    const auto up = TransformPoint(Point3d(0, 0, 1), CoordSys::World, CoordSys::Display, true);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->y, 1.0, 1e-9);
    // Seen from +X, world X is the depth, so the 3 survives the round trip only if the display
    // point keeps its third coordinate.
    const auto back =
        TransformPoint(*TransformPoint(Point3d(3, -2, 7), CoordSys::User, CoordSys::Display),
                       CoordSys::Display, CoordSys::User);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Near(*back, Point3d(3, -2, 7)));
    // One regen for each of the two accepted SetCurrentView calls; transforming points adds none.
    EXPECT_EQ(Doc().Counters().regens, 2);
}

TEST_F(ViewTest, RejectsBadInput)
{
    // Doubling leaves the axes square to each other but no longer of unit length.
    EXPECT_EQ(SetCurrentUcs(Matrix3d::Scaling(2.0)), Status::InvalidInput);
    // Mirroring through a point negates all three axes. They stay unit length and perpendicular,
    // so this case is caught only by a check of handedness.
    EXPECT_EQ(SetCurrentUcs(Matrix3d::Mirroring(Point3d::kOrigin)), Status::InvalidInput)
        << "left-handed";
    ViewParams view;
    view.height = 0;
    EXPECT_EQ(SetCurrentView(view), Status::InvalidInput);
    // Back to defaults, so that the zero lens length is the one thing wrong and the zero height
    // can't cause the refusal.
    view = ViewParams{};
    view.lensLengthMm = 0;
    EXPECT_EQ(SetCurrentView(view), Status::InvalidInput);
    EXPECT_FALSE(TransformPoint(Point3d(), CoordSys::World, CoordSys::PaperDisplay));
    // From here there is no current document. A valid matrix is then Refused rather than
    // InvalidInput, while reading the UCS still answers with the identity.
    DocumentManager::Get().CloseAll();
    EXPECT_EQ(SetCurrentUcs(Matrix3d::Identity()), Status::Refused);
    EXPECT_TRUE(CurrentUcs().IsEqualTo(Matrix3d::Identity()));
}

TEST_F(ViewTest, ViewVariablesReadTheCurrentView)
{
    ViewParams view = CurrentView();
    view.center = Point2d(50, 60);
    view.height = 80;
    view.twistRad = 0.25;
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    // The centre is already in display coordinates, so the twist of 0.25 doesn't alter it; the
    // variable adds a Z of 0.
    EXPECT_TRUE(Near(GetVarPoint(L"VIEWCTR"), Point3d(50, 60, 0)));
    EXPECT_DOUBLE_EQ(GetVarReal(L"VIEWSIZE"), 80.0);
    EXPECT_DOUBLE_EQ(GetVarReal(L"VIEWTWIST"), 0.25);
    EXPECT_EQ(SetVarReal(L"VIEWSIZE", 1.0), Status::Error) << "read-only";
}

TEST_F(ViewTest, CentringShowsTheWorldPointInTheMiddleAndKeepsTheRest)
{
    struct Case {
        const char* name;
        Point3d target;
        double twistRad;
        Point3d world;
        Point2d center;  // display coordinates of the point once centred
    };
    // The expected centre is the point's own display position. With the target at (100, 200, 0),
    // 1200 - 100 and -350 - 200 give (1100, -550); a quarter twist takes (1000, 0) to (0, 1000).
    // In the first row the height of 2500 lies along the line of sight and drops out.
    const Case cases[] = {
        {"plain plan view", Point3d(), 0.0, Point3d(1200, -350, 2500), Point2d(1200, -350)},
        {"target away from the origin", Point3d(100, 200, 0), 0.0, Point3d(1200, -350, 0),
         Point2d(1100, -550)},
        {"twisted a quarter turn", Point3d(), kHalfPi, Point3d(1000, 0, 0), Point2d(0, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewParams view = CurrentView();
        // A starting centre that no row expects, so a call that did nothing would fail.
        view.center = Point2d(5, 5);
        view.height = 640;
        view.width = 900;
        view.target = c.target;
        view.twistRad = c.twistRad;
        ASSERT_EQ(SetCurrentView(view), Status::Ok);
        ASSERT_EQ(CentreCurrentViewOn(c.world), Status::Ok);
        const ViewParams centred = CurrentView();
        EXPECT_NEAR(centred.center.x, c.center.x, 1e-9);
        EXPECT_NEAR(centred.center.y, c.center.y, 1e-9);
        EXPECT_DOUBLE_EQ(centred.height, 640.0);
        EXPECT_DOUBLE_EQ(centred.width, 900.0);
        EXPECT_DOUBLE_EQ(centred.twistRad, c.twistRad);
        // Centring moves the centre alone. Moving the target instead could show the same picture
        // but would shift the display coordinates of every point.
        EXPECT_TRUE(Near(centred.target, c.target));
        EXPECT_TRUE(Near(GetVarPoint(L"VIEWCTR"), Point3d(c.center.x, c.center.y, 0)));
    }
    DocumentManager::Get().CloseAll();
    EXPECT_EQ(CentreCurrentViewOn(Point3d(1, 2, 3)), Status::Refused);
}

TEST_F(ViewTest, ProjectionAndClippingShowInTheirVariables)
{
    struct Case {
        const char* name;
        bool perspective, frontOn, backOn, frontAtEye;
        int viewMode;
    };
    // The bits add up: 1 for perspective, 2 for front clipping, 4 for back clipping and 16 when
    // the front plane is not at the eye. The last flag is stored inverted, so a front plane at the
    // eye adds nothing: 2 + 16 = 18, and 1 + 2 + 4 + 16 = 23.
    const Case cases[] = {
        {"parallel, no clipping", false, false, false, true, 0},
        {"perspective", true, false, false, true, 1},
        {"front clipping at the eye", false, true, false, true, 2},
        {"back clipping", false, false, true, true, 4},
        {"front plane away from the eye", false, true, false, false, 18},
        {"everything", true, true, true, false, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewParams view = CurrentView();
        view.perspective = c.perspective;
        view.frontClipOn = c.frontOn;
        view.backClipOn = c.backOn;
        view.frontClipAtEye = c.frontAtEye;
        // Both distances are set in every row, also where clipping is off, since the variables
        // report them whatever the flags say.
        view.frontClipDist = 12.5;
        view.backClipDist = -40;
        view.lensLengthMm = 35;
        ASSERT_EQ(SetCurrentView(view), Status::Ok);
        EXPECT_EQ(ViewModeBits(view), c.viewMode);
        EXPECT_EQ(GetVarInt(L"VIEWMODE"), c.viewMode);
        EXPECT_DOUBLE_EQ(GetVarReal(L"FRONTZ"), 12.5);
        EXPECT_DOUBLE_EQ(GetVarReal(L"BACKZ"), -40.0);
        EXPECT_DOUBLE_EQ(GetVarReal(L"LENSLENGTH"), 35.0);

        // The bits read back give the same flags.
        ViewParams rebuilt;
        // Starts from a fresh ViewParams, so the flags compared below owe nothing to the view that
        // produced the number.
        SetViewModeBits(rebuilt, c.viewMode);
        EXPECT_EQ(rebuilt.perspective, c.perspective);
        EXPECT_EQ(rebuilt.frontClipOn, c.frontOn);
        EXPECT_EQ(rebuilt.backClipOn, c.backOn);
        EXPECT_EQ(rebuilt.frontClipAtEye, c.frontAtEye);
    }
    for (const wchar_t* name : {L"VIEWMODE", L"FRONTZ", L"BACKZ", L"LENSLENGTH"}) {
        SCOPED_TRACE(ToUtf8(name));
        const auto info = DescribeSysVar(name);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->readOnly);
        // The value is a plain short, and the refusal must come for the real-valued variables as
        // well as for VIEWMODE.
        EXPECT_EQ(SetVar(name, CodedValue{rt::kShort, std::int16_t(1)}), Status::Error);
    }
    // A new drawing's view: parallel, unclipped, the front plane at the eye, a 50 mm lens.
    DocumentManager::Get().Adopt(Database::CreateDefault());
    // The last row left mode 23 and a 35 mm lens in the previous document, so 0 and 50 can't be
    // left over from it.
    EXPECT_EQ(GetVarInt(L"VIEWMODE"), 0);
    EXPECT_DOUBLE_EQ(GetVarReal(L"LENSLENGTH"), 50.0);
}

// A document that is not current keeps its own view: centring it leaves the current document's
// view alone, and saving writes it into the drawing, so that it opens centred where it was left.
TEST_F(ViewTest, ADocumentThatIsNotCurrentKeepsItsOwnViewAndSavesIt)
{
    auto& manager = DocumentManager::Get();
    ViewParams currentBefore = CurrentView();
    // A centre unlike the one given to the other document below, so a mix-up between the two would
    // show in VIEWCTR.
    currentBefore.center = Point2d(-20, 30);
    ASSERT_EQ(SetCurrentView(currentBefore), Status::Ok);
    auto other = manager.New();
    ASSERT_TRUE(other);
    // The new document has to give up its place as the current one, or the calls below would not
    // test a document in the background.
    ASSERT_EQ(manager.SetCurrent(Doc()), Status::Ok);

    ViewParams otherView = DocumentView(**other);
    otherView.height = 800;
    otherView.width = 1200;
    ASSERT_EQ(SetDocumentView(**other, otherView), Status::Ok);
    ASSERT_EQ(CentreDocumentViewOn(**other, Point3d(4500, -700, 2600)), Status::Ok);
    EXPECT_EQ(manager.Current(), &Doc()) << "the current document stays current";
    EXPECT_TRUE(Near(GetVarPoint(L"VIEWCTR"), Point3d(-20, 30, 0))) << "its view is untouched";
    const ViewParams centred = DocumentView(**other);
    EXPECT_NEAR(centred.center.x, 4500, 1e-9);
    EXPECT_NEAR(centred.center.y, -700, 1e-9);
    EXPECT_DOUBLE_EQ(centred.height, 800);
    // A copy of the good view with the height alone spoilt; the centre is read again afterwards to
    // show that nothing of it was applied.
    ViewParams bad = centred;
    bad.height = 0;
    EXPECT_EQ(SetDocumentView(**other, bad), Status::InvalidInput);
    EXPECT_NEAR(DocumentView(**other).center.x, 4500, 1e-9) << "a refused view changes nothing";

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "view" / "NotCurrentDocumentView";
    // Clears what an earlier run left, so the file opened below is the one this run saved.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(manager.SaveAs(**other, dir / "other.dxf").status(), Status::Ok);
    // The view is written into the database by the save itself, and that must not leave the
    // drawing marked as changed.
    EXPECT_FALSE((*other)->GetDatabase().IsModified()) << "the view goes out with the save";
    // Closed first, so the view checked next comes from the file and not from the document still
    // in memory.
    ASSERT_EQ(manager.Close(**other), Status::Ok);
    auto reopened = manager.Open(dir / "other.dxf");
    ASSERT_TRUE(reopened);
    const ViewParams opened = DocumentView(**reopened);
    EXPECT_NEAR(opened.center.x, 4500, 1e-9);
    EXPECT_NEAR(opened.center.y, -700, 1e-9);
    EXPECT_DOUBLE_EQ(opened.height, 800);
}

}  // namespace
}  // namespace host
