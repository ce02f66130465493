// The records of sections: KX_GENTANIPARA written and read back, the unit-rate lines kept by
// their key, the illuminance record's room name, and the placement frame by the records present.
#include "AddIn/KXGenTaniDlg/records/section_frame.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"

#include "gentani_test_support.h"

#include <cmath>

namespace gentani_test {
namespace {

using gentani::GentaniBar;

// Outline in drawing units, clockwise from the origin: the first side runs up 5000, the next
// across 8000. The frame test depends on this order, since it expects sign -1 and the second point
// (0, 5000) as its last corner.
const std::vector<XY> kRoom = {{0, 0}, {0, 5000}, {8000, 5000}, {8000, 0}};

class SectionRecords : public DrawingTest {
protected:
    // A new section block AREA-1, AREA-2, ... on the room's outline.
    host::ObjectId Section() { return AddSection(L"AREA-" + std::to_wstring(++m_sections), kRoom); }
    // Raised before use, so the first section of a test is AREA-1. GoogleTest builds a new fixture
    // for each test, which is why expected texts can name AREA-1 whatever ran before.
    int m_sections = 0;
    // The bar as the bar would hold it after a placement of the row with these keys and counts.
    static void PlaceRow(const wchar_t* key2, const wchar_t* key3, double before, int count)
    {
        // Columns 2 and 3 of the row are the key of a unit-rate line. Column 4 (here 10) is the
        // unit rate and column 5 (here S5) goes in front of it in the written line, so 4.0 and 4
        // with the keys 照明 and LA-1 give 照明|LA-1|4.0|4|S5|10.
        CGentaniJob01& bar = GentaniBar();
        bar.m_currentRow = {L"A1", L"事務室", key2, key3, L"10", L"S5", L"照明\\LA"};
        bar.m_countBeforeRounding = before;
        bar.m_count = count;
    }
};

TEST_F(SectionRecords, UnitRateRecordIsWrittenWithItsLabelsAndReadBack)
{
    const auto section = Section();
    CGentaniJob01& bar = GentaniBar();
    // Only the area code and the last three fields are filled. The section's name is left empty
    // here, yet the record must carry AREA-1, so the name has to come from the section block and
    // not from this structure.
    bar.m_section = {L"", L"A1", L"", L"", L"8.00", L"5.00", L"40.00"};
    bar.m_buildingUse = L"事務所";
    bar.m_roomUse = L"事務室";
    bar.m_roomName = L"会議室A";
    PlaceRow(L"照明", L"LA-1", 4.0, 4);
    ASSERT_TRUE(gentani::WriteSectionRecord(section));
    // The order is part of the format: eight labelled elements, then the unit-rate lines. Mind the
    // labels: 部屋名称 holds the room use in this record and 室名 holds the room name, while in the
    // illuminance record 部屋名称 is the room name.
    const host::StringList expected = {
        L"区画名:AREA-1", L"ｴﾘｱｺｰﾄﾞ:A1", L"用途:事務所",   L"部屋名称:事務室", L"間口:8.00",
        L"奥行:5.00",     L"面積:40.00", L"室名:会議室A", L"原単位:照明|LA-1|4.0|4|S5|10",
    };
    EXPECT_EQ(Read(section, gentani::kUnitRateApp), expected);

    // The bar still holds what was just written. It is reset so that the checks below see values
    // that came from the drawing.
    gentani::ResetProcessState();
    ASSERT_EQ(gentani::ReadSectionRecord(section, gentani::SectionRecordKind::UnitRate, false), 0);
    const GentaniSectionRecord& read = GentaniBar().m_recordRead;
    EXPECT_EQ(read.name, L"AREA-1");
    EXPECT_EQ(read.areaCode, L"A1");
    EXPECT_EQ(read.buildingUse, L"事務所");
    EXPECT_EQ(read.roomUse, L"事務室");
    EXPECT_EQ(read.area, L"40.00");
    // Width, depth and area are texts in the record; the reader also gives them as numbers, so
    // "8.00" must become 8.0.
    EXPECT_DOUBLE_EQ(read.widthM, 8.0);
    EXPECT_DOUBLE_EQ(read.depthM, 5.0);
    EXPECT_DOUBLE_EQ(read.areaM2, 40.0);
    EXPECT_EQ(GentaniBar().m_roomName, L"会議室A");
    // The line is kept as raw text with its label, so it can be written back without being
    // rebuilt.
    EXPECT_EQ(GentaniBar().m_unitRateLines, host::StringList{L"原単位:照明|LA-1|4.0|4|S5|10"});
    Save("unit_rate_record.dxf");
}

// All steps work on one section, each starting from the record the step before it left, so their
// order matters.
TEST_F(SectionRecords, UnitRateLineWithTheSameKeyIsReplacedAndOthersAdded)
{
    struct Step {
        const wchar_t* key2;
        const wchar_t* key3;
        double before;
        int count;
        host::StringList lines;  // the unit-rate lines of the record afterwards
    };
    // Both key columns must match for a replacement: 非常|LA-1 is added although LA-1 is already
    // there under 照明. A replaced line keeps its place, as the last step shows: 照明|LA-2 goes from
    // 1.5|2 to 7.0|7 and stays in the middle.
    const Step steps[] = {
        {L"照明", L"LA-1", 3.2, 4, {L"原単位:照明|LA-1|3.2|4|S5|10"}},
        {L"照明", L"LA-1", 5.0, 5, {L"原単位:照明|LA-1|5.0|5|S5|10"}},  // replaced
        {L"照明", L"LA-2", 1.5, 2, {L"原単位:照明|LA-1|5.0|5|S5|10", L"原単位:照明|LA-2|1.5|2|S5|10"}},
        {L"非常", L"LA-1", 2.0, 2,
         {L"原単位:照明|LA-1|5.0|5|S5|10", L"原単位:照明|LA-2|1.5|2|S5|10",
          L"原単位:非常|LA-1|2.0|2|S5|10"}},
        {L"照明", L"LA-2", 7.0, 7,
         {L"原単位:照明|LA-1|5.0|5|S5|10", L"原単位:照明|LA-2|7.0|7|S5|10",
          L"原単位:非常|LA-1|2.0|2|S5|10"}},
    };
    const auto section = Section();
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++i);
        PlaceRow(step.key2, step.key3, step.before, step.count);
        // Writing works from the lines held in the bar, so the lines already in the record are
        // loaded first. In the first step there is no record yet and the bar's lines stay as they
        // are.
        gentani::ReadUnitRateLines(section);
        ASSERT_TRUE(gentani::WriteSectionRecord(section));
        host::StringList record = Read(section, gentani::kUnitRateApp);
        // Stops the test before begin() + 8 could run past the end of a shorter record.
        ASSERT_GE(record.size(), 8u);
        EXPECT_EQ(host::StringList(record.begin() + 8, record.end()), step.lines);
    }
}

