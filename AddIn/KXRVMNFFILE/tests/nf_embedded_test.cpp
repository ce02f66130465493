// The embedded-hardware records: plate numbers and names, the anchor grids of the shape table,
// the placement record with and without the C flag, part indices and the grouping by name.
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"

#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using nf_test::MiscAttributes;
using nf_test::MiscBlock;
using nf_test::With;

// Places embedded plates in the test drawing, collects them and checks both the fixed-column
// records and the geometry behind them. A case takes the attributes of Plate() or ChannelPlate(),
// changes a few where needed, places the block with Element() and hands the id to Collected(),
// which gives back the plate and Collect's result. Lines() holds the header, the placement record
// and then one record per part, so part n stands in line n + 2. Lengths go in as millimetres and
// stand in the records as centimetres. Problem entries are looked up by element.
class NfEmbeddedRecords : public nf_test::NfMiscFixture {
protected:
    // The expected values rest on these sizes: a plate 200 x 200 and 10 thick (PM03), an anchor's
    // first cylinder 16 across and 100 long (PM04, PM05), its second 20 across and 50 long (PM06,
    // PM07).
    static MiscAttributes Plate()
    {
        return {{L"SBNM", L"埋込金物"}, {L"NU01", L"EP"},  {L"NU03", L"A012"}, {L"NUTP", L"PL"},
                {L"NUSZ", L"200x200"},  {L"NUCD", L"E1"},  {L"S008", L"SA1"},  {L"SELV", L"500"},
                {L"PM01", L"200"},      {L"PM02", L"200"}, {L"PM03", L"10"},   {L"PM04", L"16"},
                {L"PM05", L"100"},      {L"PM06", L"20"},  {L"PM07", L"50"}};
    }
    static MiscAttributes ChannelPlate()
    {
        return With(Plate(), {{L"NUTP", L"CPL"},
                              {L"NUSZ", L"300x300"},
                              {L"NUCD", L"E2"},
                              {L"PM01", L"300"},
                              {L"PM02", L"300"}});
    }

    // The insertion height is 0, so the heights of about 500 expected in the tests come from SELV
    // and not from the block's position.
    host::ObjectId Element(const MiscAttributes& attributes, int view = 1)
    {
        MiscBlock block;
        block.at = {4000, 6000, 0};
        block.view = view;
        block.attributes = attributes;
        return Place(block);
    }

    // A refused plate is returned too, so the caller has to look at the result before it reads
    // lines or parts.
    CNfEmbedded Collected(host::ObjectId element, int* result)
    {
        CNfEmbedded embedded(element, Dialog(4));
        *result = embedded.Collect();
        return embedded;
    }
};

TEST_F(NfEmbeddedRecords, PlateNumbersAndNames)
{
    struct Case {
        MiscAttributes changes;
        int result;
        const wchar_t* name;
        const wchar_t* digits;
    };
    // A name is NU01 in two columns, H1, then NU03: EP and A012 give EPH1A012, and a single E is
    // filled up with a blank. The digits are those after the letters of NU03, so AB12 gives 12.
    // Five characters (A0123) or three letters (ABC1) are refused with -8.
    const Case cases[] = {
        {{}, 0, L"EPH1A012", L"012"},
        {{{L"NU03", L"AB12"}}, 0, L"EPH1AB12", L"12"},
        {{{L"NU01", L"E"}}, 0, L"E H1A012", L"012"},
        {{{L"NU03", L"A0123"}}, -1, nullptr, nullptr},
        {{{L"NU03", L"ABC1"}}, -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? host::ToUtf8(c.name) : std::string("refused"));
        const host::ObjectId element = Element(With(Plate(), c.changes));
        int result = 1;
        const CNfEmbedded plate = Collected(element, &result);
        EXPECT_EQ(result, c.result);
        if (c.result != 0) {
            EXPECT_EQ(ProblemsOf(4, element), std::vector<int>{-8});
            continue;
        }
        EXPECT_EQ(plate.GetGroupName(0), c.name);
        EXPECT_EQ(plate.PlateDigits(), c.digits);
        // Columns counts from 1: the name fills columns 17 to 24 of the header.
        EXPECT_EQ(Columns(plate.Lines()[0], 17, 8), c.name);
        EXPECT_EQ(Columns(plate.Lines()[0], 142, 28), L"PLAT" + NfRec_FitWidth(24, c.digits));
    }
    int result = 1;
    // Argument 1 gives the form of the name with a dash where argument 0 leaves the blank.
    EXPECT_EQ(Collected(Element(With(Plate(), {{L"NU01", L"E"}})), &result).GetGroupName(1),
              L"E-H1A012");
    const host::ObjectId system = Element(With(Plate(), {{L"S008", L"NONE"}}));
    (void)Collected(system, &result);
    EXPECT_EQ(ProblemsOf(4, system), std::vector<int>{-9});
    const host::ObjectId names = Element(With(Plate(), {{L"NU04", L"ONE,TWO"}}));
    (void)Collected(names, &result);
    EXPECT_EQ(ProblemsOf(4, names), std::vector<int>{-11});
    (void)Collected(Element(Plate(), 7), &result);
    EXPECT_EQ(result, -1);
}

