// The cable-rack section builder through the entry the section commands call, with the builder
// the plug-in's reset registers: its tables and link reading, the letters, fittings drawn by the
// rack generators in the view kind the tables give, straight pieces as strips or cross-sections,
// vertical pieces as upright strips, equipment the section result already lists, the group.
#include "tarvo/app/tests/hide_fixture.h"

#include "tarvo/app/section/section_exports.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/rack_fitting_section.h"
#include "tarvo/routeedit/section/rack_riser_section.h"
#include "tarvo/routeedit/section/rack_section_run.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/rack_section_tables.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/rack_piece_section.h"
#include "tarvo/routeedit/section/rack_strip_join.h"

#include "ductform/gen/generators.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using namespace tarvo::section::rack;

// A part without the record gives an empty list, so a caller that takes front() must know the
// record is there or test for empty first, as PieceOf does.
host::StringList RackXd(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

// The text is cut at the bars: in "4|0|3|LJDF22|a|b" the second field is the flag 0, the third the
// part type 3, and the code LJDF22 turns into code type 2. LJDF2C has code type 2 as well; only
// the flag tells the two generators apart later on.
TEST(RackSectionTablesTest, LinkRecordsGiveFlagPartTypeAndCodeType)
{
    struct Case {
        const wchar_t* link;
        bool parses;
        int flag, partType, codeType;
    };
    const Case cases[] = {
        {L"4|0|3|LJDF22|a|b", true, 0, 3, 2},
        {L"4|1|2|ljdf2c", true, 1, 2, 2},   // field 3 may end the text; case does not matter
        {L"4|0|2|LJDF30|", true, 0, 2, 9},
        {L"4|0|6|LJDF10|", true, 0, 6, 8},
        {L"4|0|2", false, 0, 0, 0},          // no bar before field 3
        {L"4|0|2|LJD120|", false, 0, 0, 0},  // not a rack code
        {L"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link));
        RackLinkFields fields;
        // On a text that must not parse, the fields are left unchecked, so callers can rely on
        // them only after a true result.
        ASSERT_EQ(ParseRackLinkText(c.link, fields), c.parses);
        if (!c.parses)
            continue;
        EXPECT_EQ(fields.flag, c.flag);
        EXPECT_EQ(fields.partType, c.partType);
        EXPECT_EQ(fields.codeType, c.codeType);
    }
    // The generator follows the code type and the flag, not the code.
    EXPECT_EQ(RackGeneratorOf(RackCodeType(L"LJDF2C"), 0), &LJDF22);
    // Flag 1 turns type 2 into LJDF2C even though the code said LJDF22. Type 8 (LJDF10) keeps its
    // own generator under flag 1, and the types 0 and 10 below have none, which shows as a null
    // pointer.
    EXPECT_EQ(RackGeneratorOf(RackCodeType(L"LJDF22"), 1), &LJDF2C);
    EXPECT_EQ(RackGeneratorOf(RackCodeType(L"LJDF2A"), 0), &LJDF20);
    EXPECT_EQ(RackGeneratorOf(RackCodeType(L"LJDF10"), 1), &LJDF10);
    EXPECT_EQ(RackGeneratorOf(0, 0), nullptr);
    EXPECT_EQ(RackGeneratorOf(10, 0), nullptr);
}

TEST(RackSectionTablesTest, SectionParametersStopAtSixteenNumbers)
{
    // The same vector goes through all three calls, so the reader has to empty it first. If the
    // second call appended to the six numbers of the first, the size would still be 16 but the
    // last value would be 10, not 16.
    std::vector<double> values;
    // Only the field after the key is read: SSP1 gives five numbers, the double space adds none,
    // and the 99 further on is ignored. SSP2 adds 45. The 7 of SSP4 is not reached because the
    // keys must follow on without a gap.
    EXPECT_TRUE(ReadRackSectionParams({L"1|RB|1|", L"SSP1|300 100  300 100 90|1|1|99|1|",
                                       L"SSP2|45|1|1|99|1|", L"SSP4|7|1|1|99|1|"},
                                      values));
    EXPECT_EQ(values, (std::vector<double>{300, 100, 300, 100, 90, 45}));  // SSP3 missing: stop
    std::wstring many;
    // Twenty numbers in one record reach the limit inside SSP1, so 17 to 20 are dropped and the 99
    // of SSP2 is not taken either.
    for (int i = 1; i <= 20; ++i)
        many += std::to_wstring(i) + L" ";
    EXPECT_TRUE(ReadRackSectionParams({L"SSP1|" + many + L"|1|", L"SSP2|99|1|"}, values));
    ASSERT_EQ(values.size(), kMaxRackSectionParams);
    EXPECT_EQ(values.back(), 16.0);
    // An SSP1 with an empty value field yields no number at all, and that is reported as false.
    EXPECT_FALSE(ReadRackSectionParams({L"SSP1||1|", L"S401|500|1|"}, values));
}

TEST(RackSectionTablesTest, LettersAndEquipmentLettersOfViewAngles)
{
    struct Case {
        int angle;
        const wchar_t* letter;
        const wchar_t* equipment;
    };
    // The angle 30 is the one that separates the two functions: off the quarter turns the section
    // letter becomes F, while the equipment letter falls back to A.
    for (const Case& c : {Case{0, L"A", L"A"}, Case{90, L"D", L"D"}, Case{180, L"C", L"C"},
                          Case{270, L"B", L"B"}, Case{30, L"F", L"A"}}) {
        EXPECT_EQ(tarvo::section::SectionLetterOfAngle(c.angle), c.letter);
        EXPECT_EQ(RackEquipmentLetter(c.angle), c.equipment);
    }
}

TEST(RackRiserSpanTest, FreeSpansAndTheirClamps)
{
    struct Case {
        const wchar_t* s401;
        const wchar_t* s304;
        double upper, lower;
        double first, second;
    };
    // S401 is the level and S304 either a rise or a marker. A rise is added to the level: 1000 and
    // 2500 give 1000 to 3500. The markers bring in the fixed heights 4000 and -1200 instead. With
    // "+" and level 1000 the first end is 4000 and the second 1000, so first is not always the
    // level. A range of 0 and 0 limits nothing, as the 4000 and -1200 of the second row show.
    const Case cases[] = {
        {L"1000", L"2500", 10'000'000, -10'000'000, 1000, 3500},
        {L"", L"-", 0, 0, 4000, -1200},   // S401 counts as 4000; the marker sends it down
        {L"", L"+", 0, 0, 4000, 4000},
        {L"1000", L"-", 10'000'000, -10'000'000, 1000, -1200},
        {L"1000", L"+", 10'000'000, -10'000'000, 4000, 1000},
        {L"500", L"2500", 2000, 1000, 1000, 2000},  // a limiting range clamps both ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.s401) + L"/" + c.s304));
        RackRiserSpan span = RackRiserFreeSpan(c.s401, c.s304, c.upper, c.lower);
        // The clamp changes the span in place and needs the free span as its input. In the last
        // row the free span is 500 to 3000, and the range 1000 to 2000 cuts it at both ends.
        ClampRackRiserSpan(span, c.s304, c.upper, c.lower, false, 0);
        EXPECT_DOUBLE_EQ(span.first, c.first);
        EXPECT_DOUBLE_EQ(span.second, c.second);
    }
}

// Each test gets a new fixture object, and with it an empty section result and its own builder.
// Within one test, repeated runs share the same result, which is what the tests of repeated runs
// and of listed equipment build on.
class RackSectionRunTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // If the base set-up fails fatally, this returns at once, so nothing below works on a
        // drawing that was not made.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // The settings name the tables by C:\kx\System paths, while the files themselves are
        // written to SystemDir(). The file names in both places must stay the same.
        UseSettingsText(
            "ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt\n"
            "ｹｰﾌﾞﾙﾗｯｸ断面生成ﾃｰﾌﾞﾙ=C:\\kx\\System\\ラック断面.txt");
        // This is the real table from the data folder, not a text made up here. The free elbow's
        // expected kind 3 at direction 90 comes from it, so editing that table can change the
        // results of these tests.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("視方向.txt"),
                      SystemDir() / fs::u8path("視方向.txt"));
        // A row lands in the cell of its part type less one and its direction divided by 45:
        // "2|90|3|180" fills [1][2] with kind 3 and angle 180. No row is given for part type 1, so
        // a kind found for that type must come from elsewhere.
        WriteBytes(SystemDir() / fs::u8path("ラック断面.txt"),
                   "# part|direction|kind|angle\n2|90|3|180\n3|0|5|0\n#3|90|1|0\n3|90|1|0\n"
                   "2|0|1|0\n2|100|3|180\n");
        // The 03 in this row is also the ending of the drawing copied below, PUMP-A-03.dxf,
        // whereas the pumps in the equipment test carry 01 in their link record.
        WriteBytes(SystemDir() / "断面連動.csv", "PUMP-A|0|0|03|0|0\n");
        const fs::path pumps = fs::u8path("機器/ポンプ");
        fs::create_directories(Installation() / "Parts" / pumps);
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / pumps / "PUMP-A-03.dxf",
                      Installation() / "Parts" / pumps / "PUMP-A-03.dxf");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"RACK"));
        // The builder needs the database, which is there only after the base set-up, hence the
        // optional member filled at this point.
        builder.emplace(Db());
    }

    void TearDown() override
    {
        // The builder refers to the database, so it goes before the base class takes the drawing
        // down.
        builder.reset();
        HideDrawingTest::TearDown();
    }

    // Places a fitting at (2000, 0) with connection points 150 from its origin. Turned by 90
    // degrees, the mark (0, 150) comes to (1850, 0) and the mark (-150, 0) to (2000, -150); the
    // strip-joining test relies on the first of these.
    host::ObjectId Fitting(const std::wstring& name, const std::wstring& link, double rotation,
                           const std::wstring& level = L"500")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = {2000, 0, 0};
        spec.rotationDeg = rotation;
        spec.connectMarks = {{-150, 0, 0}, {0, 150, 0}};
        spec.linkRecord = link;
        spec.layer = L"RACK";
        // SSP1 carries 300 by 100 for both ends and the angle 90. The second number is the section
        // height, half of which is added to the level in the expected positions.
        spec.attributes = {{L"S401", level}, {L"SSP1", L"300 100 300 100 90"}};
        return builder->Place(spec);
    }

    // The block is drawn along its own x axis from the origin and then moved to a and turned
    // towards b. From (1000, 0) to (1000, 2000) that gives a length of 2000 and a rotation of 90
    // degrees.
    host::ObjectId Straight(const std::wstring& name, host::Point3d a, host::Point3d b,
                            const std::wstring& level, const std::wstring& slope = L"0")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // The length is taken in plan, so a height difference between a and b would not count.
        // Heights come from the level and slope attributes instead.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.codeLayerLines = {{L"1", {length, 0, 0}}, {L"2", {length, 0, 0}}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979323846;
        spec.linkRecord = L"4|0|1|LRDF0|";
        spec.layer = L"RACK";
        // S304 is written as a whole number and would lose a fraction, so keep the distance
        // between the end points whole, as with 2000 and 1850.
        spec.attributes = {{L"S401", level}, {L"S402", slope}, {L"S121", L"300"},
                           {L"S122", L"100"}, {L"S304", std::to_wstring(static_cast<int>(length))}};
        return builder->Place(spec);
    }

    // The defaults mean no height limit, a view angle of 0 and no group of the caller's. The
    // result goes into the fixture's shared work, and the returned drawing holds the list as the
    // builder left it.
    SectionDrawing Run(host::ObjectIdList parts, double upper = 0.0, double lower = 0.0,
                       int angle = 0, host::ObjectId group = {})
    {
        SectionDrawing drawing;
        drawing.objects = std::move(parts);
        drawing.angleDeg = angle;
        drawing.upperWindow = upper;
        drawing.lowerWindow = lower;
        drawing.group = group;
        DrawCableRackSection(drawing, work);
        return drawing;
    }

    // Pass the plan part here, not its section piece: on a plan part the first KX_PLANE string is
    // the handle of the piece, on a piece it is the handle of the plan part. A missing record, an
    // id that does not open and an erased piece all give a null id, so a test cannot tell them
    // apart by this alone.
    host::ObjectId PieceOf(host::ObjectId part)
    {
        const host::StringList plane = RackXd(part, L"KX_PLANE");
        if (plane.empty())
            return {};
        const host::ObjectId id = IdOfHandleText(Db(), plane.front());
        auto object = host::OpenForRead<host::DbObject>(id);
        return object && !object->IsErased() ? id : host::ObjectId();
    }

    host::Extents3d ExtentsOf(host::ObjectId piece)
    {
        // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
        // value. After a failure the box still goes back to the caller.
        host::Extents3d box;
        EXPECT_EQ(KxComn_getBlockRefGeomExtents(piece, box, host::Matrix3d::Identity(), 0), 0);
        return box;
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    SectionWork work;
};

