// Equipment records collected from blocks built in code: kind codes, views, header and exclusion
// names, dimension and nozzle records, the length check of the placement record, problem codes,
// and the nozzles' numbering and geometry.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"

#include "AddIn/KXRVMNFFILE/tests/nf_equipment_fixture.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using nf_test::Attributes;

// Runs equipment blocks through Collect and checks what comes out of it: the result, the problem
// entries in the dialog, the numbered primitives and the text of the records. Attributes are put
// together with Join(), Pm() and Nozzle(), placed by Equipment() and collected by Collected().
// Numbers run on from the body through the nozzles to the extras, so a change in how many
// primitives one part makes moves the expected numbers of those after it. Input is in millimetres;
// primitives and records are in centimetres.
const std::vector<double> kRecordUnitPm = {2000, 1000, 1800, 600, 300, 400, 500, 200, 400, 100, 150, 50};

class NfEquipmentRecords : public nf_test::NfEquipmentFixture {
protected:
    // Only appends. Names given twice are settled later in Equipment(), where the last value
    // replaces the earlier ones.
    static Attributes Join(Attributes a, const Attributes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The lines of one record kind ("TURI03  ").
    static std::vector<std::wstring> LinesOf(const CNfEquipment& equipment, const wchar_t* kind)
    {
        std::vector<std::wstring> lines;
        // The kind is matched as a prefix, so KIKI02 finds the dimension records and the nozzle
        // summaries together, while KIKI025 finds one summary.
        for (const std::wstring& line : equipment.Lines())
            if (line.rfind(kind, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // All nozzles share the lengths NZA = 100 and NZC = 100, so the cylinders made from them are
    // 10 cm long each.
    static Attributes Nozzle(int n, const wchar_t* size, double x, double y, double z)
    {
        auto id = [n](const wchar_t* format) { return host::Format(format, n); };
        return {{id(L"NOZ%d"), size},          {id(L"NZX%d"), host::Format(L"%g", x)},
                {id(L"NZY%d"), host::Format(L"%g", y)}, {id(L"NZZ%d"), host::Format(L"%g", z)},
                {id(L"NZA%d"), L"100"},        {id(L"NZB%d"), L"50"},
                {id(L"NZC%d"), L"100"},        {id(L"NZD%d"), L"80"}};
    }
};

TEST_F(NfEquipmentRecords, UnitKindCodesFollowTheFirstPresentNozzle)
{
    struct Case { const char* what; Attributes nozzles; const wchar_t* code; };
    // An empty size, 0 and a dash all count as no nozzle. The first real one decides by the sign
    // of its NZY: the middle of the code is NIM for -y, NMM for +y, and NIN without a nozzle.
    const Case cases[] = {
        {"no nozzle: the unit without nozzles", {}, L"LCUNINRL"},
        {"NOZ1 empty, NOZ2 0, NOZ3 sized towards -y",
         {{L"NOZ1", L""}, {L"NOZ2", L"0"}, {L"NOZ3", L"50"}, {L"NZY3", L"-10"}}, L"LCUNIMRL"},
        {"the first nozzle towards +y", {{L"NOZ2", L"50"}, {L"NZY2", L"10"}}, L"LCUNMMRL"},
        {"a dash is no nozzle", {{L"NOZ1", L"-"}}, L"LCUNINRL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = 1;
        const CNfEquipment unit = Collected(Equipment(11, Join(Pm(kRecordUnitPm), c.nozzles)), &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(unit.Block().kindCode, c.code);
        // The placement record has to carry the same code, in columns 30 to 37.
        EXPECT_EQ(unit.Lines()[1].substr(29, 8), c.code);
    }
}

TEST_F(NfEquipmentRecords, KindsUpTo41AreCollectedInPlanOnly)
{
    struct Case { int kind; int view; int result; };
    // Kinds 11 and 41 are refused in views 2 and 3, while 42 and 44 are taken in views 3 and 6.
    const Case cases[] = {{41, 3, -1}, {41, 1, 0}, {42, 3, 0}, {11, 2, -1}, {44, 6, 0}};
    for (const Case& c : cases) {
        // The trace shows kind and view as one number, 413 for kind 41 in view 3.
        SCOPED_TRACE(c.kind * 10 + c.view);
        int result = 1;
        (void)Collected(Equipment(c.kind, Pm({500, 400, 300}), c.view), &result);
        EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(m_dialog->Problems().empty());  // left out without a problem entry
}

TEST_F(NfEquipmentRecords, ExclusionNamesFollowTheEquipmentCode)
{
    const CNfEquipment unit =
        Collected(Equipment(42, Join(Pm({500, 400, 300}), {{L"KK04", L"EXCL0001,,EXCL0002"}})));
    ASSERT_FALSE(unit.Lines().empty());
    const std::wstring& header = unit.Lines()[0];
    EXPECT_EQ(unit.EquipmentCode(), L"AC1 X001");  // KK01, system code, KK03, KK02
    EXPECT_EQ(header.substr(16, 8), L"AC1 X001");
    // The list has ten places of 8 columns and the equipment's own code takes the first. The empty
    // name between the commas keeps its place as 8 blanks, so EXCL0002 stays in the fourth.
    EXPECT_EQ(header.substr(199, 32), L"AC1 X001EXCL0001        EXCL0002");
    EXPECT_EQ(header.substr(231, 48), std::wstring(48, L' '));
    EXPECT_EQ(header.substr(163, 8), L"CDEFAB  ");  // system table columns 4 and 3

    int result = 0;
    // Ten names and the equipment's own code would need eleven places, so the whole equipment is
    // refused with -11 and no header is written.
    const std::wstring ten = L"AAAAAAAA,BBBBBBBB,CCCCCCCC,DDDDDDDD,EEEEEEEE,FFFFFFFF,GGGGGGGG,"
                             L"HHHHHHHH,IIIIIIII,JJJJJJJJ";
    const host::ObjectId tooMany = Equipment(42, {{L"KK04", ten}});
    const CNfEquipment refused = Collected(tooMany, &result);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(refused.Lines().empty());
    ASSERT_EQ(m_dialog->Problems().size(), 1u);
    EXPECT_EQ(m_dialog->Problems()[0].code, -11);
    EXPECT_EQ(m_dialog->Problems()[0].entity, tooMany);
}

TEST_F(NfEquipmentRecords, ProblemCodesOfCodesSystemsAndParameters)
{
    struct Case { const char* what; int kind; Attributes attributes; int code; };
    // KK02 needs four characters for a unit and three for a merge kind, so each length is wrong
    // for the other. PM values must be numbers without a gap: PM03 after PM01 is refused because
    // PM02 is missing.
    const Case cases[] = {
        {"KK01 of three characters", 11, {{L"KK01", L"ACX"}}, -13},
        {"KK02 of three characters for a unit", 11, {{L"KK02", L"001"}}, -13},
        {"KK02 of four characters for a merge kind", 42, {{L"KK02", L"0001"}}, -13},
        {"a system the table does not know", 11, {{L"S008", L"ZZ9"}}, -9},
        {"a PM value that is no number", 11, {{L"PM01", L"2000"}, {L"PM02", L"1m"}}, -13},
        {"a PM value missing before a later one", 11, {{L"PM01", L"2000"}, {L"PM03", L"5"}}, -13},
        {"a TB value that is no number", 21, {{L"TB01", L"abc"}}, -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog gathers problems over all equipment, so it is emptied before each case to
        // make the count of 1 hold.
        m_dialog->Problems().clear();
        const host::ObjectId element = Equipment(c.kind, c.attributes);
        // Starting from 0, the result can only be -1 if Collect's value was stored.
        int result = 0;
        const CNfEquipment refused = Collected(element, &result);
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(refused.Lines().empty());
        ASSERT_EQ(m_dialog->Problems().size(), 1u);
        EXPECT_EQ(m_dialog->Problems()[0].code, c.code);
        EXPECT_EQ(m_dialog->Problems()[0].entity, element);
    }
    // The others are still written.
    int result = 1;
    const CNfEquipment good = Collected(Equipment(11, Pm(kRecordUnitPm)), &result);
    EXPECT_EQ(result, 0);
    // Header and placement record, three dimension records and fifteen body primitives.
    EXPECT_EQ(good.Lines().size(), 2u + 3u + 15u);
}

TEST_F(NfEquipmentRecords, DimensionListsFillUpToFourRecords)
{
    const CNfEquipment unit = Collected(Equipment(11, Pm(kRecordUnitPm)));
    ASSERT_EQ(unit.Dimensions().size(), 24u);
    const auto dimensionLines = LinesOf(unit, L"KIKI02");
    // A record takes eight dimensions, so 24 fill exactly three.
    ASSERT_EQ(dimensionLines.size(), 3u);
    EXPECT_EQ(dimensionLines[0].substr(0, 40),
              L"KIKI021 " L"W C " L"     200.000" L"D C " L"     100.000");
    EXPECT_EQ(dimensionLines[2].substr(0, 8), L"KIKI023 ");

    EXPECT_EQ(kxrvmnf::DimensionRecordCount(0), 0);
    EXPECT_EQ(kxrvmnf::DimensionRecordCount(24), 3);
    // 33 dimensions would need five records, but the count stops at four.
    EXPECT_EQ(kxrvmnf::DimensionRecordCount(33), 4);
    std::vector<NfDimension> long33(33);
    for (std::size_t n = 0; n < long33.size(); ++n)
        long33[n] = {n == 32 ? L"ZZ" : L"AA", static_cast<double>(n)};
    // The record index counts from 0, so 3 is the fourth record with entries 25 to 32. Its first
    // value is 24.000 because the values also count from 0.
    const auto last = kxrvmnf::DimensionRecord(long33, 3, {});
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->size(), 513u);
    EXPECT_EQ(last->find(L"ZZ"), std::wstring::npos);  // entry 33 is never written
    EXPECT_EQ(last->substr(8, 16), L"AAC " L"      24.000");
}

TEST_F(NfEquipmentRecords, OnlyTheFirstThreeNozzlesGetSummaries)
{
    Attributes attributes = Pm(kRecordUnitPm);
    for (int n = 1; n <= 5; ++n)
        attributes = Join(attributes, Nozzle(n, L"50", 100.0 * n, 200, 300));
    const CNfEquipment unit = Collected(Equipment(11, attributes));
    EXPECT_EQ(unit.Nozzles().size(), 5u);
    const auto summaries = LinesOf(unit, L"KIKI02");
    ASSERT_EQ(summaries.size(), 6u);  // three dimension records, three nozzle summaries
    // Summaries start at KIKI025 although this unit has only three dimension records: 1 to 4
    // belong to the dimensions whether used or not.
    EXPECT_EQ(summaries[3].substr(0, 24), L"KIKI025 NOZZEQP N1      ");
    EXPECT_EQ(summaries[5].substr(0, 24), L"KIKI027 NOZZEQP N3      ");
    // The limit of three holds for the summaries only; all five nozzles still have their own
    // placement record.
    EXPECT_EQ(LinesOf(unit, L"TURI02").size(), 6u);  // the equipment and its five nozzles
}

TEST_F(NfEquipmentRecords, APositionTooWideStopsTheRecordsAfterTheHeader)
{
    host::Transcript::Get().Clear();
    // 1234567890 mm is 123456789.000 in centimetres, 13 characters for a field of 12.
    const host::ObjectId element = Equipment(42, Pm({500, 400, 300}), 1, {1234567890.0, 0, 0});
    int result = 1;
    const CNfEquipment wide = Collected(element, &result);
    // Collect still reports 0; the failure to write is seen only in LastWriteResult. The header
    // stays because it was written before the placement record failed.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(wide.LastWriteResult(), -2);
    ASSERT_EQ(wide.Lines().size(), 1u);
    EXPECT_EQ(wide.Lines()[0].substr(0, 8), L"TURI01  ");
    const std::wstring said = host::Transcript::Get().Text();
    // The message has to name the element by its handle and the record that did not fit.
    EXPECT_NE(said.find(element.GetHandle().ToText()), std::wstring::npos) << host::ToUtf8(said);
    EXPECT_NE(said.find(L"TURI02"), std::wstring::npos);
}

TEST_F(NfEquipmentRecords, BagFilterCodesAndTinyValues)
{
    const CNfEquipment filter =
        Collected(Equipment(45, Pm({2, 3, 400, 600, 400}), 1, {0, -0.004, 0}));
    // The last figure of the code is the number of bags, 2 x 3 = 6.
    EXPECT_EQ(filter.Block().kindCode, L"BAGFILT6");
    EXPECT_EQ(filter.Body().size(), 6u);
    const std::wstring& placement = filter.Lines()[1];
    EXPECT_EQ(placement.substr(52, 24), L"       0.000       0.000");  // -0.0004 cm
    // Rounded to three decimals the value is zero, and a zero must not keep its minus sign.
    EXPECT_EQ(placement.substr(52, 36).find(L'-'), std::wstring::npos);
    // A bank of 1 x 2 is still collected and gets its code, only without body primitives.
    const CNfEquipment one = Collected(Equipment(45, Pm({1, 2, 400, 600, 400})));
    EXPECT_EQ(one.Block().kindCode, L"BAGFILT2");
    EXPECT_TRUE(one.Body().empty());
}

TEST_F(NfEquipmentRecords, RecordsAre512CharactersAndALineFeed)
{
    const CNfEquipment unit =
        Collected(Equipment(33, Pm({1500, 400, 600, 700, 300, 500, 900, 800, 1200, 500, 900,
                                    300, 400, 350, 250, 1000})));
    ASSERT_FALSE(unit.Lines().empty());
    for (const std::wstring& line : unit.Lines()) {
        // The line feed is part of the line, hence 513.
        EXPECT_EQ(line.size(), 513u) << host::ToUtf8(line.substr(0, 8));
        EXPECT_EQ(line.back(), L'\n');
    }
}

TEST_F(NfEquipmentRecords, ADashedNozzleIsSkippedAndTheNextIsTheFirstRecord)
{
    const CNfEquipment unit = Collected(
        Equipment(11, Join(Join(Pm(kRecordUnitPm), {{L"NOZ2", L"-"}}), Nozzle(3, L"65", 100, 200, 300))));
    ASSERT_EQ(unit.Nozzles().size(), 1u);
    // The nozzle keeps the number of its attributes, N3, but takes the first summary record,
    // KIKI025. Name and record number do not go together once a nozzle has been skipped.
    EXPECT_EQ(unit.Nozzles()[0].name, L"N3");
    EXPECT_EQ(unit.Nozzles()[0].block.itemText, L"00000065");
    const auto summaries = LinesOf(unit, L"KIKI025");
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].substr(16, 8), L"N3      ");
    EXPECT_TRUE(LinesOf(unit, L"KIKI026").empty());
}

TEST_F(NfEquipmentRecords, NozzleNumbersRunOnFromTheBody)
{
    const CNfEquipment unit = Collected(Equipment(
        11, Join(Join(Pm(kRecordUnitPm), Nozzle(1, L"50", 100, 200, 300)), Nozzle(2, L"50", 100, 200, 300))));
    ASSERT_EQ(unit.Body().back().sequenceNumber, 15);
    ASSERT_EQ(unit.Nozzles().size(), 2u);
    struct Expect { const wchar_t* sub; int first; int second; const wchar_t* cylinderSub; };
    // Each nozzle uses three numbers: one for its own placement record and two for its cylinders.
    // After 15 body primitives the first takes 16, 17 and 18, the second 19, 20 and 21. The
    // nozzle's number is written in base 36 (16 is G, 19 is J), while its cylinders refer to it in
    // decimal, 0016 and 0019.
    const Expect expected[] = {{L"00G", 17, 18, L"0016"}, {L"00J", 20, 21, L"0019"}};
    for (std::size_t n = 0; n < 2; ++n) {
        const NfNozzle& nozzle = unit.Nozzles()[n];
        EXPECT_EQ(nozzle.block.subNumber, expected[n].sub);
        EXPECT_EQ(nozzle.cylinders[0].sequenceNumber, expected[n].first);
        EXPECT_EQ(nozzle.cylinders[1].sequenceNumber, expected[n].second);
        EXPECT_EQ(nozzle.cylinders[0].subNumber, expected[n].cylinderSub);
        EXPECT_EQ(nozzle.cylinders[0].primitiveClass, L"03");
    }
    const auto nozzleLines = LinesOf(unit, L"TURI02");
    ASSERT_EQ(nozzleLines.size(), 3u);
    EXPECT_EQ(nozzleLines[1].substr(12, 5), L"00G02");
}

TEST_F(NfEquipmentRecords, ANozzleTowardsMinusYFacesTheOtherWay)
{
    const double wCm = 200.0;  // PM01 / 10: the first dimension Wv
    const CNfEquipment unit = Collected(Equipment(11, Join(Pm(kRecordUnitPm), Nozzle(1, L"50", 0, -300, 0))));
    ASSERT_EQ(unit.Nozzles().size(), 1u);
    const NfNozzle& nozzle = unit.Nozzles()[0];
    // NZY1 is measured from the unit's side, so half of W is added outwards: -30 - 100 = -130.
    const double face = -30.0 - wCm / 2;
    EXPECT_NEAR(nozzle.cylinders[1].start.y, face, 1e-9);
    // The second cylinder is the outer one. It runs from -130 to -120, and the first goes on from
    // there to -110, back towards the unit.
    EXPECT_NEAR(nozzle.cylinders[1].end.y, face + 10.0, 1e-9);  // towards +y by NZC1
    EXPECT_NEAR(nozzle.cylinders[0].end.y, face + 20.0, 1e-9);  // then by NZA1
    EXPECT_NEAR(nozzle.block.position.y, face, 1e-9);
    EXPECT_NEAR(nozzle.block.firstDirection.x, 0.0, 1e-9);
    // The placement direction points out of the unit, against the way the cylinders run.
    EXPECT_NEAR(nozzle.block.firstDirection.y, -1.0, 1e-9);

    const CNfEquipment outwards =
        Collected(Equipment(11, Join(Pm(kRecordUnitPm), Nozzle(1, L"50", 0, 300, 0))));
    EXPECT_NEAR(outwards.Nozzles()[0].block.firstDirection.y, 1.0, 1e-9);
    EXPECT_NEAR(outwards.Nozzles()[0].cylinders[1].start.y, 30.0 + wCm / 2, 1e-9);
}

TEST_F(NfEquipmentRecords, NozzlesCorrectTheUnitDimensions)
{
    auto dimension = [](const CNfEquipment& e, const wchar_t* name) {
        for (const NfDimension& d : e.Dimensions())
            if (d.name == name)
                return d.value;
        // A value no dimension has here, so a missing name fails the comparison.
        return -999.0;
    };
    const Attributes nozzle = Nozzle(1, L"50", 300, -250, 700);
    const CNfEquipment kind11 = Collected(Equipment(11, Join(Pm(kRecordUnitPm), nozzle)));
    const CNfEquipment kind12 = Collected(Equipment(12, Join(Pm(kRecordUnitPm), nozzle)));
    // The nozzle overrides K in kind 11 only; kind 12 keeps 50 mm from PM12.
    EXPECT_DOUBLE_EQ(dimension(kind11, L"K"), 25.0);  // |NZY1|
    EXPECT_DOUBLE_EQ(dimension(kind12, L"K"), 5.0);   // PM12 kept
    EXPECT_DOUBLE_EQ(dimension(kind11, L"DB"), 100.0 - 30.0);  // Dv - NZX1
    // HD is the nozzle's height, NZZ1 = 700.
    EXPECT_DOUBLE_EQ(dimension(kind11, L"HD"), 70.0);
}

TEST_F(NfEquipmentRecords, Kind41NozzlesAtNegativeXRunTowardsPlusX)
{
    std::vector<double> pm(76, 100.0);
    const CNfEquipment unit = Collected(Equipment(41, Join(Pm(pm), Nozzle(1, L"40", -600, 200, 300))));
    ASSERT_EQ(unit.Body().size(), 18u);
    // The 18 primitives end at 19 and not 18, because number 1 goes to the repeated placement
    // record.
    EXPECT_EQ(unit.Body().back().sequenceNumber, 19);
    EXPECT_EQ(unit.Body().front().subNumber, L"0001");
    ASSERT_EQ(unit.Nozzles().size(), 1u);
    const NfNozzle& nozzle = unit.Nozzles()[0];
    // The order is the reverse of a unit's nozzle: the first cylinder starts at NZX1 and the
    // second goes on from its end, -60 to -50 to -40.
    EXPECT_DOUBLE_EQ(nozzle.cylinders[0].start.x, -60.0);
    EXPECT_DOUBLE_EQ(nozzle.cylinders[0].end.x, -50.0);
    EXPECT_DOUBLE_EQ(nozzle.cylinders[1].end.x, -40.0);
    EXPECT_DOUBLE_EQ(nozzle.block.secondDirection.z, -1.0);
    // The kind-41 repeat of the placement record, sub number 001 and class 02.
    const auto placements = LinesOf(unit, L"TURI02");
    // The equipment, its repeat and the one nozzle.
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[1].substr(8, 9), L"000100102");
}

TEST_F(NfEquipmentRecords, MergeKindsRenumber)
{
    CNfEquipment box = Collected(Equipment(42, Pm({500, 400, 300})));
    EXPECT_TRUE(box.IsMergeKind());
    EXPECT_EQ(box.Body().front().primitiveClass, L"01");
    EXPECT_EQ(box.Renumber(2, 0), 0);
    // The lines are text made by the earlier writing, so they have to be written again to show the
    // new number.
    EXPECT_EQ(box.WriteRecords(), 0);
    // The placement record takes the new number 2, while the last record still has 0001 in the
    // same columns.
    EXPECT_EQ(box.Lines()[1].substr(8, 9), L"000200001");
    EXPECT_EQ(box.Lines().back().substr(8, 4), L"0001");
    EXPECT_FALSE(Collected(Equipment(45, Pm({1, 1, 400, 600, 400}))).IsMergeKind());
}

TEST_F(NfEquipmentRecords, FanBodiesTurnTheirLocalXOntoTheDrawingY)
{
    const std::vector<double> tb = {30, 45, 500, 100, 300, 300, 200, 150, 100, 0, 90};
    // Only PM01 to PM11 are given here, with TB01 to TB11 for the extras.
    const CNfEquipment fan = Collected(Equipment(
        21, Join(Join(Join(Pm(std::vector<double>(kRecordUnitPm.begin(), kRecordUnitPm.begin() + 11)),
                           Pm(tb, L"TB")),
                      Nozzle(1, L"50", 500, 100, 800)),
                 Nozzle(3, L"65", 300, -200, 900))));
    ASSERT_EQ(fan.Body().size(), 28u);
    // Row 1 runs up from the insertion point; row 4 starts at local (v/2 - W/2, y0, t).
    const double v = (200.0 - 60.0 + 50.0) / 2, y0 = 50.0 - 40.0, t = 180.0 - 30.0;
    // The turn takes (x, y) to (-y, x): the local start (-52.5, 10, 150) becomes (-10, -52.5), and
    // the elevation raises it to 300.
    const host::Point3d row4 = fan.Body()[3].start;
    EXPECT_NEAR(row4.x, -y0, 1e-9);
    EXPECT_NEAR(row4.y, v / 2 - 100.0, 1e-9);
    EXPECT_NEAR(row4.z, t + 150.0, 1e-9);  // the elevation, 150 cm
    EXPECT_NEAR(fan.Body()[3].firstDirection.x, -1.0, 1e-9);  // directions not turned
    // Extras are not turned: the first starts at (x0, TB05, e) of the own frame.
    ASSERT_EQ(fan.Extras().size(), 4u);
    EXPECT_NEAR(fan.Extras()[0].start.x, 40.0 - 50.0, 1e-9);  // PM09 - PM02/2
    EXPECT_NEAR(fan.Extras()[0].start.y, 30.0, 1e-9);
    // Two nozzles after 28 body primitives: cylinders up to 34, the extras 35 to 38.
    ASSERT_EQ(fan.Nozzles().size(), 2u);
    // Nozzle N1 takes 29 to 31 and N3 takes 32 to 34; the unused N2 leaves no gap.
    EXPECT_EQ(fan.Nozzles()[1].cylinders[1].sequenceNumber, 34);
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_EQ(fan.Extras()[j].sequenceNumber, 35 + static_cast<int>(j));
    // Body primitives, two cylinders for each of the two nozzles, and the extras.
    EXPECT_EQ(LinesOf(fan, L"TURI03").size(), 28u + 4u + 4u);
}

TEST_F(NfEquipmentRecords, FanEndsNumberBodyAndExtrasAndListReducerCorners)
{
    const CNfEquipment fan = Collected(Equipment(
        33, Join(Pm({1500, 400, 600, 700, 300, 500, 900, 800, 1200, 500, 900, 300, 400, 350,
                     250, 1000}),
                 Pm({60, 400, 150, 200, 300, 200, 250, 45}, L"TB")),
        1, {1000, 0, 0}, 90));
    ASSERT_EQ(fan.Body().size(), 30u);
    // There are no nozzles here, so the extras follow the body directly at 31.
    for (std::size_t n = 0; n < 30; ++n)
        EXPECT_EQ(fan.Body()[n].sequenceNumber, static_cast<int>(n) + 1);
    ASSERT_EQ(fan.Extras().size(), 2u);
    EXPECT_EQ(fan.Extras()[0].sequenceNumber, 31);
    EXPECT_EQ(fan.Extras()[1].sequenceNumber, 32);
    // Each reducer's TURI03 is followed by its corners, turned with the body and moved.
    const host::StringList& lines = fan.Lines();
    // The corner records are found by their prefix and their place in the file is kept, because
    // what counts is the record just before each of them.
    std::vector<std::size_t> corners;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (lines[n].rfind(L"KIKI031 ", 0) == 0)
            corners.push_back(n);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(lines[corners[0] - 1].substr(12, 3), L"007");
    EXPECT_EQ(lines[corners[0] - 1].substr(21, 4), L"RED ");
    // 28 is S in base 36.
    EXPECT_EQ(lines[corners[1] - 1].substr(12, 3), L"00S");  // row 28
    const NfShapePrimitive& reducer = fan.Body()[6];
    // The first corner (PM01 + PM12/2, -h, PM06 + PM07 - 1) = (165, -20, 139) turned by 90.
    EXPECT_NEAR(reducer.points[0].x, 100.0 + 20.0, 1e-9);
    EXPECT_NEAR(reducer.points[0].y, 165.0, 1e-9);
    EXPECT_NEAR(reducer.points[0].z, 139.0 + 150.0, 1e-9);
}

}  // namespace