TEST_F(NfEmbeddedRecords, TwoByTwoPlate)
{
    int result = 1;
    const CNfEmbedded plate = Collected(Element(Plate()), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(plate.AnchorCount(), 4);
    // One plate and two cylinders for each of the 4 anchors make 9 parts; the header and the
    // placement record bring the lines to 11.
    ASSERT_EQ(plate.Parts().size(), 9u);
    ASSERT_EQ(plate.Lines().size(), 11u);
    const std::wstring& place = plate.Lines()[1];
    EXPECT_EQ(Columns(place, 1, 72),
              L"UMEK02  000100001"
              L"0000PLATPLATE   EMB00001200x200      E1  PL"
              L"            ");
    EXPECT_EQ(Columns(place, 73, 36), L"     400.000     600.000      50.000");
    EXPECT_EQ(Columns(place, 109, 54), L"    0.000    0.000   -1.000    1.000    0.000    0.000");
    EXPECT_EQ(Columns(place, 163, 112), NfRec_Blanks(112));
    const std::wstring& plateRecord = plate.Lines()[2];
    EXPECT_EQ(Columns(plateRecord, 1, 40), L"UMEK03  00010010000BOX E010200x200      ");
    // The plate starts 1 mm below the elevation of 500 and is 10 thick, so it runs from 499 to
    // 509, written as 49.900 and 50.900.
    EXPECT_EQ(Columns(plateRecord, 41, 72),
              L"     400.000     600.000      49.900     400.000     600.000"
              L"      50.900");
    EXPECT_EQ(Columns(plateRecord, 167, 36), L"      20.000      20.000       0.000");
    // Corner marks: the first in point C, the last in point D.
    EXPECT_NE(Columns(plateRecord, 203, 63), NfRec_Blanks(63));
    EXPECT_NE(Columns(plateRecord, 266, 63), NfRec_Blanks(63));
    // Anchors at +-0.5 of the spacings (120): plan offsets of 60 either way.
    std::set<std::pair<long, long>> offsets;
    // Part 0 is the plate itself. The two cylinders of an anchor share one plan position, so the
    // set brings 8 parts down to 4 offsets.
    for (std::size_t n = 1; n < plate.Parts().size(); ++n) {
        const CNfEmbeddedPart& part = plate.Parts()[n];
        EXPECT_EQ(part.shape, L"CYL");
        EXPECT_EQ(part.partCode, L"E020");
        offsets.insert({std::lround(part.pointA.x - 4000), std::lround(part.pointA.y - 6000)});
    }
    EXPECT_EQ(offsets,
              (std::set<std::pair<long, long>>{{-60, -60}, {-60, 60}, {60, -60}, {60, 60}}));
    const CNfEmbeddedPart& firstAnchor = plate.Parts()[1];
    const CNfEmbeddedPart& secondAnchor = plate.Parts()[2];
    // The anchor stands on the plate's upper face: 500 - 1 + 10 = 509, then PM05 takes it to 609
    // and PM07 to 659.
    EXPECT_DOUBLE_EQ(firstAnchor.pointA.z, 509.0);
    EXPECT_DOUBLE_EQ(firstAnchor.pointB.z, 609.0);
    EXPECT_DOUBLE_EQ(secondAnchor.pointA.z, 609.0);
    EXPECT_DOUBLE_EQ(secondAnchor.pointB.z, 659.0);
    EXPECT_EQ(Columns(plate.Lines()[3], 167, 36), L"       0.000       0.000       1.600");
    EXPECT_EQ(Columns(plate.Lines()[4], 167, 36), L"       0.000       0.000       2.000");
}

TEST_F(NfEmbeddedRecords, ThreeByThreePlateWithTheCFlag)
{
    int result = 1;
    const CNfEmbedded plate = Collected(Element(ChannelPlate()), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(plate.AnchorCount(), 8);
    ASSERT_EQ(plate.Parts().size(), 17u);
    std::set<std::pair<long, long>> offsets;
    // A step of 2 visits only the first cylinder of each anchor, parts 1 to 15.
    for (std::size_t n = 1; n < plate.Parts().size(); n += 2)
        offsets.insert({std::lround(plate.Parts()[n].pointA.x - 4000),
                        std::lround(plate.Parts()[n].pointA.y - 6000)});
    EXPECT_EQ(offsets.size(), 8u);
    EXPECT_EQ(offsets.count({0, 0}), 0u);  // the centre is left out
    // Part numbers have three digits in base 36: part 10 is 00A, and 36 is the first to carry,
    // giving 010.
    EXPECT_EQ(Columns(plate.Lines()[1 + 10], 13, 3), L"00A");
    EXPECT_EQ(NfRec_NumberToCode3(36), L"010");
    const std::wstring& place = plate.Lines()[1];
    // Seven pairs of a 4-column name and a 12-column value fill the 112 columns that stay blank
    // for the plain plate.
    EXPECT_EQ(Columns(place, 163, 112),
              L"FDC        2.000FLC        5.000PHC       30.000PLC       30.000PTC        1.000"
              L"SDC        1.600SLC       10.000");
    EXPECT_EQ(Columns(plate.Lines()[2], 167, 36), L"      30.000      30.000       0.000");
}

TEST_F(NfEmbeddedRecords, PlatesOfOneNameShareOneHeader)
{
    std::vector<CNfEmbedded> kept;
    // The two A012 plates are not neighbours here, so the grouping has to bring them together.
    for (const wchar_t* number : {L"A012", L"A013", L"A012"}) {
        int result = 1;
        kept.push_back(Collected(Element(With(Plate(), {{L"NU03", number}})), &result));
        ASSERT_EQ(result, 0);
    }
    const host::StringList lines = kxrvmnf::EmbeddedFileLines(kept);
    // The A012 group has one header and 10 lines for each of its two plates, 21 in all. A013
    // follows with its own header, and its plate numbers start at 1 again.
    ASSERT_EQ(lines.size(), 11u + 10u + 11u);
    EXPECT_EQ(Columns(lines[0], 1, 24), L"UMEK01  MODEL1  EPH1A012");
    EXPECT_EQ(Columns(lines[1], 1, 12), L"UMEK02  0001");
    EXPECT_EQ(Columns(lines[11], 1, 12), L"UMEK02  0002");
    EXPECT_EQ(Columns(lines[12], 1, 12), L"UMEK03  0002");
    EXPECT_EQ(Columns(lines[21], 1, 24), L"UMEK01  MODEL1  EPH1A013");
    EXPECT_EQ(Columns(lines[22], 1, 12), L"UMEK02  0001");
}

TEST_F(NfEmbeddedRecords, UpstandingPlate)
{
    int result = 1;
    const CNfEmbedded plate = Collected(Element(Plate(), 3), &result);
    ASSERT_EQ(result, 0);
    // View 3: the plate from 1 behind the insertion point to T in front of it, at the elevation.
    const CNfEmbeddedPart& body = plate.Parts()[0];
    EXPECT_NEAR(body.pointA.x, 4000.0, 1e-9);
    EXPECT_NEAR(body.pointA.y, 5999.0, 1e-9);
    EXPECT_NEAR(body.pointB.y, 6009.0, 1e-9);
    EXPECT_DOUBLE_EQ(body.pointB.z, 500.0);
    const CNfEmbeddedPart& anchor = plate.Parts()[1];
    // The anchor starts on the front face, 6000 - 1 + 10 = 6009, and runs forward by PM05.
    EXPECT_NEAR(anchor.pointA.y, 6009.0, 1e-9);
    EXPECT_NEAR(anchor.pointB.y, 6109.0, 1e-9);
}

}  // namespace