TEST_F(RackSectionRunTest, TheSectionTableFillsCellsByPartTypeAndDirection)
{
    ASSERT_EQ(LoadRackSectionTable(), 0);
    const auto& table = RackSectionTable();
    EXPECT_EQ(table[1][2].view, 3);
    EXPECT_EQ(table[1][2].angleDeg, 180);
    EXPECT_EQ(table[2][0].view, 5);
    EXPECT_EQ(table[2][2].view, 1);  // the "#" line is passed over, the next one counts
    int kind = 0;
    double angle = 0.0;
    // The arguments are code type, part type and direction. Code type 2 with part type 2 at 90
    // reads the cell [1][2] checked above.
    EXPECT_TRUE(GetRackSectionKind(2, 2, 90, kind, angle));
    EXPECT_EQ(kind, 3);
    EXPECT_DOUBLE_EQ(angle, 180.0);
    EXPECT_FALSE(GetRackSectionKind(2, 2, 30, kind, angle));   // between the steps: none
    EXPECT_FALSE(GetRackSectionKind(2, 2, 45, kind, angle));   // an empty cell
    EXPECT_FALSE(GetRackSectionKind(2, 7, 0, kind, angle));    // no such part type
    // The free elbow reads the builder's copy of the view-direction table.
    ASSERT_EQ(LoadRackSectionViewTable(), 0);
    // The table written in SetUp has no row for part type 1, so this kind 3 can only come from the
    // view-direction table.
    EXPECT_TRUE(GetRackSectionKind(kFreeElbowCodeType, 1, 90, kind, angle));
    EXPECT_EQ(kind, 3);
    // The rack table does hold a cell for part type 2 at 90. Getting false here shows that the
    // free elbow does not fall back on it.
    EXPECT_FALSE(GetRackSectionKind(kFreeElbowCodeType, 2, 90, kind, angle));
}

