// Prompts answered from the input queue: typed forms, keywords, null/zero/negative rules,
// Enter, Esc and the empty queue; entity picks by handle and at a point.
#include "host/editor/prompts.h"

#include "prompts_test_fixture.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/editor/detail/prompts_input.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using testing::InputFixture;
using PromptsTest = InputFixture;

PromptOptions Ask(const wchar_t* prompt, unsigned flags = 0, const wchar_t* keywords = L"")
{
    PromptOptions o;
    o.prompt = prompt;
    o.flags = flags;
    o.keywords = keywords;
    return o;
}

TEST_F(PromptsTest, PointTakesTypedAndPickedPointsAndEchoesThem)
{
    Type(L"10,20");
    PickAt({3, 4, 0});
    Type(L"@1,1");
    auto a = PromptPoint(Ask(L"Start point: "));
    EXPECT_EQ(a.status, Status::Normal);
    EXPECT_TRUE(testing::SamePoint(a.value, Point3d(10, 20, 0)));
    auto b = PromptPoint(Ask(L"Next point: "));
    EXPECT_TRUE(testing::SamePoint(b.value, Point3d(3, 4, 0)));
    auto c = PromptPoint(Ask(L"Next point: "));  // relative to the last point taken
    EXPECT_TRUE(testing::SamePoint(c.value, Point3d(4, 5, 0)));
    EXPECT_EQ(TranscriptText(), L"Start point: 10,20\nNext point: 3,4,0\nNext point: @1,1\n");
    EXPECT_EQ(LastTypedText(), L"@1,1");
}

