// NF record lines (field kinds, centimetres, no negative zero, the length check and its note), the
// file writer (CP932, CR LF, an earlier file kept when writing fails), the duct element records and
// the bound of the line table.
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"

#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"

#include "host/editor/command_line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kxrvmnf::NfRecordBuilder;

// Binary mode keeps CR and LF as they are on disk, so the tests can count them. A file that cannot
// be opened reads as an empty string.
std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives each test a folder named after its suite and itself. It works only inside a running test,
// and a second call in the same test would delete what the first one held.
fs::path CaseFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    // Files left by an earlier run would otherwise pass for this run's output.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Point divides by ten and writes 12 columns for each coordinate: -0.004 mm is -0.0004 cm, which
// rounds to zero and loses its sign, while -0.02 mm stays -0.002. Axis does not scale and writes 9
// columns each.
TEST(NfRecordLine, PointsInCentimetresWithoutNegativeZero)
{
    NfRecordBuilder record(L"KANN02  ");
    record.Point({-0.004, -0.02, 12345.6});
    EXPECT_EQ(record.TextSoFar(), L"KANN02  " L"       0.000" L"      -0.002" L"    1234.560");
    NfRecordBuilder axis(L"KANN02  ");
    axis.Axis({-0.0004, 1, -1});
    EXPECT_EQ(axis.TextSoFar(), L"KANN02  " L"    0.000    1.000   -1.000");
}

TEST(NfRecordLine, TextsAreCutOrBlankFilledAndTheRecordPadded)
{
    NfRecordBuilder record(L"TURI01  ");
    // The calls chain and each adds a fixed width: 8 characters cut from the long name, 3 blanks,
    // "0007", "007", and 25 mm as 2.500 cm in 12 columns.
    record.Text(L"MODEL-NAME-LONG", 8).Text(L"", 3).Counter(7, 4).Counter(7, 3).Length(25);
    EXPECT_EQ(record.TextSoFar(), L"TURI01  MODEL-NA   0007007       2.500");
    const auto line = record.Finish(512 - static_cast<int>(record.TextSoFar().size()), {});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), 513u);
    EXPECT_EQ(line->back(), L'\n');
}

// 1e8 mm is 10000000.000 cm, exactly 12 characters. 1e9 mm takes 13, so with the same filler the
// record comes to 513 columns and is refused, and the note names the part's handle and the record.
TEST(NfRecordLine, AValueTooWideDropsTheRecordWithANote)
{
    nf_test::NfDrawing drawing;
    const host::ObjectId part = drawing.Reference(drawing.Block(L"KK-WIDE", {}), {});
    NfRecordBuilder fits(L"KANN02  ");
    fits.Point({1e8, 0, 0});  // 1e7 cm: twelve characters still
    // Worked out from the record that fits and used for both, as a caller with a fixed filler
    // would do; computing it anew for the wide record would hide the extra column.
    const int filler = 512 - static_cast<int>(fits.TextSoFar().size());
    EXPECT_TRUE(fits.Finish(filler, part).has_value());
    host::Transcript::Get().Clear();
    NfRecordBuilder wide(L"KANN02  ");
    wide.Point({1e9, 0, 0});  // 1e8 cm: thirteen characters
    EXPECT_FALSE(wide.Finish(filler, part).has_value());
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(part.GetHandle().ToText()), std::wstring::npos) << host::ToUtf8(said);
    EXPECT_NE(said.find(L"KANN02"), std::wstring::npos);
}

TEST(NfRecordLine, DuctElementRecordsAre1024Characters)
{
    NfRecordBuilder record(L"DUCT02  ");
    const int filler = kxrvmnf::kDuctElementRecordWidth - 8;
    // Finish checks against 512 unless it is given a width. The refusal leaves the builder as it
    // was, so the same record can be finished again below with the right width.
    EXPECT_FALSE(record.Finish(filler, {}).has_value());  // 512 is the wrong width for it
    const auto line = record.Finish(filler, {}, kxrvmnf::kDuctElementRecordWidth);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), 1025u);
}

TEST(NfFileWriter, WritesCp932LinesWithCrLfAndOneByteForAnUnmappableCharacter)
{
    const fs::path file = CaseFolder() / "A1_KANN.csv";
    NfRecordBuilder record(L"KANN01  ");
    // The half-width kana take one byte each in CP932, the voicing mark included. These six
    // characters and two blanks fill the field, and the unmappable one becomes a single "?", which
    // keeps the columns behind it in place.
    record.Text(L"ﾀﾞｸﾄ\u00e9X", 8);  // the e-acute has no CP932 form
    const auto line = record.Finish(512 - 16, {});
    ASSERT_TRUE(line.has_value());
    ASSERT_EQ(kxrvmnf::WriteNfFile(host::PathToText(file), {*line, *line}), 0);
    const std::string bytes = FileBytes(file);
    ASSERT_EQ(bytes.size(), 2u * 514u);  // 512 one-byte characters and CR LF, twice
    EXPECT_EQ(bytes.substr(512, 2), "\r\n");
    EXPECT_EQ(bytes.substr(8, 8), "\xC0\xDE\xB8\xC4?X  ");
    EXPECT_EQ(bytes.find("\\U+"), std::string::npos);
}

