// 拾い確認 (KX_AIN_REPORT_REPORT) through the real load, hostcad running Tarvo.arx and
// KxAinReport.arx on the sample take-off floor: the palette after the run with the floor's
// items, serial numbers framed and with leaders, marking by double click, the command on an
// open palette, the palette closing with its drawing and closed by the user (its numbers and
// mark going with it), and ファイル出力: dialog 209, the file name, and the take-off sheet or
// the code output's message.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "hostutil/xdata_core.h"

#include <set>
#include <span>

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

// Each test builds a script around this constant and passes it to Run, so the command works on a
// real drawing and is judged from outside. The evidence is the exit code, the printed text, the
// INI values written back and DXF copies saved by the script. Read turns such a copy into a
// CheckLayer, which the tests compare with the pieces of the sample floor. The copies have to be
// saved while the palette is open, because closing it takes the numbers and the mark out of the
// drawing. Settings that steer a run are written to the INI files before Run is called.
constexpr char kRun[] =
    "@open \"data/Drawings/takeoff_area_floor.dxf\"\nKX_AIN_REPORT_REPORT\n@ui #208 1 click\n";

// What a saved drawing holds on the check layer.
struct CheckLayer {
    std::vector<std::wstring> framed;  // the texts of the COUNTER blocks, in model-space order
    // Centres of the circles found on the layer, taken without any check of extended data.
    std::vector<host::Point3d> circles;
    std::vector<std::wstring> leaderTexts;
    // Counts only leaders that carry KX_NUMLEADER data; another leader on the layer is passed
    // over.
    int leaders = 0;
};

class PaletteLoadTest : public AreaLoadTest {
protected:
    fs::path MainSettings() const { return m_root / "data" / "Windows" / "QZMEAEEEE2017.ini"; }
    fs::path TakeOffSettings() const { return m_root / "data" / "System" / "KxConfig.ini"; }
    // Collects the check layer of one saved drawing. A file that cannot be read fails the test and
    // gives an empty result, so a later check for emptiness may still pass, but the test as a
    // whole does not.
    CheckLayer Read(const char* name)
    {
        CheckLayer found;
        auto read = host::dxf::Read(m_root / name);
        // EXPECT is used because a GoogleTest ASSERT returns without a value and would not compile
        // in a function that returns one.
        EXPECT_TRUE(read) << name;
        if (!read)
            return found;
        // The fixture keeps the database, as the object ids opened below belong to it. The next
        // Read replaces it, which is why CheckLayer holds copied texts and points and no ids.
        m_db = std::make_unique<host::Database>(std::move(read->db));
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || entity->Layer() != L"_KX_REPORTCHECK")
                continue;
            if (auto circle = host::OpenForRead<host::Circle>(id))
                found.circles.push_back(circle->Center());
            if (auto leader = host::OpenForRead<host::Leader>(id))
                found.leaders += hostutil::HasXData(*leader, L"KX_NUMLEADER") ? 1 : 0;
            if (auto text = host::OpenForRead<host::MText>(id))
                if (hostutil::HasXData(*text, L"KX_NUMLEADER"))
                    found.leaderTexts.push_back(text->Contents());
            // Opening with the wrong type gives null, so an entity that is not a block reference
            // ends its turn here.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (!block || !block->Name().starts_with(L"COUNTER-"))
                continue;
            // The number is read from the block definition and not from the reference. Two
            // references to one block would therefore give the same text twice, which the tests
            // catch by checking the size as well as the set.
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member))
                    found.framed.push_back(text->TextString());
        }
        return found;
    }
    static std::size_t Occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        // The search goes on one character after the last hit, so overlapping hits count too: "aa"
        // occurs twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

using Texts = std::vector<std::wstring>;
// The middle of the sample floor's square duct along x from (-5000, 12000), 8000 long
// (make_takeoff_area_floor.py).
constexpr host::Point3d kSquareDuctMiddle{-1000, 12000, 0};

