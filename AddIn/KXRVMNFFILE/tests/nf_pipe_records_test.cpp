// The collect step of pipe elements from blocks placed in a test drawing, and their three
// records: line numbers, exclusion lists, line names, element types, connection heights, the
// part drawing's file name and the record widths.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_offsets.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/ui/edit_box.h"

#include <gtest/gtest.h>

namespace nf_pipe_records_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;
using host::Point3d;

// Each test places a block with m_builder, runs the collect step on it through m_dialog, and then
// checks the pipe's fields, its formatted records or the problems listed in the dialog. The dialog
// is shared by all the pipes of a test and its problem list grows from one collect to the next, so
// tests that loop over cases clear the list first.
class NfPipeRecords : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        m_builder.emplace();
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(3);
        ASSERT_TRUE(m_dialog->CreateModeless());
        // Fills the fourteen edits with H1 to H14. H1 comes back in columns 8 to 15 of the line
        // header, "PIPE01  H1      WP1 0007", which is how a test can tell which edit a column
        // came from.
        for (int n = 0; n < 14; ++n)
            ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kFirstEdit + n)
                            .SetText(L"H" + std::to_wstring(n + 1)));
        ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
        // Called last, once every item has its text, so that the pipes are collected against a
        // complete form.
        ASSERT_TRUE(m_dialog->TakeFields());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the dialog, then the builder, and the base
        // fixture last.
        m_dialog.reset();
        m_builder.reset();
        NfMainPlugInFixture::TearDown();
    }

    // Gives the attributes of a sound pipe, with extra laid over them. An id in extra replaces the
    // default instead of standing beside it: {S037, 8} removes {S037, 7} and is appended at the
    // end. If extra names an id twice, the later value wins.
    static Attributes Common(Attributes extra)
    {
        Attributes attributes{{L"S008", L"SA1"}, {L"S037", L"7"},   {L"NF02", L"PN"},
                              {L"SELV", L"3000"}, {L"$P41", L"100"}, {L"$P40", L"114.3"},
                              {L"NF03", L"-"}};
        for (auto& [id, value] : extra) {
            // Without this erase the block would carry the id twice, and a test could not tell
            // which of the two values was read.
            std::erase_if(attributes, [&id](const auto& a) { return a.first == id; });
            attributes.emplace_back(id, value);
        }
        return attributes;
    }

    host::ObjectId PipeBlock(Point3d a, Point3d b, Attributes extra = {})
    {
        return m_builder->Piece(L"RT-P100", a, b, 1, Common(std::move(extra)));
    }

    // Returns the pipe even when Collect fails, so a test that cares must pass result and look at
    // it before it relies on the fields.
    CNfPipe Collected(host::ObjectId block, int* result = nullptr)
    {
        CNfPipe pipe(block, m_dialog.get());
        const int collected = pipe.Collect();
        if (result != nullptr)
            *result = collected;
        return pipe;
    }

    // Both members are filled in SetUp and not in a constructor, because the base fixture's own
    // SetUp has to run before them.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    std::unique_ptr<CKXNFDlg> m_dialog;
};

// S037 is zero-filled to four digits, so "7" becomes "0007" and "9999" is the largest number that
// fits. Five digits, "-" and an empty text each make Collect return -1 and add one problem of code
// -8 that names the block.
TEST_F(NfPipeRecords, LineNumbersOfFourDigits)
{
    struct Case {
        const wchar_t* s037;
        int result;
        const wchar_t* number;
    } cases[] = {{L"7", 0, L"0007"}, {L"9999", 0, L"9999"}, {L"10000", -1, nullptr},
                 {L"-", -1, nullptr}, {L"", -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s037));
        // Each case counts the problems, so those of the case before must be gone.
        m_dialog->Problems().clear();
        int result = 0;
        const host::ObjectId block = PipeBlock({0, 0, 0}, {1000, 0, 0}, {{L"S037", c.s037}});
        const CNfPipe pipe = Collected(block, &result);
        EXPECT_EQ(result, c.result);
        if (c.number != nullptr) {
            EXPECT_EQ(pipe.header.lineNumber, c.number);
            EXPECT_TRUE(m_dialog->Problems().empty());
        } else {
            ASSERT_EQ(m_dialog->Problems().size(), 1u);
            EXPECT_EQ(m_dialog->Problems()[0].code, -8);
            EXPECT_EQ(m_dialog->Problems()[0].entity, block);
        }
    }
}

