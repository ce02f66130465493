// Documents: creating, opening, saving and closing with their reactors, current and active
// documents, locks, per-document data and text sent to documents.
#include "host/editor/document_manager.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/db/database.h"
#include "host/editor/command_loop.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <fstream>

namespace host {
namespace {

using Lines = std::vector<std::wstring>;

// Drives the document manager singleton through the life of drawings: made, saved, opened, locked,
// sent text and closed, with the notifications compared as exact lists. Editor events land in the
// base fixture's reactor and manager events in managerReactor, so a test reads two separate
// histories. Tests that use files work in a folder named after them, which is deleted and made
// again first, so files of an earlier run cannot decide a result. Queued answers and document
// actions must be in place before the call that uses them up.
std::filesystem::path DocumentOutputDir(const char* test)
{
    auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "document_manager" / test;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes "created", "destroy", "current", "activated", "lock:<old>-><new>" with the doc's title.
class RecordingManagerReactor : public DocumentManagerReactor {
public:
    Lines heard;
    void OnCreated(Document& d) override { Note(L"created ", d); }
    void OnToBeDestroyed(Document& d) override { Note(L"destroy ", d); }
    void OnBecameCurrent(Document& d) override { Note(L"current ", d); }
    void OnActivated(Document& d) override { Note(L"activated ", d); }
    void OnActivationModified(bool enabled) override
    {
        heard.push_back(enabled ? L"activation on" : L"activation off");
    }
    void OnLockModeChanged(Document&, LockMode from, LockMode to, std::wstring_view) override
    {
        // Modes are written as numbers, so the expected lists rest on the values of LockMode: 2 is
        // NotLocked and 64 is Exclusive.
        heard.push_back(L"lock " + std::to_wstring(int(from)) + L"->" + std::to_wstring(int(to)));
    }

private:
    // The title is read during the callback, so a drawing renamed by SaveAs is noted under its new
    // name when it is destroyed.
    void Note(const wchar_t* what, Document& d) { heard.push_back(what + d.Title()); }
};

class DocumentManagerTest : public testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Added after the base fixture has made its drawing, so the histories start with what the
        // test itself does and hold no entries for that first drawing.
        Manager().AddReactor(&managerReactor);
    }
    void TearDown() override
    {
        // The manager was given the address of a member, so it has to come out before the fixture
        // object goes. Doing it first also keeps the closing of all drawings out of the history.
        Manager().RemoveReactor(&managerReactor);
        // A failed ASSERT between DisableActivation and EnableActivation leaves the test early;
        // this keeps activation from staying off for the next case.
        Manager().EnableActivation();
        DocumentFixture::TearDown();
    }
    static DocumentManager& Manager() { return DocumentManager::Get(); }
    RecordingManagerReactor managerReactor;
};

TEST_F(DocumentManagerTest, SaveOpenAndCloseTellTheirReactors)
{
    const auto dir = DocumentOutputDir("SaveOpenAndClose");
    const auto path = dir / "plan.dxf";
    ASSERT_EQ(SetVarReal(L"LTSCALE", 4.0), Status::Normal);
    // The refused save must not reach the reactors either: the list below holds a single
    // "beginsave", from SaveAs.
    EXPECT_EQ(Manager().Save(Doc()).status(), Status::Refused) << "an unnamed drawing needs a name";
    ASSERT_EQ(Manager().SaveAs(Doc(), path).status(), Status::Ok);
    EXPECT_EQ(Doc().Title(), L"plan.dxf");
    EXPECT_FALSE(Doc().GetDatabase().IsModified());
    // The save left nothing modified, so no answer to a question is queued. From here on Doc()
    // refers to a closed document and must not be used.
    ASSERT_EQ(Manager().Close(Doc()), Status::Ok);
    EXPECT_EQ(Manager().Current(), nullptr);

    auto opened = Manager().Open(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Manager().Current(), *opened);
    EXPECT_EQ(&(*opened)->GetDatabase(), WorkingDatabase());
    EXPECT_DOUBLE_EQ(GetVarReal(L"LTSCALE"), 4.0) << "header variables came back from the file";

    // Reading LTSCALE back from the file adds no second "willchange" and "changed" pair; the one
    // pair comes from SetVarReal.
    EXPECT_EQ(reactor.heard, (Lines{L"willchange:LTSCALE", L"changed:LTSCALE:1", L"beginsave",
                                    L"savecomplete", L"beginclose"}));
    EXPECT_EQ(managerReactor.heard, (Lines{L"destroy plan.dxf", L"created plan.dxf",
                                           L"current plan.dxf", L"activated plan.dxf"}));
}

// A drawing opened or saved under a relative name keeps leading to its file when the current
// folder moves afterwards (a folder tree moves it): it is saved where it was opened.
TEST_F(DocumentManagerTest, ARelativeNameLeadsToTheSameFileAfterTheFolderMoves)
{
    const auto dir = DocumentOutputDir("RelativeName");
    std::filesystem::create_directories(dir / "plans");
    std::filesystem::create_directories(dir / "elsewhere");
    // The current folder belongs to the whole process, so it has to be put back for the other
    // tests.
    const auto was = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    // Results are kept in variables and checked after the folder is restored. An ASSERT here would
    // return at once and leave the process in the test's folder.
    const bool saved = bool(Manager().SaveAs(Doc(), "plans/plan.dxf"));
    auto opened = Manager().Open("plans/plan.dxf");
    std::filesystem::current_path(dir / "elsewhere");
    const bool savedAgain = opened && bool(Manager().Save(**opened));
    const std::wstring name = opened ? (*opened)->FileName() : std::wstring();
    std::filesystem::current_path(was);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(savedAgain);
    EXPECT_EQ(ToPath(name), dir / "plans" / "plan.dxf");
    // Had the name been resolved again at the second save, "plans/plan.dxf" would have led below
    // "elsewhere".
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "plans"));
}

