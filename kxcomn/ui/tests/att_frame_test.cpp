// The two-pane attribute frames: which pane classes they make and hand out, and a failed client.
#include "kxcomn/ui/att_frame.h"

#include "attribute_view_fixture.h"
#include "kxcomn/ui/ent_view.h"

namespace kxcomn::test {
namespace {

const host::WindowSpec kFrameSpec{.text = L"属性",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {20, 20, 420, 320}};

TEST_F(AttributeViewTest, EachFrameHandsOutItsOwnPaneClassesAndNoOthers)
{
    CAttFrameWnd plain;
    CAttFrameWnd_KX kx;
    ASSERT_TRUE(plain.Create(kFrameSpec));
    ASSERT_TRUE(kx.Create(kFrameSpec));

    EXPECT_NE(plain.GetLeftPane(), nullptr);
    EXPECT_NE(plain.GetRightPane(), nullptr);
    EXPECT_NE(kx.GetLeftPane(), nullptr);
    EXPECT_NE(kx.GetRightPane(), nullptr);
    // Down-casts to the other frame's classes find nothing.
    EXPECT_EQ(plain.PaneAs<CEntView_KX>(0, 0), nullptr);
    EXPECT_EQ(plain.PaneAs<CAttView_KX>(0, 1), nullptr);
    EXPECT_EQ(kx.PaneAs<CEntView>(0, 0), nullptr);
    EXPECT_EQ(kx.PaneAs<CAttView>(0, 1), nullptr);

    for (kxcomn::SplitterFrame* frame :
         {static_cast<kxcomn::SplitterFrame*>(&plain), static_cast<kxcomn::SplitterFrame*>(&kx)}) {
        const host::Splitter& splitter = frame->Splitter();
        EXPECT_EQ(splitter.Rows(), 1);
        EXPECT_EQ(splitter.Columns(), 2);
        EXPECT_EQ(splitter.Handle().Id(), host::kFirstPaneId);
        EXPECT_NE(splitter.Handle().ExStyle() & host::style::kExClientEdge, 0u);
        EXPECT_EQ(splitter.ColumnWidth(0), kLeftPaneSize.cx);
    }
}

TEST_F(AttributeViewTest, AFrameWhoseClientCannotBeBuiltHasNoPanes)
{
    CAttFrameWnd_KX frame;
    // A splitter that already has a window refuses to be created again, so the client fails.
    ASSERT_TRUE(frame.Splitter().CreateStatic(parent, 1, 1));
    EXPECT_FALSE(frame.Create(kFrameSpec));
    EXPECT_EQ(frame.GetRightPane(), nullptr);
    EXPECT_EQ(frame.GetLeftPane(), nullptr);
}

}  // namespace
}  // namespace kxcomn::test
