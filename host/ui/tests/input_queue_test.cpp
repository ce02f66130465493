// The input queue: order, sources and what is left over.
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using InputQueueTest = UiTest;

TEST_F(InputQueueTest, EventsComeOutInOrderWithTheirSources)
{
    InputQueue& queue = InputQueue::Get();
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_EQ(queue.PeekWhere(), nullptr);
    EXPECT_FALSE(queue.Take().has_value());

    queue.Push(TypedText{L"LINE"}, {L"a.scr", 1});
    queue.Push(CursorMove{{10, 20, 0}, {true, false, false}, Point3d{10, 20.5, 0}, 0x80},
               {L"a.scr", 2});
    queue.Push(EscapeKey{});
    EXPECT_EQ(queue.Size(), 3u);

    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_EQ(std::get<TypedText>(*queue.Peek()).text, L"LINE");
    EXPECT_EQ(queue.PeekWhere()->line, 1);
    EXPECT_EQ(queue.Size(), 3u) << "peeking takes nothing";

    queue.Take();
    const auto move = queue.Take();
    ASSERT_TRUE(move.has_value());
    const auto& cursor = std::get<CursorMove>(*move);
    EXPECT_TRUE(cursor.modifiers.shift);
    ASSERT_TRUE(cursor.osnapped.has_value());
    EXPECT_EQ(cursor.osnapped->y, 20.5);
    EXPECT_EQ(cursor.history, 0x80u);

    const auto left = queue.Unconsumed();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].file.empty()) << "pushed without a source";
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(InputQueueTest, UnconsumedListsEveryLeftoverFrontFirst)
{
    InputQueue& queue = InputQueue::Get();
    queue.Push(UiAction{L"Duct", 0, 1001, L"", UiVerb::Set, std::wstring(L"250")}, {L"b.scr", 7});
    queue.Push(MessageBoxAnswer{kIdYes}, {L"b.scr", 9});
    const auto left = queue.Unconsumed();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].line, 7);
    EXPECT_EQ(left[1].line, 9);
    EXPECT_EQ(left[1].file, L"b.scr");
}

TEST_F(InputQueueTest, OwnedEventsGoInFrontAndOnlyTheirOwnerTakesThemBack)
{
    InputQueue& queue = InputQueue::Get();
    queue.Push(TypedText{L"queued"}, {L"c.scr", 3});
    const InputQueue::Owner outer = queue.NewOwner();
    const InputQueue::Owner inner = queue.NewOwner();
    EXPECT_NE(outer, 0u);
    EXPECT_NE(outer, inner);
    queue.PushFront({TypedText{L"a1"}, TypedText{L"a2"}}, {}, outer);
    queue.PushFront({TypedText{L"b1"}, TypedText{L"b2"}}, {}, inner);  // a nested caller's
    queue.PushFront({EnterKey{}}, {L"c.scr", 2});                      // input of no owner

    const auto front = [&queue] {
        const InputEvent* e = queue.Peek();
        return e == nullptr                            ? std::wstring(L"(empty)")
               : std::holds_alternative<TypedText>(*e) ? std::get<TypedText>(*e).text
                                                       : std::wstring(L"(key)");
    };
    ASSERT_EQ(queue.Size(), 6u);
    EXPECT_EQ(front(), L"(key)");
    (void)queue.Take();
    EXPECT_EQ(front(), L"b1");
    (void)queue.Take();
    EXPECT_EQ(front(), L"b2") << "a group pushed in front keeps its order";

    EXPECT_EQ(queue.DropOwnedBy(outer), 2u);
    EXPECT_EQ(queue.DropOwnedBy(outer), 0u) << "nothing of the owner is left";
    EXPECT_EQ(front(), L"b2") << "the other owner's answer stays";
    EXPECT_EQ(queue.DropOwnedBy(inner), 1u);
    const auto left = queue.Unconsumed();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].line, 3);
    EXPECT_EQ(front(), L"queued") << "input of no owner stays";
}

}  // namespace
}  // namespace host::test
