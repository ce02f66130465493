// The instrument and hanger-piece records: numbers and name codes, the instrument box, the
// hanger pieces placed as parts and made of steel members, and the grouping of the hanger-piece
// file by object name.
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"

#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include <gtest/gtest.h>

namespace {

using nf_test::MiscAttributes;
using nf_test::MiscBlock;
using nf_test::With;

// A KX_STEEL text of 29 fields with the fields given.
std::wstring SteelText(const std::map<int, std::wstring>& fields)
{
    std::wstring text;
    for (int n = 0; n < 29; ++n) {
        const auto found = fields.find(n);
        text += (found != fields.end() ? found->second : std::wstring()) + (n < 28 ? L"|" : L"");
    }
    return text;
}

class NfAttachedPartRecords : public nf_test::NfMiscFixture {
protected:
    static MiscAttributes Instrument()
    {
        return {{L"SBNM", L"計装品"}, {L"NENO", L"001"},  {L"NE01", L"IN"},  {L"NE02", L"T"},
                {L"NE03", L"E"},      {L"NE05", L"TE01"}, {L"S008", L"SA1"}, {L"SSW0", L"100"},
                {L"SSH0", L"200"},    {L"SSL0", L"300"},  {L"SELV", L"2500"}};
    }
    static MiscAttributes Hanger(const wchar_t* number = L"001")
    {
        return {{L"SBNM", L"吊りピース"}, {L"TPNO", number}, {L"NE02", L"A"},  {L"S008", L"SA1"},
                {L"SSL0", L"200"},        {L"SSW0", L"100"}, {L"SSH0", L"50"}, {L"SELV", L"3000"}};
    }
    static MiscAttributes SteelHanger(const wchar_t* number = L"010")
    {
        return {{L"KKN2", L"吊りピース"}, {L"SPNO", number}, {L"NE02", L"B"}, {L"S008", L"SA1"}};
    }

    host::ObjectId Part(const MiscAttributes& attributes, int view = 1,
                        host::Point3d at = {5000, 1000, 0}, const host::StringList& steel = {})
    {
        MiscBlock block;
        block.at = at;
        block.view = view;
        block.connections = {{0, 0, 0}, {0, 100, 0}};
        block.attributes = attributes;
        block.steel = steel;
        return Place(block);
    }

