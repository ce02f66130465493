// The pipe palette following the cursor into the other drawing of a plan/section pair while a
// route is drawn: which targets and route ends ask for the plan/section switch (236), in one
// document pair and with plans and sections in separate documents (断面連動 "MDI").
#include "hostutil/drag/drag_data.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/common/section/section_control.h"

#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;
namespace ctl = duct::controls;

// The button clicks posted to the palette, seen before its own procedure takes them.
struct ClickLog {
    std::vector<int> buttons;
    host::WindowProc palette = nullptr;
};
// Global because a window procedure is a plain function with no place for test data. SetUp empties
// it before hooking the palette, and PostedClicks empties the list after each reading.
ClickLog g_clicks;
host::LResult RecordClicks(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                           host::LParam lParam)
{
    // A button click arrives as kCommand with the notification code in the high word and the
    // button's id in the low word. It is noted and still passed on, so the palette acts on it as
    // usual.
    if (id == host::msg::kCommand &&
        host::HighWord(wParam) == static_cast<unsigned>(host::notify::kButtonClicked))
        g_clicks.buttons.push_back(static_cast<int>(host::LowWord(wParam)));
    return g_clicks.palette(w, id, wParam, lParam);
}

// RecordClicks wraps the palette's window procedure, so a switch shows as a click on
// kPlanSectionButton. The tests set the palette's link and route members by hand, call a tracking
// method or send a drag message, and read the result with PostedClicks.
class PipeLinkedDocsTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseOptions("ARBITRARYCORNERSECTION=ON");
        OpenPalette();
        g_clicks = {};
        // The old procedure has to be stored before messages are pumped, as RecordClicks forwards
        // everything to it.
        g_clicks.palette = Palette().Handle().ReplaceProcedure(&RecordClicks);
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
        along = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
        upright = pipes->Pipe({0, 0, 0}, {0, 1000, 0}, L"2500");
        slanted = pipes->Pipe({0, 0, 0}, {1000, 1000, 0}, L"2500");
        // The two risers differ in their company: loneRiser has nothing at its point, while
        // joinedRiser shares (1000, 0, 0) with an end of the elbow made below, which lets a route
        // go on from it.
        loneRiser = pipes->Special({5000, 0, 0}, {{5000, 0, 0}});
        joinedRiser = pipes->Special({1000, 0, 0}, {{1000, 0, 0}});
        (void)pipes->Elbow({1000, 0, 0}, {{1000, 0, 0}, {1050, 50, 0}});
        // The route is drawn in the plan, the test's drawing; its section is another document.
        auto& manager = host::DocumentManager::Get();
        plan = doc;
        section = manager.Adopt(host::Database::CreateDefault());
        ASSERT_EQ(manager.SetCurrent(*plan), host::Status::Ok);
        host::SetWorkingDatabase(&plan->GetDatabase());
        EXPECT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection first{L"A", section, 0.0, along, {10, 20, 0}};
        EXPECT_TRUE(CSecCtrl::AddSectionDocument(plan, &first));
    }
    // The palette gets its own procedure back while its window still exists; the base's TearDown
    // then removes the palette.
    void TearDown() override
    {
        (void)Palette().Handle().ReplaceProcedure(g_clicks.palette);
        pipes.reset();
        CSecCtrl::Clear();
        PipePaletteTest::TearDown();
    }
    // The buttons clicked once the queue has run; the plan, where the route is drawn, is the
    // working drawing again afterwards.
    std::vector<int> PostedClicks()
    {
        // Clicks are posted, not sent, so the log is complete only once the queue has run.
        // Emptying it here gives each case a count of its own.
        host::PumpUntilIdle();
        std::vector<int> clicks = g_clicks.buttons;
        g_clicks.buttons.clear();
        host::SetWorkingDatabase(&plan->GetDatabase());
        return clicks;
    }
    void FreeAngle(const wchar_t* angle)
    {
        // A null angle chooses row 0 and clears the edit, so the angle of one case does not reach
        // the next.
        const host::WindowHandle directions = Control(ids::kSectionDirectionList);
        ctl::Select(directions, angle == nullptr ? 0 : ctl::FindExact(directions, L"F"));
        (void)Control(ids::kSectionAngleEdit).SetText(angle == nullptr ? L"" : angle);
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
    host::ObjectId along, upright, slanted, loneRiser, joinedRiser;
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
};

