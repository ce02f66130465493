// The add-in's shell called directly: the command and LISP tables, the LCID and decimals texts,
// the parenthesis test, and the command frame's one undo step over everything a body did.
#include "AddIn/KXTA/app/command_bodies.h"
#include "AddIn/KXTA/app/command_frame.h"
#include "AddIn/KXTA/app/command_table.h"
#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <set>
#include <string>

namespace {

TEST(KxtaTables, SixteenCommandsInTheirGroupsAndSixLispFunctionsByRow)
{
    const auto rows = kxta::CommandRows();
    ASSERT_EQ(rows.size(), 16u);
    // A set drops duplicates, so its size of 16 proves that no two commands share a name.
    std::set<std::wstring> names;
    int inTa = 0;
    for (const auto& row : rows) {
        names.insert(row.name);
        // The view compares the characters of the group name, not the pointers.
        inTa += std::wstring_view(row.group) == kxta::kGroupTa ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(inTa, 4);  // KUTAICOM, CLEARCOM, PIPECOM, EQUIPCOM
    EXPECT_EQ(std::wstring(rows[0].name), L"KX_TA_COURSET");
    EXPECT_EQ(rows[0].flags, host::CommandFlags::Modal);
    EXPECT_EQ(static_cast<unsigned>(rows[2].flags), 3u);
    for (const auto& row : rows)
        EXPECT_NE(row.run, nullptr) << host::ToUtf8(row.name);
    const auto lisp = kxta::LispRows();
    ASSERT_EQ(lisp.size(), 6u);
    // The code of a LISP function is its row number counted from 1, so kx_ta_pipe in row 5 has
    // code 6. Moving or inserting a row without renumbering fails here.
    for (std::size_t i = 0; i < lisp.size(); ++i)
        EXPECT_EQ(lisp[i].code, static_cast<int>(i) + 1);
    EXPECT_EQ(std::wstring(lisp[5].name), L"kx_ta_pipe");
    EXPECT_EQ(std::wstring(lisp[1].name), L"kx_ta_crear");
}

TEST(KxtaTexts, RealAccuracyKeepsOnEmptyAndTakesLeadingDigits)
{
    struct Case {
        const wchar_t* text;
        int before, after;
    };
    // Empty text leaves the old value alone, while text without a leading digit sets 0. A leading
    // space counts as no digit, so " 2" gives 0 and not the 2 that a wcstol-like reading would
    // return. Apart from the empty row, each start value differs from the result, so a call that
    // did nothing would show.
    const Case cases[] = {
        {L"", 4, 4}, {L"3", 0, 3}, {L"x", 5, 0}, {L"12mm", 0, 12}, {L" 2", 3, 0},
    };
    for (const Case& c : cases) {
        kxta::ModuleState().realDecimals = c.before;
        kxta::SetRealAccuracy(c.text);
        EXPECT_EQ(kxta::ModuleState().realDecimals, c.after) << c.before;
    }
    // The module state is shared by the whole process, so the last row's value must not reach a
    // later test. The reset itself is checked to give 0.
    kxta::ResetModuleState();
    EXPECT_EQ(kxta::ModuleState().realDecimals, 0);
}

TEST(KxtaTexts, ParenPairNeedsBoth)
{
    EXPECT_TRUE(kxta::KxTa_HasParenPair(L"VP(100)"));
    // Only the presence of both characters counts, not their order.
    EXPECT_TRUE(kxta::KxTa_HasParenPair(L")("));
    EXPECT_FALSE(kxta::KxTa_HasParenPair(L"VP(100"));
    EXPECT_FALSE(kxta::KxTa_HasParenPair(L"VP100)"));
    EXPECT_FALSE(kxta::KxTa_HasParenPair(L""));
}

TEST(KxtaTexts, WithoutTheMainPlugInNoCustomObjects)
{
    EXPECT_FALSE(kxta::KxTa_HasCustomObjects());
    // Arbitrary start values that would betray a write: when the check answers false, both out
    // parameters must be left as they were.
    int kind = 7, material = 8;
    EXPECT_FALSE(kxta::KxTa_CheckCustomObject(host::ObjectId{}, kind, material));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(material, 8);
}

// A framed body that adds two lines and moves the end of one the drawing had.
host::ObjectId& FramedExistingLine()
{
    // The body is handed over as a plain function without arguments, so the line's id reaches it
    // through this static. SetUp assigns a new id through the returned reference for each test's
    // own drawing.
    static host::ObjectId id;
    return id;
}

// Returns void because the ASSERT macros leave by a bare return. A failed one ends only this body,
// and the frame and the calling test go on.
void FramedBody()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    host::DocumentLock lock(*doc);
    {
        // The inner scope closes model space before the existing line is opened for writing.
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space);
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 1, 0}, host::Point3d{1, 1, 0}));
    }
    // Changes an entity that was there before, from an end at (2, 5) to (9, 9). Undo therefore has
    // to restore old data as well as remove the two new lines.
    auto line = host::OpenForWrite<host::Line>(FramedExistingLine());
    ASSERT_TRUE(line);
    (void)line->SetEnd(host::Point3d{9, 9, 0});
}

