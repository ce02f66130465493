// CSheetLink's life cycle on the fixture books: starting, opening, selecting, closing and the
// last-error number.
#include "sheetlink/book/engine.h"
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::testing::CopyOfFixture;
using sheetlink::testing::FileBytes;
using sheetlink::testing::FixtureText;

// Exercises the link object from engine start to destruction and pins down its last-error number,
// which a successful call leaves as it was. A scripted table drives one link through a chain of
// states, and the remaining tests check what becomes of unsaved changes and of the number when the
// engine cannot start, Init is repeated or a save fails. Whatever writes to a book works on a copy
// and compares the file's bytes afterwards. The factory below returns a null engine to make Init
// fail.
std::unique_ptr<sheetlink::book::Engine> EngineThatCannotStart()
{
    return nullptr;
}

// One step of a life-cycle script and what it must give.
struct Step {
    const char* what;
    // A std::function so that one table holds both plain lambdas and those capturing the test's
    // path strings by reference; the strings must outlive the run.
    std::function<bool(CSheetLink&)> call;
    bool result;
    int lastError;  // after the step
};

// Plays the steps in order on one link, so each starts from the state and error number the
// previous one left. Reordering or removing a step can change what later ones must give. The
// checks do not stop the run, and the trace names the step that failed.
void RunSteps(CSheetLink& link, const std::vector<Step>& steps)
{
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.call(link), step.result);
        EXPECT_EQ(link.GetLastError(), step.lastError);
    }
}

TEST(SheetLinkLifeCycle, AnswersEachStepWithItsResultAndErrorNumber)
{
    const std::wstring list = FixtureText("list.xlsx");
    const std::wstring missing = host::PathToText(sheetlink::testing::FixturePath("no such book.xlsx"));
    CSheetLink link;
    // The numbers show that success never resets the error: Init returns true while the 3 of the
    // first Open remains. The two selectors also differ on failure: position 3 in a book of three
    // sheets keeps the first sheet selected, whereas the unknown name leaves none, so the next
    // GetData gives 7.
    RunSteps(link, {
        {"Open before Init: no engine", [&](CSheetLink& l) { return l.Open(list); }, false, 3},
        {"Init starts the engine; the error stays", [](CSheetLink& l) { return l.Init(); }, true, 3},
        {"an empty path", [](CSheetLink& l) { return l.Open(L""); }, false, 2},
        {"a missing file", [&](CSheetLink& l) { return l.Open(missing); }, false, 4},
        {"OpenSheet without a book", [](CSheetLink& l) { return l.OpenSheet(0); }, false, 5},
        {"the list book opens", [&](CSheetLink& l) { return l.Open(list); }, true, 5},
        {"position 0 is the first sheet", [](CSheetLink& l) { return l.OpenSheet(0); }, true, 5},
        {"position = count", [](CSheetLink& l) { return l.OpenSheet(3); }, false, 3},
        {"the first sheet is still selected",
         [](CSheetLink& l) { std::wstring t; return l.GetData(L"A1", &t) && t == L"Code"; }, true, 3},
        {"position -1", [](CSheetLink& l) { return l.OpenSheet(-1); }, false, 2},
        {"an empty name", [](CSheetLink& l) { return l.OpenSheet(L""); }, false, 2},
        {"a name of another case selects",
         [](CSheetLink& l) { std::wstring t; return l.OpenSheet(L"extra") && l.GetData(L"C1", &t) && t == L"ver1.1"; },
         true, 2},
        {"an unknown name", [](CSheetLink& l) { return l.OpenSheet(L"Nowhere"); }, false, 6},
        {"no sheet is left selected", [](CSheetLink& l) { return l.GetData(L"A1", nullptr); }, false, 7},
        {"CloseSheet without a sheet", [](CSheetLink& l) { return l.CloseSheet(); }, true, 7},
        {"Close", [](CSheetLink& l) { return l.Close(); }, true, 7},
        {"Close without a book", [](CSheetLink& l) { return l.Close(); }, true, 7},
        {"Save without a book", [](CSheetLink& l) { return l.Save(); }, true, 7},
        {"Quit", [](CSheetLink& l) { return l.Quit(); }, true, 7},
        {"Quit again", [](CSheetLink& l) { return l.Quit(); }, true, 7},
        {"Open after Quit: no engine", [&](CSheetLink& l) { return l.Open(list); }, false, 3},
    });
}