TEST_F(PaletteLoadTest, AfterTheRunThePaletteListsTheFloorAndNumbersItFramedThenWithLeaders)
{
    // The first click on 209 draws framed numbers, then box 236 is checked and a second click
    // draws them again with leaders. Each state is saved under its own name, since the second
    // replaces the first.
    const auto run = Run(std::string(kRun) + "@picture #205 \"" + Saved("palette.png") +
                         "\"\n@ui #205 209 click\n@save copy \"" + Saved("framed.dxf") +
                         "\"\n@ui #205 236 check 1\n@ui #205 209 click\n@save copy \"" +
                         Saved("leaders.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "palette.png"));
    // The floor's five counted pieces, each with its number; the sample offers leaders.
    const CheckLayer framed = Read("framed.dxf");
    EXPECT_EQ(std::set<std::wstring>(framed.framed.begin(), framed.framed.end()),
              (std::set<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
    // The set above ignores repeats, so the size is needed too: 1, 2, 3, 4, 5, 5 would pass as a
    // set and fail here.
    EXPECT_EQ(framed.framed.size(), 5u);
    EXPECT_EQ(framed.leaders, 0);
    const CheckLayer leaders = Read("leaders.dxf");
    EXPECT_TRUE(leaders.framed.empty()) << "the framed numbers went first";
    EXPECT_EQ(leaders.leaders, 5);
    EXPECT_EQ(std::set<std::wstring>(leaders.leaderTexts.begin(), leaders.leaderTexts.end()),
              (std::set<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
    // The default "?" makes a key that was never written differ from a stored value.
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"REPORTOUT", L"LEADER", L"?"), L"1");
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"REPORTOUT", L"TEXTSIZE", L"?"),
              L"2.50");
}

TEST_F(PaletteLoadTest, WithoutTheLeaderOptionTheNumbersAreFramedAndLeaderIsWrittenZero)
{
    ASSERT_TRUE(host::WriteProfileString(MainSettings(), L"ｵﾌﾟｼｮﾝ", L"REPORT_SERIALNO_LEADER",
                                         L"OFF"));
    // A stored LEADER=1 is planted so that the test shows the switched-off option winning over it,
    // and the run writing 0 in its place.
    ASSERT_TRUE(host::WriteProfileString(TakeOffSettings(), L"REPORTOUT", L"LEADER", L"1"));
    const auto run = Run(std::string(kRun) + "@picture #205 \"" + Saved("palette-off.png") +
                         "\"\n@ui #205 209 click\n@save copy \"" + Saved("off.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const CheckLayer numbers = Read("off.dxf");
    EXPECT_EQ(numbers.framed.size(), 5u);
    EXPECT_EQ(numbers.leaders, 0) << "LEADER=1 stored, but the box is gone";
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"REPORTOUT", L"LEADER", L"?"), L"0");
}

TEST_F(PaletteLoadTest, DoubleClicksMarkTheLastRowsElementAndASubtotalRowClearsTheMark)
{
    // Row 0 is the round duct, row 1 its subtotal, row 2 the first piece of the square duct.
    const auto run = Run(std::string(kRun) + "@ui #205 220 dblclick 0\n@ui #205 220 dblclick 2\n"
                         "@save copy \"" + Saved("marked.dxf") + "\"\n@ui #205 220 dblclick 1\n"
                         "@save copy \"" + Saved("cleared.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const CheckLayer marked = Read("marked.dxf");
    // One circle after two double clicks shows that the second mark replaced the first. ASSERT is
    // needed because the next lines read element 0.
    ASSERT_EQ(marked.circles.size(), 1u);
    // The duct starts at x = -5000 and is 8000 long, so its middle is -5000 + 4000 = -1000, with y
    // staying at 12000.
    EXPECT_NEAR(marked.circles[0].x, kSquareDuctMiddle.x, 1e-6);
    EXPECT_NEAR(marked.circles[0].y, kSquareDuctMiddle.y, 1e-6);
    EXPECT_TRUE(Read("cleared.dxf").circles.empty());
}

TEST_F(PaletteLoadTest, TheCommandOnAnOpenPaletteOnlyFocusesIt)
{
    // In single-window mode the main plug-in closes the palette before the command starts.
    ASSERT_TRUE(host::WriteProfileString(MainSettings(), L"ｵﾌﾟｼｮﾝ", L"WINDOW", L"MULTI"));
    const auto run = Run(std::string(kRun) + "KX_AIN_REPORT_REPORT\n@ui #205 209 click\n@save copy \"" +
                         Saved("again.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The progress line starting at 0 is printed when a count begins, so finding it once after two
    // commands means that the floor was counted once.
    EXPECT_EQ(Occurrences(run.out, "progress \"集計中…\" 0.."), 1u) << "no second run: " << run.out;
    EXPECT_EQ(Read("again.dxf").framed.size(), 5u) << "the palette still answers";
}

TEST_F(PaletteLoadTest, ClosingTheTakeOffDrawingClosesThePaletteAndLeavesTheOtherDrawing)
{
    // The drawing made by @new comes first, so one is left when the take-off drawing closes. The
    // @save then writes that remaining drawing, and the last click is meant to find no palette.
    const auto run = Run(std::string("@new\n") + kRun + "@ui #205 209 click\n@close\n@msgbox no\n" +
                         "@save \"" + Saved("other.dxf") + "\"\n@ui #205 209 click\n");
    EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << "the palette is gone: " << run.out << run.err;
    const CheckLayer other = Read("other.dxf");
    EXPECT_TRUE(other.framed.empty() && other.circles.empty());
    EXPECT_EQ(Read("data/Drawings/takeoff_area_floor.dxf").framed.size(), 0u)
        << "the closed drawing was not saved with numbers";
}

TEST_F(PaletteLoadTest, ClosingThePaletteTakesItsNumbersAndMarkOutOfTheDrawing)
{
    const auto run = Run(std::string(kRun) + "@ui #205 209 click\n@ui #205 220 dblclick 0\n"
                         "@save copy \"" + Saved("open.dxf") + "\"\n@ui #205 close cancel\n"
                         "@save copy \"" + Saved("closed.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The copy saved before closing proves that the numbers and the mark were there; without it,
    // an empty second copy would prove nothing.
    const CheckLayer open = Read("open.dxf");
    EXPECT_EQ(open.framed.size(), 5u);
    EXPECT_EQ(open.circles.size(), 1u);
    const CheckLayer closed = Read("closed.dxf");
    EXPECT_TRUE(closed.framed.empty() && closed.circles.empty());
}

TEST_F(PaletteLoadTest, FileOutputShowsDialog209InBothFormsAndWritesNothingWithoutAFileName)
{
    auto run = Run(std::string(kRun) + "@ui #205 223 click\n@picture #209 \"" +
                   Saved("file-output.png") + "\"\n@ui #209 235 click\n@ui #209 1 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    // The choice made with 235 is stored on OK, although the script gives no file name afterwards.
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"REPORTOUT", L"KUGIRI", L"?"), L"2");
    EXPECT_TRUE(fs::exists(m_root / "file-output.png"));

    // The customer name is changed between the two runs, so the second run shows the dialog's
    // other form.
    ASSERT_TRUE(host::WriteProfileString(MainSettings(), L"CUSTOM", L"CUSTOMNAME", L"モルヴァン"));
    run = Run(std::string(kRun) + "@ui #205 223 click\n@picture #209 \"" +
              Saved("file-output-morvan.png") + "\"\n@ui #209 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("正常"), std::string::npos) << "Cancel ends the output";
    EXPECT_TRUE(fs::exists(m_root / "file-output-morvan.png"));
}

TEST_F(PaletteLoadTest, FileOutputWritesTheTakeOffSheetAfterItsTwoDialogs)
{
    const std::string sheet = Saved("floor.csv");
    const auto run = Run(std::string(kRun) + "@ui #205 223 click\n@ui #209 221 click\n"
                         "@ui #209 237 click\n@ui #209 1 click\n@file save \"" + sheet +
                         "\"\n@msgbox ok\n");
    // The floor's pump has no quantity (S304) and is left out: the sheet is written without it,
    // the box says so, naming it, and the script stops there.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(run.out.find("拾い書が正常に作成されました"), std::string::npos) << run.out;
    // The transcript prints a line break inside a box as a backslash and an n, hence the doubled
    // backslash in the expected text.
    EXPECT_NE(run.out.find("message box \"\" (warning): 1 個の要素を拾い書に入れられませんでした。"
                           "\\n・属性コード:[S304]が見つかりませんでした。: 1 個（78 KK-PUMP）"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("1 個の要素を拾い書に入れられませんでした。"), std::string::npos)
        << run.err;
    // Binary mode keeps the CR characters, which text mode on Windows would drop before the count
    // at the end of this test.
    std::ifstream in(sheet, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto decoded = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                        host::TextEncoding::Cp932);
    ASSERT_TRUE(decoded) << "the sheet is CP932";
    const host::StringList lines = host::Split(*decoded, L"\r\n");
    // Guards the fixed indexes below, the highest of which is 9.
    ASSERT_GT(lines.size(), 12u) << *decoded;
    EXPECT_EQ(host::ToUtf8(lines[0]), sheet);
    EXPECT_EQ(lines[1], L"工事区分（大）, すべて");
    // rfind with start position 0 can match only at the beginning, so this is a test for a prefix.
    EXPECT_EQ(lines[9].rfind(L"階名称, ", 0), 0u) << host::ToUtf8(lines[9]);
    int subtotals = 0;
    for (const std::wstring& line : lines)
        subtotals += line.starts_with(L"小計,,,,,,,,,,") && line.ends_with(L",m") ? 1 : 0;
    // Five pieces give four subtotals because the two square ducts, 8.0 m and 3.0 m, share one row
    // of 11.0.
    EXPECT_EQ(subtotals, 4) << "the floor's five pieces in metres, the square ducts one group";
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"小計,,,,,,,,,,11.0,m"), lines.end())
        << "8.0 and 3.0 m of square duct";
    std::size_t newlines = 0;
    std::size_t crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        newlines += bytes[i] == '\n' ? 1 : 0;
        // Counts the line feeds that follow a CR. For "a\r\nb\n" the totals would be 2 and 1 and
        // the comparison would fail; i > 0 keeps the look back inside the buffer.
        crlf += bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r' ? 1 : 0;
    }
    EXPECT_EQ(newlines, crlf) << "every line ends in CRLF";
}

TEST_F(PaletteLoadTest, CodeOutputWithoutAnIndexRowInItsCodeSetSaysSoAndWritesNothing)
{
    const std::string codes = Saved("floor_codes.txt");
    // The script does supply a file name, so the missing files below come from the refused output
    // and not from a cancelled file dialog.
    const auto run = Run(std::string(kRun) + "@ui #205 223 click\n@ui #209 232 click\n"
                         "@ui #209 1 click\n@file save \"" + codes + "\"\n@msgbox ok\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("インデックス又は数量(S304)項目が定義されていません"), std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(codes));
    EXPECT_FALSE(fs::exists(Saved("floor_codes.err")));
    // u8path reads the name as UTF-8; a plain narrow string would be taken in the ANSI code page
    // on Windows and could name a different file.
    EXPECT_FALSE(fs::exists(m_root / fs::u8path("floor_codes集計.txt")));
}

}  // namespace
