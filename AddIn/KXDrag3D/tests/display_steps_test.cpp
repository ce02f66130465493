// The display steps of a followed drag: the companion's selection function installed at the
// start and the one before it given back at the end, and the input-point monitor recording the
// cursor and the entities under it (a block's member as its outermost reference) for as long as
// the drag lasts, except where the guard sends input to the 2D viewport.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/display_steps.h"
#include "AddIn/KXDrag3D/display/selection_hook.h"

#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"

#include "host/base/process_state.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kxdrag3d::CKxDrag3D;

// Ignores its arguments and returns a number that is easy to recognise, so a result of 4242 tells
// that the call reached this function.
int EarlierSelection(const wchar_t*, const double*, const double*, const host::CodedList*,
                     host::SelectionSetName&, int)
{
    return 4242;
}

// Works with the real display steps instead of a recorder, so the tests see the installed
// selection function and the records of the monitor.
class DisplayStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
        // The companion is placed in the add-in's state because CompanionSelection is a plain
        // function without a companion parameter and has to find it there.
        auto& state = kxdrag3d::AddInState();
        state.companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON,SYNC"));
        state.companion->SetSteps(std::make_unique<kxdrag3d::DisplaySteps>());
        m_drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        m_data.drag = &m_drag;
        // Installed before the drag starts, so that the start has an earlier function to save and
        // the end one to give back.
        ApiComn_ssgetFunc(EarlierSelection);
    }
    void TearDown() override
    {
        // Taken out before the companion is destroyed. A test stopped by a failed assertion never
        // reaches End and would leave the companion's function installed.
        ApiComn_ssgetFunc(nullptr);
        kxdrag3d::ResetAddInState();
        host::ResetProcessState();
    }
    CKxDrag3D& Companion() { return *kxdrag3d::AddInState().companion; }
    void StartDrag()
    {
        Companion().Prepare(m_data);
        Companion().Start(m_data);
    }
    // A computed cursor point with a plain entity and a block member under the aperture.
    host::InputPoint PointAt(const host::Point3d& at, unsigned history = host::history::kComputed)
    {
        host::InputPoint point;
        point.doc = m_doc;
        // Derived from the history bits so that the two agree: a history of 0 gives a point that
        // was not computed.
        point.computed = (history & host::history::kComputed) != 0;
        point.history = history;
        point.raw = at;
        // The containers run from the inner block to the outer one. The member therefore counts as
        // m_outer, and as m_outer is also listed itself, three entries give the two recorded ids
        // m_plain and m_outer.
        point.underCursor = {{.entity = m_plain},
                             {.entity = m_member, .containers = {m_inner, m_outer}},
                             {.entity = m_outer}};
        return point;
    }

    host::Document* m_doc = nullptr;
    CDrag m_drag;
    dragdata m_data;
    // Made-up ids, told apart by 11 to 14 in the low half; no entities are created for them in the
    // document.
    const host::ObjectId m_plain = host::ObjectId::FromBits((1ull << 32) | 11);
    const host::ObjectId m_member = host::ObjectId::FromBits((1ull << 32) | 12);
    const host::ObjectId m_inner = host::ObjectId::FromBits((1ull << 32) | 13);
    const host::ObjectId m_outer = host::ObjectId::FromBits((1ull << 32) | 14);
};

// Follows the function pointer through the drag: the earlier one is saved, the companion's takes
// its place, and the end puts the saved one back and forgets it.
TEST_F(DisplayStepsTest, TheDragUsesTheCompanionsSelectionAndGivesTheEarlierOneBack)
{
    StartDrag();
    EXPECT_EQ(ApiComn_ssget(), &kxdrag3d::CompanionSelection);
    EXPECT_EQ(Companion().savedSelection, &EarlierSelection);
    host::SelectionSetName set{};
    EXPECT_EQ(kxdrag3d::CompanionSelection(L"X", nullptr, nullptr, nullptr, set, 0), 4242)
        << "other selections go on to the earlier function";
    Companion().End(m_data);
    EXPECT_EQ(ApiComn_ssget(), &EarlierSelection);
    EXPECT_EQ(Companion().savedSelection, nullptr);
}

TEST_F(DisplayStepsTest, TheMonitorRecordsTheCursorWhileTheDragLasts)
{
    StartDrag();
    (void)host::InputPoints().Process(PointAt({5, 6, 0}));
    EXPECT_TRUE(Companion().cursorPoint.IsEqualTo(host::Point3d(5, 6, 0)));
    EXPECT_EQ(Companion().cursorEntities, (host::ObjectIdList{m_plain, m_outer}));

    (void)host::InputPoints().Process(PointAt({7, 7, 0}, 0));
    EXPECT_TRUE(Companion().cursorPoint.IsEqualTo(host::Point3d(7, 7, 0)))
        << "a point the cursor gave, not one made by tracking";

    // A typed point moves the drag's base point by the pending offset, once.
    m_drag.SetBasePoint({100, 0, 0});
    // The offset waits until a typed point arrives. The first point below has no typed bit and
    // leaves the base at (100, 0, 0); the second moves it to (100, 0, 300) and sets the offset to
    // zero, so it cannot be added twice.
    Companion().pendingOffset = host::Vector3d(0, 0, 300);
    (void)host::InputPoints().Process(PointAt({8, 8, 0}, host::history::kComputed));
    EXPECT_TRUE(m_drag.GetBasePoint().IsEqualTo(host::Point3d(100, 0, 0))) << "not typed";
    (void)host::InputPoints().Process(
        PointAt({8, 8, 0}, host::history::kComputed | host::history::kTyped));
    EXPECT_TRUE(m_drag.GetBasePoint().IsEqualTo(host::Point3d(100, 0, 300)));
    EXPECT_TRUE(Companion().pendingOffset.IsZeroLength());

    Companion().End(m_data);
    // The end empties the entity list but leaves the last cursor point, which is why (8, 8, 0) is
    // still expected after a further point.
    EXPECT_TRUE(Companion().cursorEntities.empty());
    (void)host::InputPoints().Process(PointAt({9, 9, 0}));
    EXPECT_TRUE(Companion().cursorPoint.IsEqualTo(host::Point3d(8, 8, 0))) << "the monitor left with the drag";
    host::SelectionSetName set{};
    EXPECT_EQ(hostutil::SelectObjects(L":E", nullptr, nullptr, nullptr, set), 4242)
        << "between drags the earlier function answers";
}

TEST_F(DisplayStepsTest, APointInThe3dViewportIsNotRecorded)
{
    ASSERT_EQ(host::SplitModelViewports(2), host::Status::Ok);
    // The viewport numbers exist only after the split and must be known before the start, when the
    // guard first sends input to viewport 2d.
    Companion().viewport3d = 2;
    Companion().viewport2d = 3;
    StartDrag();
    ASSERT_EQ(host::GetVarInt(L"CVPORT"), 3) << "the drag start sent input to the 2D viewport";
    // Puts input back into the 3D viewport during the drag, as a click there would.
    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    (void)host::InputPoints().Process(PointAt({5, 6, 0}));
    // The first point is spent on switching back to viewport 3 and leaves no record. The same
    // point sent again is then recorded as usual.
    EXPECT_TRUE(Companion().cursorEntities.empty());
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3);
    (void)host::InputPoints().Process(PointAt({5, 6, 0}));
    EXPECT_EQ(Companion().cursorEntities, (host::ObjectIdList{m_plain, m_outer}));
    Companion().End(m_data);
}

}  // namespace
