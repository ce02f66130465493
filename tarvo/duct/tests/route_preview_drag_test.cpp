// The route preview inside a running drag: scripted cursor moves, points and Enter, the preview
// rebuilt at every sample from the cursor, read back at every accepted point as the commit reads
// it; after 1,000 samples over every situation the drawing holds the block definitions it had.
#include "route_preview_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// What the drag's callbacks share: the situation shown, the fixed points of the route end and
// what they saw.
struct PreviewDragScript {
    CDuctView* palette = nullptr;
    int situation = 0;
    int cycle = 0;  // non-zero: the situation advances with every sample, through 0 to cycle - 1
    std::function<void(bool)> doubleLine;  // switches the palette's drawing mode
    Point3d joint{2000, 0, 0};
    Point3d back{500, 0, 0};
    int samples = 0;
    int longestList = 0;
    std::vector<std::vector<std::wstring>> accepted;  // the piece texts at each accepted point
    std::vector<int> acceptedSituations;
};

// The cursor is the leg leaving the joint; the further legs stand at right angles to it.
void ShowPreviewAtCursor(dragdata* data)
{
    auto* script = static_cast<PreviewDragScript*>(data->userData);
    const Point3d cursor = data->point;
    const double dx = cursor.x - script->joint.x;
    const double dy = cursor.y - script->joint.y;
    const Point3d left{script->joint.x - dy, script->joint.y + dx, 0};
    const Point3d right{script->joint.x + dy, script->joint.y - dx, 0};
    if (script->cycle != 0) {
        script->situation = script->samples % script->cycle;
        // Every other round of situations is drawn double-line.
        script->doubleLine(script->samples / script->cycle % 2 != 0);
    }
    (void)DuctCore_DrawRoutePreview(script->situation, data->drag, script->joint, script->back,
                                    cursor, left, right, script->palette);
    ++script->samples;
    script->longestList = std::max(script->longestList, data->drag->Length());
}

// Each accepted point records the preview; Enter (the last one) ends the drag.
int AcceptPreviewPoint(dragdata* data)
{
    auto* script = static_cast<PreviewDragScript*>(data->userData);
    std::vector<std::wstring> texts;
    for (int i = 0; i < data->drag->Length(); ++i) {
        std::wstring text;
        (void)data->drag->At(i, nullptr, &text);
        texts.push_back(text);
    }
    script->accepted.push_back(texts);
    script->acceptedSituations.push_back(tarvo::duct::DuctEngine().preview.situation);
    return host::InputQueue::Get().Size() == 0 ? 0 : 1;
}

class RoutePreviewDrag : public RoutePreviewTest {
protected:
    static void Move(double x, double y) { host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}}); }
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::PickAtPoint{{x, y, 0}});
    }
    static void Enter() { host::InputQueue::Get().Push(host::EnterKey{}); }

    int Run(PreviewDragScript& script)
    {
        script.palette = &Palette();
        // The drag starts with a tee's preview at the start point (a drag with an empty preview
        // list does not start).
        (void)DuctCore_DrawRoutePreview(1, drag.get(), script.joint, script.back,
                                        {3500, 0, 0}, {}, {}, &Palette());
        return drag->Dynamic(L"ダクト経路配置", AcceptPreviewPoint, nullptr, ShowPreviewAtCursor, nullptr, &script,
                             nullptr);
    }
};

TEST_F(RoutePreviewDrag, EverySituationIsRebuiltAtTheCursorAndReadBackAtTheAcceptedPoints)
{
    for (int situation = 0; situation <= 26; ++situation) {
        SCOPED_TRACE(situation);
        const std::size_t blocks = BlockCount();
        PreviewDragScript script;
        script.situation = situation;
        Move(3000, 100);
        Move(3200, 600);
        Click(3400, 900);  // the first accepted point: the drag goes on
        Move(2100, 1500);
        Enter();           // accepts where the cursor is and ends the drag
        ASSERT_EQ(Run(script), 0);
        EXPECT_GE(script.samples, 3);
        EXPECT_LE(script.longestList, 5);
        ASSERT_EQ(script.accepted.size(), 2u);
        for (std::size_t i = 0; i < script.accepted.size(); ++i) {
            EXPECT_EQ(script.acceptedSituations[i], situation);
            for (const std::wstring& text : script.accepted[i]) {
                const std::size_t blank = text.find(L' ');
                ASSERT_NE(blank, std::wstring::npos) << Utf8(text);
                EXPECT_GE(blank, 2u) << Utf8(text);
                EXPECT_LT(blank + 1, text.size()) << Utf8(text);
            }
        }
        // The last accepted point's preview is the one a direct call at that point gives.
        const std::vector<std::wstring> last = script.accepted.back();
        drag->RemoveAll(1);
        EXPECT_EQ(BlockCount(), blocks) << BlockNames();
        const Point3d cursor{2100, 1500, 0};
        const Point3d left{2000 - 1500, 100, 0};
        const Point3d right{2000 + 1500, -100, 0};
        ASSERT_EQ(Draw(situation, {2000, 0, 0}, {500, 0, 0}, cursor, left, right), 0);
        std::vector<std::wstring> direct;
        for (const PreviewPiece& p : Pieces())
            direct.push_back(p.tag + L" " + p.reference);
        EXPECT_EQ(direct, last);
        drag->RemoveAll(1);
        EXPECT_EQ(BlockCount(), blocks) << BlockNames();
        // Situation 24 and the ones whose builders make nothing here leave the list empty.
        if (situation == 24) {
            EXPECT_TRUE(last.empty());
        }
    }
}

TEST_F(RoutePreviewDrag, AThousandSamplesLeaveNoExtraBlockDefinition)
{
    const std::size_t blocks = BlockCount();
    PreviewDragScript script;
    script.cycle = 27;
    script.doubleLine = [this](bool on) { UseDoubleLine(on); };
    for (int i = 0; i < 1000; ++i) {
        const double angle = (i * 7 % 360) * std::numbers::pi / 180.0;
        const double reach = 800.0 + (i % 13) * 50.0;
        Move(2000 + reach * std::cos(angle), reach * std::sin(angle));
    }
    Enter();
    ASSERT_EQ(Run(script), 0);
    EXPECT_GE(script.samples, 1000);
    EXPECT_LE(script.longestList, 5);
    drag->RemoveAll(1);
    EXPECT_EQ(BlockCount(), blocks) << BlockNames();
}

}  // namespace
}  // namespace tarvo::testing