TEST_F(DocumentManagerTest, OpenReportsAMissingFile)
{
    auto opened = Manager().Open(DocumentOutputDir("OpenMissing") / "nothing.dxf");
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().message.find(L"nothing.dxf"), std::wstring::npos)
        << ToUtf8(opened.error().message);
    EXPECT_EQ(Manager().Current(), &Doc()) << "the open drawing stays current";
}

// A drawing repaired on the way in (here a handle used twice) opens, and the log names the file
// and the line of what was repaired.
TEST_F(DocumentManagerTest, OpenTellsWhatTheReadRepaired)
{
    const auto path = DocumentOutputDir("OpenRepaired") / "repeated.dxf";
    // One LINE entity whose group 5, the handle, is 40. Writing the same text twice gives two
    // entities with one handle.
    const char* line = "  0\nLINE\n  5\n40\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                       " 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n";
    {
        // The block closes the stream, so the whole file is on disk before Open reads it. Binary
        // mode keeps the line ends as written.
        std::ofstream out(path, std::ios::binary);
        out << "  0\nSECTION\n  2\nENTITIES\n" << line << line << "  0\nENDSEC\n  0\nEOF\n";
    }
    test::CapturedLog log;
    auto opened = Manager().Open(path);
    ASSERT_TRUE(opened) << ToUtf8(opened.error().message);
    // Exactly one line: the first entity keeps its handle unremarked and the second is reported.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"repeated.dxf:"), std::wstring::npos) << ToUtf8(log.lines()[0]);
    EXPECT_NE(log.lines()[0].find(L"used twice: renumbered"), std::wstring::npos)
        << ToUtf8(log.lines()[0]);
}

// A template that is not there is reported and no drawing is made, whatever its kind.
TEST_F(DocumentManagerTest, NewReportsAMissingTemplate)
{
    const auto dir = DocumentOutputDir("NewMissingTemplate");
    for (const char* name : {"nothing.dwt", "nothing.dxf", "nothing.dwg"}) {
        SCOPED_TRACE(name);
        const std::size_t before = Manager().All().size();
        auto made = Manager().New(dir / name);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.status(), Status::FileNotFound);
        // The search stops at the dot so that one text fits all three names.
        EXPECT_NE(made.error().message.find(L"nothing."), std::wstring::npos)
            << ToUtf8(made.error().message);
        EXPECT_EQ(Manager().All().size(), before);
        EXPECT_EQ(Manager().Current(), &Doc()) << "the open drawing stays current";
    }
}