TEST(SheetLinkLifeCycle, InitThatCannotStartTheEngineGives2AndOpenThen3)
{
    // Must be in place before Init, the call that asks for the engine.
    sheetlink::book::SetEngineFactory(&EngineThatCannotStart);
    CSheetLink link;
    EXPECT_FALSE(link.Init());
    EXPECT_EQ(link.GetLastError(), 2);
    EXPECT_FALSE(link.Open(FixtureText("list.xlsx")));
    EXPECT_EQ(link.GetLastError(), 3);
}

TEST(SheetLinkLifeCycle, InitAgainDropsTheFirstBookUnsavedAndItsSheetNoLongerAnswers)
{
    const std::wstring book = CopyOfFixture("list.xlsx");
    const std::string before = FileBytes(host::ToPath(book));
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    ASSERT_TRUE(link.Open(book));
    ASSERT_TRUE(link.OpenSheet(L"List"));
    ASSERT_TRUE(link.PutData(L"A1", L"changed"));
    // The second Init comes with the write to A1 still unsaved, so the unchanged bytes below show
    // that it drops the book without saving.
    ASSERT_TRUE(link.Init());
    std::wstring text = L"untouched";
    EXPECT_FALSE(link.GetData(L"A1", &text));  // the sheet of the closed book
    // 8 and not the 7 of a link with no sheet selected: the link still holds a sheet, but its book
    // is gone.
    EXPECT_EQ(link.GetLastError(), 8);
    EXPECT_EQ(text, L"untouched");
    EXPECT_EQ(FileBytes(host::ToPath(book)), before);
    ASSERT_TRUE(link.Open(book));
    ASSERT_TRUE(link.OpenSheet(0));
    ASSERT_TRUE(link.GetData(L"A1", &text));
    EXPECT_EQ(text, L"Code");
}

TEST(SheetLinkLifeCycle, DestroyingAnObjectWithAChangedBookSavesNothing)
{
    const std::wstring book = CopyOfFixture("list.xlsx");
    const std::string before = FileBytes(host::ToPath(book));
    {
        CSheetLink link;
        ASSERT_TRUE(link.Init());
        ASSERT_TRUE(link.Open(book));
        ASSERT_TRUE(link.OpenSheet(0));
        ASSERT_TRUE(link.PutData(L"B2", L"changed"));
    }
    EXPECT_EQ(FileBytes(host::ToPath(book)), before);
}

TEST(SheetLinkLifeCycle, ALegacyXlsBookIsReadButItsSaveFailsWithError4)
{
    const std::wstring book = CopyOfFixture("list.xls");
    const std::string before = FileBytes(host::ToPath(book));
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    ASSERT_TRUE(link.Open(book));
    ASSERT_TRUE(link.OpenSheet(L"list"));
    const std::vector<std::wstring>* lines = nullptr;
    ASSERT_TRUE(link.GetData(L"A,C", &lines, L','));
    EXPECT_EQ(*lines, (std::vector<std::wstring>{L"Code,Qty", L"P1,3", L"P2,2.5", L"P3,-0.125", L"P4,10"}));
    ASSERT_TRUE(link.PutData(L"A1", L"changed"));
    // Still 0 after the successful calls, so the 4 below can come only from Save.
    ASSERT_EQ(link.GetLastError(), 0);
    EXPECT_FALSE(link.Save());
    EXPECT_EQ(link.GetLastError(), 4);
    EXPECT_EQ(FileBytes(host::ToPath(book)), before);
    // A later save that succeeds leaves the number of the failure.
    ASSERT_TRUE(link.Open(CopyOfFixture("list.xlsx")));
    EXPECT_TRUE(link.Save());
    EXPECT_EQ(link.GetLastError(), 4);
}

}  // namespace