// The bend has part type 2 and stands at 90 degrees in a view of angle 0, so it takes the cell
// with kind 3 and angle 180. The kind and the angle both show up in the piece.
TEST_F(RackSectionRunTest, AFittingIsDrawnInTheKindOfItsCellAndLinkedBothWays)
{
    const host::ObjectId bend = Fitting(L"RBL-001", L"4|0|2|LJDF22|x|y", 90);
    Run({bend});
    const host::ObjectId piece = PieceOf(bend);
    ASSERT_FALSE(piece.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->BlockName().starts_with(L"RBL-001SEC-"));
    EXPECT_NEAR(reference->Position().x, 2000.0, 1e-6);
    // Level 500 plus half of the height 100 gives 550. The x is simply the plan x, as the view
    // angle is 0.
    EXPECT_NEAR(reference->Position().y, 550.0, 1e-6);  // level plus half the section height
    // Half a turn, from the 180 in the table cell and not from the 90 degrees of the part in plan.
    EXPECT_NEAR(reference->RotationRad(), 3.14159265358979323846, 1e-9);
    EXPECT_EQ(reference->Layer(), L"RACK");
    reference = {};
    // The third field changes from the part type 2 to the kind 3, and the fields after the code (x
    // and y) are not carried over.
    EXPECT_EQ(RackXd(piece, L"KX_LINK").front(), L"4|0|3|LJDF22");
    EXPECT_EQ(RackXd(piece, L"KX_ATTR"), RackXd(bend, L"KX_ATTR"));
    EXPECT_EQ(RackXd(piece, L"KX_REPORT"), host::StringList{L"0"});
    // The piece holds the handle of its plan part and the view letter, A for angle 0. The way
    // back, checked further down, holds a handle alone.
    EXPECT_EQ(RackXd(piece, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(bend), L"A"}));
    EXPECT_EQ(RackXd(piece, L"KX_PORIGIN"), (host::StringList{L"2000.000000", L"0.000000"}));
    EXPECT_EQ(RackXd(bend, L"KX_PLANE"), host::StringList{KxceComn_GetHandleStringById(piece)});
    // The rack builder does not write the section result.
    EXPECT_TRUE(work.sources.empty());
}

