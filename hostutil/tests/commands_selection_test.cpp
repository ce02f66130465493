// Selections through the replaceable function, set lengths, and single-object picks with a test
// function, Enter, Esc, misses and kept highlights.
#include "hostutil/tests/commands_fixture.h"

#include "host/editor/redraw.h"
#include "host/editor/selection.h"

#include <vector>

namespace hostutil::testing {
namespace {

constexpr int kNormal = 5100;
constexpr int kError = -5001;
constexpr int kCancel = -5002;

struct ReplacementCall {
    std::wstring mode;
    bool hasP1 = false;
    bool hasP2 = false;
    int extra = 0;
};
std::vector<ReplacementCall> g_replacementCalls;

int RecordingReplacement(const wchar_t* mode, const double* p1, const double* p2,
                         const host::CodedList*, host::SelectionSetName&, int extra)
{
    g_replacementCalls.push_back({mode, p1 != nullptr, p2 != nullptr, extra});
    return 4242;
}

int OtherReplacement(const wchar_t*, const double*, const double*, const host::CodedList*,
                     host::SelectionSetName&, int)
{
    return 1;
}

TEST_F(CommandsTest, HostSelectionIgnoresTheExtraArgument)
{
    AddLine({0, 0, 0}, {1, 0, 0});
    AddLine({5, 5, 0}, {6, 5, 0});
    for (int extra : {0, 1, -7}) {
        SCOPED_TRACE(extra);
        host::SelectionSetName set;
        ASSERT_EQ(ApiComn_acedSSGet(L"X", nullptr, nullptr, nullptr, &set, extra), kNormal);
        std::int32_t length = -1;
        EXPECT_EQ(spedSSLength(set, &length), kNormal);
        EXPECT_EQ(length, 2);
        (void)host::SelectionFree(set);
    }
    // A window around the first line only, points as x, y, z.
    const double p1[3] = {-1, -1, 0};
    const double p2[3] = {2, 1, 0};
    host::SelectionSetName set;
    ASSERT_EQ(ApiComn_acedSSGet(L"W", p1, p2, nullptr, &set, 0), kNormal);
    std::int32_t length = -1;
    EXPECT_EQ(spedSSLength(set, &length), kNormal);
    EXPECT_EQ(length, 1);
    (void)host::SelectionFree(set);
}

TEST_F(CommandsTest, AnInstalledReplacementGetsAllSixArgumentsUntilRestored)
{
    g_replacementCalls.clear();
    EXPECT_EQ(ApiComn_ssget(), nullptr);
    ApiComn_ssgetFunc(&RecordingReplacement);
    // Another module saves it, installs its own and restores it afterwards.
    const ApiComnSelectionFunction saved = ApiComn_ssget();
    EXPECT_EQ(saved, &RecordingReplacement);
    ApiComn_ssgetFunc(&OtherReplacement);
    host::SelectionSetName set;
    EXPECT_EQ(ApiComn_acedSSGet(L"_B", nullptr, nullptr, nullptr, &set, 3), 1);
    ApiComn_ssgetFunc(saved);

    const double p1[3] = {1, 2, 0};
    EXPECT_EQ(ApiComn_acedSSGet(L":E", p1, nullptr, nullptr, &set, 9), 4242);
    ASSERT_EQ(g_replacementCalls.size(), 1u);
    EXPECT_EQ(g_replacementCalls[0].mode, L":E");
    EXPECT_TRUE(g_replacementCalls[0].hasP1);
    EXPECT_FALSE(g_replacementCalls[0].hasP2);
    EXPECT_EQ(g_replacementCalls[0].extra, 9);

    ApiComn_ssgetFunc(nullptr);
    EXPECT_EQ(ApiComn_ssget(), nullptr);
    AddLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(ApiComn_acedSSGet(L"X", nullptr, nullptr, nullptr, &set, 9), kNormal);
    EXPECT_EQ(g_replacementCalls.size(), 1u);
    (void)host::SelectionFree(set);
    EXPECT_EQ(ApiComn_acedSSGet(L"X", nullptr, nullptr, nullptr, nullptr, 0), kError);
}

TEST_F(CommandsTest, LengthOfAnUnknownSetIsZeroWithTheHostsRefusal)
{
    std::int32_t length = 77;
    EXPECT_NE(spedSSLength(host::SelectionSetName{987654}, &length), kNormal);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(spedSSLength(host::SelectionSetName{}, nullptr), kError);
}

// The picks the test function refuses, and the ones it was asked about.
host::ObjectId g_refused;
std::vector<host::ObjectId> g_tested;
int RefuseOne(host::ObjectId id)
{
    g_tested.push_back(id);
    return id == g_refused ? 0 : 1;
}

TEST_F(CommandsTest, SingleLocatePicksUntilAnObjectPassesOrTheUserEnds)
{
    const host::ObjectId a = AddLine({0, 0, 0}, {1, 0, 0});
    const host::ObjectId b = AddLine({0, 5, 0}, {1, 5, 0});
    const host::ObjectId sentinel = AddLine({0, 9, 0}, {1, 9, 0});
    enum Step { PickA, PickB, Miss, Enter, Esc };
    struct Case {
        const char* what;
        std::vector<Step> input;
        bool keep;
        int status;
        host::ObjectId stored;
        std::size_t tested;
    };
    const Case cases[] = {
        {"first accepted pick", {PickB}, false, kNormal, b, 1},
        {"refused pick repeats the prompt", {PickA, PickB}, false, kNormal, b, 2},
        {"a miss asks again", {Miss, PickB}, false, kNormal, b, 1},
        {"Enter leaves the output", {Enter}, false, kNormal, sentinel, 0},
        {"Esc leaves the output", {Esc}, false, kCancel, sentinel, 0},
        {"an empty queue cancels", {}, false, kCancel, sentinel, 0},
        {"kept: the last pick on Enter", {PickB, PickB, Enter}, true, kNormal, b, 2},
        {"kept: Esc still stores it", {PickB, Esc}, true, kCancel, b, 1},
        {"kept: Enter with none kept", {PickA, Enter}, true, kNormal, sentinel, 1},
    };
    g_refused = a;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::InputQueue::Get().Clear();
        g_tested.clear();
        for (Step s : c.input) {
            switch (s) {
                case PickA:
                    PickHandle(a);
                    break;
                case PickB:
                    PickHandle(b);
                    break;
                case Miss:
                    Push(host::PickAtPoint{{50, 50, 0}, 0.1});
                    break;
                case Enter:
                    Push(host::EnterKey{});
                    break;
                case Esc:
                    Push(host::EscapeKey{});
                    break;
            }
        }
        host::ObjectId out = sentinel;
        EXPECT_EQ(ApiComn_SingleLocate(&out, &RefuseOne, L"Select a pipe: ", c.keep ? 1 : 0),
                  c.status);
        EXPECT_EQ(out, c.stored);
        EXPECT_EQ(g_tested.size(), c.tested);
        EXPECT_TRUE(host::HighlightedEntities().empty());
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(CommandsTest, SingleLocateKeepsOneObjectHighlightedWhilePicking)
{
    const host::ObjectId a = AddLine({0, 0, 0}, {1, 0, 0});
    const host::ObjectId b = AddLine({0, 5, 0}, {1, 5, 0});
    static std::vector<host::ObjectIdList> highlightedAtEachTest;
    highlightedAtEachTest.clear();
    PickHandle(a);
    PickHandle(b);
    Push(host::EnterKey{});
    host::ObjectId out;
    const ApiComnLocateTest snapshot = [](host::ObjectId) {
        highlightedAtEachTest.push_back(host::HighlightedEntities());
        return 1;
    };
    EXPECT_EQ(ApiComn_SingleLocate(&out, snapshot, nullptr, 1), kNormal);
    EXPECT_EQ(out, b);
    ASSERT_EQ(highlightedAtEachTest.size(), 2u);
    EXPECT_TRUE(highlightedAtEachTest[0].empty());
    EXPECT_EQ(highlightedAtEachTest[1], host::ObjectIdList{a});  // only the one kept before
    EXPECT_TRUE(host::HighlightedEntities().empty());
    EXPECT_EQ(ApiComn_SingleLocate(nullptr, nullptr, nullptr, 0), kError);
}

}  // namespace
}  // namespace hostutil::testing