TEST_F(SectionRecords, WithoutACurrentRowTheLinesStayOrOneEmptyElementEnds)
{
    const auto section = Section();
    // Neither a current row nor any line is set: the write still succeeds, and one empty element
    // stands where the unit-rate lines would begin, making 8 + 1 = 9.
    ASSERT_TRUE(gentani::WriteSectionRecord(section));
    auto record = Read(section, gentani::kUnitRateApp);
    ASSERT_EQ(record.size(), 9u);
    EXPECT_EQ(record[8], L"");
    EXPECT_EQ(record[0], L"区画名:AREA-1");
    EXPECT_EQ(record[7], L"室名:");

    // With a line in the bar but still no current row, the line is written unchanged and takes the
    // place of the empty element, so the size is 9 again.
    GentaniBar().m_unitRateLines = {L"原単位:照明|LA-1|3.2|4|S5|10"};
    ASSERT_TRUE(gentani::WriteSectionRecord(section));
    record = Read(section, gentani::kUnitRateApp);
    ASSERT_EQ(record.size(), 9u);
    EXPECT_EQ(record[8], L"原単位:照明|LA-1|3.2|4|S5|10");
}

// Both records put their room name into edit 208: 室名: always, an illuminance 部屋名称: unless
// the room name is kept; KX_ILLUMPARA gives its room use with 部屋用途:.
TEST_F(SectionRecords, RoomNameComesFromEitherRecord)
{
    struct Case {
        const char* what;
        gentani::SectionRecordKind kind;
        host::StringList elements;
        bool keepRoomName;
        int result;
        const wchar_t* roomName;  // edit 208 afterwards (it held "前の名前")
        const wchar_t* roomUse;
    };
    using K = gentani::SectionRecordKind;
    // The case without a section name shows that -1 does not mean nothing was read: the room name
    // has already reached the bar. In the last case only the first colon separates label and
    // value, so 室名:A:B gives A:B.
    const Case cases[] = {
        {"unit-rate 室名:", K::UnitRate, {L"区画名:S", L"部屋名称:事務室", L"室名:応接室"}, false, 0,
         L"応接室", L"事務室"},
        {"illuminance 部屋名称:", K::Illuminance, {L"区画名:S", L"部屋名称:応接室", L"部屋用途:倉庫"},
         false, 0, L"応接室", L"倉庫"},
        {"illuminance, name kept", K::Illuminance, {L"区画名:S", L"部屋名称:応接室"}, true, 0,
         L"前の名前", L""},
        {"unit-rate 部屋用途: ignored", K::UnitRate, {L"区画名:S", L"部屋用途:倉庫"}, false, 0,
         L"前の名前", L""},
        {"no section name", K::UnitRate, {L"室名:応接室"}, false, -1, L"応接室", L""},
        {"value after the first colon", K::UnitRate, {L"区画名:S", L"室名:A:B"}, false, 0, L"A:B",
         L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new section for each case, so that no record written for an earlier case can be read
        // here.
        const auto section = Section();
        Write(section, c.kind == K::UnitRate ? gentani::kUnitRateApp : gentani::kIlluminanceApp,
              c.elements);
        // A known old name tells a room name left alone from one that was cleared.
        GentaniBar().m_roomName = L"前の名前";
        EXPECT_EQ(gentani::ReadSectionRecord(section, c.kind, c.keepRoomName), c.result);
        EXPECT_EQ(GentaniBar().m_roomName, c.roomName);
        // The third case expects an empty room use right after the second one read 倉庫, so a
        // reading must not carry over fields from the previous one.
        EXPECT_EQ(GentaniBar().m_recordRead.roomUse, c.roomUse);
    }
}

TEST_F(SectionRecords, AbsentRecordReadsAsNothingAndChangesNothing)
{
    const auto section = Section();
    // Marker values: a reading that cleared or refilled the bar before finding out that the record
    // is absent would lose them.
    GentaniBar().m_unitRateLines = {L"原単位:x|y|1.0|1|S|1"};
    GentaniBar().m_recordRead.name = L"kept";
    EXPECT_EQ(gentani::ReadSectionRecord(section, gentani::SectionRecordKind::UnitRate, false), -1);
    gentani::ReadUnitRateLines(section);
    EXPECT_EQ(GentaniBar().m_unitRateLines, host::StringList{L"原単位:x|y|1.0|1|S|1"});
    EXPECT_EQ(GentaniBar().m_recordRead.name, L"kept");
}

// The illuminance record's 部屋名称: follows edit 208 when the record is there; a section
// without one does not get one.
TEST_F(SectionRecords, IlluminanceRoomLineIsRewrittenOnlyWhenPresent)
{
    const auto withRecord = Section();
    Write(withRecord, gentani::kIlluminanceApp,
          {L"区画名:S", L"部屋名称:旧名", L"照度:500", L"部屋名称:旧名2"});
    GentaniBar().m_roomName = L"新名";
    ASSERT_TRUE(gentani::WriteSectionRecord(withRecord));
    // Every 部屋名称 element is rewritten, not just the first, and the other elements keep their text
    // and place.
    EXPECT_EQ(Read(withRecord, gentani::kIlluminanceApp),
              (host::StringList{L"区画名:S", L"部屋名称:新名", L"照度:500", L"部屋名称:新名"}));
    GentaniBar().m_roomName.clear();
    ASSERT_TRUE(gentani::WriteSectionRecord(withRecord));
    // An empty room name leaves the label with nothing after it; the element is not removed.
    EXPECT_EQ(Read(withRecord, gentani::kIlluminanceApp)[1], L"部屋名称:");

    const auto without = Section();
    ASSERT_TRUE(gentani::WriteSectionRecord(without));
    EXPECT_FALSE(hostutil::HasXData(without, gentani::kIlluminanceApp));
}

// Gathers what GetSectionFrame returns and what it fills through references. Corners 0 and 1 lie
// diagonally opposite each other; 2 and 3 are the remaining two. The sign starts at 0, which no
// test expects, so a sign left unset shows up.
struct Frame {
    double angle = 0;
    int sign = 0;
    host::Point3d corners[4];
};

Frame FrameOf(host::ObjectId section)
{
    Frame frame;
    frame.angle = gentani::GetSectionFrame(section, frame.sign, frame.corners[0], frame.corners[1],
                                           frame.corners[2], frame.corners[3]);
    return frame;
}

TEST_F(SectionRecords, FrameFromTheOutlineTakesTheLongerSideAsCornerThree)
{
    // From A the side to D is 8000 long and the side to B 5000, so D becomes the third corner and
    // B the fourth.
    const Frame frame = FrameOf(Section());
    EXPECT_DOUBLE_EQ(frame.angle, 90);
    EXPECT_EQ(frame.sign, -1);
    ExpectNear(frame.corners[0], {0, 0});     // A
    ExpectNear(frame.corners[1], {8000, 5000});  // C
    ExpectNear(frame.corners[2], {8000, 0});  // D, the longer side
    ExpectNear(frame.corners[3], {0, 5000});  // B

    // Turned the other way round, the sign is 1; the reference's rotation adds to the angle.
    const auto turned = AddSection(L"TURNED", {{0, 0}, {8000, 0}, {8000, 5000}, {0, 5000}},
                                   {100, 100}, M_PI / 2);
    // B is (8000, 0) in the block; a quarter turn makes it (0, 8000), and the insertion point
    // (100, 100) moves it to (100, 8100).
    const Frame other = FrameOf(turned);
    EXPECT_DOUBLE_EQ(other.angle, 90);
    EXPECT_EQ(other.sign, 1);
    ExpectNear(other.corners[0], {100, 100});
    ExpectNear(other.corners[2], {100, 8100});  // B, the longer side, turned
}

TEST_F(SectionRecords, AutoCreateRecordWinsOverThePlacementAngleRecord)
{
    struct Case {
        const char* what;
        host::StringList autoCreate;  // empty list: no record
        host::StringList placement;
        double angle;
    };
    const Case cases[] = {
        {"both records", {L"30.0", L"1A"}, {L"45", L"45"}, 30},
        {"AUTOCREATE without elements counts as absent", {L"<none>"}, {L"45", L"45"}, 45},
        {"placement angle only", {}, {L"60", L"60"}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto section = Section();
        // The marker separates two cases an empty list could not: no record at all, and a record
        // that holds no element.
        if (c.autoCreate == host::StringList{L"<none>"}) {
            // Only a pair of braces: the record is there, with no element.
            ASSERT_EQ(hostutil::WriteXDataValues(section, gentani::kAutoCreateApp,
                                                 {{1002, std::wstring(L"{")},
                                                  {1002, std::wstring(L"}")}}),
                      hostutil::XDataWrite::Written);
            // Confirms the set-up: the braces are control strings of group 1002 and must not be
            // counted as elements, or the case would test something else.
            ASSERT_EQ(hostutil::XDataStrings(section, gentani::kAutoCreateApp),
                      host::StringList{});
        } else if (!c.autoCreate.empty()) {
            Write(section, gentani::kAutoCreateApp, c.autoCreate);
        }
        Write(section, gentani::kPlacementAngleApp, c.placement);
        const Frame frame = FrameOf(section);
        EXPECT_DOUBLE_EQ(frame.angle, c.angle);
        // The same outline gives -1 when no record is present; with either record the sign is 1.
        EXPECT_EQ(frame.sign, 1);
        // Getting the frame also stores its first corner in the bar as the base corner.
        ExpectNear(GentaniBar().m_baseCorner, {frame.corners[0].x, frame.corners[0].y});
    }
}

// Angle 0 gives the axis-aligned box; another angle the box in the section's own turned frame.
TEST_F(SectionRecords, AutoCreateFrameIsTheTurnedBoxOfTheSection)
{
    const auto section = AddSection(L"FLAT", {{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}});
    Write(section, gentani::kAutoCreateApp, {L"0.0"});
    Frame frame = FrameOf(section);
    EXPECT_DOUBLE_EQ(frame.angle, 0);
    ExpectNear(frame.corners[0], {0, 0});
    ExpectNear(frame.corners[1], {4000, 2000});
    ExpectNear(frame.corners[2], {4000, 0});
    ExpectNear(frame.corners[3], {0, 2000});

    // A rectangle 4000 x 2000 turned by 30 degrees about the origin.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // With c about 0.866 and s 0.5 the corners are (0, 0), (3464, 2000), (2464, 3732) and (-1000,
    // 1732). An axis-aligned box would begin at x = -1000, so finding corner 0 at the origin
    // proves that the box was taken in the turned frame.
    const auto turned = AddSection(L"THIRTY", {{0, 0}, {4000 * c, 4000 * s},
                                               {4000 * c - 2000 * s, 4000 * s + 2000 * c},
                                               {-2000 * s, 2000 * c}});
    Write(turned, gentani::kAutoCreateApp, {L"30.0"});
    frame = FrameOf(turned);
    EXPECT_DOUBLE_EQ(frame.angle, 30);
    ExpectNear(frame.corners[0], {0, 0});
    ExpectNear(frame.corners[1], {4000 * c - 2000 * s, 4000 * s + 2000 * c});
    ExpectNear(frame.corners[2], {4000 * c, 4000 * s});
    ExpectNear(frame.corners[3], {-2000 * s, 2000 * c});
}

}  // namespace
}  // namespace gentani_test
