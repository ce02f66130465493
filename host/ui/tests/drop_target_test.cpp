/*
 * Checks which drop target hears about files dropped on a window, and how long a registration
 * lasts. Register ties a target to a window, RegisteredDropTarget looks it up, and DropFiles runs
 * a drop through it and returns the effect. Destroying either the target or the window ends the
 * tie.
 */
#include "host/ui/drop_target.h"

#include "host/ui/tests/ui_test_support.h"

#include <memory>

namespace host::test {
namespace {

using DropTargetTest = UiTest;

// A target that takes every drop as a copy and counts what it got.
class CopyingTarget : public DropTarget {
public:
    DropEffect OnDragOver(const StringList&, PointPx) override { return DropEffect::Copy; }
    DropEffect OnDrop(const StringList& files, PointPx) override
    {
        // Counts files and not drops, so one drop of two files adds 2.
        dropped += static_cast<int>(files.size());
        return DropEffect::Copy;
    }
    int dropped = 0;
};

TEST_F(DropTargetTest, ADropAsksTheTargetOfTheWindowUnderIt)
{
    const WindowHandle window = MakeTop(style::kPopup | style::kVisible, {0, 0, 100, 100});
    const StringList files{L"C:\\a.dxf", L"C:\\b.dxf"};
    EXPECT_EQ(DropFiles(window, files, {5, 5}), DropEffect::None) << "no target: nothing taken";

    CopyingTarget copying;
    ASSERT_TRUE(copying.Register(window));
    EXPECT_EQ(RegisteredDropTarget(window), &copying);
    EXPECT_EQ(DropFiles(window, files, {5, 5}), DropEffect::Copy);
    EXPECT_EQ(copying.dropped, 2);

    // The default target refuses: a registered window that takes nothing.
    DropTarget refusing;
    // A second Register on the same window succeeds and takes the place of the first target,
    // without a revoke in between.
    ASSERT_TRUE(refusing.Register(window));
    EXPECT_FALSE(copying.IsRegistered() && RegisteredDropTarget(window) == &copying);
    EXPECT_EQ(DropFiles(window, files, {5, 5}), DropEffect::None);
    EXPECT_EQ(copying.dropped, 2) << "the replaced target hears nothing more";
}

TEST_F(DropTargetTest, RegistrationEndsWithTheTargetOrTheWindow)
{
    const WindowHandle window = MakeTop(style::kPopup | style::kVisible, {0, 0, 100, 100});
    {
        // The inner scope destroys the target while the window still exists, so the lookup after
        // it shows the destructor's work.
        auto target = std::make_unique<CopyingTarget>();
        ASSERT_TRUE(target->Register(window));
    }
    EXPECT_EQ(RegisteredDropTarget(window), nullptr) << "a destroyed target is revoked";

    CopyingTarget copying;
    ASSERT_TRUE(copying.Register(window));
    // Here the window goes first and the target outlives it: the drop must find nobody, and the
    // count stays at 0.
    ASSERT_TRUE(window.Destroy());
    EXPECT_EQ(DropFiles(window, {L"C:\\a.dxf"}, {1, 1}), DropEffect::None);
    EXPECT_EQ(copying.dropped, 0);
    EXPECT_FALSE(copying.Register(window)) << "a window that is gone takes no target";
}

}  // namespace
}  // namespace host::test