    CNfAttachedPart Collected(host::ObjectId element, int mode, int* result)
    {
        CNfAttachedPart part(element, Dialog(mode == 0 ? 8 : 6), mode);
        *result = part.Collect();
        return part;
    }
};

TEST_F(NfAttachedPartRecords, NumbersAndNameCodes)
{
    struct Case {
        const char* what;
        MiscAttributes attributes;
        int mode;
        int result;
        std::vector<int> problems;
    };
    const Case cases[] = {
        {"instrument", Instrument(), 0, 0, {}},
        {"instrument number of 2", With(Instrument(), {{L"NENO", L"12"}}), 0, -1, {-8}},
        {"instrument number of 4", With(Instrument(), {{L"NENO", L"1234"}}), 0, -1, {-8}},
        {"instrument NE05 -", With(Instrument(), {{L"NE05", L"-"}}), 0, -1, {-12}},
        {"instrument no NE03", With(Instrument(), {{L"NE03", L""}}), 0, -1, {-12}},
        {"instrument no NE02", With(Instrument(), {{L"NE02", L""}}), 0, -1, {-12}},
        {"instrument system", With(Instrument(), {{L"S008", L"NONE"}}), 0, -1, {-9}},
        {"instrument names", With(Instrument(), {{L"NE04", L"SHORT"}}), 0, -1, {-11}},
        {"hanger NE05 -", With(Hanger(), {{L"NE05", L"-"}}), 1, 0, {}},
        {"hanger number of 1", Hanger(L"7"), 1, -1, {-8}},
        {"hanger number of 2", Hanger(L"12"), 1, -1, {-8}},
        {"hanger number of 4", Hanger(L"1234"), 1, -1, {-8}},
        {"steel hanger number of 2", SteelHanger(L"12"), 2, -1, {-8}},
        {"steel hanger no NE02", With(SteelHanger(), {{L"NE02", L""}}), 2, -1, {-12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId element = Part(c.attributes);
        int result = 1;
        (void)Collected(element, c.mode, &result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ProblemsOf(c.mode == 0 ? 8 : 6, element), c.problems);
    }
    // A penetration's number of two characters is accepted.
    CNfPenetration penetration(Part({{L"SBNM", L"貫通孔"},
                                     {L"NK03", L"D"},
                                     {L"NKCA", L"SLV"},
                                     {L"NKTP", L"DUCT-SLEEVE"},
                                     {L"NKSZ", L"400x300"},
                                     {L"NKNO", L"12"},
                                     {L"S008", L"SA1"}}),
                               Dialog(5));
    EXPECT_EQ(penetration.Collect(), 0);
}

TEST_F(NfAttachedPartRecords, InstrumentRecords)
{
    int result = 1;
    const CNfAttachedPart instrument = Collected(Part(Instrument(), 3), 0, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(instrument.ObjectName(), L"INTE 001");
    EXPECT_EQ(instrument.LongName(), L"AB-TE01-001");
    ASSERT_EQ(instrument.Lines().size(), 3u);
    const std::wstring& head = instrument.Lines()[0];
    EXPECT_EQ(Columns(head, 1, 24), L"TURI01  MODEL1  INTE 001");
    EXPECT_EQ(Columns(head, 164, 36), L"CDEFAB  EI  AB-TE01-001             ");
    EXPECT_EQ(Columns(head, 200, 8), L"INTE 001");
    const std::wstring& place = instrument.Lines()[1];
    EXPECT_EQ(Columns(place, 1, 52), L"KEIS02  0001000010000" + NfRec_Blanks(24) + L"0001000");
    EXPECT_EQ(Columns(place, 53, 460), NfRec_Blanks(460));
    const std::wstring& box = instrument.Lines()[2];
    EXPECT_EQ(Columns(box, 1, 45),
              L"KEIS03  000100102000"
              L"0BOX " +
                  NfRec_Blanks(20));
    // View 3: the second point SSL0 above the first.
    EXPECT_EQ(Columns(box, 46, 72),
              L"     500.000     100.000     250.000     500.000     110.000"
              L"     280.000");
    EXPECT_EQ(Columns(box, 118, 54), L"    1.000    0.000    0.000    0.000    1.000    0.000");
    EXPECT_EQ(Columns(box, 172, 24), L"      10.000      20.000");
    EXPECT_EQ(box.size(), 513u);
}

TEST_F(NfAttachedPartRecords, HangerPieceAsAPart)
{
    int result = 1;
    const CNfAttachedPart hanger = Collected(Part(Hanger(), 1), 1, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(hanger.ObjectName(), L"HRAH0001");
    ASSERT_EQ(hanger.Lines().size(), 4u);
    const std::wstring& place = hanger.Lines()[1];
    EXPECT_EQ(Columns(place, 1, 52),
              L"TURI02  000100001000"
              L"0GGEN    TPIECE          0001000");
    EXPECT_EQ(Columns(place, 53, 90),
              L"     500.000     100.000     300.000    0.000   -1.000    0.000"
              L"    1.000    0.000    0.000");
    // View 1: the box along r from r + 180 at e - H/2, the cylinder at e - H.
    const std::wstring& box = hanger.Lines()[2];
    EXPECT_EQ(Columns(box, 1, 45),
              L"TURI03  000100102000"
              L"0BOX " +
                  NfRec_Blanks(20));
    EXPECT_EQ(Columns(box, 46, 72),
              L"     490.000     100.000     297.500     510.000     100.000"
              L"     297.500");
    EXPECT_EQ(Columns(box, 172, 36), L"      10.000       5.000       0.000");
    const std::wstring& cylinder = hanger.Lines()[3];
    EXPECT_EQ(Columns(cylinder, 9, 17), L"0001002020000CYL ");
    EXPECT_EQ(Columns(cylinder, 46, 72),
              L"     490.000     100.000     295.000     510.000     100.000"
              L"     295.000");
    EXPECT_EQ(Columns(cylinder, 118, 54),
              L"    0.000    0.000    0.000    0.000    0.000    0.000");
    EXPECT_EQ(Columns(cylinder, 172, 36), L"       0.000       0.000      10.000");

    // A view that cannot be read: both shapes at zero points and axes, still written.
    const CNfAttachedPart blind = Collected(Part(Hanger(), 0), 1, &result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(blind.Lines().size(), 4u);
    const std::wstring zeros = L"       0.000       0.000       0.000";
    for (std::size_t n : {2u, 3u}) {
        EXPECT_EQ(Columns(blind.Lines()[n], 46, 36), zeros);
        EXPECT_EQ(Columns(blind.Lines()[n], 82, 36), zeros);
        EXPECT_EQ(Columns(blind.Lines()[n], 118, 54),
                  L"    0.000    0.000    0.000    0.000    0.000    0.000");
    }
}

TEST_F(NfAttachedPartRecords, HangerPiecesOfOneNameShareOneHeader)
{
    std::vector<CNfAttachedPart> kept;
    for (const wchar_t* number : {L"001", L"002", L"001"}) {
        int result = 1;
        kept.push_back(Collected(Part(Hanger(number)), 1, &result));
        ASSERT_EQ(result, 0);
    }
    const host::StringList lines = kxrvmnf::HangerPieceFileLines(kept);
    std::vector<std::wstring> starts;
    for (const std::wstring& line : lines)
        starts.push_back(line.substr(0, 12));
    const std::vector<std::wstring> expected = {L"TURI01  MODE", L"TURI02  0001", L"TURI03  0001",
                                                L"TURI03  0001", L"TURI02  0002", L"TURI03  0002",
                                                L"TURI03  0002", L"TURI01  MODE", L"TURI02  0001",
                                                L"TURI03  0001", L"TURI03  0001"};
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(Columns(lines[0], 17, 8), L"HRAH0001");
    EXPECT_EQ(Columns(lines[7], 17, 8), L"HRAH0002");
    // The placement's second counter 1 follows the renumbering.
    EXPECT_EQ(Columns(lines[4], 46, 4), L"0002");
}

TEST_F(NfAttachedPartRecords, HangerPieceOfSteelMembers)
{
    const host::StringList steel = {
        SteelText({{3, L"1000"},
                   {5, L"AN"},
                   {6, L"50x50x6"},
                   {7, L"(0,0,0)"},
                   {8, L"(1000,0,0)"},
                   {9, L"1000"},
                   {10, L"(-100,0,0)"},
                   {12, L"(1,0,0)"},
                   {14, L"50"},
                   {15, L"50"}}),
        SteelText({{3, L"1000"}, {5, L"L"}, {6, L"65×65／6"}, {7, L"0,0,0"}, {8, L"0,0,-500"}}),
        SteelText({{5, L"C"}, {7, L"0,0,0"}, {8, L"0,500,0"}}),
    };
    int result = 1;
    const CNfAttachedPart hanger =
        Collected(Part(SteelHanger(), 1, {5000, 1000, 0}, steel), 2, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(hanger.ObjectName(), L"HSBH0010");
    ASSERT_EQ(hanger.Lines().size(), 4u);  // no TURI02
    for (std::size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::wstring& member = hanger.Lines()[n];
        EXPECT_EQ(Columns(member, 1, 8), L"TURI03  ");
        EXPECT_EQ(Columns(member, 9, 7), host::Format(L"%04d000", static_cast<int>(n)));
        EXPECT_EQ(Columns(member, 22, 4), L"STDS");
    }
    const std::wstring& first = hanger.Lines()[1];
    EXPECT_EQ(Columns(first, 26, 20), L"AN  50*50*6         ");
    // End A: point 1 and the end-A point exchanged, the end 1000 beyond the point read.
    EXPECT_EQ(Columns(first, 46, 36), L"     390.000     100.000     100.000");
    EXPECT_EQ(Columns(first, 82, 36), L"     600.000     100.000     100.000");
    EXPECT_EQ(Columns(first, 172, 36), L"       5.000       5.000     100.000");
    EXPECT_EQ(Columns(first, 208, 63),
              L"     500.000     100.000     100.000   -1.000    0.000    0.000");
    EXPECT_EQ(Columns(first, 271, 63), NfRec_Blanks(63));
    EXPECT_EQ(Columns(hanger.Lines()[2], 26, 20), L"L   65*65*6         ");
    EXPECT_EQ(Columns(hanger.Lines()[2], 82, 36), L"     500.000     100.000      50.000");

    // The driver's renumbering sets every member's first counter.
    std::vector<CNfAttachedPart> kept = {hanger, hanger};
    const host::StringList lines = kxrvmnf::HangerPieceFileLines(kept);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(Columns(lines[4], 9, 7), L"0002000");
}

}  // namespace