// Nine names of eight characters with eight commas, 80 characters in all, are accepted. A tenth
// name or a name of seven characters gives -1 and code -11, while "-" and an empty text are valid
// and give no problem.
TEST_F(NfPipeRecords, ExclusionListsOfNineEightCharacterNames)
{
    const std::wstring nine = L"AAAAAAAA,BBBBBBBB,CCCCCCCC,DDDDDDDD,EEEEEEEE,FFFFFFFF,GGGGGGGG,"
                              L"HHHHHHHH,IIIIIIII";
    struct Case {
        std::wstring nf03;
        int result;
    } cases[] = {{nine, 0}, {nine + L",JJJJJJJJ", -1}, {L"AAAAAAA", -1}, {L"-", 0}, {L"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.nf03));
        m_dialog->Problems().clear();
        int result = 0;
        const CNfPipe pipe =
            Collected(PipeBlock({0, 0, 0}, {1000, 0, 0}, {{L"NF03", c.nf03}}), &result);
        EXPECT_EQ(result, c.result);
        if (c.result != 0) {
            ASSERT_EQ(m_dialog->Problems().size(), 1u);
            EXPECT_EQ(m_dialog->Problems()[0].code, -11);
        } else {
            // An accepted text is kept as it was written, "-" included.
            EXPECT_EQ(pipe.header.exclusionText, c.nf03);
            EXPECT_EQ(pipe.header.exclusions[0], L"");
        }
    }
}

// Only S008 differs from the sound pipe here, so code -9 can come from nothing but the system
// name.
TEST_F(NfPipeRecords, UnknownSystemIsReported)
{
    int result = 0;
    Collected(PipeBlock({0, 0, 0}, {1000, 0, 0}, {{L"S008", L"XX9"}}), &result);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(m_dialog->Problems().size(), 1u);
    EXPECT_EQ(m_dialog->Problems()[0].code, -9);
}

// NF01 chooses the second letter of the line name: "計装" and "1" give WI, "配管" gives WP. The number
// after the blank is S037 in four digits.
TEST_F(NfPipeRecords, InstrumentLinesBeginWithWI)
{
    struct Case {
        const wchar_t* nf01;
        const wchar_t* lineName;
    } cases[] = {{L"計装", L"WI1 0007"}, {L"1", L"WI1 0007"}, {L"配管", L"WP1 0007"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.nf01));
        const CNfPipe pipe = Collected(PipeBlock({0, 0, 0}, {1000, 0, 0}, {{L"NF01", c.nf01}}));
        EXPECT_EQ(pipe.element.lineName, c.lineName);
        // The file name is the line name with the blank at position 3 turned into a hyphen: "WI1
        // 0007" becomes "WI1-0007".
        EXPECT_EQ(pipe.GetLineFileName(1), std::wstring(c.lineName).replace(3, 1, L"-"));
    }
}

// Of the three cases only $P03 "L" together with PROG "0" gives "ELL "; the same "L" with PROG "1"
// falls back to "E   ". Types are blank-filled to four characters, so the trailing blanks count in
// the comparison.
TEST_F(NfPipeRecords, ElbowsProgrammedOrNot)
{
    struct Case {
        const wchar_t* p03;
        const wchar_t* prog;
        const wchar_t* type;
    } cases[] = {{L"", L"1", L"E   "}, {L"L", L"0", L"ELL "}, {L"L", L"1", L"E   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.type));
        const host::ObjectId block =
            m_builder->PartAt(L"ELB-01", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}}, 1,
                              Common({{L"SBNM", L"ELL"}, {L"$P03", c.p03}, {L"PROG", c.prog}}));
        const CNfPipe pipe = Collected(block);
        EXPECT_EQ(pipe.element.type, c.type);
        EXPECT_EQ(pipe.element.bendRadius, 0.0);
        EXPECT_EQ(pipe.element.jointLetter, L"T");
    }
}

// A riser block has one point, so its other two come from attributes: SELV 3000 is the bottom,
// S304 2400 the rise, giving heights of 3000, 3000 + 1200 = 4200 and 3000 + 2400 = 5400 above the
// same x and y.
TEST_F(NfPipeRecords, RiserOfOnePointSpansItsRise)
{
    const host::ObjectId riser = m_builder->PartAt(L"RBS-V1", {500, 200, 0}, {{500, 200, 0}}, 1,
                                                   Common({{L"S304", L"2400"}}));
    int result = -1;
    const CNfPipe pipe = Collected(riser, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(pipe.kind, kxrvmnf::kRiserSymbol);
    EXPECT_EQ(pipe.element.type, L"PIPE");
    const auto& p = pipe.slots.points;
    const Point3d expected[3] = {{500, 200, 3000}, {500, 200, 4200}, {500, 200, 5400}};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_NEAR(p[n].x, expected[n].x, 1e-9);
        EXPECT_NEAR(p[n].y, expected[n].y, 1e-9);
        EXPECT_NEAR(p[n].z, expected[n].z, 1e-9);
    }
}