TEST_F(RackSectionRunTest, FittingCasesByCodeDirectionAndRange)
{
    struct Case {
        const wchar_t* link;
        double rotation;
        int angle;
        double upper, lower;
        const wchar_t* level;
        bool piece;
        const wchar_t* kindField;  // the third field of the piece's link
        const wchar_t* layer;
    };
    // The direction that picks the cell is the rotation plus the view angle within one turn: 300 +
    // 90 gives 30, and 315 + 90 gives 45. The side-on tee's cell holds kind 1 while its link says
    // 4, so the link field is not always a plain copy of the cell. With the range 300 to 100 the
    // fitting at level 500 lies outside; it is still drawn, but on the layer _KX_TEMP.
    const Case cases[] = {
        {L"4|0|3|LJDF22|", 90, 0, 0, 0, L"500", true, L"4", L"RACK"},  // side-on tee: kind 4
        {L"4|0|3|LJDF22|", 0, 0, 0, 0, L"500", true, L"5", L"RACK"},
        {L"4|0|2|LJDF2C|", 90, 0, 0, 0, L"500", true, L"3", L"RACK"},  // drawn by LJDF22
        {L"4|0|2|LJDF22|", 300, 90, 0, 0, L"500", false, L"", L""},    // 30: between steps
        {L"4|0|2|LJDF22|", 315, 90, 0, 0, L"500", false, L"", L""},    // 45: empty cell
        {L"4|0|1|LJDF30|", 0, 90, 0, 0, L"500", true, L"3", L"RACK"},  // the view table's cell
        {L"4|0|2|LJDF22|", 90, 0, 300, 100, L"500", true, L"3", L"_KX_TEMP"},
        {L"4|0|2|LJDF22|", 90, 0, 10'000'000, -10'000'000, L"500", true, L"3", L"RACK"},
        {L"4|0|2|LJD120|", 90, 0, 0, 0, L"500", false, L"", L""},      // not a rack code
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // Each case gets its own block name, RBL-100 onwards, as all the parts stand in the same
        // drawing.
        const host::ObjectId part =
            Fitting(L"RBL-" + std::to_wstring(100 + n++), c.link, c.rotation, c.level);
        Run({part}, c.upper, c.lower, c.angle);
        const host::ObjectId piece = PieceOf(part);
        ASSERT_EQ(!piece.IsNull(), c.piece);
        if (!c.piece)
            continue;
        // Index 2 is the third field, where the kind takes the place of the part type.
        EXPECT_EQ(host::Split(RackXd(piece, L"KX_LINK").front(), L"|")[2], c.kindField);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Layer(), c.layer);
    }
}