// The command stack calls a function without arguments, so this wrapper supplies the frame's flag
// and body.
void FramedTestCommand()
{
    kxta::RunInCommandFrame(false, FramedBody);
}

// Every test starts from its own new drawing holding one line from (0, 5) to (2, 5), so model
// space counts 1 before the framed body and 3 after it.
class KxtaFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests type U, which is the host's command and not the add-in's.
        host::RegisterHostCommands();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::DocumentLock lock(*m_doc);
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        FramedExistingLine() =
            *space->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 5, 0}, host::Point3d{2, 5, 0}));
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTA_TEST", L"KXTA_FRAMED", L"KXTA_FRAMED",
                                                host::CommandFlags::Modal, FramedTestCommand),
                  host::Status::Ok);
    }
    // The command stack outlives the test, so the group is removed here and the next SetUp can
    // register it again with Ok.
    void TearDown() override { (void)host::CommandStack::Get().RemoveGroup(L"KXTA_TEST"); }
    // A model space that cannot be opened counts as 0, which no test expects, so it shows up as a
    // failure.
    std::size_t Entities()
    {
        auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    // Queues all the words first and then runs the prompt until nothing is left, so a command and
    // its answers go in as one list. Each problem the prompt reports becomes a failure without
    // ending the test.
    void Run(std::initializer_list<const wchar_t*> words)
    {
        for (const wchar_t* w : words)
            host::InputQueue::Get().Push(host::TypedText{w});
        for (const auto& p : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << "prompt problem: " << std::string(p.problem.begin(), p.problem.end());
    }
    host::Document* m_doc = nullptr;
};

TEST_F(KxtaFrameTest, OneUndoTakesBackEverythingTheBodyDid)
{
    Run({L"KXTA_FRAMED"});
    ASSERT_EQ(Entities(), 3u);
    {
        auto line = host::OpenForRead<host::Line>(FramedExistingLine());
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->End().x, 9.0);
    }
    // A single U has to cover two appends and one change. If the body had left several undo steps,
    // the count would stop above 1 or the end would still be (9, 9).
    Run({L"U"});
    EXPECT_EQ(Entities(), 1u);
    auto line = host::OpenForRead<host::Line>(FramedExistingLine());
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->End().x, 2.0);
    EXPECT_DOUBLE_EQ(line->End().y, 5.0);
}

TEST_F(KxtaFrameTest, TheUndoGroupAloneMakesTheBodyOneStep)
{
    // Run from a LISP call, not a command: only the frame's ".UNDO" "BE"/"E" group the changes.
    kxta::RunInCommandFrame(false, FramedBody);
    ASSERT_EQ(Entities(), 3u);
    Run({L"U"});
    EXPECT_EQ(Entities(), 1u);
    auto line = host::OpenForRead<host::Line>(FramedExistingLine());
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->End().x, 2.0);
}

