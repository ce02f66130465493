// The debug display of a rework's two lists: off without DEBUG2, else both lists shown in turn
// and the rework stopped unless the second answer is empty.
#include "tarvo/routeedit/rework/route_list_confirm.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/app/script_runner.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using ConfirmAnswer = std::variant<host::EnterKey, host::EscapeKey>;

// Each test hands over one-part lists and queues its answers before the call, because the prompts
// read from the input queue.
class RouteListConfirmTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as builder is used right after it. The preset is reset so
        // that no setting carries over from an earlier test.
        RouteDrawingTest::SetUp();
        tarvo::routeedit::ResetRouteEditPreset();
        main = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
        sub = builder->Piece(L"RT-002", {0, 500, 0}, {100, 500, 0}, 2);
    }
    void TearDown() override
    {
        // The queue is shared by the whole process. The test without DEBUG2 leaves its Esc there,
        // which would answer the next test's prompt.
        host::InputQueue::Get().Clear();
        RouteDrawingTest::TearDown();
    }
    static void Queue(const std::vector<ConfirmAnswer>& inputs)
    {
        // Emptied first, so that the size checks after the call count these answers alone.
        host::InputQueue::Get().Clear();
        for (const ConfirmAnswer& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    host::ObjectId main, sub;
};

TEST_F(RouteListConfirmTest, WithoutDebug2NothingIsAsked)
{
    // The empty text has no DEBUG2 entry at all and must act like DEBUG2=0.
    for (const char* setting : {"DEBUG2=0", ""}) {
        SCOPED_TRACE(setting);
        UseSettingsText(setting, "ROUTE3D=OFF");
        // A prompt would take this Esc and bring the queue's size from 1 to 0.
        Queue({host::EscapeKey{}});
        host::Transcript::Get().Clear();
        EXPECT_FALSE(ConfirmMainSubRoutes({main}, {sub}));
        EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "no prompt took the input";
        EXPECT_EQ(host::Transcript::Get().Text().find(L"ﾒｲﾝ経路を表示"), std::wstring::npos);
    }
}

TEST_F(RouteListConfirmTest, OnlyAnEmptySecondAnswerLetsTheReworkGoOn)
{
    UseSettingsText("DEBUG2=1", "ROUTE3D=OFF");
    struct Case {
        const char* what;
        std::vector<ConfirmAnswer> inputs;
        // The expected return value: true tells the caller to stop the rework.
        bool stops;
    };
    const Case cases[] = {
        {"Enter twice", {host::EnterKey{}, host::EnterKey{}}, false},
        {"Esc first, Enter second", {host::EscapeKey{}, host::EnterKey{}}, false},
        {"Esc second", {host::EnterKey{}, host::EscapeKey{}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue(c.inputs);
        host::Transcript::Get().Clear();
        EXPECT_EQ(ConfirmMainSubRoutes({main}, {sub}), c.stops);
        // Both answers are used up in each case, so an Esc at the first prompt does not skip the
        // second.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        const std::wstring shown = host::Transcript::Get().Text();
        EXPECT_NE(shown.find(L"ﾒｲﾝ経路を表示"), std::wstring::npos);
        EXPECT_NE(shown.find(L"ｻﾌﾞ経路を表示"), std::wstring::npos);
        EXPECT_FALSE(host::IsHighlighted(main)) << "no highlight is left behind";
        EXPECT_FALSE(host::IsHighlighted(sub));
    }
}

}  // namespace