TEST_F(RackSectionRunTest, TheDirectionInTheViewIsTheRotationPlusTheViewAngleInOneTurn)
{
    struct Case {
        double rotation;
        int angle;
        int direction;
    };
    int n = 0;
    // 315 + 90 = 405 wraps to 45, and 90 - 180 = -90 wraps to 270. The 359.6 is rounded to 360 and
    // must then come out as 0, so the result has to be brought into one turn after rounding too.
    for (const Case& c : {Case{315, 90, 45}, Case{300, 90, 30}, Case{0, 270, 270},
                          Case{359.6, 0, 0}, Case{90, -180, 270}}) {
        SCOPED_TRACE(n);
        const host::ObjectId part =
            Fitting(L"RBL-" + std::to_wstring(200 + n++), L"4|0|2|LJDF22|", c.rotation);
        // Starts at a value no direction can have, so a call that returns true without setting it
        // is noticed.
        int direction = -1;
        ASSERT_TRUE(GetViewedRackRotation(part, c.angle, direction));
        EXPECT_EQ(direction, c.direction);
    }
    int unused = 0;
    // An id that opens nothing gives false instead of a direction of 0, which would be a valid
    // answer.
    EXPECT_FALSE(GetViewedRackRotation(host::ObjectId::Make(77, 3), 0, unused));
}

TEST_F(RackSectionRunTest, EachRunWithoutAGroupStartsANewOneAndACallersGroupCollectsThePieces)
{
    const host::ObjectId bend = Fitting(L"RBL-001", L"4|0|2|LJDF22|", 90);
    Run({bend});
    // The group a run used can be read from the builder's state afterwards. It is copied here
    // because the next run puts another one in its place.
    const host::ObjectId first = RackSections().group;
    ASSERT_FALSE(first.IsNull());
    {
        auto group = host::OpenForRead<host::Group>(first);
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->IsSelectable());
        EXPECT_TRUE(group->Has(PieceOf(bend)));
    }
    // The id is kept before the second run, since PieceOf follows the record on the bend and that
    // record may then name a newer piece.
    const host::ObjectId firstPiece = PieceOf(bend);
    Run({bend});
    EXPECT_NE(RackSections().group, first);
    // The earlier piece is not erased by this builder.
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(firstPiece)->IsErased());
    // With a group handed in, the run adds to it and leaves it as the current one instead of
    // starting a third.
    Run({bend}, 0, 0, 0, first);
    EXPECT_EQ(RackSections().group, first);
    EXPECT_TRUE(host::OpenForRead<host::Group>(first)->Has(PieceOf(bend)));
}

