// The prompt and keyword list a drag shows, and its caller options.
#include "drag_fixture.h"

namespace hostutil_drag_test {
namespace {

// A new CDrag is set up for each row, then BuildPrompt, BuildKeywords and m_keywords are compared
// in that order. The status list is read last, after both builders have run on the same drag.
TEST_F(DragTest, PromptAndKeywordsFollowTheSwitchesAndOptions)
{
    struct Case {
        const char* name;
        std::function<void(CDrag&)> setup;
        std::wstring prompt;
        std::wstring keywords;
        // The order counts. Caller options come first, numbered from 11 in the order they were
        // added, then 10, then the readout's statuses, and undo's 9 at the end. Two options
        // without undo give 11, 12, 10.
        std::vector<int> statuses;
    };
    const std::wstring base = L"ｵﾌﾟｼｮﾝ A P E L V S I U F";
    const Case cases[] = {
        {"plain", [](CDrag&) {}, L"\nP:", base, {10}},
        {"two options",
         [](CDrag& d) {
             // Options appear in the prompt by their text and in the keyword list by their
             // keyword, so TX/TY goes with X Y.
             d.AddOption(L"X", L"TX");
             d.AddOption(L"Y", L"TY");
         },
         L"\nP[TX/TY]:",
         base + L" X Y",
         {11, 12, 10}},
        {"undo without readout",
         [](CDrag& d) { d.EnableUndo(1); },
         L"\nP または [元に戻す(U)]:",
         base,
         {10, 9}},
        {"undo and an option",
         [](CDrag& d) {
             d.EnableUndo(1);
             d.AddOption(L"X", L"TX");
         },
         L"\nP または [元に戻す(U)/TX]:",
         base + L" X",
         {11, 10, 9}},
        {"readout on",
         [](CDrag& d) { d.DistEnabled(1, 0, 1, 0, 0, 0, nullptr, 1); },
         L"\nP または [角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)]:",
         base,
         {10, 2, 3, 4, 5, 6}},
        {"readout on with a base point and undo",
         [](CDrag& d) {
             d.DistEnabled(1, 0, 1, 0, 0, 0, nullptr, 1);
             // With a base point the prompt gains one entry, S, while the status list gains two, 7
             // and 8.
             d.SetBasePoint(host::Point3d());
             d.EnableUndo(1);
         },
         L"\nP または [角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)/補正角度(S)/元に戻す(U)]:",
         base,
         {10, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"readout on but the caller's own prompt",
         [](CDrag& d) {
             d.DistEnabled(1, 0, 1, 0, 0, 0, nullptr, 1);
             // The caller's own prompt drops the readout's entries from the text, but their
             // statuses 2 to 6 stay in the list.
             d.SetUserPrompt(1);
         },
         L"\nP:",
         base,
         {10, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag drag;
        drag.Data().prompt = L"P";
        c.setup(drag);
        EXPECT_EQ(drag.BuildPrompt(), c.prompt);
        EXPECT_EQ(drag.BuildKeywords(), c.keywords);
        EXPECT_EQ(drag.m_keywords, c.statuses);
    }
}

TEST_F(DragTest, PickingShowsThePickPrompt)
{
    CDrag drag;
    drag.Data().prompt = L"P";
    drag.SetLocate(1, 0, L"Pick", nullptr);
    drag.Data().cursorType = 8;
    // Undo is on, yet its entry must not show: while picking, the pick text replaces the whole
    // prompt.
    drag.EnableUndo(1);
    EXPECT_EQ(drag.BuildPrompt(), L"\nPick:");
}

TEST_F(DragTest, OptionsKeepOnePerKeywordCaseless)
{
    CDrag drag;
    drag.AddOption(L"X", L"one");
    // The second add differs just in case, so it is ignored and the first text, "one", stays.
    drag.AddOption(L"x", L"two");
    drag.AddOption(L"Y", L"three");
    ASSERT_EQ(drag.Options().size(), 2u);
    EXPECT_EQ(drag.Options()[0].text, L"one");
    // Removing an unknown keyword leaves the list as it was.
    drag.RemoveOption(L"z");
    EXPECT_EQ(drag.Options().size(), 2u);
    drag.RemoveOption(L"y");
    ASSERT_EQ(drag.Options().size(), 1u);
    EXPECT_EQ(drag.Options()[0].keyword, L"X");
}

TEST_F(DragTest, TheChosenOptionsKeywordReachesTheHandler)
{
    RecordingWindow owner("owner");
    std::wstring keyword;
    int status = 0;
    owner.replies[DRAGMSG_OPTION] = [&](dragdata& d, host::WParam) -> host::LResult {
        // The typed text is a small y, but the handler gets the keyword as it was added, Y. As the
        // second option it has status 12, one above the first one's 11.
        keyword = d.optionKeyword;
        status = d.status;
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    drag.AddOption(L"X", L"TX");
    drag.AddOption(L"Y", L"TY");
    Type(L"y");
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_EQ(keyword, L"Y");
    EXPECT_EQ(status, 12);
}

TEST_F(DragTest, AnOptionWithoutHandlerEndsTheDrag)
{
    CDrag drag;
    drag.Append(PreviewLine());
    drag.AddOption(L"X", L"TX");
    Type(L"X");
    // No owner window is given here. The option still ends the drag with 0, where Esc gives -1.
    EXPECT_EQ(drag.Dynamic(L"P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace hostutil_drag_test