// A script's @hold before a click and @release after it: the key is down while the click's
// answer is handled, up for the click after the release, and a click's own modifiers do not
// outlast the next click.
TEST_F(PromptsTest, AKeyHeldForAClickStaysDownWhileItsAnswerIsHandled)
{
    struct Step {
        const char* what;
        bool ctrlDown;  // while the answer is handled
        bool shiftDown;
    };
    Push(KeyTransition{kVirtualKeyControl, true});
    Push(MouseAction{.point = {1, 0, 0}});
    Push(KeyTransition{kVirtualKeyControl, false});
    Push(MouseAction{.point = {2, 0, 0}});
    Push(MouseAction{.point = {3, 0, 0}, .modifiers = {.shift = true}});
    Push(MouseAction{.point = {4, 0, 0}});
    const Step steps[] = {{"held by @hold", true, false},
                          {"after @release", false, false},
                          {"its own shift", false, true},
                          {"the shift was the click's only", false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const auto answer = PromptPoint(Ask(L"Point: "));
        ASSERT_EQ(answer.status, Status::Normal);
        EXPECT_EQ(KeyState(kVirtualKeyControl) < 0, step.ctrlDown);
        EXPECT_EQ(KeyState(kVirtualKeyShift) < 0, step.shiftDown);
    }
    ReleaseAllKeys();
}

TEST_F(PromptsTest, InvalidInputRepromptsWithAMessage)
{
    Type(L"nonsense");
    Type(L"5,5");
    auto a = PromptPoint(Ask(L"Point: "));
    EXPECT_EQ(a.status, Status::Normal);
    EXPECT_TRUE(testing::SamePoint(a.value, Point3d(5, 5, 0)));
    EXPECT_EQ(TranscriptText(), L"Point: nonsense\nThat is not a point.\nPoint: 5,5\n");
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

TEST_F(PromptsTest, EnterEscAndAnEmptyQueue)
{
    Push(EnterKey{});
    EXPECT_EQ(PromptPoint(Ask(L"Point: ")).status, Status::None);
    Push(EscapeKey{});
    EXPECT_EQ(PromptPoint(Ask(L"Point: ")).status, Status::Cancel);
    EXPECT_EQ(PromptInt(Ask(L"Count: ")).status, Status::Cancel);  // nothing queued
    // With no null allowed, Enter re-prompts; the queue then runs dry.
    Push(EnterKey{});
    EXPECT_EQ(PromptReal(Ask(L"Scale: ", kNoNull)).status, Status::Cancel);
    // Input meant for a dialog stays queued and cancels the prompt.
    Push(MessageBoxAnswer{1});
    EXPECT_EQ(PromptString(Ask(L"Name: ")).status, Status::Cancel);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
}

TEST_F(PromptsTest, NumberRulesRepromptUntilAnAllowedValue)
{
    struct Case {
        unsigned flags;
        const wchar_t* refused;
        const wchar_t* message;
    };
    const Case cases[] = {
        {kNoZero, L"0", L"Value must be nonzero."},
        {kNoNegative, L"-2", L"Value must be positive."},
        {kNoZero | kNoNegative, L"0", L"Value must be positive and nonzero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Transcript::Get().Clear();
        Type(c.refused);
        Type(L"7");
        auto a = PromptInt(Ask(L"Count: ", c.flags));
        EXPECT_EQ(a.status, Status::Normal);
        EXPECT_EQ(a.value, 7);
        EXPECT_NE(TranscriptText().find(c.message), std::wstring::npos);
    }
    Type(L"2.5");
    Type(L"40000");
    Type(L"3");
    EXPECT_EQ(PromptInt(Ask(L"Count: ")).value, 3);
    Type(L"abc");
    Type(L"2.5");
    EXPECT_DOUBLE_EQ(PromptReal(Ask(L"Scale: ")).value, 2.5);
}

TEST_F(PromptsTest, KeywordsAnswerWithTheirGlobalWord)
{
    Type(L"j");
    auto a = PromptPoint(Ask(L"Point or [Ja/Nein]: ", 0, L"Ja Nein _Yes No"));
    EXPECT_EQ(a.status, Status::Keyword);
    EXPECT_EQ(a.keyword, L"Yes");
    EXPECT_EQ(LastKeyword(), L"Yes");
    Type(L"_No");
    EXPECT_EQ(PromptInt(Ask(L"Count: ", 0, L"Ja Nein _Yes No")).keyword, L"No");
    // Any text comes back as a keyword when asked for.
    Type(L"free text");
    auto any = PromptPoint(Ask(L"Point: ", kAnyText));
    EXPECT_EQ(any.status, Status::Keyword);
    EXPECT_EQ(any.keyword, L"free text");

    Type(L"maybe");
    Type(L"N");
    auto k = PromptKeyword(Ask(L"Sure? [Yes/No]: ", 0, L"Yes No"));
    EXPECT_EQ(k.status, Status::Normal);
    EXPECT_EQ(k.value, L"No");
    EXPECT_NE(TranscriptText().find(L"That is not one of the options."), std::wstring::npos);
}

TEST_F(PromptsTest, DistanceAndAngleFromNumbersOrPoints)
{
    PromptOptions fromBase = Ask(L"Distance: ");
    fromBase.basePoint = Point3d(0, 0, 0);
    Type(L"3,4");
    EXPECT_DOUBLE_EQ(PromptDistance(fromBase).value, 5.0);
    Type(L"12.5");
    EXPECT_DOUBLE_EQ(PromptDistance(fromBase).value, 12.5);
    // Without a base point a first point asks for the second.
    Type(L"1,1");
    Type(L"@0,6");
    EXPECT_DOUBLE_EQ(PromptDistance(Ask(L"Distance: ")).value, 6.0);
    EXPECT_NE(TranscriptText().find(L"Second point: @0,6"), std::wstring::npos);

    Type(L"90");
    EXPECT_NEAR(PromptAngle(Ask(L"Angle: ")).value, std::numbers::pi / 2, 1e-12);
    PromptOptions angleFrom = Ask(L"Angle: ");
    angleFrom.basePoint = Point3d(1, 1, 0);
    PickAt({1, 3, 0});
    EXPECT_NEAR(PromptAngle(angleFrom).value, std::numbers::pi / 2, 1e-12);
}

TEST_F(PromptsTest, TheRubberBandFromTheBasePointIsRecorded)
{
    PromptOptions o = Ask(L"Next point: ", kDashed);
    o.basePoint = Point3d(1, 2, 0);
    Push(CursorMove{{4, 6, 0}});
    Type(L"@1,0");
    auto a = PromptPoint(o);
    EXPECT_TRUE(testing::SamePoint(a.value, {2, 2, 0}));  // relative to the base point
    ASSERT_EQ(Doc().Previews().size(), 1u);
    EXPECT_EQ(Doc().Previews()[0].description, L"dashed rubber band 1,2,0 to 4,6,0");
}

TEST_F(PromptsTest, StringsStopAtABlankUnlessSpacesAreAllowed)
{
    Type(L"two words");
    EXPECT_EQ(PromptString(Ask(L"Name: ")).value, L"two");
    Type(L"two words");
    PromptOptions spaced = Ask(L"Name: ");
    spaced.allowSpaces = true;
    EXPECT_EQ(PromptString(spaced).value, L"two words");
    Push(EnterKey{});
    auto empty = PromptString(Ask(L"Name: "));
    EXPECT_EQ(empty.status, Status::Normal);
    EXPECT_EQ(empty.value, L"");
}

// A modeless dialog shown beside the drawing while a command asks; its button counts its clicks.
class ToolWindow : public Dialog {
public:
    static constexpr int kButton = 1001;
    ToolWindow()
        : Dialog({.id = 311,
                  .caption = L"Tools",
                  .style = style::kPopup | style::kCaption,
                  .rectDlu = {0, 0, 120, 40},
                  .items = {{kButton, L"Button", L"Go", {8, 8, 60, 22}}}})
    {
    }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && LowWord(m.wParam) == kButton)
            ++clicks;
        return Dialog::OnMessage(m);
    }
    int clicks = 0;
};

TEST_F(PromptsTest, APromptThatTakesWindowActionsCarriesThemOutAndWaitsOn)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    ToolWindow tools;
    ASSERT_TRUE(tools.CreateModeless());
    PromptOptions options = Ask(L"Select object: ");
    options.windowActions = true;
    InputQueue::Get().Push(UiAction{.windowCaption = L"Tools", .controlId = ToolWindow::kButton});
    PickHandle(line);
    const auto picked = PickEntity(options);
    EXPECT_EQ(picked.status, Status::Normal);
    EXPECT_EQ(picked.value.entity, line);
    EXPECT_EQ(tools.clicks, 1);

    // An action for no window that is shown is meant for something else: the pick cancels.
    InputQueue::Get().Push(UiAction{.windowCaption = L"Layers", .controlId = 1});
    EXPECT_EQ(PickEntity(options).status, Status::Cancel);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
    InputQueue::Get().Clear();

    // A prompt that does not take window actions cancels on one and leaves it queued.
    InputQueue::Get().Push(UiAction{.windowCaption = L"Tools", .controlId = ToolWindow::kButton});
    EXPECT_EQ(PickEntity(Ask(L"Select object: ")).status, Status::Cancel);
    EXPECT_EQ(tools.clicks, 1);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
    InputQueue::Get().Clear();
}