TEST_F(RackSectionRunTest, ASideOnPieceIsAStripAtItsCentreHeightAndASlopeSpreadsItsEnds)
{
    struct Case {
        const wchar_t* slope;
        double low, high;
    };
    int n = 0;
    // The centre height is 2500 + 100 / 2 = 2550. A slope of 0.1 over a length of 2000 is a
    // difference of 200, shared evenly about the centre: 2550 - 100 = 2450 and 2550 + 100 = 2650.
    for (const Case& c : {Case{L"0", 2550, 2550}, Case{L"0.1", 2450, 2650}}) {
        SCOPED_TRACE(host::ToUtf8(c.slope));
        // The two pieces lie 5000 apart in plan. This reads n before the name below raises it, so
        // the first piece is at y 0 and is called RT-001.
        const double y = 5000.0 * n;
        const host::ObjectId piece =
            Straight(L"RT-00" + std::to_wstring(++n), {0, y, 0}, {2000, y, 0}, L"2500", c.slope);
        Run({piece});
        const host::ObjectId section = PieceOf(piece);
        ASSERT_FALSE(section.IsNull());
        auto reference = host::OpenForRead<host::BlockReference>(section);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->BlockName().starts_with(L"RT-00")) << host::ToUtf8(reference->BlockName());
        reference = {};
        host::ObjectId probe = section;
        std::vector<host::Point3d> ends;
        ASSERT_EQ(KxComn_GetConnectPoint(probe, ends, L"_KX_CONNECT", nullptr), 0);
        ASSERT_EQ(ends.size(), 2u);
        // The lower and higher end are compared, not the first and second, so the test does not
        // depend on the order of the points.
        EXPECT_NEAR(std::min(ends[0].y, ends[1].y), c.low, 1e-6);
        EXPECT_NEAR(std::max(ends[0].y, ends[1].y), c.high, 1e-6);
        EXPECT_NEAR(std::fabs(ends[0].x - ends[1].x), 2000.0, 1e-6);
        // A strip records four strings here, where a fitting has the two of its single position.
        EXPECT_EQ(RackXd(section, L"KX_PORIGIN").size(), 4u);
        // Unlike a fitting's, a strip's link record is copied unchanged.
        EXPECT_EQ(RackXd(section, L"KX_LINK"), RackXd(piece, L"KX_LINK"));
    }
}

// The piece runs along y, which is the line of sight at view angle 0, so it is seen end-on. The
// block name tells the cases apart: RBS- for a cross-section, while the strips of side-on pieces
// begin with RT-.
TEST_F(RackSectionRunTest, APieceRunningIntoTheViewIsACrossSectionOfThePalettesSizes)
{
    const host::ObjectId piece = Straight(L"RT-001", {1000, 0, 0}, {1000, 2000, 0}, L"2500");
    Run({piece});
    const host::ObjectId section = PieceOf(piece);
    ASSERT_FALSE(section.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(section);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->BlockName().starts_with(L"RBS-")) << host::ToUtf8(reference->BlockName());
    EXPECT_NE(reference->BlockName().find(L"SEC-"), std::wstring::npos);
    reference = {};
    // Placed at the centre height: the level plus half the section height.
    const host::Extents3d box = ExtentsOf(section);
    EXPECT_NEAR((box.Min().x + box.Max().x) / 2.0, 1000.0, 1.0);
    EXPECT_GT(box.Max().y, 2500.0);
}

// The riser starts at S401 = 1000 and rises by S304 = 2500, so the strip stands at x 3000 from
// 1000 to 3500.
TEST_F(RackSectionRunTest, AVerticalPieceIsAnUprightStripFromItsLevelByItsRise)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBS-001";
    spec.at = {3000, 0, 0};
    spec.connectMarks = {{0, 0, 0}};
    spec.linkRecord = L"4|0|6|LJDF10|";
    spec.attributes = {{L"S401", L"1000"}, {L"S304", L"2500"}, {L"S121", L"300"}, {L"S122", L"100"}};
    const host::ObjectId riser = builder->Place(spec);
    spec.name = L"RBS-002";
    spec.at = {4000, 0, 0};
    // The second riser keeps the rest of the spec and differs only in name, place and this 45
    // degree turn, so the turn alone is why it gets no piece.
    spec.rotationDeg = 45;
    const host::ObjectId oblique = builder->Place(spec);
    Run({riser, oblique}, 10'000'000, -10'000'000);
    EXPECT_TRUE(PieceOf(oblique).IsNull());
    const host::ObjectId section = PieceOf(riser);
    ASSERT_FALSE(section.IsNull());
    {
        auto reference = host::OpenForRead<host::BlockReference>(section);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->BlockName().starts_with(L"RTM-")) << host::ToUtf8(reference->BlockName());
    }
    host::ObjectId probe = section;
    std::vector<host::Point3d> ends;
    ASSERT_EQ(KxComn_GetConnectPoint(probe, ends, L"_KX_CONNECT", nullptr), 0);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].x, 3000.0, 1e-6);
    EXPECT_NEAR(ends[1].x, 3000.0, 1e-6);
    EXPECT_NEAR(std::min(ends[0].y, ends[1].y), 1000.0, 1e-6);
    EXPECT_NEAR(std::max(ends[0].y, ends[1].y), 3500.0, 1e-6);
    // The part type 6 of the vertical piece becomes 1, a straight piece, in the link of its
    // section; the code stays.
    EXPECT_EQ(RackXd(section, L"KX_LINK").front(), L"4|0|1|LJDF10|");
    EXPECT_TRUE(RackXd(section, L"KX_PORIGIN").empty());
}