TEST_F(DocumentManagerTest, ClosingAModifiedDrawingAsks)
{
    struct Case {
        int answer;
        Status expected;
        bool stillOpen;
    };
    // Cancel keeps the drawing open, and it stays so while the next case runs on a drawing of its
    // own. No closes it without saving.
    const Case cases[] = {{kIdCancel, Status::Cancel, true}, {kIdNo, Status::Ok, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto doc = Manager().New();
        ASSERT_TRUE(doc);
        // New made this drawing current, so the variable is set in it. Without a change there
        // would be nothing to ask about.
        ASSERT_EQ(SetVarReal(L"LTSCALE", 2.0), Status::Normal);
        ASSERT_TRUE((*doc)->GetDatabase().IsModified());
        // The answer is queued first because Close shows the message box and needs the answer
        // before it returns.
        InputQueue::Get().Push(MessageBoxAnswer{c.answer});
        EXPECT_EQ(Manager().Close(**doc), c.expected);
        const auto all = Manager().All();
        // Pointers are compared without following them, since after the answer No the document is
        // gone.
        EXPECT_EQ(std::find(all.begin(), all.end(), *doc) != all.end(), c.stillOpen);
        ASSERT_FALSE(Transcript::Get().MessageBoxes().empty());
        EXPECT_NE(Transcript::Get().MessageBoxes().back().text.find(L"Save changes"),
                  std::wstring::npos);
    }
}

TEST_F(DocumentManagerTest, ClosingTheCurrentDocumentMakesAnotherCurrent)
{
    Document& first = Doc();
    auto second = Manager().New();
    ASSERT_TRUE(second);
    EXPECT_EQ(Manager().Current(), *second);
    ASSERT_EQ(Manager().Close(**second, true), Status::Ok);
    EXPECT_EQ(Manager().Current(), &first);
    EXPECT_EQ(Manager().MdiActive(), &first);
    EXPECT_EQ(WorkingDatabase(), &first.GetDatabase());
}

TEST_F(DocumentManagerTest, CurrentAndActiveDocumentsCanDiffer)
{
    Document& first = Doc();
    auto second = Manager().New();
    ASSERT_TRUE(second);
    // Drops what making the second drawing wrote, so the list at the end starts with SetCurrent.
    managerReactor.heard.clear();

    // With false the first drawing becomes current while the second stays the active one.
    ASSERT_EQ(Manager().SetCurrent(first, false), Status::Ok);
    EXPECT_EQ(Manager().Current(), &first);
    EXPECT_EQ(Manager().MdiActive(), *second);

    ASSERT_EQ(Manager().DisableActivation(), Status::Ok);
    EXPECT_EQ(Manager().Activate(first), Status::Refused);
    ASSERT_EQ(Manager().EnableActivation(), Status::Ok);
    // The first drawing is already current, so activating it adds "activated" but no second
    // "current". The refused attempt above adds nothing.
    ASSERT_EQ(Manager().Activate(first), Status::Ok);
    EXPECT_EQ(Manager().MdiActive(), &first);

    const std::wstring one = first.Title();
    EXPECT_EQ(managerReactor.heard,
              (Lines{L"current " + one, L"activation off", L"activation on", L"activated " + one}));
}

TEST_F(DocumentManagerTest, LocksNestAndTellTheirReactors)
{
    {
        DocumentLock outer(Doc());
        ASSERT_EQ(outer.status(), Status::Ok);
        // Locks end in reverse order of their making: the inner one takes the mode from 64 back to
        // 4, then the outer one from 4 to 2.
        DocumentLock inner(Doc(), LockMode::Exclusive);
        EXPECT_EQ(Doc().CurrentLock(), LockMode::Exclusive);
    }
    EXPECT_EQ(Doc().CurrentLock(), LockMode::NotLocked);
    // Unlocking what is not locked is answered with a status and tells the reactors nothing, so
    // the list keeps its four entries.
    EXPECT_EQ(Manager().Unlock(Doc()), Status::NotApplicable);
    EXPECT_EQ(managerReactor.heard,
              (Lines{L"lock 2->4", L"lock 4->64", L"lock 64->4", L"lock 4->2"}));
}

// Counts the instances that exist. They have to be built in place: a copy would skip the increment
// and still be subtracted when destroyed.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    int value = 0;
};