TEST_F(KxtaFrameTest, ADrawingWithoutReferencesPassesTheOpenReferenceCheck)
{
    std::vector<std::wstring> paths;
    // The return value is the number of references found, so 0 goes with an empty list here.
    EXPECT_EQ(kxta::KxTa_ListXrefPaths(paths), 0);
    EXPECT_TRUE(paths.empty());
    EXPECT_FALSE(kxta::KxTa_IsXrefOpen());
    std::vector<std::wstring> open;
    EXPECT_TRUE(kxta::KxTa_ListOpenDrawings(open));
}

// The current drawing references the other open drawing under this stored path.
void AddReferenceTo(host::Document& doc, const wchar_t* name, const std::wstring& path)
{
    host::DocumentLock lock(doc);
    // Only the block record is added and nothing is inserted in model space. That is enough,
    // because the listing counts a reference by its record.
    auto table = host::OpenForWrite<host::BlockTable>(doc.GetDatabase().BlockTableId());
    ASSERT_TRUE(table);
    auto record = std::make_unique<host::BlockRecord>(name);
    ASSERT_EQ(record->SetPathName(path), host::Status::Ok);
    ASSERT_EQ(record->SetBlockFlags(4), host::Status::Ok);  // an external reference
    ASSERT_TRUE(table->Add(std::move(record)));
}

// Gives a path with the same letters in the opposite case, as Structure.dxf becomes sTRUCTURE.DXF.
// It differs from the original wherever there is a letter.
std::wstring CaseSwapped(std::wstring text)
{
    for (wchar_t& c : text)
        c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    return text;
}

TEST_F(KxtaFrameTest, AnOpenReferencedDrawingStopsTheCommandsButNotTheLispTwins)
{
    // The referenced drawing, saved and open under its file name.
    const std::filesystem::path file =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "frame" / "Structure.dxf";
    // The output folder may not exist yet, and the writing below needs it.
    std::filesystem::create_directories(file.parent_path());
    // The test's own drawing serves as the referenced one, since only its path matters and not its
    // content.
    ASSERT_TRUE(host::dxf::Write(m_doc->GetDatabase(), file));
    auto other = host::DocumentManager::Get().Open(file);
    ASSERT_TRUE(other);
    // Taken from the open document and not from the path built above, so that the stored reference
    // has exactly the spelling the check compares with.
    const std::wstring referenced = (*other)->FileName();
    ASSERT_FALSE(referenced.empty());
    // The reference functions take no document and work on the current one, so the drawing that
    // receives the references must be current again.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_doc), host::Status::Ok);
    // Another spelling of the same path passes: the comparison is exact.
    AddReferenceTo(*m_doc, L"STRUCTURE_A", CaseSwapped(referenced));
    EXPECT_FALSE(kxta::KxTa_IsXrefOpen());
    AddReferenceTo(*m_doc, L"STRUCTURE_B", referenced);
    std::vector<std::wstring> paths;
    // Both spellings are listed. Listing goes by reference, and only the check for an open drawing
    // compares the paths with the open files.
    EXPECT_EQ(kxta::KxTa_ListXrefPaths(paths), 2);
    // The expectations search the whole transcript, so earlier output has to go first.
    host::Transcript::Get().Clear();
    // The three calls cover the three outcomes: the pipe command stops at the message, the
    // make-sleeve command has no check, and the LISP twin goes on to its selection.
    kxta::PipeCommand();
    kxta::MakeSleeveCommand();  // no check: runs
    kxta::PipeLisp();
    const std::wstring said = host::Transcript::Get().Text();
    // The message says that an external reference drawing is open.
    EXPECT_NE(said.find(L"外部参照図面が開いています。"), std::wstring::npos);
    // Only the LISP twin asked for the check's selection.
    ASSERT_NE(said.find(L"Pick objects: "), std::wstring::npos) << host::ToUtf8(said);
    // The first and last finds being the same place means that the prompt came exactly once. A
    // second one would mean the pipe command had passed the check.
    EXPECT_EQ(said.find(L"Pick objects: "), said.rfind(L"Pick objects: ")) << "only the LISP twin ran";
    // The text says the sleeve creation dialog is missing, a point the body can reach only by
    // having run.
    EXPECT_NE(said.find(L"スリーブ作成ダイアログがありません"), std::wstring::npos)
        << "the make-sleeve body ran, without its dialog";
}

}  // namespace