TEST_F(RackSectionRunTest, AStripEndsOnTheConnectionPointOfItsNeighboursSection)
{
    const host::ObjectId bend = Fitting(L"RBL-001", L"4|0|2|LJDF22|", 90, L"2500");
    // The far end at x 1850 is exactly where the turned bend has its connection point, 150 short
    // of its origin at 2000. Both have the level 2500, so their sections meet at the same centre
    // height.
    const host::ObjectId piece = Straight(L"RT-001", {0, 0, 0}, {1850, 0, 0}, L"2500");
    (void)builder->Group(L"*", {piece, bend});
    Run({bend, piece});
    const host::ObjectId bendSection = PieceOf(bend);
    const host::ObjectId strip = PieceOf(piece);
    ASSERT_FALSE(bendSection.IsNull());
    ASSERT_FALSE(strip.IsNull());
    host::ObjectId probe = bendSection;
    std::vector<host::Point3d> bendPoints;
    ASSERT_EQ(KxComn_GetConnectPoint(probe, bendPoints, L"_KX_CONNECT", nullptr), 0);
    probe = strip;
    std::vector<host::Point3d> ends;
    ASSERT_EQ(KxComn_GetConnectPoint(probe, ends, L"_KX_CONNECT", nullptr), 0);
    bool meets = false;
    // It is enough that one end meets one point, whichever order the points come in.
    for (const host::Point3d& end : ends)
        for (const host::Point3d& p : bendPoints)
            meets = meets || end.DistanceTo(p) < 1e-6;
    EXPECT_TRUE(meets);
}

TEST_F(RackSectionRunTest, EquipmentTheSectionResultListsIsNotDrawnAgain)
{
    kxcomn_test::PartSpec pump;
    pump.name = L"KK-001";
    pump.at = {6000, 0, 0};
    pump.connectMarks = {{0, 0, 0}};
    pump.linkRecord = L"0|x|0|PUMP-A|機器\\ポンプ\\|01";
    pump.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}};
    const host::ObjectId pumpId = builder->Place(pump);
    pump.at = {8000, 0, 0};
    const host::ObjectId other = builder->Place(pump);
    const host::ObjectId earlier = builder->PartAt(L"KK-SEC", {0, 9000, 0}, {{0, 9000, 0}}, 0);
    // The two lists run side by side: the source at an index is the plan part whose drawn piece is
    // the element at the same index. Add to both together.
    work.sources.push_back(pumpId);
    work.elements.push_back(earlier);
    Run({pumpId, other});
    EXPECT_TRUE(RackXd(pumpId, L"KX_PLANE").empty());
    EXPECT_FALSE(PieceOf(other).IsNull());
    // The second pump was drawn, yet the list still has only the entry put in by the test, as the
    // rack builder adds nothing to the section result.
    EXPECT_EQ(work.sources.size(), 1u);
    // The equipment is back where it was after its turn into the view.
    auto placed = host::OpenForRead<host::BlockReference>(other);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().x, 8000.0, 1e-9);
}

TEST_F(RackSectionRunTest, UnopenableEntriesLeaveTheCallersList)
{
    const host::ObjectId bend = Fitting(L"RBL-001", L"4|0|2|LJDF22|", 90);
    SectionDrawing drawing;
    // The ids that open nothing stand on both sides of the good one, so dropping the first must
    // not make the clean-up skip an entry or stop early.
    drawing.objects = {host::ObjectId::Make(77, 1), bend, host::ObjectId::Make(77, 2)};
    DrawCableRackSection(drawing, work);
    EXPECT_EQ(drawing.objects, host::ObjectIdList{bend});
    EXPECT_TRUE(drawing.extents[0].IsValid());
    EXPECT_TRUE(drawing.extents[1].IsValid());
}

