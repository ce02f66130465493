// The shape library's debug call-backs: coupling marks and log lines only with the debug token,
// the label shown after its colon, a long line cut to its middle 300, the log started afresh in
// a later command and never written through a link; and the pipe systems of the project.
#include "pipe_palette_fixture.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/pipe/commands/couple_debug.h"

#include "kxcomn/data/settings.h"
#include "hostutil/xdata_core.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarvo::testing {
namespace {

// Calls the debug call-backs directly and checks their two outputs: block references in model
// space that carry KX_COUPLE data, and the text of zabrin.log in the system folder. SetUp turns
// the token on and names the command JOB1, because both decide what is written; tests change one
// of them midway to see output stop or the log start over. The command name, project name and
// settings path outlive a single test, so TearDown empties them before the base fixture goes.
class CoupleDebugTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PipePaletteTest::SetUp());
        UseDebug("ON,Probe");
        SetCurrentCmdName(L"JOB1");
    }
    void TearDown() override
    {
        // Each test runs as JOB1, so a changed command name cannot separate one test's log from
        // the next; the state kept between calls has to be dropped here.
        pipe::ResetCoupleDebugLog();
        SetCurrentCmdName(L"");
        CurrentProjectName().clear();
        KxComn_SetIniFile(L"");
        PipePaletteTest::TearDown();
    }
    void UseDebug(const std::string& value)
    {
        UseSettingsText("区切り記号=|\nﾃﾞﾊﾞｯｸ=" + value);
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        // The settings file may have been read already, as on the second call within a test;
        // without this the earlier token could still be served from the cache.
        host::ClearFileCache();
    }
    fs::path Log() const { return SystemDir() / "zabrin.log"; }
    // Binary mode keeps the line ends as written, so tests can compare the whole text exactly. A
    // log that does not exist reads as an empty string.
    std::string LogText() const
    {
        std::ifstream in(Log(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The coupling marks of model space.
    host::ObjectIdList Marks() const
    {
        host::ObjectIdList marks;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (hostutil::XDataStrings(id, L"KX_COUPLE"))
                marks.push_back(id);
        return marks;
    }
    // A mark is only a reference; its shapes are in the block definition behind it. Tests index
    // the result, so the order matters: for a labelled circle the circle is 0 and the text 1.
    static host::ObjectIdList Members(host::ObjectId mark)
    {
        auto reference = host::OpenForRead<host::BlockReference>(mark);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block->EntityIds();
    }
};

TEST_F(CoupleDebugTest, ACircleWithItsLabelAndOneLogLineOnlyWithTheToken)
{
    CoupleDebugCircle(10, 20, 5, L"p:name");
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(hostutil::XDataStrings(marks[0], L"KX_COUPLE").value(),
              host::StringList{L"p:name"});
    const host::ObjectIdList members = Members(marks[0]);
    ASSERT_EQ(members.size(), 2u);
    auto circle = host::OpenForRead<host::Circle>(members[0]);
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->Radius(), 5.0);
    EXPECT_EQ(circle->ColorIndex(), 7);
    auto label = host::OpenForRead<host::Text>(members[1]);
    ASSERT_TRUE(label);
    // Only the drawn text loses the part up to the colon. The data on the mark, the data on the
    // text and the log line all keep p:name whole.
    EXPECT_EQ(label->TextString(), L"name");
    EXPECT_DOUBLE_EQ(label->Height(), 7.0);
    EXPECT_EQ(hostutil::XDataStrings(members[1], L"KX_COUPLE").value(),
              host::StringList{L"p:name"});
    EXPECT_EQ(LogText(), "[KXC2]p:name 10.000000,20.000000 5.000000\n");

    // Differs from the token of SetUp only in the case of one letter, which is enough to suppress
    // both the mark and the log lines. The earlier mark and line stay, so the counts below are
    // unchanged rather than zero.
    UseDebug("ON,probe");
    CoupleDebugCircle(0, 0, 1, L"x");
    CoupleDebugValue(1.5, L"v");
    EXPECT_EQ(Marks().size(), 1u) << "the token is case-sensitive";
    EXPECT_EQ(LogText(), "[KXC2]p:name 10.000000,20.000000 5.000000\n");
}

TEST_F(CoupleDebugTest, ALongLineIsCutToItsMiddleAndALaterCommandStartsANewLog)
{
    // Length 1000 with its middle at x = 500: 150 is kept to each side, giving 350 to 650. The log
    // gets the cut ends too, not the ones passed in.
    CoupleDebugLine(0, 0, 1000, 0, L"l");
    // Exactly 300 long, the limit itself, so it is drawn and logged uncut.
    CoupleDebugLine(0, 0, 300, 0, L"s");
    CoupleDebugPoint(4, 5, L"p");
    EXPECT_EQ(LogText(), "[KXCL]l 350.000000,0.000000 650.000000,0.000000\n"
                         "[KXCL]s 0.000000,0.000000 300.000000,0.000000\n"
                         "[KXCP]p 4.000000,5.000000\n");
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    auto line = host::OpenForRead<host::Line>(Members(marks[0])[0]);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->Start().x, 350.0);
    EXPECT_DOUBLE_EQ(line->End().x, 650.0);

    // The next write sees another command name and replaces the log, so the three JOB1 lines are
    // gone and only the value line remains.
    SetCurrentCmdName(L"JOB2");
    CoupleDebugValue(2.25, L"v");
    EXPECT_EQ(LogText(), "[KXCV]v 2.250000\n");
}

