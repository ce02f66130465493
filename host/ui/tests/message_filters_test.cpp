// Window-message filters: they watch every message taken out of the queue, in nested loops too,
// and never stop one.
#include "host/ui/message_filters.h"

#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using MessageFilterTest = UiTest;

std::vector<MessageId> g_seenByFirst;
std::vector<MessageId> g_seenBySecond;

void FirstFilter(const Message& m)
{
    g_seenByFirst.push_back(m.id);
}

void SecondFilter(const Message& m)
{
    g_seenBySecond.push_back(m.id);
    // Removing itself while the filters run does not disturb the others.
    if (m.id == msg::kUser + 2)
        RemoveWindowMessageFilter(&SecondFilter);
}

TEST_F(MessageFilterTest, SeeEveryMessageTakenOutAndLetItThrough)
{
    g_seenByFirst.clear();
    g_seenBySecond.clear();
    const WindowHandle w = MakeTop();
    ASSERT_EQ(AddWindowMessageFilter(&FirstFilter), Status::Ok);
    EXPECT_EQ(AddWindowMessageFilter(&FirstFilter), Status::DuplicateKey);
    EXPECT_EQ(AddWindowMessageFilter(nullptr), Status::InvalidInput);
    ASSERT_EQ(AddWindowMessageFilter(&SecondFilter), Status::Ok);

    Send(w, msg::kUser);  // sent, not queued: no filter sees it
    Post(w, msg::kUser + 1);
    Post(w, msg::kUser + 2);
    Message peeked;
    ASSERT_TRUE(PeekNext(peeked, w, 0, 0, false));  // looked at, left in the queue: not seen
    MessageLog().clear();
    PumpUntilIdle();
    EXPECT_EQ(g_seenByFirst, (std::vector<MessageId>{msg::kUser + 1, msg::kUser + 2}));
    EXPECT_EQ(g_seenBySecond, (std::vector<MessageId>{msg::kUser + 1, msg::kUser + 2}));
    EXPECT_EQ(LoggedIdsFor(w), (std::vector<MessageId>{msg::kUser + 1, msg::kUser + 2}))
        << "every message went on to its window";

    // The second removed itself; a modal loop's messages reach the first.
    EXPECT_EQ(RemoveWindowMessageFilter(&SecondFilter), Status::KeyNotFound);
    Post(w, msg::kUser + 3);
    int passes = 0;
    RunModalLoop(w, [&] { return ++passes < 3; });
    EXPECT_EQ(g_seenByFirst.back(), msg::kUser + 3);
    EXPECT_EQ(g_seenBySecond.size(), 2u);

    EXPECT_EQ(RemoveWindowMessageFilter(&FirstFilter), Status::Ok);
    Post(w, msg::kUser + 4);
    PumpUntilIdle();
    EXPECT_EQ(g_seenByFirst.back(), msg::kUser + 3);
}

std::vector<MessageId> g_consumed;

// Takes kUser + 1 only.
bool TakeFirstUser(const Message& m)
{
    if (m.id != msg::kUser + 1)
        return false;
    g_consumed.push_back(m.id);
    return true;
}

TEST_F(MessageFilterTest, AConsumingFilterTakesWhatItAnswersTrueFor)
{
    g_seenByFirst.clear();
    g_consumed.clear();
    const WindowHandle w = MakeTop();
    ASSERT_EQ(AddWindowMessageFilter(&TakeFirstUser), Status::Ok);
    EXPECT_EQ(AddWindowMessageFilter(&TakeFirstUser), Status::DuplicateKey);
    ASSERT_EQ(AddWindowMessageFilter(&FirstFilter), Status::Ok);  // added after: sees less

    Post(w, msg::kUser + 1);
    Post(w, msg::kUser + 2);
    MessageLog().clear();
    PumpUntilIdle();
    EXPECT_EQ(g_consumed, (std::vector<MessageId>{msg::kUser + 1}));
    EXPECT_EQ(g_seenByFirst, (std::vector<MessageId>{msg::kUser + 2}))
        << "a filter after the consuming one never sees what it took";
    EXPECT_EQ(LoggedIdsFor(w), (std::vector<MessageId>{msg::kUser + 2}));

    // The two kinds are removed each by its own function.
    EXPECT_EQ(RemoveWindowMessageFilter(&TakeFirstUser), Status::Ok);
    EXPECT_EQ(RemoveWindowMessageFilter(&TakeFirstUser), Status::KeyNotFound);
    EXPECT_EQ(RemoveWindowMessageFilter(&FirstFilter), Status::Ok);
    Post(w, msg::kUser + 1);
    MessageLog().clear();
    PumpUntilIdle();
    EXPECT_EQ(LoggedIdsFor(w), (std::vector<MessageId>{msg::kUser + 1}));
    EXPECT_EQ(g_consumed.size(), 1u);
}

// Turns the first user message into the one after it.
void RewriteFirstUser(Message& m)
{
    if (m.id == msg::kUser + 1)
        m.id = msg::kUser + 3;
}

TEST_F(MessageFilterTest, ARewritingFilterChangesWhatTheFiltersAfterItAndTheWindowSee)
{
    g_seenByFirst.clear();
    const WindowHandle w = MakeTop();
    ASSERT_EQ(AddWindowMessageFilter(&RewriteFirstUser), Status::Ok);
    EXPECT_EQ(AddWindowMessageFilter(&RewriteFirstUser), Status::DuplicateKey);
    ASSERT_EQ(AddWindowMessageFilter(&FirstFilter), Status::Ok);
    Post(w, msg::kUser + 1);
    Post(w, msg::kUser + 2);
    MessageLog().clear();
    PumpUntilIdle();
    EXPECT_EQ(g_seenByFirst, (std::vector<MessageId>{msg::kUser + 3, msg::kUser + 2}));
    EXPECT_EQ(LoggedIdsFor(w), (std::vector<MessageId>{msg::kUser + 3, msg::kUser + 2}));
    EXPECT_EQ(RemoveWindowMessageFilter(&RewriteFirstUser), Status::Ok);
    EXPECT_EQ(RemoveWindowMessageFilter(&RewriteFirstUser), Status::KeyNotFound);
    EXPECT_EQ(RemoveWindowMessageFilter(&FirstFilter), Status::Ok);
}

}  // namespace
}  // namespace host::test
