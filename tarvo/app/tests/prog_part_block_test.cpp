// The other view of a program part through the linked-section table: whole degrees or the
// angle as given, the view letter's turn, the missing-row message (once, also when the free
// elbow's diagonal is tried), and a missing drawing accepted for a program part only.
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/linked_section_table.h"

#include "kxcomn/data/data_warnings.h"

#include "hostutil/xdata_core.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/base/file_cache.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <numbers>
#include <string>

namespace tarvo::testing {
namespace {

// Fields in order are view code, plan angle, use, section code, section angle and joint. The rows
// differ in plan angle, 45 against 44.6, so the section code that comes back, 02 or 03, shows
// which angle was looked up.
constexpr char kTwoAngles[] = "01|45|0|02|135|1\n01|44.6|0|03|10|1\n";

// The look-up's kept rows live outside the fixture, so a test that needs particular rows starts
// with UseTable. Look is the one way into the function under test and leaves the transcript
// holding that call's output alone.
class ProgPartBlock : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base only returns from the base's own SetUp. The wrapper ends
        // this one too, before it copies into folders that may not be there.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseOptions("");
        fs::create_directories(Installation() / "Parts" / "索引");
        // ELB-02 is the one drawing put in the index folder. Section code 02 therefore finds its
        // file, while 03, 04 and 05 name drawings that do not exist, which several tests count on.
        fs::copy_file(TestData() / "progparts" / "ELB-02.dxf",
                      Installation() / "Parts" / "索引" / "ELB-02.dxf");
    }
    // The index folder stays the same whichever options are given, so a case can switch options
    // and still expect the same drawing paths.
    void UseOptions(const std::string& options)
    {
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引", options);
    }
    // The table is read once and kept: a new one is taken after its reset.
    void UseTable(const std::string& rows)
    {
        WriteBytes(SystemDir() / "断面連動.csv", rows);
        ResetLinkedSectionTable();
    }

    // An elbow placed with view code 01, joint 1, turned by rotationDeg; its definition carries
    // KX_PROG_PARTS when program is set.
    host::ObjectId Elbow(double rotationDeg, bool program)
    {
        // The counter gives each elbow a definition of its own (KK_ELB1, KK_ELB2), so a program
        // part and an ordinary one can stand in the same drawing without sharing the mark on the
        // definition.
        const std::wstring name = L"KK_ELB" + std::to_wstring(++m_count);
        host::ObjectId block;
        {
            // The braces let go of the block table before the new definition is written to below.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        if (program) {
            // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void
            // and this one returns the id.
            EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", {L"D1:100", L"VsNo:1"}),
                      hostutil::XDataWrite::Written);
        }
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            // The host takes radians: 44.6 degrees goes in as about 0.778. The look-up starts from
            // this rotation when no angle text is given.
            auto reference = std::make_unique<host::BlockReference>(host::Point3d(), block);
            (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|1|2|3|4|01"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                              {L"PART", L"SSNM|ELB|", L"SSCL|A/1|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // No test expects an angle of -1, so an angle the look-up never set cannot pass for a right
    // answer.
    struct Answer {
        int status = 0;
        double angleDeg = -1;
        std::wstring drawing;
        std::wstring code;
    };
    // With angleText null the part's own rotation is looked up, in whole degrees; a text is
    // matched as written. The transcript is cleared first, so Boxes() afterwards counts the
    // messages of this look-up and not of earlier ones.
    Answer Look(host::ObjectId part, const std::wstring& plane,
                const std::wstring* angleText = nullptr, const std::wstring* extra = nullptr)
    {
        host::Transcript::Get().Clear();
        Answer a;
        a.status = KxceComn_MakeProgPartBlock(part, plane, L"", a.angleDeg, a.drawing, &a.code,
                                              angleText, extra);
        return a;
    }
    static std::size_t Boxes() { return host::Transcript::Get().MessageBoxes().size(); }

    int m_count = 0;
};

TEST_F(ProgPartBlock, ThePartsRotationIsLookedUpInWholeDegreesAndAGivenAngleAsWritten)
{
    UseTable(kTwoAngles);
    const host::ObjectId program = Elbow(44.6, true);
    // The rotation 44.6 rounds to 45 and meets the first row, giving code 02 at 135 degrees; plane
    // A adds no turn.
    const Answer whole = Look(program, L"A");
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.code, L"02");
    EXPECT_EQ(whole.angleDeg, 135.0);
    EXPECT_EQ(whole.drawing, L"C:\\kx\\Parts\\索引\\ELB-02.dxf");

