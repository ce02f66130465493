// Wire-count mark files: the patterns read, the file names, and the marks drawn and written as
// DXF (read back by the host and audited by ezdxf).
#include "AddIn/KXPlotImage/legend/wire_pattern.h"
#include "AddIn/KXPlotImage/legend/wire_pattern_drawing.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/text_style_record.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kxplot {
namespace {

namespace fs = std::filesystem;

// Follows a wire-count pattern from its text to the finished mark file. ParseWirePattern turns the
// text into settings, WirePatternExtent measures them, WirePatternDxfName forms the file name, and
// MakeWirePatternDxf draws and writes the file. The file tests write into a folder of their own,
// read the result back through the host and compare points, layers and texts; several also have
// ezdxf audit the file. A refused name or a failed write shows as an empty string.
struct PatternCase {
    const wchar_t* pattern;
    int kind;
    int strokes;
    int earths;
    const wchar_t* text;
};

TEST(ParseWirePattern, ReadsStrokesEarthStrokesAndText)
{
    // The number before the first hyphen gives the strokes. A following part such as "3E" gives
    // earth strokes and the rest is text, so "2-3E-IV2.0" reads as 2, 3 and "IV2.0". "30P" does
    // not end in E and becomes text, while the "X" of "2-X-IV" is dropped. An E straight after the
    // first number, as in "3E", stands for one earth stroke.
    const PatternCase cases[] = {
        {L"", kNoMarkPattern, 0, 0, L""},
        {L"空配管", kEmptyPipePattern, 0, 0, L""},
        {L"maru", kCircleMarkPattern, 0, 0, L""},
        {L"maru-IV", kCircleMarkPattern, 0, 0, L""},
        {L"3", kStrokePattern, 3, 0, L""},
        {L"3E", kStrokePattern, 3, 1, L""},
        {L"2-3E", kStrokePattern, 2, 3, L""},
        {L"4-30P", kStrokePattern, 4, 0, L"30P"},
        {L"3E-IV", kStrokePattern, 3, 1, L"IV"},
        {L"2-3E-IV2.0", kStrokePattern, 2, 3, L"IV2.0"},
        {L"2-X-IV", kStrokePattern, 2, 0, L"IV"},
        {L"2-E-IV", kStrokePattern, 2, 0, L"IV"},  // an "E" first is no earth part
        {L"2-E", kStrokePattern, 2, 0, L"E"},
        {L"2-3E-A-B", kStrokePattern, 2, 3, L"A-B"},
        {L"IV", kStrokePattern, 0, 0, L""},  // no digits: no strokes
    };
    for (const PatternCase& c : cases) {
        WirePatternSettings s;
        // Leftover values of an earlier parse. The checks below fail if the parser leaves any of
        // these three in place.
        s.strokeCount = 99;
        s.text = L"old";
        s.strokeAngleDeg = 1.0;
        // The case is a reference into the array, so the difference of addresses is its index.
        EXPECT_EQ(ParseWirePattern(c.pattern, s), c.kind) << "pattern index " << (&c - cases);
        EXPECT_EQ(s.strokeCount, c.strokes) << "pattern index " << (&c - cases);
        EXPECT_EQ(s.earthCount, c.earths) << "pattern index " << (&c - cases);
        EXPECT_EQ(s.text, c.text) << "pattern index " << (&c - cases);
        EXPECT_EQ(s.strokeAngleDeg, 60.0) << "settings reset at each parse";
        EXPECT_EQ(s.earthAngleDeg, 120.0);
        EXPECT_EQ(s.textHeight, 2.0);
    }
}

TEST(WirePatternDxfName, NamesTheMarkFileOfTheFolder)
{
    // The folder is put in front of the name as it stands, so it has to end with a backslash.
    const std::wstring folder = L"C:\\KX\\配線条数\\";
    EXPECT_EQ(WirePatternDxfName(folder, L""), folder + L"無し.dxf");
    EXPECT_EQ(WirePatternDxfName(folder, L"空配管"), folder + L"空配管.dxf");
    EXPECT_EQ(WirePatternDxfName(folder, L"maru-IV"), folder + L"maru-IV.dxf");
    EXPECT_EQ(WirePatternDxfName(folder, L"2-3E"), folder + L"2-3E.dxf");
    EXPECT_EQ(WirePatternDxfName(folder, L"4-ＩＶ"), folder + L"4-ＩＶ.dxf");
}

TEST(WirePatternDxfName, APatternThatIsNoSafeFileNameNamesNothing)
{
    // Path separators, a double dot even inside a name, characters that Windows bars from file
    // names, and a control character.
    for (const wchar_t* pattern : {L"..\\3", L"a\\b", L"a/b", L"..", L"3..E", L"a:b", L"a?b",
                                   L"a*b", L"a<b", L"a>b", L"a|b", L"a\"b", L"a\tb"}) {
        EXPECT_FALSE(IsSafeWirePatternName(pattern));
        EXPECT_EQ(WirePatternDxfName(L"C:\\KX\\", pattern), L"");
        // The writing function refuses the name as well, so a caller that skips the check still
        // gets no file.
        EXPECT_EQ(MakeWirePatternDxf(L"C:\\KX\\", pattern), L"");
    }
    // A single dot is accepted; sizes such as 2.0 need it.
    EXPECT_TRUE(IsSafeWirePatternName(L"2-3E-IV2.0"));
}

TEST(WirePatternExtent, MeasuresStrokesEarthStrokesAndText)
{
    WirePatternSettings s;
    // One settings object serves all three patterns, which works because the parser resets it at
    // each call.
    ParseWirePattern(L"3", s);
    WirePatternSize size = WirePatternExtent(s);
    EXPECT_NEAR(size.width, 350.0, 1e-9);  // 2 spacings + cos 60 x 3
    // The full rise of a 300 long stroke at 60 degrees, about 259.8.
    EXPECT_NEAR(size.height, 150.0 * std::sqrt(3.0), 1e-9);
    ParseWirePattern(L"2-3E", s);
    size = WirePatternExtent(s);
    EXPECT_NEAR(size.width, 700.0, 1e-9);  // 1 + 1.5 + offset 1 + 2 + 1.5
    ParseWirePattern(L"4-30P", s);
    size = WirePatternExtent(s);
    // Three spacings of 100 plus the 150 a stroke leans. The text adds 300 to the height: a gap of
    // 100 and its own height of 200.
    EXPECT_NEAR(size.width, 450.0, 1e-9);
    EXPECT_NEAR(size.height, 150.0 * std::sqrt(3.0) + 300.0, 1e-9);
}

// Plain copies of the values, so they stay usable after the entity they were read from is closed.
struct MarkLine {
    host::Point3d from, to;
    std::wstring layer;
};

class WirePatternFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test, emptied before use. The tests that expect no file depend on this.
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "wire_pattern" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The same folder as m_dir in the form the functions under test take, with the closing
        // backslash they need.
        m_folder = host::PathToText(m_dir) + L"\\";
    }
    // Reads the written file back; lines and texts of its model space.
    void ReadBack(const std::wstring& name)
    {
        auto read = host::dxf::Read(host::PathArg(name).Resolve());
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        // The database is moved out of the read result into the fixture, because some tests open
        // its texts and text style again afterwards.
        m_db = std::make_unique<host::Database>(std::move(read->db));
        auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId());
        ASSERT_TRUE(space);
        // Entities other than lines and texts are passed over. The two lists are added to and not
        // cleared, so call this once per test.
        for (host::ObjectId id : space->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id))
                m_lines.push_back({line->Start(), line->End(), line->Layer()});
            else if (auto text = host::OpenForRead<host::Text>(id))
                m_texts.push_back(text->TextString() + L"|" + text->Layer());
        }
    }
    std::vector<MarkLine> OnLayer(const wchar_t* layer) const
    {
        // Keeps the order of the file, which the tests rely on when they take strokes and frame
        // sides by index.
        std::vector<MarkLine> lines;
        for (const MarkLine& l : m_lines)
            if (l.layer == layer)
                lines.push_back(l);
        return lines;
    }
    // ezdxf's audit of the file: the version, the errors it found, and its lines and texts.
    std::string Audit(const fs::path& file)
    {
        const fs::path script = m_dir / "audit.py";
        // The temporary stream closes at the end of the statement, so Python finds the whole
        // script when the command runs.
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "auditor = doc.audit()\n"
                                 "msp = doc.modelspace()\n"
                                 "print(doc.dxfversion, len(auditor.errors),\n"
                                 "      len(msp.query('LINE')), len(msp.query('TEXT')))\n";
        // The quotes keep paths with blanks in one piece. Error output is merged in, so a Python
        // failure shows up in the compared text.
        const std::string command = "/usr/bin/python3 '" + script.string() + "' '" +
                                    file.string() + "' 2>&1";
        std::string out;
        // If the pipe cannot be opened the result stays empty and the caller's comparison fails.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe) != nullptr)
                out += buffer;
            pclose(pipe);
        }
        return out;
    }
    void ExpectPoint(const host::Point3d& p, double x, double y) const
    {
        EXPECT_NEAR(p.x, x, 1e-6);
        EXPECT_NEAR(p.y, y, 1e-6);
    }

    fs::path m_dir;
    std::wstring m_folder;
    std::unique_ptr<host::Database> m_db;
    std::vector<MarkLine> m_lines;
    std::vector<std::wstring> m_texts;
};