TEST_F(PromptsTest, PickEntityByHandleAndAtAPointWithinTheAperture)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    const ObjectId circle = AddCircle({20, 0, 0}, 2);
    const ObjectId text = AddText({0, 10, 0}, L"LABEL", 2);

    PickHandle(circle);
    auto byHandle = PickEntity(Ask(L"Select object: "));
    EXPECT_EQ(byHandle.status, Status::Normal);
    EXPECT_EQ(byHandle.value.entity, circle);

    struct Case {
        Point3d at;
        double aperture;
        ObjectId expected;  // null: a miss
    };
    const Case cases[] = {
        {{5, 0.3, 0}, 0.5, line},    {{5, 0.8, 0}, 0.5, {}}, {{5, 0.8, 0}, 1.0, line},
        {{22.2, 0, 0}, 0.5, circle}, {{20, 0, 0}, 0.5, {}},  // the centre is not on the circle
        {{1, 11, 0}, 0.1, text},                             // inside the text's box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(detail::PointText(c.at)));
        PickAt(c.at, c.aperture);
        auto a = PickEntity(Ask(L"Select object: "));
        if (c.expected.IsNull()) {
            EXPECT_EQ(a.status, Status::Error);
            EXPECT_EQ(GetVarInt(L"ERRNO"), 7);
        } else {
            EXPECT_EQ(a.status, Status::Normal);
            EXPECT_EQ(a.value.entity, c.expected);
            EXPECT_TRUE(testing::SamePoint(a.value.point, c.at));
        }
    }

    Push(EnterKey{});
    EXPECT_EQ(PickEntity(Ask(L"Select object: ")).status, Status::Error);
    EXPECT_EQ(GetVarInt(L"ERRNO"), 52);
    Push(EscapeKey{});
    EXPECT_EQ(PickEntity(Ask(L"Select object: ")).status, Status::Cancel);
    Type(L"Undo");
    auto k = PickEntity(Ask(L"Select object or [Undo]: ", 0, L"Undo"));
    EXPECT_EQ(k.status, Status::Keyword);
    EXPECT_EQ(k.keyword, L"Undo");
}

TEST_F(PromptsTest, NestedPickGoesThroughBlockReferences)
{
    ObjectId block;
    {
        auto table = OpenForWrite<BlockTable>(Db().BlockTableId());
        auto id = table->Add(std::make_unique<BlockRecord>(L"PART"));
        ASSERT_TRUE(id);
        block = *id;
    }
    const ObjectId inner =
        Append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)), block);
    auto reference = std::make_unique<BlockReference>(Point3d(100, 50, 0), block);
    const ObjectId outer = Append(std::move(reference));

    Push(PickByHandle{{outer.GetHandle().ToText(), inner.GetHandle().ToText()}});
    auto byHandles = PickNested(Ask(L"Select nested object: "));
    ASSERT_EQ(byHandles.status, Status::Normal);
    EXPECT_EQ(byHandles.value.entity, inner);
    ASSERT_EQ(byHandles.value.containers.size(), 1u);
    EXPECT_EQ(byHandles.value.containers[0], outer);
    EXPECT_TRUE(testing::SamePoint(byHandles.value.point, Point3d(100.5, 50, 0)));

    PickAt({100.7, 50.1, 0}, 0.2);
    auto atPoint = PickNested(Ask(L"Select nested object: "));
    ASSERT_EQ(atPoint.status, Status::Normal);
    EXPECT_EQ(atPoint.value.entity, inner);
    EXPECT_TRUE(testing::SamePoint(atPoint.value.xform * Point3d(1, 0, 0), Point3d(101, 50, 0)));

    // A chain whose link is not inside the reference before it is refused.
    Push(PickByHandle{{inner.GetHandle().ToText(), outer.GetHandle().ToText()}});
    EXPECT_EQ(PickNested(Ask(L"Select nested object: ")).status, Status::Error);
}

}  // namespace
}  // namespace host