    const std::wstring text = L"44.6";
    const std::wstring extra = L"180";
    // The text 44.6 meets the second row instead: its section angle 10 plus the extra 180 makes
    // 190. ELB-03.dxf does not exist, yet no box appears, since this is a program part.
    const Answer given = Look(program, L"A", &text, &extra);
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.code, L"03");
    EXPECT_EQ(given.angleDeg, 190.0);
    EXPECT_EQ(Boxes(), 0u);

    const Answer turned = Look(program, L"B");
    EXPECT_EQ(turned.angleDeg, 225.0);  // 135 less 270, within a whole turn
}

TEST_F(ProgPartBlock, TheTableIsReadOnceAndKept)
{
    // The files are written directly in this test, because UseTable would also drop the kept rows
    // and hide whether they are kept.
    const host::ObjectId program = Elbow(44.6, true);
    EXPECT_EQ(Look(program, L"A").status, -1) << "no table yet";
    WriteBytes(SystemDir() / "断面連動.csv", kTwoAngles);
    EXPECT_EQ(Look(program, L"A").code, L"02") << "a missing table is looked for again";
    // The file is now empty, so an answer of 02 can only come from rows held in memory.
    WriteBytes(SystemDir() / "断面連動.csv", "");
    EXPECT_EQ(Look(program, L"A").code, L"02") << "the rows read first are kept";
    // After the reset the empty file is what gets read, and the same look-up fails.
    ResetLinkedSectionTable();
    EXPECT_EQ(Look(program, L"A").status, -1);
}

TEST_F(ProgPartBlock, TheSectionLookUpSharesTheReadAndFollowsAChangedFile)
{
    UseTable(kTwoAngles);
    const host::ObjectId program = Elbow(44.6, true);
    // Reads are counted from here, so those made before this point do not matter.
    const int before = section::LinkedSectionReadCount();
    EXPECT_EQ(Look(program, L"A").code, L"02");
    EXPECT_EQ(section::LinkedSectionReadCount(), before + 1);

    std::wstring suffix;
    double rotation = -1;
    // Plan angle 45, view code 01 and joint 1 pick the first row; suffix and rotation receive its
    // section code and section angle.
    ASSERT_EQ(::LookupSectionDrawing(program, 45, L"01", 0, 1, suffix, rotation, L"", false),
              0);
    EXPECT_EQ(suffix, L"02");
    EXPECT_EQ(rotation, 135.0);
    EXPECT_EQ(section::LinkedSectionReadCount(), before + 1) << "one read serves both";

    const fs::path file = SystemDir() / "断面連動.csv";
    const auto written = fs::last_write_time(file);
    WriteBytes(file, "01|45|0|07|90|1\n");
    // Two writes in quick succession can carry the same time stamp. Setting the time five seconds
    // past the old one makes the change certain to show.
    fs::last_write_time(file, written + std::chrono::seconds(5));
    ASSERT_EQ(::LookupSectionDrawing(program, 45, L"01", 0, 1, suffix, rotation, L"", false),
              0);
    EXPECT_EQ(suffix, L"07");
    EXPECT_EQ(rotation, 90.0);
    EXPECT_EQ(section::LinkedSectionReadCount(), before + 2);
    // The two look-ups differ in when they let go of rows: the section look-up has just followed
    // the file to code 07, while this one stays with 02 until ResetLinkedSectionTable is called.
    EXPECT_EQ(Look(program, L"A").code, L"02") << "the program-part look-up keeps its rows";
}

