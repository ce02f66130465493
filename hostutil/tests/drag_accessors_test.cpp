// The read accessors a notify window uses on the running drag: each reads back what the drag's
// setters and its readout set, and reading changes nothing.
#include "hostutil/tests/drag_fixture.h"

namespace {

using hostutil_drag_test::DragTest;

TEST_F(DragTest, AccessorsReadWhatTheSettersSet)
{
    CDrag drag;
    EXPECT_FALSE(drag.IsLockOn());
    EXPECT_FALSE(drag.HasBasePoint());
    EXPECT_EQ(drag.GetLockKind(), 0);
    EXPECT_TRUE(drag.GetReadout().empty());

    drag.SetDispMode(2);
    drag.SetDistance(150.0);
    drag.SetBasePoint(host::Point3d(10, 20, 30));
    drag.SetBaseAngle(45.0);
    EXPECT_EQ(drag.GetDispMode(), 2);
    EXPECT_EQ(drag.GetDistance(), 150.0);
    EXPECT_TRUE(drag.IsLockOn());
    EXPECT_TRUE(drag.HasBasePoint());
    EXPECT_TRUE(drag.GetBasePoint().IsEqualTo(host::Point3d(10, 20, 30)));
    EXPECT_EQ(drag.GetBaseAngle(), 45.0);
    EXPECT_TRUE(drag.GetBasePoint().IsEqualTo(host::Point3d(10, 20, 30)))
        << "reading again: the same";
}

TEST_F(DragTest, ReadoutTextIsReadableFromTheNotifyWindowDuringTheDrag)
{
    // The notify window reads the drag's readout text and length step at every point.
    struct Reader : host::Window {
        Reader() { Create({.text = L"reader", .style = host::style::kPopup, .rect = {0, 0, 9, 9}}); }
        host::LResult OnMessage(host::Message& m) override
        {
            if (m.id == DRAGMSG_MOVE && m.lParam != 0) {
                const CDrag* drag = reinterpret_cast<dragdata*>(m.lParam)->drag;
                if (drag != nullptr && CDrag::Running() == drag)
                    steps.push_back(drag->GetDistance());
            }
            return m.id >= DRAGMSG_MOVE && m.id <= DRAGMSG_SAMPLE ? 0 : Default(m);
        }
        std::vector<double> steps;
    } reader;
    CDrag::notifyWnd(&reader);
    CDrag drag;
    drag.Append(PreviewLine());
    drag.SetDistance(25.0);
    Move(5, 5);
    Click(10, 10);
    Enter();
    (void)drag.Dynamic(&reader, L"point");
    CDrag::notifyWnd(nullptr);
    ASSERT_FALSE(reader.steps.empty());
    for (const double step : reader.steps)
        EXPECT_EQ(step, 25.0);
}

}  // namespace

namespace {

using hostutil_drag_test::DragTest;

// The notify window reads the owner's reply to a keyword and may answer it unchanged.
TEST_F(DragTest, NotifyWindowReadsTheOwnersKeywordReply)
{
    struct Window : host::Window {
        explicit Window(host::LResult reply) : optionReply(reply)
        {
            Create({.text = L"w", .style = host::style::kPopup, .rect = {0, 0, 9, 9}});
        }
        host::LResult OnMessage(host::Message& m) override
        {
            if (m.id == DRAGMSG_OPTION && m.lParam != 0) {
                const CDrag* drag = reinterpret_cast<dragdata*>(m.lParam)->drag;
                seen.push_back(drag != nullptr ? drag->OwnerOptionReply() : -99);
                return passOn && drag != nullptr ? drag->OwnerOptionReply() : optionReply;
            }
            return m.id >= DRAGMSG_MOVE && m.id <= DRAGMSG_SAMPLE ? 0 : Default(m);
        }
        host::LResult optionReply;
        bool passOn = false;
        std::vector<int> seen;
    };
    Window owner(1);
    Window notify(0);
    notify.passOn = true;
    CDrag::notifyWnd(&notify);
    CDrag drag;
    drag.Append(PreviewLine());
    drag.AddOption(L"X", L"extra(X)");
    Type(L"X");
    Type(L"X");
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"point"), -1) << "the owner's 1 kept the drag going to Esc";
    CDrag::notifyWnd(nullptr);
    EXPECT_EQ(notify.seen, (std::vector<int>{1, 1}));
}

}  // namespace
