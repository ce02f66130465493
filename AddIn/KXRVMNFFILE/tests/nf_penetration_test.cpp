// The penetration records: object names, exclusion names, placement and shape, and every
// failure of the collect steps with its code and problem entry.
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"

#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using nf_test::MiscAttributes;
using nf_test::MiscBlock;
using nf_test::With;

class NfPenetrationRecords : public nf_test::NfMiscFixture {
protected:
    static MiscAttributes DuctSleeve()
    {
        return {{L"SBNM", L"貫通孔"},      {L"NK03", L"D"},       {L"NKCA", L"SLV"},
                {L"NKTP", L"DUCT-SLEEVE"}, {L"NKSZ", L"400x300"}, {L"NKNO", L"001"},
                {L"NK01", L"SL"},          {L"S011", L"KD"},      {L"S008", L"SA1"},
                {L"SSL0", L"400"},         {L"SSH0", L"300"},     {L"SSW0", L"200"},
                {L"SELV", L"3000"}};
    }
    static MiscAttributes PipeSleeve()
    {
        return With(DuctSleeve(), {{L"NK03", L"P"},
                                   {L"NKTP", L"PIPE-SLEEVE"},
                                   {L"NKSZ", L"100A"},
                                   {L"PM01", L"50"},
                                   {L"PM02", L"60"},
                                   {L"PM03", L"70"},
                                   {L"PM04", L"114.3"}});
    }

    host::ObjectId Sleeve(const MiscAttributes& attributes, int view = 1,
                          std::vector<host::Point3d> connections = {{-200, 0, 0}, {200, 0, 0}},
                          host::Point3d at = {1000, 2000, 0})
    {
        MiscBlock block;
        block.at = at;
        block.view = view;
        block.connections = std::move(connections);
        block.attributes = attributes;
        return Place(block);
    }

    CNfPenetration Collected(host::ObjectId element, int* result)
    {
        CNfPenetration penetration(element, Dialog(5));
        *result = penetration.Collect();
        return penetration;
    }
};