TEST_F(ProgPartBlock, AMissingDrawingIsAcceptedForAProgramPartOnly)
{
    UseTable(kTwoAngles);
    const std::wstring text = L"44.6";  // answers code 03, whose drawing is not there
    // The elbow stands at 0 degrees, for which the table has no row, so the match can come only
    // from the text. The path is answered even though no file is there.
    const Answer program = Look(Elbow(0, true), L"A", &text);
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(program.drawing, L"C:\\kx\\Parts\\索引\\ELB-03.dxf");
    EXPECT_EQ(Boxes(), 0u);

    // The same row and the same absent file now fail, as the definition has no KX_PROG_PARTS. The
    // message quotes the angle as given, 44.6, not in whole degrees.
    const Answer ordinary = Look(Elbow(0, false), L"A", &text);
    EXPECT_EQ(ordinary.status, -1);
    EXPECT_TRUE(ordinary.drawing.empty());
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"[C:\\kx\\Parts\\索引\\ELB-03.dxf]\n[視方向=01][角度=44.6][継手=1]のﾌｧｲﾙがありません。");
}

TEST_F(ProgPartBlock, NoUsableRowEndsInOneMessage)
{
    struct Case {
        const char* name;
        const char* table;
        const char* options;
    };
    // A use of 1 or 2 both put a row out of use. With PIPE_FREELY_ELBOW on, a further look-up is
    // tried after the first fails, and its failure must not add a second box.
    const Case cases[] = {
        {"an empty table", "", ""},
        {"only rows out of use", "01|45|1|02|135|1\n01|44|2|02|135|1\n", ""},
        {"an empty table with the free elbow", "", "PIPE_FREELY_ELBOW=ON"},
        {"rows out of use with the free elbow", "01|45|1|02|135|1\n", "PIPE_FREELY_ELBOW=ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options);
        UseTable(c.table);
        const Answer a = Look(Elbow(44.6, false), L"A");
        EXPECT_EQ(a.status, -1);
        EXPECT_TRUE(a.drawing.empty());
        ASSERT_EQ(Boxes(), 1u);
        // The part stands at 44.6, but the message shows 45, the whole-degree angle that was
        // looked up.
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                  L"[視方向=01][角度=45][継手=1]が登録されていません。");
    }
}

// A row cut short or with a word or an overflow for a number is no row of the look-ups, which
// would read it as 0; the first such row is named with its file, line and field.
TEST_F(ProgPartBlock, DamagedRowsArePassedOverAndTheFirstIsNamed)
{
    struct Case {
        const char* name;
        const char* table;
        const wchar_t* said;  // after the file's name
        const wchar_t* code;  // the look-up's answer; null: none
    };
    // A damaged row does not stop the good one beside it: the first and fourth cases still answer
    // 02. In the second case, "abc" read as 0 would put the row in use and answer 02 as well, so
    // getting no answer shows that the row was skipped. 1e999 is beyond the range of a double.
    const Case cases[] = {
        {"a row cut short", "01|45|0|02\n01|45|0|02|135|1\n", L":1: 4 fields, 6 are needed",
         L"02"},
        {"a word for the use", "01|45|abc|02|135|1\n", L":1: field 3 (use): \"abc\"", nullptr},
        {"an overflow for the section angle", "01|45|0|02|1e999|1\n",
         L":1: field 5 (section angle): \"1e999\"", nullptr},
        {"the second row", "01|45|0|02|135|1\n01|x|0|02|135|1\n",
         L":2: field 2 (plan angle): \"x\"", L"02"},
        {"no row", "", L": no row", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseTable(c.table);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        const Answer a = Look(Elbow(44.6, false), L"A");
        if (c.code != nullptr)
            EXPECT_EQ(a.code, c.code);
        else
            EXPECT_EQ(a.status, -1);
        std::vector<std::wstring> said;
        // Other output of the look-up is left out by keeping the lines that name the table.
        // Exactly one must remain, whether or not a good row answered.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"断面連動.csv") != std::wstring::npos)
                said.push_back(line);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(std::wstring(L"断面連動.csv") + c.said), std::wstring::npos)
            << host::ToUtf8(said[0]);
    }
}