TEST_F(RackSectionRunTest, AnOutsideDrawerStandsInOnlyWhileItIsSet)
{
    const KxSectionDrawerFn outside = [](const host::ObjectIdList&, double, host::ObjectIdList&,
                                         host::Extents3d&) {};
    ASSERT_EQ(KxceComn_SetSectionDrawer(section_kind::kRack, outside), 0);
    const host::ObjectId bend = Fitting(L"RBL-001", L"4|0|2|LJDF22|", 90);
    Run({bend});
    // EXPECT lets the test go on after a failure and reach the call below that takes the outside
    // drawer off again.
    EXPECT_TRUE(PieceOf(bend).IsNull());
    ASSERT_EQ(KxceComn_SetSectionDrawer(section_kind::kRack, nullptr), 0);
    Run({bend});
    EXPECT_FALSE(PieceOf(bend).IsNull());
}

// A strip that stops short of its neighbour's section piece is made again from its far end to
// the section's connection point in line with it: the old strip goes, the new one keeps its link
// and attribute records with S304 its new length, and its length points run from its start to the
// section's position; a strip already reaching the section is left alone.
TEST_F(RackSectionRunTest, AStripShortOfItsNeighboursSectionIsMadeAgainToReachIt)
{
    const auto strip = [&](double endX) {
        host::BlockReference* mark = nullptr;
        EXPECT_EQ(tarvo::rack::MakeRouteMarkBlock(mark), 0);
        // The raw pointer is taken over at once, so the block is freed if it does not reach the
        // drawing. The move further down hands it to model space, and from then on only the id is
        // used.
        std::unique_ptr<host::BlockReference> owned(mark);
        EXPECT_EQ(DrawRackPieceStrip(0, 1, {0, 0, 0}, {endX, 0, 0}, {0, 0, 0}, {endX, 0, 0},
                                     owned.get(), 100, 0),
                  0);
        host::ObjectId id;
        EXPECT_TRUE(tarvo::section::duct::AddToModelSpace(std::move(owned), id));
        (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {L"4|0|1|LJDF00|"});
        (void)hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                          {L"2|RT|1.00|", L"S401|500|6|1|1|0|",
                                           L"S304|" + std::to_wstring(static_cast<int>(endX)) +
                                               L"|6|1|2|0|"});
        return id;
    };
    // The section offers two connection points. (3000, 0) lies in line with the strip along the x
    // axis; (3000, -300) is off that line and must not be chosen.
    const host::ObjectId section = builder->PartAt(L"RBL-001", {3000, 0, 0},
                                                   {{3000, 0, 0}, {3000, -300, 0}}, 2);
    const host::ObjectId shortStrip = strip(2800);
    host::ObjectIdList made;
    // The new strip is handed back through the list, because the old id is of no use after the
    // join.
    ASSERT_EQ(JoinRackStripToSection(shortStrip, section, made, 100, 0), 0);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(shortStrip)) << "the old strip is erased";
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(made.front(), a, b, false), 0);
    EXPECT_NEAR(a.DistanceTo({0, 0, 0}), 0.0, 1e-6);
    EXPECT_NEAR(b.DistanceTo({3000, 0, 0}), 0.0, 1e-6);
    EXPECT_EQ(RackXd(made.front(), L"KX_LINK"), (host::StringList{L"4|0|1|LJDF00|"}));
    // Only the value of S304 changes, from 2800 to 3000.000000 with six decimals; the fields
    // behind it stay as they were written.
    const host::StringList attributes = RackXd(made.front(), L"KX_ATTR");
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), L"S304|3000.000000|6|1|2|0|"),
              attributes.end())
        << host::ToUtf8(attributes.size() > 2 ? attributes[2] : L"");

    const host::ObjectId reaching = strip(3000);
    // Emptied so that the loop below sees only what the second join made. An empty list means the
    // strip was left alone; a strip made again is accepted too, as long as it is still 3000 long.
    made.clear();
    (void)JoinRackStripToSection(reaching, section, made, 100, 0);
    for (host::ObjectId id : made) {
        ASSERT_EQ(RuleComn_rootPoint(id, a, b, false), 0);
        EXPECT_NEAR(a.DistanceTo(b), 3000.0, 1e-6) << "made again, it is the same strip";
    }
}

}  // namespace
}  // namespace tarvo::testing