// Half the rise of a stroke, about 129.9. Strokes are centred on y 0, so they run from minus this
// value to plus this value.
const double kHalfRise = 75.0 * std::sqrt(3.0);  // sin 60 x 300 / 2

TEST_F(WirePatternFileTest, ThreeGivesThreeStrokesCentredInTheSmallestFrame)
{
    const std::wstring name = MakeWirePatternDxf(m_folder, L"3");
    ASSERT_EQ(name, m_folder + L"3.dxf");
    ASSERT_TRUE(fs::exists(m_dir / "3.dxf"));
    ReadBack(name);
    // Layer "1" holds the mark itself, layer "15" the frame around it.
    const auto strokes = OnLayer(L"1");
    ASSERT_EQ(strokes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The width of 350 is centred on 0, so the first stroke starts at -175 and ends 150
        // further right at -25. The others follow at steps of 100.
        ExpectPoint(strokes[i].from, -175.0 + 100.0 * i, -kHalfRise);
        ExpectPoint(strokes[i].to, -25.0 + 100.0 * i, kHalfRise);
    }
    const auto frame = OnLayer(L"15");
    ASSERT_EQ(frame.size(), 4u);
    // The frame is 1080 by 720 and runs from the lower left corner counterclockwise back to its
    // start.
    ExpectPoint(frame[0].from, -540.0, -360.0);
    ExpectPoint(frame[0].to, 540.0, -360.0);
    ExpectPoint(frame[1].to, 540.0, 360.0);
    ExpectPoint(frame[2].to, -540.0, 360.0);
    ExpectPoint(frame[3].to, -540.0, -360.0);
    EXPECT_TRUE(m_texts.empty());
    // Three strokes and four frame sides make 7 lines, with no errors and no text.
    EXPECT_EQ(Audit(m_dir / "3.dxf"), "AC1015 0 7 0\n");
}