TEST_F(DocumentManagerTest, PerDocumentDataIsSeparateAndFreedOnClose)
{
    PerDocument<Counted> data;
    // The first request for a document makes its instance, which a later Get finds again with its
    // value.
    data.Get(Doc()).value = 1;
    auto second = Manager().New();
    ASSERT_TRUE(second);
    // Current() means the second drawing here, because New made it current.
    data.Current().value = 2;
    EXPECT_EQ(data.Get(Doc()).value, 1);
    EXPECT_EQ(data.Get(**second).value, 2);
    EXPECT_EQ(Counted::alive, 2);
    ASSERT_EQ(Manager().Close(**second, true), Status::Ok);
    // The instance of the first drawing remains. It goes with data at the end of the test body,
    // before TearDown closes that drawing.
    EXPECT_EQ(Counted::alive, 1);
}

TEST_F(DocumentManagerTest, TextSentToAnotherDocumentWaitsOrActivatesIt)
{
    Document& first = Doc();
    auto second = Manager().New();
    ASSERT_TRUE(second);
    std::vector<Document*> ranIn;
    // The command holds a reference to the local ranIn, so it may run only while this test body is
    // active; TearDown removes its group.
    AddCommand(L"WHERE", [&] { ranIn.push_back(Manager().Current()); });

    // The target is not the active document. These options are refused and leave nothing to run,
    // which is why ranIn has one entry after the next call.
    EXPECT_EQ(first.SendString(L"WHERE ", SendOptions{false, false, true}), Status::Refused);
    EXPECT_EQ(first.SendString(L"WHERE ", SendOptions{false, true, false}), Status::Ok);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    // The command saw the first drawing as current although the second stayed active.
    EXPECT_EQ(ranIn, (std::vector<Document*>{&first}));
    EXPECT_EQ(Manager().MdiActive(), *second) << "background text does not bring it to the front";

    EXPECT_EQ(first.SendString(L"WHERE "), Status::Ok);
    // Checked before the prompt runs: with default options the sending itself activates the
    // document, and the command follows later.
    EXPECT_EQ(Manager().MdiActive(), &first);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(ranIn.size(), 2u);
    EXPECT_TRUE(TranscriptHas(L"WHERE")) << "echoed";
}

TEST_F(DocumentManagerTest, DocumentActionsRunAtTheCommandPrompt)
{
    const auto dir = DocumentOutputDir("DocumentActions");
    auto& queue = InputQueue::Get();
    // The actions build on each other. Save names the fixture's drawing a.dxf, New adds an unnamed
    // one, Activate goes back to a.dxf, Close takes the active one, and Open fails on a missing
    // file.
    queue.Push(DocumentAction{DocumentVerb::Save, PathToText(dir / "a.dxf")});
    queue.Push(DocumentAction{DocumentVerb::New});
    // The name differs from the saved file's in case, so activation has to match without regard to
    // it.
    queue.Push(DocumentAction{DocumentVerb::Activate, L"A.DXF"});
    queue.Push(DocumentAction{DocumentVerb::Close, {}, 0, true});
    queue.Push(DocumentAction{DocumentVerb::Open, PathToText(dir / "missing.dxf")},
               SourceLine{L"s.scr", 3});

    const auto problems = RunCommandPromptUntilIdle();

    EXPECT_TRUE(std::filesystem::exists(dir / "a.dxf"));
    ASSERT_EQ(Manager().All().size(), 1u);
    EXPECT_TRUE(Manager().Current()->FileName().empty()) << "a.dxf was activated, then closed";
    ASSERT_EQ(problems.size(), 1u);
    // The problem carries the source line pushed with the action, so a script's user can find it.
    EXPECT_EQ(problems[0].where.line, 3);
    EXPECT_NE(problems[0].problem.find(L"missing.dxf"), std::wstring::npos);
}

TEST_F(DocumentManagerTest, ADocumentWithARunningCommandCannotClose)
{
    // Starts as Ok, so the check for Refused fails if the command never ran.
    Status closing = Status::Ok;
    AddCommand(L"SELFCLOSE", [&] { closing = Manager().Close(Doc(), true); });
    // The refused close does not harm the command, which still ends normally.
    EXPECT_EQ(RunCommand(L"SELFCLOSE"), Status::Ok);
    EXPECT_EQ(closing, Status::Refused);
    EXPECT_EQ(Manager().All().size(), 1u);
}

}  // namespace
}  // namespace host
