// The support and frame records: element names, orientation by support class, key points, the
// placement record, and the steel members and gratings written as member records.
#include "AddIn/KXRVMNFFILE/records/nf_support.h"

#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include <gtest/gtest.h>

#include <cwctype>

namespace {

using nf_test::MiscAttributes;
using nf_test::MiscBlock;
using nf_test::With;

// Builds one steel entry of 29 fields with a bar between each two, 28 bars in all. Fields not
// given stay empty but keep their bar, so the later ones keep their position: {5, "AN"} alone
// gives five bars, AN, and 23 more bars. A number outside 0 to 28 is dropped.
std::wstring Steel(const std::map<int, std::wstring>& fields)
{
    std::wstring text;
    for (int n = 0; n < 29; ++n) {
        const auto found = fields.find(n);
        text += (found != fields.end() ? found->second : std::wstring()) + (n < 28 ? L"|" : L"");
    }
    return text;
}

// Turns each pair into two attributes, numbered from 1: the code goes to KPnn and its value or
// formula to KVnn. The third pair {CF, CA+50} becomes KP03 = CF and KV03 = CA+50.
MiscAttributes KeyPoints(const std::vector<std::pair<std::wstring, std::wstring>>& points)
{
    MiscAttributes attributes;
    for (std::size_t n = 0; n < points.size(); ++n) {
        attributes.emplace_back(host::Format(L"KP%02d", static_cast<int>(n + 1)), points[n].first);
        attributes.emplace_back(host::Format(L"KV%02d", static_cast<int>(n + 1)), points[n].second);
    }
    return attributes;
}

class NfSupportRecords : public nf_test::NfMiscFixture {
protected:
    void SetUp() override
    {
        NfMiscFixture::SetUp();
        // The support number is shared by all CNfSupport objects and rises from one support to the
        // next. Without the reset, the expected SUP00001 and 0001001 would depend on which tests
        // ran before.
        CNfSupport::ResetSupportNumber();
    }

    static MiscAttributes StandardSupport()
    {
        // The base that the other cases change by one or two attributes, so it must collect
        // without a problem by itself.
        MiscAttributes a = {{L"KKND", L"S"},   {L"CTTY", L"S01"}, {L"KPAT", L"P1"},
                            {L"SPNO", L"12"},  {L"S031", L"sah"}, {L"SFLN", L"2F"},
                            {L"S008", L"SA1"}, {L"KDIR", L"0"},   {L"KD01", L"DWG-S-01"},
                            {L"KR01", L"A"},   {L"KS01", L"1"}};
        // Chosen to cover each way a value is found: a plain number, a calculation, a reference to
        // another code, a loop of two, a loop of one, a reference into a loop, and an empty value.
        const MiscAttributes points = KeyPoints({{L"CA", L"100"},
                                                 {L"CB", L"10+20*2"},
                                                 {L"CF", L"CA+50"},
                                                 {L"CG", L"CH"},
                                                 {L"CH", L"CG"},
                                                 {L"CI", L"CI+1"},
                                                 {L"CJ", L"CG+5"},
                                                 {L"CK", L""}});
        a.insert(a.end(), points.begin(), points.end());
        return a;
    }
    static MiscAttributes Frame()
    {
        // Adds to the support and removes nothing, so the frame still has the support's SPNO 12.
        // Its name ends in the 007 of GANO instead.
        return With(StandardSupport(), {{L"KKN2", L"架台"},
                                        {L"GANO", L"7"},
                                        {L"GA01", L"FR"},
                                        {L"GA02", L"A"},
                                        {L"GA03", L"EXCL0001"}});
    }

    host::ObjectId Support(const MiscAttributes& attributes, const host::StringList& steel,
                           double rotationDeg = 0.0, std::vector<host::Point3d> connections = {},
                           int view = 1)
    {
        MiscBlock block;
        // The records hold a tenth of the drawing's values, so this point appears in the expected
        // lines as 200.000, 300.000.
        block.at = {2000, 3000, 0};
        block.rotationDeg = rotationDeg;
        block.view = view;
        block.connections = std::move(connections);
        block.polyline = {{0, 0}, {1000, 0}};
        block.steel = steel;
        block.attributes = attributes;
        return Place(block);
    }