// The earlier contents must survive a write that breaks off halfway, so the result and the old
// file's bytes are both checked.
TEST(NfFileWriter, AFailedWriteKeepsTheEarlierFileWhole)
{
    const fs::path folder = CaseFolder() / "NFFILE";
    fs::create_directories(folder);
    const fs::path file = folder / "A1_KANN.csv";
    ASSERT_EQ(kxrvmnf::WriteNfFile(host::PathToText(file), {L"first\n"}), 0);
    // The disk fills up in the middle of the new file: a file-size limit that holds for every
    // user makes the second record's write fail.
    const host::StringList records(4, std::wstring(512, L'x') + L"\n");
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // writer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = was;
    // A record takes 514 bytes on disk, so one fits under 1000 and two, 1028, do not. Only the
    // soft limit is lowered, since an ordinary user could not raise the hard one again.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = kxrvmnf::WriteNfFile(host::PathToText(file), records);
    // The limit goes back before anything is checked, so that neither a failed check nor the tests
    // after this one run under it.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FileBytes(file), "first\r\n");
    // A missing folder is reported as a failure and is not created.
    EXPECT_EQ(kxrvmnf::WriteNfFile(host::PathToText(folder / "none" / "x.csv"), {L"x\n"}), -1);
}

TEST(NfFileWriter, AReadOnlyFolderKeepsTheEarlierFileWhole)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a folder's permissions do not bind the superuser";
    const fs::path folder = CaseFolder() / "NFFILE";
    fs::create_directories(folder);
    const fs::path file = folder / "A1_KANN.csv";
    ASSERT_EQ(kxrvmnf::WriteNfFile(host::PathToText(file), {L"first\n"}), 0);
    // The file itself stays writable and only new entries in the folder are barred. Writing over
    // the old file in place would succeed here, so the expected -1 depends on the new contents
    // going to a file of their own first.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const int result = kxrvmnf::WriteNfFile(host::PathToText(file), {L"second\n"});
    // Write permission comes back before the checks; without it the next run could not clear this
    // folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FileBytes(file), "first\r\n");
}

// The element's kind and the link's index are set beforehand to show both sides of the call: the
// kind is cleared, the index is kept. In the neighbour and owner fields -1 stands for none, as 0
// is a usable index.
TEST(NfDuctElements, AFreshElementHasItsDefaults)
{
    NfDuctElement element;
    element.nfKind = L"DUCT";
    NfDuctLink link;
    link.index = 4;
    NfDuct_InitElement(element, link);
    EXPECT_EQ(element.recordType, L"DUCT02  ");
    EXPECT_EQ(element.nfName, std::wstring(14, L' '));
    EXPECT_EQ(element.airFlowCode, L"S");
    EXPECT_EQ(element.tolerance, 25.0);
    EXPECT_EQ(element.s458Value, 50.0);
    EXPECT_EQ(element.shape, -1);
    EXPECT_EQ(element.nfKind, L"");
    EXPECT_EQ(element.placement3d.next, -1);
    EXPECT_EQ(element.placement3d.previous, -1);
    EXPECT_TRUE(element.entity.IsNull());
    EXPECT_TRUE(link.sideTees.empty());
    EXPECT_TRUE(link.endTees.empty());
    EXPECT_EQ(link.owner, -1);
    EXPECT_EQ(link.matchedAtStart, -1);
    EXPECT_EQ(link.reversalMark, L"0");
    EXPECT_EQ(link.index, 4);  // left for the caller
}

// The vertical flag changes the link's kind but not the element's class: link kind 2 without a
// fitting gives class 2 with kind 4 or 5. Link kind 0 gives class 4 and kind 7 in both of its
// cases, whichever flag is set.
TEST(NfDuctElements, ClassesAndLinkKindsByTheirSource)
{
    struct Case { int linkKind; bool fitting; bool vertical; int elementClass; int kind; };
    const Case cases[] = {
        {2, false, false, 2, 4}, {2, false, true, 2, 5}, {2, true, true, 3, 6},
        {0, false, true, 4, 7},  {0, true, false, 4, 7}, {1, false, false, 0, 1},
        {1, false, true, 0, 2},  {1, true, false, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linkKind * 100 + c.fitting * 10 + c.vertical);
        NfDuctElement element;
        NfDuctLink link;
        ASSERT_TRUE(NfDuct_Classify(c.linkKind, c.fitting, c.vertical, element, link));
        EXPECT_EQ(element.elementClass, c.elementClass);
        EXPECT_EQ(link.kind, c.kind);
    }
    NfDuctElement element;
    // The 9s are markers: an unknown link kind must return false and leave both fields untouched.
    element.elementClass = 9;
    NfDuctLink link;
    link.kind = 9;
    EXPECT_FALSE(NfDuct_Classify(3, false, false, element, link));
    EXPECT_EQ(element.elementClass, 9);
    EXPECT_EQ(link.kind, 9);
}

// Line numbers run from 0 to 3001. Opening one more returns -14, shows one message box and leaves
// the count at 3002, so callers must check for a negative number before they append.
TEST(NfLineTable, StopsAtItsLastLine)
{
    kxrvmnf::NfLineTable table;
    for (int line = 0; line < kxrvmnf::NfLineTable::kMaxLines; ++line)
        ASSERT_EQ(table.OpenLine(), line);
    host::Transcript::Get().Clear();
    EXPECT_EQ(table.OpenLine(), -14);
    EXPECT_EQ(table.LineCount(), 3002);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"処理できる系統数の最大( 3002 )を超えました。");
    EXPECT_TRUE(table.Append(3001, 7));
    // A line that was never opened takes no members, and reading a line out of range gives an
    // empty list.
    EXPECT_FALSE(table.Append(3002, 7));
    EXPECT_EQ(table.Line(3001), std::vector<int>{7});
    EXPECT_TRUE(table.Line(-1).empty());
}

}  // namespace