// Exactly one click is expected: a switch asked for twice would fail the comparison too.
const std::vector<int> kSwitch{ids::kPlanSectionButton};

TEST_F(PipeLinkedDocsTest, TheCursorInTheLinkedDrawingSwitchesOnlyRoutesThatCanGoOnThere)
{
    host::Document* lone = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    struct Case {
        const char* what;
        host::Document* start;
        host::Document* under;
        host::ObjectId target;
        host::ObjectIdList route;
        const wchar_t* freeAngle;  // 265 "F" with this angle in 270
        bool switches;
    };
    // The free angle turns the direction of the route's end: the 45 degree piece turned by 45
    // lands on an axis, the x piece turned by 30 does not. Direction matters on the way into the
    // section; back into the plan even a slanted end with a slanted target goes through.
    const Case cases[] = {
        {"along x into the section", plan, section, along, {along}, nullptr, true},
        {"along y into the section", plan, section, upright, {along, upright}, nullptr, true},
        {"a slanted target stays in plan", plan, section, slanted, {along}, nullptr, false},
        {"a slanted route end stays in plan", plan, section, along, {slanted}, nullptr, false},
        {"the free angle turns the end along an axis",
         plan,
         section,
         along,
         {slanted},
         L"45",
         true},
        {"the free angle turns the x end off the axes",
         plan,
         section,
         along,
         {along},
         L"30",
         false},
        {"a free angle of 0 is no free angle", plan, section, along, {along}, L"0", true},
        {"a riser target", plan, section, loneRiser, {along}, nullptr, true},
        {"a route ending in a riser with a fitting",
         plan,
         section,
         along,
         {joinedRiser},
         nullptr,
         true},
        {"a route ending in a lone riser", plan, section, along, {loneRiser}, nullptr, false},
        {"back into the plan whatever the angle", section, plan, slanted, {slanted}, nullptr, true},
        {"the same drawing", plan, plan, along, {along}, nullptr, false},
        {"a drawing of neither kind", lone, lone, along, {along}, nullptr, false},
        {"no route parts yet", plan, section, along, {}, nullptr, false},
        {"no target", plan, section, host::ObjectId{}, {along}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_linkTarget = c.target;
        Palette().m_routeParts = c.route;
        // A case that switches leaves this flag true, so it is lowered before the next one.
        Palette().m_bSwitchRequested = false;
        FreeAngle(c.freeAngle);
        Palette().TrackLinkedDoc(c.start, c.under, false);
        EXPECT_EQ(PostedClicks(), c.switches ? kSwitch : std::vector<int>{});
        EXPECT_EQ(Palette().m_bSwitchRequested, c.switches);
    }
}

TEST_F(PipeLinkedDocsTest, ClickingModeSwitchesOnlyWhileTheLeftButtonIsHeld)
{
    Palette().m_linkTarget = along;
    Palette().m_routeParts = {along};
    Palette().m_bClickLinking = true;
    // The last argument is the state of the left button. With m_bClickLinking set, hovering over
    // the section posts nothing, while the same call with the button held posts the switch.
    Palette().TrackLinkedDoc(plan, section, false);
    EXPECT_EQ(PostedClicks(), std::vector<int>{});
    Palette().TrackLinkedDoc(plan, section, true);
    EXPECT_EQ(PostedClicks(), kSwitch);
}

TEST_F(PipeLinkedDocsTest, SeparateDocumentsTakeTheTargetFromThePlanRecord)
{
    host::Document* lone = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    struct Case {
        const char* what;
        host::Document* start;
        host::Document* under;
        host::ObjectId sectionObject;  // kept for the section in the plan's record
        host::ObjectIdList route;
        bool switches;
        host::ObjectId target;  // the palette's target afterwards
    };
    // The target is upright before each call, so finding it afterwards means the record's object
    // was not taken over. A lone riser, accepted as the palette's own target in the first test, is
    // refused here as the section's object unless a fitting meets it.
    const Case cases[] = {
        {"into the section: the section's object", plan, section, along, {along}, true, along},
        {"a slanted section object", plan, section, slanted, {along}, false, upright},
        {"a riser with a fitting", plan, section, joinedRiser, {along}, true, joinedRiser},
        {"a lone riser", plan, section, loneRiser, {along}, false, upright},
        {"a section without an object", plan, section, host::ObjectId{}, {along}, false, upright},
        {"into the plan: the palette's own target", section, plan, along, {along}, true, upright},
        {"the active drawing", section, section, along, {along}, false, upright},
        {"a drawing in no record", plan, lone, along, {along}, false, upright},
        {"no route parts yet", plan, section, along, {}, false, upright},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SecSection record{L"A", section, 0.0, c.sectionObject, {10, 20, 0}};
        // The record is built anew for each case because the section's object is part of it: the
        // plan is entered first, then its section.
        CSecCtrl::Clear();
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &record));
        Palette().m_linkTarget = upright;
        Palette().m_linkPoint = {1, 2, 0};
        Palette().m_pLinkDocument = nullptr;
        Palette().m_routeParts = c.route;
        Palette().m_bSwitchRequested = false;
        Palette().TrackLinkedMdiDoc(c.start, c.under);
        EXPECT_EQ(PostedClicks(), c.switches ? kSwitch : std::vector<int>{});
        EXPECT_FALSE(Palette().m_bSwitchRequested) << "the document awaited stands for it";
        EXPECT_EQ(Palette().m_linkTarget, c.target);
        // A switch is remembered here by the document it leads to, not by m_bSwitchRequested;
        // without a switch the pointer stays null.
        EXPECT_EQ(Palette().m_pLinkDocument, c.switches ? c.under : nullptr);
    }
    // The section's own point goes with its object.
    const SecSection record{L"A", section, 0.0, along, {10, 20, 0}};
    // The last case ended without a switch, so the palette still holds the point {1, 2, 0}.
    // Finding (10, 20, 0) after the call shows that it came from the record.
    CSecCtrl::Clear();
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &record));
    Palette().m_routeParts = {along};
    Palette().TrackLinkedMdiDoc(plan, section);
    EXPECT_TRUE(Palette().m_linkPoint.IsEqualTo(host::Point3d(10, 20, 0)));
}