TEST_F(NfPenetrationRecords, ObjectNamesFromNumberPrefixClassAndFloor)
{
    struct Case {
        MiscAttributes changes;
        const wchar_t* name;
    };
    const Case cases[] = {
        {{}, L"SLH1K001"},
        {{{L"NKNO", L"7"}}, L"SLH1K7  "},
        {{{L"NK01", L"ABC"}}, L"ABH1K001"},
        {{{L"NK01", L"A"}}, L"A H1K001"},
        {{{L"NK01", L""}}, L"H1K001"},
        {{{L"S011", L"IN-SLEEVE"}}, L"SLH1Z001"},
        {{{L"S011", L"ZK"}}, L"SLH1Z001"},
        {{{L"S011", L"K?"}}, L"SLH1K001"},
        {{{L"S011", L"K"}}, L"SLH1Z001"},
        {{{L"SFLN", L"-"}}, L"SLH1K001"},
        {{{L"SFLN", L"1F"}}, L"SLH0K001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        int result = 1;
        const CNfPenetration penetration =
            Collected(Sleeve(With(DuctSleeve(), c.changes)), &result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(penetration.ObjectName(), c.name);
        ASSERT_EQ(penetration.Lines().size(), 3u);
        const std::wstring& head = penetration.Lines()[0];
        EXPECT_EQ(head.size(), 513u);
        EXPECT_EQ(Columns(head, 17, 8), NfRec_FitWidth(8, c.name));
        EXPECT_EQ(Columns(head, 166, 8), NfRec_FitWidth(8, c.name));
    }
}

TEST_F(NfPenetrationRecords, NumbersAndExclusionNames)
{
    int result = 1;
    const CNfPenetration seven = Collected(Sleeve(With(DuctSleeve(), {{L"NKNO", L"7"}})), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Columns(seven.Lines()[0], 118, 4), L"7   ");

    const host::ObjectId four = Sleeve(With(DuctSleeve(), {{L"NKNO", L"1234"}}));
    (void)Collected(four, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ProblemsOf(5, four), std::vector<int>{-8});

    const CNfPenetration listed =
        Collected(Sleeve(With(DuctSleeve(), {{L"NK04", L"EXCL0001,,EXCL0002"}})), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(listed.Names()[1], L"EXCL0001");
    EXPECT_EQ(listed.Names()[2], L"");
    EXPECT_EQ(listed.Names()[3], L"EXCL0002");
    EXPECT_EQ(Columns(listed.Lines()[0], 174, 24), L"EXCL0001        EXCL0002");

    for (const wchar_t* names : {L"ABC",
                                 L"N0000001,N0000002,N0000003,N0000004,N0000005,"
                                 L"N0000006,N0000007,N0000008,N0000009,N0000010"}) {
        const host::ObjectId refused = Sleeve(With(DuctSleeve(), {{L"NK04", names}}));
        (void)Collected(refused, &result);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(ProblemsOf(5, refused), std::vector<int>{-11});
    }
}

TEST_F(NfPenetrationRecords, DuctAndPipeShapes)
{
    int result = 1;
    const CNfPenetration duct = Collected(Sleeve(DuctSleeve()), &result);
    ASSERT_EQ(result, 0);
    const std::wstring& place = duct.Lines()[1];
    EXPECT_EQ(Columns(place, 1, 40), L"KANN02  SLDUCT  SLD0000100010000000     ");
    EXPECT_EQ(Columns(place, 40, 36), L"     100.000     200.000     300.000");
    // View 1: axis 1 at r + 180, axis 2 at r + 270.
    EXPECT_EQ(Columns(place, 76, 54), L"   -1.000    0.000    0.000    0.000   -1.000    0.000");
    EXPECT_EQ(Columns(place, 130, 38), L"01SLEVPSLV DUCT-SLEEVE   400x300      ");
    const std::wstring& duct3 = duct.Lines()[2];
    EXPECT_EQ(Columns(duct3, 1, 19), L"KANN03  00010010000");
    EXPECT_EQ(Columns(duct3, 20, 72),
              L"      80.000     200.000     300.000     120.000     200.000     300.000");
    EXPECT_EQ(Columns(duct3, 92, 54), L"    0.000    1.000    0.000    0.000    0.000    1.000");
    EXPECT_EQ(Columns(duct3, 146, 24), L"      40.000      30.000");
    EXPECT_EQ(Columns(duct3, 170, 3), L"02P");
    EXPECT_EQ(Columns(duct3, 173, 48), L"AWC       40.000BHC       30.000CLC       20.000");
    EXPECT_EQ(Columns(duct3, 221, 32), NfRec_Blanks(32));
    EXPECT_EQ(Columns(duct3, 253, 17), L"BOX 400x300      ");

    const CNfPenetration pipe = Collected(Sleeve(PipeSleeve()), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Columns(pipe.Lines()[1], 9, 16), L"SLPIPE  SLP00001");
    const std::wstring& pipe3 = pipe.Lines()[2];
    EXPECT_EQ(Columns(pipe3, 92, 54), NfRec_Blanks(54));
    EXPECT_EQ(Columns(pipe3, 146, 24), L"      11.430            ");
    EXPECT_EQ(Columns(pipe3, 173, 64),
              L"LAC        5.000LBC        6.000LCC        7.000                ");
    EXPECT_EQ(Columns(pipe3, 253, 4), L"CYL ");
}

TEST_F(NfPenetrationRecords, ShapePointsAndHeights)
{
    int result = 1;
    const CNfPenetration single = Collected(Sleeve(DuctSleeve(), 1, {{50, 0, 0}}), &result);
    ASSERT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(single.ShapePoint1().x, single.ShapePoint2().x);
    EXPECT_DOUBLE_EQ(single.ShapePoint1().y, single.ShapePoint2().y);
    EXPECT_EQ(Columns(single.Lines()[2], 20, 36), Columns(single.Lines()[2], 56, 36));

    const CNfPenetration upright = Collected(Sleeve(DuctSleeve(), 3), &result);
    ASSERT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(upright.ShapePoint1().z, 2999.0);
    EXPECT_DOUBLE_EQ(upright.ShapePoint2().z, 3201.0);
    EXPECT_EQ(Columns(upright.Lines()[2], 44, 12), L"     299.900");
    EXPECT_EQ(Columns(upright.Lines()[2], 80, 12), L"     320.100");

    const CNfPenetration down = Collected(Sleeve(PipeSleeve(), 4), &result);
    ASSERT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(down.ShapePoint1().z, 3000.0 + 50.0 + 1.0);
    EXPECT_DOUBLE_EQ(down.ShapePoint2().z, 3000.0 - (130.0 + 1.0));
}

TEST_F(NfPenetrationRecords, FailuresGiveTheirCodeAndProblemEntry)
{
    struct Case {
        const char* what;
        MiscAttributes changes;
        int view;
        std::vector<host::Point3d> connections;
        int result;
        std::vector<int> problems;
    };
    const Case cases[] = {
        {"view 0", {}, 0, {{0, 0, 0}}, -1, {}},
        {"view 7", {}, 7, {{0, 0, 0}}, -1, {}},
        {"NK03 X", {{L"NK03", L"X"}}, 1, {{0, 0, 0}}, -4, {}},
        {"NK03 d", {{L"NK03", L"d"}}, 1, {{0, 0, 0}}, -4, {}},
        {"system", {{L"S008", L"ZZ9"}}, 1, {{0, 0, 0}}, -1, {-9}},
        {"empty number", {{L"NKNO", L""}}, 1, {{0, 0, 0}}, -1, {-8}},
        {"no macro", {{L"NKSZ", L"999x999"}}, 1, {{0, 0, 0}}, -2, {-10}},
        {"no connection", {}, 1, {}, -3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId element = Sleeve(With(DuctSleeve(), c.changes), c.view, c.connections);
        int result = 1;
        const CNfPenetration refused = Collected(element, &result);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(refused.Lines().empty());
        EXPECT_EQ(ProblemsOf(5, element), c.problems);
    }

    // Not a block reference: the rotation cannot be read.
    host::ObjectId line;
    {
        auto space = drawing.Db().OpenForWrite<host::BlockRecord>(drawing.Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        ASSERT_TRUE(added);
        line = *added;
    }
    nf_test::NfDrawing::Attributes(line, DuctSleeve());
    nf_test::NfDrawing::Record(line, L"KX_LINK", {L"0|KK|0|1|0|0|"});
    int result = 1;
    (void)Collected(line, &result);
    EXPECT_EQ(result, -2);
}

TEST_F(NfPenetrationRecords, ARecordTooWideIsDroppedWithANote)
{
    host::Transcript::Get().Clear();
    const host::ObjectId element = Sleeve(DuctSleeve(), 1, {{0, 0, 0}}, {1.0e10, 0, 0});
    int result = 1;
    const CNfPenetration wide = Collected(element, &result);
    EXPECT_EQ(result, -4);
    EXPECT_TRUE(wide.Lines().empty());
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(element.GetHandle().ToText()), std::wstring::npos) << host::ToUtf8(said);
    EXPECT_NE(said.find(L"KANN02"), std::wstring::npos);
}

TEST_F(NfPenetrationRecords, AShortTableRowIsLoggedAndSkipped)
{
    std::vector<std::wstring>& log = nf_test::CapturedLog();
    log.clear();
    host::SetLogSink(&nf_test::CaptureLogLine);
    WriteTable(L"貫通孔_内部マクロ番号テーブル.txt",
               "SLV|DUCT-SLEEVE|400x300\r\nSLV|PIPE-SLEEVE|100A|SLP00001\r\n");
    const host::ObjectId element = Sleeve(DuctSleeve());
    int result = 1;
    (void)Collected(element, &result);
    host::SetLogSink(nullptr);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(ProblemsOf(5, element), std::vector<int>{-10});
    bool named = false;
    for (const std::wstring& line : log)
        named = named || (line.find(L"貫通孔_内部マクロ番号テーブル.txt:1:") != std::wstring::npos);
    EXPECT_TRUE(named);
}

}  // namespace