    // The support is returned even when Collect fails, so callers check the result before they
    // read its lines.
    CNfSupport Collected(host::ObjectId element, const wchar_t* letter, int category, int* result)
    {
        CNfSupport support(element, letter, Dialog(category));
        *result = support.Collect();
        return support;
    }

    static host::StringList TwoMembers()
    {
        // Field 3 is the only source of height here: its 2800 appears as 280.000 in the placement
        // and in the first member. The second member gives no length and no leg sizes, and writes
        // its section with another multiplication sign.
        return {Steel({{3, L"2800"},
                       {5, L"AN"},
                       {6, L"50x50x6"},
                       {7, L"(0,0,0)"},
                       {8, L"(1000,0,0)"},
                       {9, L"1000"},
                       {14, L"50"},
                       {15, L"50"}}),
                Steel({{5, L"BOX"}, {6, L"100×100"}, {7, L"(0,0,0)"}, {8, L"(0,1000,0)"}})};
    }
};

TEST_F(NfSupportRecords, ElementNames)
{
    struct Case {
        const char* what;
        MiscAttributes attributes;
        int category;
        const wchar_t* name;
    };
    // The first four cases differ only in S031: "sah" gives X as the third letter, ZQ gives Z, an
    // empty value a blank, and "hab" changes the start of the name to HAB. The number is filled to
    // three digits, 12 to 012.
    const Case cases[] = {
        {"standard", StandardSupport(), 2, L"HDX1H012"},
        {"S031 ZQ", With(StandardSupport(), {{L"S031", L"ZQ"}}), 2, L"HDZ1H012"},
        {"S031 empty", With(StandardSupport(), {{L"S031", L""}}), 2, L"HD 1H012"},
        {"S031 hab", With(StandardSupport(), {{L"S031", L"hab"}}), 2, L"HAB1H012"},
        {"frame", Frame(), 9, L"FRA1H007"},
        {"piping", With(StandardSupport(), {{L"KKN2", L"配管サポート"}, {L"PSCC", L"P"}}), 2,
         L"HP1 1012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a failing value, so the 0 asserted below must come from Collect.
        int result = 1;
        const CNfSupport support =
            Collected(Support(c.attributes, TwoMembers()), L"W", c.category, &result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(support.ElementName(), c.name);
        EXPECT_EQ(Columns(support.Lines()[0], 17, 8), c.name);
        // The same record repeats the name from its sixth character, filled with blanks: HDX1H012
        // gives 012.
        EXPECT_EQ(Columns(support.Lines()[0], 232, 24),
                  NfRec_FitWidth(24, std::wstring(c.name).substr(5)));
    }
    int result = 1;
    // The name has room for three digits, so 1234 makes Collect fail with problem -8. The problems
    // are asked for by element, so those of the other elements in this test do not mix in.
    const host::ObjectId four = Support(With(StandardSupport(), {{L"SPNO", L"1234"}}), {});
    (void)Collected(four, L"W", 2, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ProblemsOf(2, four), std::vector<int>{-8});
    // Five characters where the accepted GA03 of the frame has eight.
    const host::ObjectId names = Support(With(Frame(), {{L"GA03", L"SHORT"}}), {});
    (void)Collected(names, L"W", 9, &result);
    EXPECT_EQ(ProblemsOf(9, names), std::vector<int>{-11});
    // S01 is accepted with pattern P1 in the cases above, but not with P9.
    const host::ObjectId macro = Support(With(StandardSupport(), {{L"KPAT", L"P9"}}), {});
    (void)Collected(macro, L"W", 2, &result);
    EXPECT_EQ(ProblemsOf(2, macro), std::vector<int>{-10});
}

TEST_F(NfSupportRecords, KeyPointValues)
{
    int result = 1;
    const CNfSupport support =
        Collected(Support(StandardSupport(), TwoMembers()), L"W", 2, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(support.KeyPointCodes(),
              (host::StringList{L"CA", L"CB", L"CF", L"CG", L"CH", L"CI", L"CJ", L"CK"}));
    // Loops (CG and CH through each other, CI through itself) are 0; CJ adds 5 to one of them.
    EXPECT_EQ(support.KeyPointValues(), (std::vector<double>{100, 60, 150, 0, 0, 0, 5, 0}));
    const std::wstring& place = support.Lines()[1];
    // Each entry takes 16 columns: the code, a C, and the value at a tenth in 13 columns, so 60
    // becomes 6.000.
    EXPECT_EQ(Columns(place, 127, 48), L"CAC       10.000CBC        6.000CFC       15.000");

    // A code that is part of a loop is 0 as a whole, and its own arithmetic is not applied: CB is
    // 0 here and not 1. CJ above is outside the loop, so it does add its 5.
    EXPECT_EQ(kxrvmnf::KeyPointValues({L"CA", L"CB", L"CC"}, {L"CB*2", L"CC+1", L"CA"}),
              (std::vector<double>{0, 0, 0}));

    // S02L leaves CA and CB out; the codes after them keep their own values.
    const MiscAttributes s02l = With(StandardSupport(), {{L"CTTY", L"S02L"}, {L"KPAT", L"P2"}});
    MiscAttributes shifted = s02l;
    // Takes out the numbered KPnn and KVnn pairs only. The digit test on the third character is
    // what keeps KPAT, which also has four letters and starts with KP.
    std::erase_if(shifted, [](const auto& e) {
        return e.first.size() == 4 &&
               (e.first.rfind(L"KP", 0) == 0 || e.first.rfind(L"KV", 0) == 0) &&
               std::iswdigit(e.first[2]);
    });
    // Twelve points with twelve different values, so a value that slipped to a neighbouring code
    // would show.
    const MiscAttributes points = KeyPoints({{L"CA", L"1"},
                                             {L"CB", L"2"},
                                             {L"CC", L"3"},
                                             {L"CF", L"40"},
                                             {L"CG", L"50"},
                                             {L"CH", L"60"},
                                             {L"CI", L"70"},
                                             {L"CJ", L"80"},
                                             {L"CK", L"90"},
                                             {L"CL", L"100"},
                                             {L"CM", L"110"},
                                             {L"CN", L"120"}});
    shifted.insert(shifted.end(), points.begin(), points.end());
    const CNfSupport left = Collected(Support(shifted, TwoMembers()), L"W", 2, &result);
    ASSERT_EQ(result, 0);
    // Eight of the twelve come back: CC and CN are absent as well as CA and CB. CF still has its
    // 40 and CM its 110.
    EXPECT_EQ(left.KeyPointCodes(),
              (host::StringList{L"CF", L"CG", L"CH", L"CI", L"CJ", L"CK", L"CL", L"CM"}));
    EXPECT_EQ(left.KeyPointValues(), (std::vector<double>{40, 50, 60, 70, 80, 90, 100, 110}));
}

TEST_F(NfSupportRecords, PlacementAndOrientation)
{
    int result = 1;
    const CNfSupport standard =
        Collected(Support(StandardSupport(), TwoMembers()), L"W", 2, &result);
    ASSERT_EQ(result, 0);
    const std::wstring& place = standard.Lines()[1];
    EXPECT_EQ(Columns(place, 1, 36), L"SUPT02  S01     SUP00001SUPPS01 P1  ");
    // Three coordinates of 12 columns and six vector components of 9 make up the 90 columns.
    EXPECT_EQ(Columns(place, 37, 90),
              L"     200.000     300.000     280.000    0.000   -1.000    0.000"
              L"    0.000    0.000   -1.000");
    EXPECT_EQ(Columns(place, 255, 13), L"W            ");

    struct Case {
        const wchar_t* ctty;
        const wchar_t* kdir;
        double x1, y1, z1, x2, y2, z2;
    };
    // KDIR 1 turns the first vector of S01 round, from (0,-1,0) to (0,1,0). A type that is not
    // known, XX99, gives two zero vectors and still collects with result 0.
    const Case cases[] = {
        {L"S01", L"1", 0, 1, 0, 0, 0, -1},  {L"S03L", L"0", 0, -1, 0, 0, 0, 1},
        {L"S02R", L"1", 0, -1, 0, 1, 0, 0}, {L"S02L", L"0", 0, -1, 0, -1, 0, 0},
        {L"S05R", L"0", 0, 1, 0, -1, 0, 0}, {L"AV01", L"0", 0, 0, -1, 1, 0, 0},
        {L"AV2D", L"0", 0, 0, 1, 1, 0, 0},  {L"XX99", L"0", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.ctty));
        // The macro table does not know most of these types: frames need none.
        const CNfSupport support =
            Collected(Support(With(Frame(), {{L"CTTY", c.ctty}, {L"KDIR", c.kdir}}), TwoMembers()),
                      L"W", 9, &result);
        ASSERT_EQ(result, 0);
        // The vectors are read from the object, because the frame's record leaves their columns
        // blank and would show nothing.
        EXPECT_NEAR(support.FirstVector().x, c.x1, 1e-9);
        EXPECT_NEAR(support.FirstVector().y, c.y1, 1e-9);
        EXPECT_NEAR(support.FirstVector().z, c.z1, 1e-9);
        EXPECT_NEAR(support.SecondVector().x, c.x2, 1e-9);
        EXPECT_NEAR(support.SecondVector().y, c.y2, 1e-9);
        EXPECT_NEAR(support.SecondVector().z, c.z2, 1e-9);
        // A frame's placement record has blanks for the point and vectors.
        EXPECT_EQ(Columns(support.Lines()[1], 1, 36), L"GDAI02                  GDAI    P1  ");
        EXPECT_EQ(Columns(support.Lines()[1], 37, 90), NfRec_Blanks(90));
        // S for a frame where the standard support has W, although both were collected with the
        // letter W.
        EXPECT_EQ(Columns(support.Lines()[1], 255, 13), L"S            ");
    }

    const CNfSupport piping =
        Collected(Support(With(StandardSupport(), {{L"KKN2", L"配管サポート"}}), TwoMembers()),
                  L"W", 2, &result);
    ASSERT_EQ(result, 0);
    // Compared with the standard support, the type and the support number are blank, while SUPP
    // and the pattern stay.
    EXPECT_EQ(Columns(piping.Lines()[1], 1, 36), L"SUPT02                  SUPP    P1  ");
}

TEST_F(NfSupportRecords, MembersOfSupportsAndFrames)
{
    int result = 1;
    const CNfSupport first = Collected(Support(StandardSupport(), TwoMembers()), L"W", 2, &result);
    ASSERT_EQ(result, 0);
    const CNfSupport second = Collected(Support(StandardSupport(), TwoMembers()), L"W", 2, &result);
    ASSERT_EQ(result, 0);
    // A header, a placement and one record for each of the two members.
    ASSERT_EQ(first.Lines().size(), 4u);
    // Four digits of support number, then three of member number. The second support therefore
    // starts at 0002001. The signs between the section sizes are all written as an asterisk.
    EXPECT_EQ(Columns(first.Lines()[2], 1, 35), L"SUPT03  0001001AN  50*50*6         ");
    EXPECT_EQ(Columns(first.Lines()[3], 1, 35), L"SUPT03  0001002BOX 100*100         ");
    EXPECT_EQ(Columns(second.Lines()[2], 1, 15), L"SUPT03  0002001");
    // Start and end as six values of 12 columns. The member's points are relative to the block:
    // 2000 + 1000 = 3000, written as 300.000.
    EXPECT_EQ(Columns(first.Lines()[2], 36, 72),
              L"     200.000     300.000     280.000     300.000     300.000"
              L"     280.000");
    // The length is taken from field 9. The box below has no such field and its columns stay
    // blank, although its two points are 1000 apart.
    EXPECT_EQ(Columns(first.Lines()[2], 162, 12), L"     100.000");
    // The leg sizes 50 and 50 of fields 14 and 15, at a tenth, followed by a two-digit code.
    EXPECT_EQ(Columns(first.Lines()[2], 300, 26), L"       5.000       5.00002");
    // A box: first vector the axis turned a quarter in plan, second up.
    EXPECT_EQ(Columns(first.Lines()[3], 108, 54),
              L"   -1.000    0.000    0.000    0.000    0.000    1.000");
    EXPECT_EQ(Columns(first.Lines()[3], 162, 12), NfRec_Blanks(12));

    // One entry for each way a frame member is written: a rod as CYL, a TS as BOX, a RELB without
    // vectors, and an angle with a third point in field 10 and a direction in field 12.
    const host::StringList frameSteel = {
        Steel({{5, L"ROD"}, {6, L"D16"}, {7, L"0,0,0"}, {8, L"0,0,-500"}}),
        Steel({{5, L"TS"}, {6, L"100x50"}, {7, L"0,0,0"}, {8, L"1000,0,0"}}),
        Steel({{5, L"RELB"}, {6, L"R1"}, {7, L"0,0,0"}, {8, L"1000,0,0"}}),
        Steel({{5, L"AN"},
               {6, L"50x50"},
               {7, L"0,0,0"},
               {8, L"1000,0,0"},
               {10, L"-100,0,0"},
               {12, L"1,0,0"}}),
    };
    const CNfSupport frame = Collected(Support(Frame(), frameSteel), L"W", 9, &result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(frame.Lines().size(), 6u);
    EXPECT_EQ(Columns(frame.Lines()[0], 1, 8), L"GDAI01  ");
    EXPECT_EQ(Columns(frame.Lines()[0], 256, 16), L"FRA1H007EXCL0001");
    EXPECT_EQ(Columns(frame.Lines()[0], 336, 4), L"GDAI");
    // In a frame the first four digits count the members and the last three stay 000, the reverse
    // of a support. The section size is left blank.
    EXPECT_EQ(Columns(frame.Lines()[2], 1, 35), L"GDAI03  0001000CYL " + NfRec_Blanks(16));
    EXPECT_EQ(Columns(frame.Lines()[3], 1, 35), L"GDAI03  0002000BOX " + NfRec_Blanks(16));
    // Fields 14 and 15 are empty here, so the sizes come from the section text, the second one
    // first: 100x50 gives 5.000 and then 10.000.
    EXPECT_EQ(Columns(frame.Lines()[3], 300, 26), L"       5.000      10.00001");
    EXPECT_EQ(Columns(frame.Lines()[4], 108, 54), NfRec_Blanks(54));
    // Point 3 exchanged with point 1, 1000 beyond the point read.
    EXPECT_EQ(Columns(frame.Lines()[5], 36, 36), L"      90.000     300.000       0.000");
    // The third point is now the member's own start, the block's insertion point, and the
    // direction 1,0,0 of field 12 is written reversed.
    EXPECT_EQ(Columns(frame.Lines()[5], 174, 63),
              L"     200.000     300.000       0.000   -1.000    0.000    0.000");
    EXPECT_EQ(Columns(frame.Lines()[5], 237, 63), NfRec_Blanks(63));
}

TEST_F(NfSupportRecords, Grating)
{
    // A grating has no steel entries. Its single member record is built from these attributes and
    // the two connection points.
    const MiscAttributes grating = {
        {L"SBNM", L"グレーチング"}, {L"GANO", L"3"},   {L"GA01", L"GR"},   {L"GA02", L"T"},
        {L"SFLN", L"2F"},           {L"S008", L"SA1"}, {L"SELV", L"1000"}, {L"SSL0", L"500"},
        {L"SSW0", L"600"},          {L"SSH0", L"25"}};
    int result = 1;
    const CNfSupport placed =
        Collected(Support(grating, {}, 0.0, {{0, 0, 0}, {0, 1000, 0}}, 3), L"G", 9, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(placed.ElementName(), L"GRT1H003");
    ASSERT_EQ(placed.Lines().size(), 3u);
    const std::wstring& member = placed.Lines()[2];
    EXPECT_EQ(Columns(member, 1, 35), L"GDAI03  0001000BOX " + NfRec_Blanks(16));
    // The connection points give the run from 300 to 400 in y. SELV 1000 is the height of the
    // start, and SSL0 500 raises the far end to 1500, written as 150.000.
    EXPECT_EQ(Columns(member, 36, 72),
              L"     200.000     300.000     100.000     200.000     400.000"
              L"     150.000");
    EXPECT_EQ(Columns(member, 108, 54), L"    1.000    0.000    0.000    0.000    1.000    0.000");
    // The width SSW0 600 and the thickness SSH0 25, at a tenth.
    EXPECT_EQ(Columns(member, 300, 26), L"      60.000       2.50001");

    // Without connection points there is no run to build the member from. Collect then returns -1
    // but reports no problem, so only the result tells the caller.
    const host::ObjectId bare = Support(grating, {}, 0.0, {}, 3);
    (void)Collected(bare, L"G", 9, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(ProblemsOf(9, bare).empty());
}

}  // namespace