TEST_F(WirePatternFileTest, EarthStrokesLeanTheOtherWayAfterTheLastStroke)
{
    const std::wstring name = MakeWirePatternDxf(m_folder, L"2-3E");
    ASSERT_EQ(name, m_folder + L"2-3E.dxf");
    ReadBack(name);
    const auto lines = OnLayer(L"1");
    ASSERT_EQ(lines.size(), 5u);
    // The width is 700, so the mark starts at -350. The second stroke starts at -250 and ends at
    // -100.
    ExpectPoint(lines[0].from, -350.0, -kHalfRise);
    ExpectPoint(lines[1].to, -100.0, kHalfRise);  // the last stroke's end
    for (int k = 0; k < 3; ++k) {  // 120 degrees: from lower right to upper left
        // The first earth stroke has its top end 100 after the last stroke's end, at 0, and its
        // foot 150 to the right. The third foot lands on 350, the right edge of the mark.
        ExpectPoint(lines[2 + k].to, 0.0 + 100.0 * k, kHalfRise);
        ExpectPoint(lines[2 + k].from, 150.0 + 100.0 * k, -kHalfRise);
    }
    EXPECT_EQ(Audit(m_dir / "2-3E.dxf"), "AC1015 0 9 0\n");
}

TEST_F(WirePatternFileTest, ATextStandsAboveTheStrokes)
{
    const std::wstring name = MakeWirePatternDxf(m_folder, L"4-30P");
    ReadBack(name);
    ASSERT_EQ(OnLayer(L"1").size(), 4u);
    ExpectPoint(OnLayer(L"1")[0].from, -225.0, -kHalfRise);
    // ReadBack joins the text and its layer with a bar, so one comparison covers both.
    ASSERT_EQ(m_texts, std::vector<std::wstring>{L"30P|1"});
    auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId());
    // The frame and stroke lines do not open as a text and are skipped.
    for (host::ObjectId id : space->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_DOUBLE_EQ(text->Height(), 200.0);
            // Centred on x 0, with the alignment point 100 above the top of the strokes.
            ExpectPoint(text->AlignmentPoint(), 0.0, 100.0 + kHalfRise);
            EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
            EXPECT_EQ(text->GetLineWeight(), host::LineWeight::ByLayer);
        }
    // The file's current text style is looked at here, not a property of the text entity.
    auto style = host::OpenForRead<host::TextStyleRecord>(m_db->CurrentTextStyle());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->BigFontFileName(), L"") << "a text of single-byte characters";
    // Four strokes and four frame sides make 8 lines, plus the one text.
    EXPECT_EQ(Audit(m_dir / "4-30P.dxf"), "AC1015 0 8 1\n");
}