TEST_F(CoupleDebugTest, TheLogIsNeverWrittenThroughALink)
{
    const fs::path target = Installation() / "elsewhere.txt";
    WriteBytes(target, "keep\n");
    fs::create_symlink(target, Log());
    // As the first write of the command this starts the log afresh: the link is removed and a
    // plain file takes its place, leaving the target untouched.
    CoupleDebugValue(1, L"a");
    EXPECT_EQ(ReadBytes(target), "keep\n");
    EXPECT_FALSE(fs::is_symlink(Log())) << "the link itself went";
    EXPECT_EQ(LogText(), "[KXCV]a 1.000000\n");

    // A link put there within the same command stops the write.
    fs::remove(Log());
    fs::create_symlink(target, Log());
    // JOB1 has already started its log, so this write does not clear the path first as the one
    // above did; it has to notice the link and give up.
    CoupleDebugValue(2, L"b");
    EXPECT_EQ(ReadBytes(target), "keep\n");
}

TEST_F(CoupleDebugTest, ThePipeSystemsOfTheProjectReplaceWhatTheArrayHeld)
{
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    fs::create_directories(Installation() / "Projects");
    // The project is found in two steps: this file names the folder that holds the projects, and
    // the current project name then selects PV.prj in it.
    WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    WriteBytes(Installation() / "Projects" / "PV.prj",
               "[PROJECT]\nNAME=PV\n[PIPE-001]\nUSED=給水\nLINEAGE=鋼管\nKIND=SGP\n"
               "[PIPE-002]\nUSED=排水\nLINEAGE=鋼管\nKIND=SGP\n");
    host::ClearFileCache();
    host::StringList systems{L"old"};
    (void)PipeComn_GetPipeProject(systems);
    EXPECT_EQ(std::count(systems.begin(), systems.end(), L"old"), 0) << "emptied first";
    // The first call ran before a project was named and still had to drop the old entry. With PV
    // set, the result is the USED value of each PIPE section in file order, and the return value
    // is their count.
    CurrentProjectName() = L"PV";
    systems = {L"old"};
    EXPECT_EQ(PipeComn_GetPipeProject(systems), 2);
    EXPECT_EQ(systems, (host::StringList{L"給水", L"排水"}));
}

}  // namespace
}  // namespace tarvo::testing