// The elevation holds at the middle of the segment. A run of 2000 at slope 0.01 rises 20, half of
// it on each side: 3000 - 10 = 2990 at the start and 3000 + 10 = 3010 at the end.
TEST_F(NfPipeRecords, SlopedSegmentEndsAroundItsElevation)
{
    const CNfPipe pipe =
        Collected(PipeBlock({-1000, 0, 0}, {1000, 0, 0}, {{L"S402", L"0.01"}}));
    EXPECT_NEAR(pipe.slots.points[0].z, 2990, 1e-9);
    EXPECT_NEAR(pipe.slots.points[2].z, 3010, 1e-9);
    EXPECT_EQ(pipe.slots.codes[1], L"CP ");
}

TEST_F(NfPipeRecords, PartDrawingNamedBySymbolAndSize)
{
    // The folder is read from the main settings file, so it must be written there before the first
    // name is asked for.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引", L"C:\\parts"));
    // Both spellings of the size lead to one file, because the larger number is put first:
    // "50x100" and "100x50" both give VLV100x50.
    for (const wchar_t* size : {L"50x100", L"100x50"}) {
        SCOPED_TRACE(host::ToUtf8(size));
        const host::ObjectId block = m_builder->PartAt(
            L"VLV-01", {}, {{0, 0, 0}, {100, 0, 0}}, 1,
            Common({{L"SDNM", L"VLV"}, {L"$PP1", L"1"}, {L"SSP1", size}, {L"SSCL", L"A/1"}}));
        EXPECT_EQ(kxrvmnf::PartDrawingFile(block), L"C:\\parts\\VLV100x50-01.dxf");
    }
    // This block has no size and its SSCL is "A/99"; the answer is an empty name, not a path with
    // a gap in it.
    const host::ObjectId noScale = m_builder->PartAt(
        L"VLV-01", {}, {{0, 0, 0}, {100, 0, 0}}, 1,
        Common({{L"SSNM", L"VLV"}, {L"SSCL", L"A/99"}}));
    EXPECT_EQ(kxrvmnf::PartDrawingFile(noScale), L"");
}

TEST_F(NfPipeRecords, EveryRecordIsOneLineOf512Characters)
{
    const CNfPipe pipe = Collected(PipeBlock({0, 0, 0}, {1000, 0, 0}));
    for (const std::wstring& record :
         {pipe.FormatLineHeader(), pipe.FormatElementRecord(), pipe.FormatConnectionRecord()}) {
        // 512 columns and the newline.
        ASSERT_EQ(record.size(), 513u);
        EXPECT_EQ(record.back(), L'\n');
    }
    // Three fields of eight columns: the record name, the first edit's text and the line name.
    EXPECT_EQ(pipe.FormatLineHeader().substr(0, 24), L"PIPE01  H1      WP1 0007");
    // Column 85 starts a field of 24. PN is NF02, 100A comes from $P41 and 0007 from S037; these
    // 17 characters are followed by seven blanks.
    EXPECT_EQ(pipe.FormatElementRecord().substr(85, 24), L"PN-100A-CDEF-0007       ");
}

// The diameter is changed after the collect step, so only the formatting meets the wide value. The
// record is given up as an empty text, since one widened field would shift every column behind it.
TEST_F(NfPipeRecords, RecordTooLongIsDroppedWithANote)
{
    CNfPipe pipe = Collected(PipeBlock({0, 0, 0}, {1000, 0, 0}));
    pipe.element.outsideDiameter = 1.0e12;  // wider than its 9 columns
    EXPECT_EQ(pipe.FormatElementRecord(), L"");
}

// $P40 "11x.3" is no number, which gives code -15. The one problem names the second block, so the
// sound pipe placed before it raises none.
TEST_F(NfPipeRecords, DamagedPipeIsReportedAndTheOthersGoOn)
{
    PipeBlock({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId damaged =
        PipeBlock({5000, 0, 0}, {6000, 0, 0}, {{L"S037", L"8"}, {L"$P40", L"11x.3"}});
    std::vector<CNfPipe> pipes;
    EXPECT_EQ(kxrvmnf::CollectPipeElements(*m_dialog, pipes), 1);
    ASSERT_EQ(m_dialog->Problems().size(), 1u);
    EXPECT_EQ(m_dialog->Problems()[0].entity, damaged);
    EXPECT_EQ(m_dialog->Problems()[0].code, -15);
}

}  // namespace nf_pipe_records_test