TEST_F(WirePatternFileTest, AFullWidthTextGivesTheTextStyleTheBigFont)
{
    const std::wstring name = MakeWirePatternDxf(m_folder, L"2-ＩＶ");
    ASSERT_EQ(name, m_folder + L"2-ＩＶ.dxf");
    ReadBack(name);
    ASSERT_EQ(m_texts, std::vector<std::wstring>{L"ＩＶ|1"});
    auto style = host::OpenForRead<host::TextStyleRecord>(m_db->CurrentTextStyle());
    ASSERT_TRUE(style);
    // Compare "30P" above, where the big font name stays empty: the characters of the text decide.
    EXPECT_EQ(style->BigFontFileName(), L"bigfont.shx");
}

TEST_F(WirePatternFileTest, NoMarkEmptyPipeAndCircleMarkAreNamedWithoutAFile)
{
    EXPECT_EQ(MakeWirePatternDxf(m_folder, L""), m_folder + L"無し.dxf");
    EXPECT_EQ(MakeWirePatternDxf(m_folder, L"空配管"), m_folder + L"空配管.dxf");
    // The two functions differ for a circle mark with a text: this one drops the text from the
    // name, the naming function below keeps it.
    EXPECT_EQ(MakeWirePatternDxf(m_folder, L"maru-IV"), m_folder + L"maru.dxf");
    EXPECT_EQ(WirePatternDxfName(m_folder, L"maru-IV"), m_folder + L"maru-IV.dxf");
    // The names come back although nothing was written, so a returned name does not prove that a
    // file exists.
    EXPECT_TRUE(fs::is_empty(m_dir));
}

TEST_F(WirePatternFileTest, UnsafePatternsAndMissingFoldersWriteNothing)
{
    // The folder exists, so the paths built from these patterns could be written to. The refusal
    // therefore comes from the pattern and not from a missing folder.
    fs::create_directories(m_dir / "inner");
    EXPECT_EQ(MakeWirePatternDxf(m_folder + L"inner\\", L"..\\3"), L"");
    EXPECT_EQ(MakeWirePatternDxf(m_folder, L"inner\\3"), L"");
    EXPECT_EQ(MakeWirePatternDxf(m_folder, L"inner/3"), L"");
    // The pattern is valid here and the write itself fails. The missing folder is not created
    // along the way.
    EXPECT_EQ(MakeWirePatternDxf(m_folder + L"missing\\", L"3"), L"") << "writing failed";
    EXPECT_TRUE(fs::is_empty(m_dir / "inner"));
    // This is where "..\3" would have landed, one level above the inner folder.
    EXPECT_FALSE(fs::exists(m_dir / "3.dxf"));
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

TEST_F(WirePatternFileTest, TheWorkingDatabaseComesBack)
{
    // A working database is set beforehand so that there is a pointer to give back; the check
    // compares addresses, not contents.
    host::Database current = host::Database::CreateDefault();
    host::SetWorkingDatabase(&current);
    ASSERT_NE(MakeWirePatternDxf(m_folder, L"3E"), L"");
    EXPECT_EQ(host::WorkingDatabase(), &current);
    // The database is a local of this test, so the global pointer is cleared before it goes away.
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
}  // namespace kxplot