TEST_F(PipeLinkedDocsTest, OnlyMouseMovesOverADocumentWhileTrackingAreFollowed)
{
    Palette().m_routeParts = {along};
    // Both messages name a palette button as their window; the drawing under the cursor is given
    // by messageDocument instead.
    host::Message move{Control(ids::kDrawButton), host::msg::kMouseMove, 0, 0};
    host::Message click{Control(ids::kDrawButton), host::msg::kLeftButtonDown, 0, 0};
    struct Case {
        const char* what;
        const char* options;
        host::Message* message;
        host::Document* under;
        bool tracking;
        host::ObjectId target;  // the palette's own target
        bool switches;
    };
    // No drag runs: the drag's start document is null, which has no role.
    const Case cases[] = {
        {"a move over the section", "", &move, section, true, along, true},
        {"another message", "", &click, section, true, along, false},
        {"a move over no document", "", &move, nullptr, true, along, false},
        {"tracking off", "", &move, section, false, along, false},
        {"one document pair needs the palette's target", "", &move, section, true, {}, false},
        {"separate documents take the record's", "断面連動=MDI", &move, section, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The option decides where the target comes from: without it a null m_linkTarget stops the
        // switch, with 断面連動=MDI the record entered in SetUp supplies along.
        UseOptions(c.options);
        Palette().m_bTrackLinkedDocs = c.tracking;
        Palette().m_linkTarget = c.target;
        dragdata data;
        data.message = c.message;
        data.messageDocument = c.under;
        // The message carries a pointer to the local data, which stays valid because Send returns
        // only after the palette has handled it.
        EXPECT_EQ(host::Send(Palette().Handle(), DRAGMSG_WINMSG, 0, host::LParamFromPointer(&data)),
                  0);
        EXPECT_EQ(PostedClicks(), c.switches ? kSwitch : std::vector<int>{});
    }
}

}  // namespace
}  // namespace tarvo::testing