// A program part seen from a view letter the table has no row for: with ",RFA" its half turn is
// looked up (no letter, angle 0, extra 180) and the drawing's code follows the part.
class ProgPartReflected : public ProgPartBlock {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgPartBlock::SetUp());
        // Only angle 0 has a row: plan code 01 to section code 05 at 180 degrees.
        UseTable("01|0|0|05|180|1\n");
        // The copy has no effect until UseReflection(true) names view.txt in the settings.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路作図" /
                          "ﾀﾞｸﾄ部品視方向.txt",
                      SystemDir() / "view.txt");
    }
    void TearDown() override
    {
        // Cached contents of this test's files are dropped here, so that a later test using the
        // same paths does not meet them.
        host::ClearFileCache();
        ProgPartBlock::TearDown();
    }
    void UseReflection(bool viewTable)
    {
        // The index line ends in a line break because the view table's setting may follow it.
        UseSettingsText(std::string("経路部品索引=C:\\kx\\Parts\\索引\n") +
                            (viewTable ? "ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view.txt" : ""),
                        "SEC=1,RFA");
    }
    // A program elbow turned 90 degrees whose second connection point lies at the local point.
    host::ObjectId TurnedElbow(const host::Point3d& second)
    {
        const host::ObjectId part = Elbow(90, true);
        host::ObjectId block;
        // The reference is open only within this if, so it is released before its definition is
        // opened for writing.
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // Points on layer _KX_CONNECT in the definition serve as the connection points, the first
        // at the origin. They are local: with the part turned by 90 degrees, (100, 0) lies in the
        // direction of 90 degrees and (-100, 0) in that of 270.
        for (const host::Point3d& at : {host::Point3d(), second}) {
            auto point = std::make_unique<host::PointEntity>(at);
            (void)point->SetLayer(L"_KX_CONNECT");
            (void)record->AppendEntity(std::move(point));
        }
        return part;
    }
};

TEST_F(ProgPartReflected, TheHalfTurnIsLookedUpAndTheCodeFollowsThePart)
{
    struct Case {
        const char* name;
        bool viewTable;
        host::Point3d second;  // local; the part is turned 90 degrees
        const wchar_t* plane;
        const wchar_t* code;
        double angleDeg;
    };
    // The table has no row for 90 degrees, so the half turn's row at angle 0 answers: 180 plus the
    // extra 180 is a whole turn, hence 0 for B and C alike. The code then depends on the second
    // point: 04 at 90 degrees, 03 at 270, and the row's own 05 at 135, where (100, 100) ends up.
    // With the view table, code and angle come from there instead: 90 plus 180 is 270.
    const Case cases[] = {
        {"the half turn's row as it stands", false, {100, 100, 0}, L"B", L"05", 0},
        {"a second point at 90 degrees", false, {100, 0, 0}, L"B", L"04", 0},
        {"a second point at 270 degrees", false, {-100, 0, 0}, L"C", L"03", 0},
        // VsNo 1 at 90 degrees: view 2 inserted at 90, turned by 180 for C.
        {"the view of its VsNo", true, {100, 0, 0}, L"C", L"02", 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseReflection(c.viewTable);
        const Answer a = Look(TurnedElbow(c.second), c.plane);
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.drawing, std::wstring(L"C:\\kx\\Parts\\索引\\ELB-") + c.code + L".dxf");
        EXPECT_NEAR(a.angleDeg, c.angleDeg, 1e-9);
        EXPECT_EQ(Boxes(), 0u);
    }
}

TEST_F(ProgPartReflected, WithoutRfaOrForAnOrdinaryPartNoRowIsRegistered)
{
    struct Case {
        const char* name;
        const char* options;
        bool program;
    };
    // Each case lacks one of the two conditions for the half turn, RFA or the program mark. The
    // first also turns on the free elbow, whose extra attempt must leave the count at one box.
    const Case cases[] = {
        {"a program part without RFA", "SEC=1\nPIPE_FREELY_ELBOW=ON", true},
        {"an ordinary part with RFA", "SEC=1,RFA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options);
        const Answer a = Look(Elbow(90, c.program), L"B");
        EXPECT_EQ(a.status, -1);
        ASSERT_EQ(Boxes(), 1u);
        // The message names the part's own 90 degrees, not the angle 0 that the half turn would
        // have used.
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                  L"[視方向=01][角度=90][継手=1]が登録されていません。");
    }
}

}  // namespace
}  // namespace tarvo::testing
