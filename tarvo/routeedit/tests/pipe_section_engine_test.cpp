// The pipe section engine on plan pipe work: route pieces become section pieces linked both ways
// in one new group, the plan is turned for the view and back, fittings on a piece are drawn once
// with it, and equipment is drawn with the equipment line weight.
#include "tarvo/routeedit/section/pipe_section_engine.h"
#include "tarvo/routeedit/section/pipe_segment_section.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <optional>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Fixture for the whole engine: SetUp lays out a small installation of tables and part drawings,
// Piece and Elbow put plan parts into the drawing, Draw runs the engine on them, and PlacedOf and
// Record read back what came out. The tests share one drawing within a test, so parts and groups
// from an earlier loop case are still there when the next case draws.
class PipeSectionEngineTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns only from that function. The macro makes
        // this one stop too, so the files below are not written into a half-made installation.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引");
        fs::create_directories(SystemDir() / "材質");
        // The sixth field names the section drawing of a size. Size 50A leads to RT50, which is
        // written below; size 15 leads to SGP15, for which SetUp writes no drawing. The plain
        // piece test depends on that gap, so adding an SGP15.dxf here would change what it checks.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv",
                   "50A|x|60.5|4|5|RT50|V50\n15|x|21.7|4|5|SGP15|V15\n");
        host::Database db = host::Database::CreateDefault();
        {
            // The scope lets go of the model space before the database is written out to the file.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            // The drawing's own line is 100 by 60, so a piece that comes out 6000 long and level
            // has been fitted between the pipe's ends and is not just a copy of this drawing.
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 60, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(db, SystemDir() / "材質" / "RT50.dxf"));
        fs::create_directories(Installation() / "Parts" / "索引");
        // A fitting's drawing is looked up as its SSNM value, a dash and the fourth field of its
        // row in the linked section table: ELB with the GV row's 03 gives ELB-03.dxf. File name
        // and row have to change together.
        fs::copy_file(TestData() / "progparts" / "ELB-03.dxf",
                      Installation() / "Parts" / "索引" / "ELB-03.dxf");
        fs::create_directories(Installation() / "Parts" / "機器");
        // The pump borrows the elbow's drawing. The tests look at its placement, weight and
        // records, so only the folder and the file name have to match the pump's link.
        fs::copy_file(TestData() / "progparts" / "ELB-03.dxf",
                      Installation() / "Parts" / "機器" / "PUMP-A-03.dxf");
        WriteBytes(SystemDir() / "断面連動.csv", "GV|0|0|03|0|1\nPUMP-A|0|0|03|0|0\n");
        // The table has just been rewritten. Rows held from an earlier test must not answer for
        // this one.
        section::ForgetLinkedSectionRows();
        // The section state is shared by the whole process and not by one drawing. Tests set flags
        // such as nozzleMode and addinSectionFlag without putting them back, so it is reset before
        // and after each test.
        section::ResetPipeSectionState();
    }
    void TearDown() override
    {
        // A draw leaves its direction code stored, as the empty list test shows. Putting A back
        // keeps a test that ended on C or D from handing its view to the next one.
        SetSectionDirectionCode(L"A");
        section::ResetPipeSectionState();
        HideDrawingTest::TearDown();
    }
    // Makes a straight plan pipe with connection points at both ends. S401 is the height at its
    // middle and S402 the rise per unit of length: "2000" with "0.1" over 6000 runs from 1700 to
    // 2300. With the defaults the pipe is level at 2500.
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, const wchar_t* s401 = L"2500",
                         const wchar_t* s402 = L"0")
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.attributes = {{L"S401", s401}, {L"S402", s402}, {L"S040", L"SGP"}, {L"S120", L"50A"}};
        return Part(spec);
    }
    // Makes a fitting with a single connection point. Its height equals the default height of
    // Piece, so an elbow placed on a pipe's end also meets it in height. The last field of the
    // link, GV, picks the row of the linked section table.
    host::ObjectId Elbow(const host::Point3d& at)
    {
        HidePartSpec spec;
        spec.name = L"RBL-E";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 10, 0)}};
        spec.connects = {at};
        spec.link = L"1|0|0|0|0|GV";
        spec.attributes = {{L"S401", L"2500"}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/1"}};
        return Part(spec);
    }
    // The outcome of one draw. The list of pieces is filled only when exactly one group was added,
    // so an expected piece count also fails if the engine makes no group or two.
    struct Drawn {
        host::ObjectIdList pieces;
        host::ObjectIdList groups;
    };
    // Runs the engine with an identity transform and finds its output by comparing the drawing's
    // groups before and after. Leaving both upper and lower at 0 means no level band. The band
    // comes after the angle here but before the code in the engine's own call, so take care with
    // the argument order.
    Drawn Draw(host::ObjectIdList ids, const wchar_t* code, double freeAngle = 0,
               double upper = 0, double lower = 0)
    {
        // Groups of earlier cases stay in the drawing, so the new one can be told only against a
        // list taken before the call.
        const host::ObjectIdList before = Groups();
        host::Extents3d plan, section;
        DrawRouteSection(ids, host::Matrix3d::Identity(), upper, lower, code, plan, section,
                         host::Point3d(), freeAngle);
        Drawn drawn;
        for (host::ObjectId group : Groups())
            if (std::find(before.begin(), before.end(), group) == before.end())
                drawn.groups.push_back(group);
        if (drawn.groups.size() == 1)
            if (auto group = host::OpenForRead<host::Group>(drawn.groups[0]))
                drawn.pieces = group->AllEntityIds();
        return drawn;
    }
    host::ObjectIdList Groups()
    {
        host::ObjectIdList ids;
        auto dictionary = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
        if (dictionary)
            for (const auto& entry : dictionary->Entries())
                ids.push_back(entry.second);
        return ids;
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        // A missing record comes back as one marked entry. This keeps it apart from a record that
        // exists but is empty, and gives callers that read the first entry something to compare
        // against.
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"<none>"});
    }
    // The two points use different coordinates: "at" is the insertion point in the drawing, while
    // lineEnd is measured inside the block. For an insertion without turn or scale the end in the
    // drawing is their sum: (0, 2500) and (6000, 0) give (6000, 2500).
    struct Placed {
        host::Point3d at;
        host::Point3d lineEnd;
        bool visible = false;
        host::LineWeight weight{};
    };
    // Yields the defaults, not visible and at the origin, when the id is not a block reference.
    // With several lines in the block the last one read sets lineEnd, so this suits the
    // single-line run pieces and not a fitting's drawing.
    static Placed PlacedOf(host::ObjectId id)
    {
        Placed placed;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return placed;
        placed.at = reference->Position();
        placed.visible = reference->IsVisible();
        placed.weight = reference->GetLineWeight();
        if (auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            for (host::ObjectId member : record->EntityIds())
                if (auto line = host::OpenForRead<host::Line>(member))
                    placed.lineEnd = line->EndPoint().ValueOr(host::Point3d());
        return placed;
    }
};

TEST_F(PipeSectionEngineTest, AnEmptyListOnlyStoresTheCode)
{
    // Starting from A makes sure that the C found afterwards was stored by the draw.
    SetSectionDirectionCode(L"A");
    const Drawn drawn = Draw({}, L"C");
    EXPECT_EQ(GetSectionDirectionCode(), L"C");
    EXPECT_TRUE(drawn.groups.empty());
}

// Code A looks along the plan's y. The plan's x stays x in the section and the height becomes its
// y, so the pipe from (0, 0) to (6000, 0) at height 2500 is expected from (0, 2500) to (6000,
// 2500).
TEST_F(PipeSectionEngineTest, APipeAcrossTheViewBecomesOnePieceLinkedBothWays)
{
    const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0});
    const Drawn drawn = Draw({pipe}, L"A");
    ASSERT_EQ(drawn.groups.size(), 1u);
    ASSERT_EQ(drawn.pieces.size(), 1u);
    const host::ObjectId piece = drawn.pieces[0];
    const Placed placed = PlacedOf(piece);
    EXPECT_NEAR(placed.at.x, 0, 1e-6);
    EXPECT_NEAR(placed.at.y, 2500, 1e-6);
    EXPECT_NEAR(placed.lineEnd.x, 6000, 1e-6);
    EXPECT_NEAR(placed.lineEnd.y, 0, 1e-6);
    // The section piece's record holds the handle of its plan part and then the direction code it
    // was drawn with. The next check follows the link the other way, from the pipe to the piece.
    EXPECT_EQ(Record(piece, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(pipe), L"A"}));
    EXPECT_EQ(PlaneHandleOf(pipe), KxceComn_GetHandleStringById(piece));
    EXPECT_EQ(Record(piece, L"KX_REPORT"), (host::StringList{L"0"}));
    // These are the x and y of both ends as they lie in the plan, with six decimals. Section
    // coordinates would show 2500 for the y values.
    EXPECT_EQ(Record(piece, L"KX_PORIGIN"),
              (host::StringList{L"0.000000", L"0.000000", L"6000.000000", L"0.000000"}));
    // The piece carries the pipe's attributes unchanged, so height, material and size can be read
    // from either side of the link.
    EXPECT_EQ(Record(piece, L"KX_ATTR"), Record(pipe, L"KX_ATTR"));
    EXPECT_EQ(section::PipeSections().runPieces, (host::ObjectIdList{piece}));
    // The draw works on the plan itself, so the pipe has to be back in its place and visible when
    // the call returns.
    const Placed plan = PlacedOf(pipe);
    EXPECT_NEAR(plan.at.x, 0, 1e-9);
    EXPECT_TRUE(plan.visible);
}

// The names of the blocks added to a drawing while it watches, as they are added.
class BlockNamesAdded : public host::DatabaseReactor {
public:
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        // The reactor is told of any object appended, including lines and block references. Only
        // block records have a name of interest here.
        if (const auto* block = host::Cast<host::BlockRecord>(&object))
            names.push_back(block->Name());
    }
    host::StringList names;
};

// A piece's block is made under the part name with "SEC" and the drawing's next anonymous
// number; when a block has that name already, a 4-digit counter follows it. (The piece is then
// moved onto an anonymous block when it is fitted between its ends, so the name is watched as
// the block is added.)
TEST_F(PipeSectionEngineTest, APieceNameTakenAlreadyGetsAFourDigitCounter)
{
    // Every name the engine may ask first ("RT-PSEC-<n>", n the next anonymous number, which
    // moves as the drawing grows) is taken; with taken counters too, the next counter is used.
    struct Case {
        const char* name;
        std::vector<const wchar_t*> takenCounters;
        const wchar_t* counter;
    };
    // Without taken counters the first free name ends in 0001. With 0001 and 0002 taken after each
    // possible first name, the engine has to count on to 0003.
    const Case cases[] = {{"first counter", {}, L"0001"},
                          {"next counter", {L"0001", L"0002"}, L"0003"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::wstring> taken;
        // The bound of 60 has to stay above the next anonymous number at the time of the draw. If
        // the drawing grows past it, the engine finds a free first name, adds no counter, and the
        // checks below fail.
        for (int n = 1; n <= 60; ++n) {
            const std::wstring base = L"RT-PSEC-" + std::to_wstring(n);
            taken.insert(base);
            for (const wchar_t* counter : c.takenCounters)
                taken.insert(base + counter);
        }
        // Both cases use the same drawing, so the second finds the names of the first already
        // there. Only missing ones are added, which avoids asking for a duplicate block.
        for (const std::wstring& name : taken)
            if (!hostutil::BlockEntityIds(name))
                ASSERT_TRUE(AddBlockTo(Db(), name));
        const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0});
        BlockNamesAdded added;
        // The reactor goes on after the test's own blocks and pipe are made, so it hears only what
        // the draw adds. It is a local object and has to come off again before the loop body ends,
        // or the database would keep a pointer to a dead object.
        Db().AddReactor(&added);
        const Drawn drawn = Draw({pipe}, L"A");
        Db().RemoveReactor(&added);
        ASSERT_EQ(drawn.pieces.size(), 1u);
        int named = 0;
        // Other blocks can be added by the same draw, such as the anonymous one the piece is moved
        // onto. Names that do not begin with the part's prefix are passed over.
        for (const std::wstring& name : added.names) {
            if (name.rfind(L"RT-PSEC-", 0) != 0)
                continue;
            ++named;
            ASSERT_GT(name.size(), 4u);
            // Example: if the next anonymous number is 7, the name is "RT-PSEC-70001". Its last
            // four characters are the counter, and what is left, "RT-PSEC-7", must be one of the
            // taken names.
            EXPECT_EQ(name.substr(name.size() - 4), c.counter) << host::ToUtf8(name);
            EXPECT_TRUE(taken.count(name.substr(0, name.size() - 4)) == 1)
                << host::ToUtf8(name) << ": the counter follows a taken first name";
        }
        // One pipe gives one block under the part name. A second would mean that a refused attempt
        // left a block behind.
        EXPECT_EQ(named, 1) << host::ToUtf8(host::Join(added.names, L","));
    }
}

TEST_F(PipeSectionEngineTest, ASizeWithoutASectionDrawingIsDrawnAsAPlainPiece)
{
    const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0});
    // Writes the whole attribute list anew, because the record is replaced and not merged. The
    // values are those Piece gives except for the size, 15, whose table row names a drawing that
    // SetUp does not provide.
    ASSERT_TRUE(hostutil::WriteXDataStrings(pipe, L"KX_ATTR",
                                            {L"PART", L"S401|2500|", L"S402|0|", L"S040|SGP|",
                                             L"S120|15|"}) == hostutil::XDataWrite::Written);
    const Drawn drawn = Draw({pipe}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 1u);
    // Height and length must be the same as for a size with a drawing; the missing drawing changes
    // only what the piece is made from.
    const Placed placed = PlacedOf(drawn.pieces[0]);
    EXPECT_NEAR(placed.at.y, 2500, 1e-6);
    EXPECT_NEAR(placed.lineEnd.x, 6000, 1e-6);
}

TEST_F(PipeSectionEngineTest, TheViewTurnsThePlanForTheDrawingAndBack)
{
    struct Case {
        const wchar_t* code;
        host::Point3d from, to;  // a plan pipe that the code's turn lays along x
        double angle;
    };
    // Each pipe is chosen so that its turn lays it level from left to right. For B a
    // counterclockwise turn of 270 degrees carries (0, 6000) to (6000, 0); for C half a turn
    // carries (6000, 0) to (-6000, 0), with the other end at the origin. A pipe left unturned in B
    // or D would be seen end-on and would give no run piece.
    const Case cases[] = {
        {L"B", {0, 0, 0}, {0, 6000, 0}, 270},
        {L"C", {6000, 0, 0}, {0, 0, 0}, 180},
        {L"D", {0, 6000, 0}, {0, 0, 0}, 90},
        {L"F", {0, 0, 0}, {6000, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const host::ObjectId pipe = Piece(c.from, c.to);
        const Drawn drawn = Draw({pipe}, c.code);
        ASSERT_EQ(drawn.pieces.size(), 1u) << host::ToUtf8(c.code);
        const Placed placed = PlacedOf(drawn.pieces[0]);
        // Only the length counts here. Which end the piece starts from is left open, so the sign
        // of x is dropped.
        EXPECT_NEAR(std::fabs(placed.lineEnd.x), 6000, 1e-6) << host::ToUtf8(c.code);
        EXPECT_NEAR(placed.lineEnd.y, 0, 1e-6) << host::ToUtf8(c.code);
        EXPECT_EQ(GetSectionViewAngle(), c.angle) << host::ToUtf8(c.code);
        const Placed plan = PlacedOf(pipe);
        // The way there and back goes through a rotation, so the position is compared with a
        // tolerance and not exactly.
        EXPECT_NEAR(plan.at.x, c.from.x, 1e-6) << "turned back, " << host::ToUtf8(c.code);
        EXPECT_NEAR(plan.at.y, c.from.y, 1e-6) << "turned back, " << host::ToUtf8(c.code);
        EXPECT_TRUE(plan.visible) << host::ToUtf8(c.code);
        EXPECT_EQ(Record(drawn.pieces[0], L"KX_PLANE")[1], c.code);
    }
}

// The elbow can be reached twice: as an entry of the list and as the part at the pipe's end. It
// stands first in the list so that it comes up before the pipe does. Drawing it both times would
// give three pieces instead of two.
TEST_F(PipeSectionEngineTest, AFittingOnAPieceOfTheListIsDrawnOnceWithIt)
{
    const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId elbow = Elbow({6000, 0, 0});
    const Drawn drawn = Draw({elbow, pipe}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 2u);
    int ofElbow = 0;
    for (host::ObjectId piece : drawn.pieces)
        if (Record(piece, L"KX_PLANE")[0] == KxceComn_GetHandleStringById(elbow))
            ++ofElbow;
    EXPECT_EQ(ofElbow, 1);
}

TEST_F(PipeSectionEngineTest, EquipmentIsDrawnWithTheEquipmentLineWeight)
{
    UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引");
    const host::LineWeight route = gblComn_lineWeight, equipment = gblComn_kikiLineWeight;
    // The two weights have to differ, or a draw with the wrong one would go unnoticed.
    gblComn_lineWeight = host::LineWeight::W025;
    gblComn_kikiLineWeight = host::LineWeight::W050;
    HidePartSpec spec;
    spec.name = L"KK-PUMP";
    spec.at = {3000, 1500, 0};
    spec.lines = {{spec.at, spec.at + host::Vector3d(100, 0, 0)}};
    // The link gives the name PUMP-A and the folder 機器. Together with the 03 of the PUMP-A row
    // they lead to the PUMP-A-03.dxf that SetUp copied.
    spec.link = L"0|x|0|PUMP-A|機器\\|01";
    spec.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}, {L"SDNM", L"PUMP-A"}};
    const host::ObjectId pump = Part(spec);
    const Drawn drawn = Draw({pump}, L"A");
    // The weight is read before the globals are put back, because the last check is about the
    // engine's own restoring. The globals are put back before the first ASSERT, since a failed one
    // leaves the test at once and later tests would run with changed weights.
    const host::LineWeight after = gblComn_lineWeight;
    gblComn_lineWeight = route;
    gblComn_kikiLineWeight = equipment;
    // On failure the transcript is printed, which shows the engine's own messages about a part it
    // could not draw.
    ASSERT_EQ(drawn.pieces.size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(PlacedOf(drawn.pieces[0]).weight, host::LineWeight::W050);
    EXPECT_EQ(after, host::LineWeight::W025) << "the route weight is back";
}

TEST_F(PipeSectionEngineTest, ASlopedPieceIsCutAtTheLevelBand)
{
    // 2000 at its middle, rising 0.1 per unit over 6000: 1700 to 2300; the band is 1800 to 2200.
    const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0}, L"2000", L"0.1");
    const Drawn drawn = Draw({pipe}, L"A", 0, 2200, 1800);
    ASSERT_EQ(drawn.pieces.size(), 1u);
    const Placed placed = PlacedOf(drawn.pieces[0]);
    // The pipe starts at 1700 and rises 100 per 1000, so it enters the band at x 1000 (height
    // 1800) and leaves it at x 5000 (height 2200). Measured from its start, the cut piece
    // therefore ends at (4000, 400).
    EXPECT_NEAR(placed.at.x, 1000, 1e-6);
    EXPECT_NEAR(placed.at.y, 1800, 1e-6);
    EXPECT_NEAR(placed.lineEnd.x, 4000, 1e-6);
    EXPECT_NEAR(placed.lineEnd.y, 400, 1e-6);
}

TEST_F(PipeSectionEngineTest, ASlopedPiecesFittingsKeepToItsEndHeights)
{
    // A sloped piece 1700 to 2300 with an elbow at its high end: 1.5 above that end's height the
    // elbow is drawn with the piece, 2 above it is left out (whole units more than 1 off both
    // end heights), as it is 3 above.
    struct Case {
        const wchar_t* elbowLevel;
        std::size_t pieces;
    };
    // The high end is at 2300. The first level is 1.5 off, which is one whole unit and is kept;
    // 2302 is two whole units off and is left out. The 1.5 case shows that the difference is cut
    // to whole units: rounding would make it 2 and drop the elbow.
    for (const Case& c : {Case{L"2301.5", 2}, Case{L"2302", 1}, Case{L"2303", 1}}) {
        const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0}, L"2000", L"0.1");
        HidePartSpec spec;
        spec.name = L"RBL-E";
        spec.at = {6000, 0, 0};
        spec.lines = {{spec.at, spec.at + host::Vector3d(10, 10, 0)}};
        spec.connects = {spec.at};
        spec.link = L"1|0|0|0|0|GV";
        spec.attributes = {{L"S401", c.elbowLevel}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/1"}};
        const host::ObjectId elbow = Part(spec);
        const Drawn drawn = Draw({pipe, elbow}, L"A");
        EXPECT_EQ(drawn.pieces.size(), c.pieces) << host::ToUtf8(c.elbowLevel);
        // The elbow is also an entry of the list. When it is left out with the pipe it must not be
        // drawn on its own either, so it has no link to a section piece.
        EXPECT_EQ(PlaneHandleOf(elbow).empty(), c.pieces == 1) << host::ToUtf8(c.elbowLevel);
        // The cases reuse the same positions. The recorded pairs of plan parts and section pieces
        // are dropped so that a piece of one case does not serve the next.
        section::PipeSections().planObjects.clear();
        section::PipeSections().sectionPieces.clear();
    }
}

TEST_F(PipeSectionEngineTest, AfterAFailedFirstFittingThePieceEndsOnTheTeesBranchItMeets)
{
    // The tee's section drawing as the sample installation ships it: a run from (-25,0) to
    // (25,0) and its branch seen end-on at the centre, ports at those three points.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" /
                      fs::u8path("経路部品/配管部品/複線/T50x50x50-05.dxf"),
                  Installation() / "Parts" / "索引" / "TEE-03.dxf");
    // A pipe from a fitting whose section drawing is missing to a tee, met at the tee's branch
    // (the tee's run along the plan's y) or at its run (along x): the piece ends on the branch
    // of the tee's section piece (its centre), or on the port the section line reaches first.
    struct Case {
        const char* name;
        std::vector<host::Point3d> teePorts;
        host::Point3d lineEnd;
    };
    // The order of the ports carries the meaning: the first two are the run and the third is the
    // branch. The pipe ends at (5975, 0), which is the third port in the first case and the first
    // in the second. The tee's section piece is centred at x 6000 with its run ends 25 to each
    // side, hence 6000 for the branch and 5975 for the run.
    const Case cases[] = {
        {"met at the branch", {{6000, -25, 0}, {6000, 25, 0}, {5975, 0, 0}}, {6000, 0, 0}},
        {"met at the run", {{5975, 0, 0}, {6025, 0, 0}, {6000, 25, 0}}, {5975, 0, 0}},
    };
    for (const Case& c : cases) {
        section::PipeSections().planObjects.clear();
        section::PipeSections().sectionPieces.clear();
        const host::ObjectId pipe = Piece({0, 0, 0}, {5975, 0, 0});
        // This fitting sits at the pipe's start and asks for NOSUCH-03.dxf, which is not in the
        // index folder. The engine has to refuse it and still go on to the tee at the other end.
        HidePartSpec missing;
        missing.name = L"RBL-X";
        missing.at = {0, 0, 0};
        missing.lines = {{missing.at, missing.at + host::Vector3d(-10, 10, 0)}};
        missing.connects = {missing.at};
        missing.link = L"1|0|0|0|0|GV";
        missing.attributes = {{L"S401", L"2500"}, {L"SSNM", L"NOSUCH"}, {L"SSCL", L"A/1"}};
        const host::ObjectId first = Part(missing);
        HidePartSpec teeSpec;
        teeSpec.name = L"RBT-T";
        teeSpec.at = {6000, 0, 0};
        teeSpec.lines = {{{6000, -25, 0}, {6000, 25, 0}}, {{5975, 0, 0}, {6000, 0, 0}}};
        teeSpec.connects = c.teePorts;
        teeSpec.link = L"1|0|0|0|0|GV";
        teeSpec.attributes = {{L"S401", L"2500"}, {L"SSNM", L"TEE"}, {L"SSCL", L"A/1"}};
        const host::ObjectId tee = Part(teeSpec);
        // Only lines written during this case may count, or the refusal of the first case would
        // satisfy the second.
        host::Transcript::Get().Clear();
        kxcomn::ResetDataWarnings();  // each case's refusal is said
        const Drawn drawn = Draw({pipe, first, tee}, L"A");
        ASSERT_EQ(drawn.pieces.size(), 2u) << c.name << ": the tee and the pipe";
        EXPECT_FALSE(PlaneHandleOf(tee).empty()) << c.name;
        EXPECT_TRUE(PlaneHandleOf(first).empty()) << c.name;
        bool refused = false;
        // Both texts have to stand in the same line: the block name with the refusal at its start,
        // and the name of the missing drawing somewhere after it.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            refused = refused || (line.find(L"RBL-Xﾌﾞﾛｯｸは断面生成できません。") == 0 &&
                                  line.find(L"NOSUCH-03.dxf") != std::wstring::npos);
        EXPECT_TRUE(refused) << c.name << ": the first fitting's refusal line, naming its drawing";
        // The group also holds the tee's piece, so the pipe's own piece is found through its link
        // and not by its place in the group.
        const host::ObjectId piece = IdOfHandleText(Db(), PlaneHandleOf(pipe));
        ASSERT_FALSE(piece.IsNull()) << c.name;
        const Placed placed = PlacedOf(piece);
        EXPECT_NEAR(placed.at.x, 0, 1e-6) << c.name;
        EXPECT_NEAR(placed.at.y, 2500, 1e-6) << c.name;
        EXPECT_NEAR(placed.lineEnd.x, c.lineEnd.x, 1e-6) << c.name;
        EXPECT_NEAR(placed.lineEnd.y, c.lineEnd.y, 1e-6) << c.name;
    }
}

TEST_F(PipeSectionEngineTest, AThreeDBlockOfTheListIsCopiedIntoTheSection)
{
    HidePartSpec spec;
    spec.name = L"KK-TANK";
    spec.at = {1000, 500, 0};
    spec.lines = {{spec.at, spec.at + host::Vector3d(100, 0, 0)}};
    spec.attributes = {{L"S3DK", L"1"}, {L"S401", L"0"}};
    const host::ObjectId tank = Part(spec);
    (void)Draw({tank}, L"A");
    // The copy is found through the record on the plan block, which here holds the copy's handle
    // and then the direction code. That is why the result of the draw itself is not used.
    const host::StringList link = Record(tank, L"KX_PLANE");
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[1], L"A");
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(IdOfHandleText(Db(), link[0])));
}

class RiserSectionTest : public PipeSectionEngineTest {
protected:
    // Makes a riser, which is a single point in the plan. S401 is its height and S304 its rise, or
    // "+" or "-" to run to an edge of the band. Fittings at both ends share this one plan point,
    // so the engine can tell foot from head only by their heights.
    host::ObjectId Riser(const host::Point3d& at, const wchar_t* s401, const wchar_t* s304)
    {
        HidePartSpec spec;
        spec.name = L"RBS-R";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 10, 0)}};
        spec.connects = {at};
        spec.attributes = {{L"S401", s401}, {L"S304", s304}, {L"S040", L"SGP"}, {L"S120", L"50A"}};
        return Part(spec);
    }
};

TEST_F(RiserSectionTest, ARiserIsOneVerticalPieceOverItsSpan)
{
    struct Case {
        const char* name;
        const wchar_t* s401;
        const wchar_t* s304;
        double upper, lower;
        double bottom, top;
    };
    // With neither rise nor band the span falls back to -1200 to 4000. A rise of 800 from 1000
    // ends at 1800. A "+" keeps 1000 as the bottom and takes the band's 3000 as the top; a "-"
    // keeps 1000 as the top and takes the band's 200 as the bottom.
    const Case cases[] = {
        {"no rise and no band", L"1000", L"0", 0, 0, -1200, 4000},
        {"its own rise", L"1000", L"800", 0, 0, 1000, 1800},
        {"up to the band's upper edge", L"1000", L"+", 3000, 0, 1000, 3000},
        {"down to the band's lower edge", L"1000", L"-", 3000, 200, 200, 1000},
    };
    for (const Case& c : cases) {
        const host::ObjectId riser = Riser({5000, 1000, 0}, c.s401, c.s304);
        const Drawn drawn = Draw({riser}, L"A", 0, c.upper, c.lower);
        ASSERT_EQ(drawn.pieces.size(), 1u) << c.name;
        const Placed placed = PlacedOf(drawn.pieces[0]);
        // The piece may be inserted at its foot or its head, so its line can run up or down.
        // Taking the lower and the higher end makes the check independent of that.
        const double low = std::min(placed.at.y, placed.at.y + placed.lineEnd.y);
        const double high = std::max(placed.at.y, placed.at.y + placed.lineEnd.y);
        EXPECT_NEAR(placed.at.x, 5000, 1e-6) << c.name;
        EXPECT_NEAR(placed.lineEnd.x, 0, 1e-6) << c.name;
        EXPECT_NEAR(low, c.bottom, 1e-6) << c.name;
        EXPECT_NEAR(high, c.top, 1e-6) << c.name;
        EXPECT_EQ(PlaneHandleOf(riser), KxceComn_GetHandleStringById(drawn.pieces[0])) << c.name;
    }
}

TEST_F(RiserSectionTest, ARisingRiserKeepsOneConnectedPartPerEnd)
{
    // Three fittings at the ends of a riser rising 1000 to 1800 would make two pieces, one per
    // neighbouring pair; kept to one part per end, the riser draws one piece over its own rise.
    struct Case {
        const char* name;
        double x;
        std::vector<const wchar_t*> levels;
    };
    // Sorted by height, the first case has the neighbouring pairs 1000 to 1001 and 1001 to 1800,
    // the second 1000 to 1799 and 1799 to 1800. A part 1 off an end still counts as being at that
    // end. The cases stand 2000 apart because the parts of the first are still in the drawing for
    // the second.
    const Case cases[] = {{"two at the foot", 5000, {L"1000", L"1001", L"1800"}},
                          {"two at the head", 7000, {L"1800", L"1000", L"1799"}}};
    for (const Case& c : cases) {
        const host::Point3d at{c.x, 1000, 0};
        const host::ObjectId riser = Riser(at, L"1000", L"800");
        for (const wchar_t* level : c.levels) {
            HidePartSpec spec;
            spec.name = L"RBL-E";
            spec.at = at;
            spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
            spec.connects = {at};
            spec.link = L"0|0|0|0|0|GV";
            spec.attributes = {{L"S401", level}};
            (void)Part(spec);
        }
        const Drawn drawn = Draw({riser}, L"A");
        ASSERT_EQ(drawn.pieces.size(), 1u) << c.name;
        const Placed placed = PlacedOf(drawn.pieces[0]);
        EXPECT_NEAR(placed.at.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(std::min(placed.at.y, placed.at.y + placed.lineEnd.y), 1000, 1e-6) << c.name;
        EXPECT_NEAR(std::max(placed.at.y, placed.at.y + placed.lineEnd.y), 1800, 1e-6) << c.name;
    }
}

TEST_F(RiserSectionTest, ARiserPieceBetweenTwoPartsSnapsToTheirSectionPieces)
{
    // A riser rising 1000 to 1800 with a fitting at each end; the upper fitting's section piece
    // has its connection point at 1790, so the piece ends there. Without a section piece the end
    // stays at the riser's own height.
    // Equipment keeps the snap only when the piece's connection point lies within 0.2 in x.
    struct Case {
        const char* name;
        double x;
        const wchar_t* upperName;
        bool upperHasPiece;
        double pieceOffset;
        double top;
    };
    // The fitting and equipment cases differ by the part's name, which decides whether the 0.2
    // limit applies. An offset of 0.1 keeps the snap to 1790; at 0.5 the piece is passed over and
    // the riser ends at 1000 + 800 = 1800. The riser keeps its own x even when it snaps to a piece
    // slightly to the side.
    const Case cases[] = {
        {"snapped to the upper fitting's piece", 5000, L"RBL-E", true, 0.0, 1790},
        {"no section piece: own height", 7000, L"RBL-E", false, 0.0, 1800},
        {"equipment within 0.2: snapped", 9000, L"KK-PUMP", true, 0.1, 1790},
        {"equipment farther off: own height", 11000, L"KK-PUMP", true, 0.5, 1800}};
    for (const Case& c : cases) {
        const host::Point3d at{c.x, 1000, 0};
        const host::ObjectId riser = Riser(at, L"1000", L"800");
        host::ObjectId upper;
        for (const wchar_t* level : {L"1000", L"1800"}) {
            HidePartSpec spec;
            spec.name = std::wstring(level) == L"1800" ? c.upperName : L"RBL-E";
            spec.at = at;
            spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
            spec.connects = {at};
            spec.link = L"0|0|0|0|0|GV";
            spec.attributes = {{L"S401", level}};
            // The variable is overwritten on each pass and ends up with the part made last. The
            // level 1800 therefore has to stay last in the list.
            upper = Part(spec);
        }
        if (c.upperHasPiece) {
            HidePartSpec pieceSpec;
            pieceSpec.name = L"RBL-ESEC";
            pieceSpec.at = {c.x + c.pieceOffset, 1790, 0};
            pieceSpec.lines = {{pieceSpec.at, pieceSpec.at + host::Vector3d(0, 20, 0)}};
            pieceSpec.connects = {pieceSpec.at};
            // Pairs the fitting with a section piece by hand, as if it had been drawn before. The
            // piece lies in section coordinates, where y is the height, so its connection point at
            // 1790 is what the riser can end on.
            section::RecordSectionOfPlanObject(upper, Part(pieceSpec));
        }
        const Drawn drawn = Draw({riser}, L"A");
        ASSERT_EQ(drawn.pieces.size(), 1u) << c.name;
        const Placed placed = PlacedOf(drawn.pieces[0]);
        EXPECT_NEAR(placed.at.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(std::min(placed.at.y, placed.at.y + placed.lineEnd.y), 1000, 1e-6) << c.name;
        EXPECT_NEAR(std::max(placed.at.y, placed.at.y + placed.lineEnd.y), c.top, 1e-6) << c.name;
    }
}

TEST_F(RiserSectionTest, AnEndMarksPieceOffTheRisersEndsIsLeftOut)
{
    // A riser rising 1000 to 1800 between an elbow at its foot and an end-mark part at its head
    // whose section piece (already in the run's group) has its connection point at pieceY. Within
    // 2 of the head the part stays and the piece ends on it; farther off the part is left out and
    // the riser runs its own rise, unless the options leave plain end drawings out of the filter;
    // a riser reference point moves the ends the piece is judged by.
    struct Case {
        const char* name;
        double x;
        double pieceY;
        std::string options;
        double top;
        std::optional<host::Point3d> reference;
    };
    // The riser's head is at 1800. A piece at 1799 is 1 off and stays; one at 1790 is 10 off and
    // goes. A reference point at -10 moves the judged head to 1790, so the same piece now fits
    // exactly, while -20 moves it to 1780 and the piece is 10 off again.
    const Case cases[] = {
        {"within 2 of the head: kept and snapped", 5000, 1799, "", 1799, std::nullopt},
        {"10 below the head: left out", 7000, 1790, "", 1800, std::nullopt},
        {"a plain end drawing with ES: not judged", 9000, 1790, "TCB=,ES", 1790, std::nullopt},
        {"ES without a plain end drawing: judged", 11000, 1790, "TCB=,ES", 1800, std::nullopt},
        // The ends are judged 10 lower from a riser reference point at height -10.
        {"judged from a reference point 10 lower", 13000, 1790, "", 1790,
         host::Point3d(0, -10, 0)},
        {"a reference point 20 lower misses it", 15000, 1790, "", 1800, host::Point3d(0, -20, 0)},
    };
    for (const Case& c : cases) {
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引", c.options);
        const host::Point3d at{c.x, 1000, 0};
        const host::ObjectId riser = Riser(at, L"1000", L"800");
        host::ObjectId endMark;
        for (const wchar_t* level : {L"1000", L"1800"}) {
            HidePartSpec spec;
            spec.name = std::wstring(level) == L"1800" ? L"RBR-X" : L"RBL-E";
            spec.at = at;
            spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
            spec.connects = {at};
            spec.link = L"0|0|0|0|0|GV";
            spec.attributes = {{L"S401", level}};
            // The plain end drawing is chosen by the case's x and not by a field of the table.
            // Moving the case away from 9000 would give it the other drawing and turn it into the
            // case after it.
            if (std::wstring(level) == L"1800")
                spec.attributes.emplace_back(
                    L"SDNM", c.x == 9000 ? L"Parts\\SE-50" : L"Parts\\RE-50");
            endMark = Part(spec);
        }
        HidePartSpec pieceSpec;
        pieceSpec.name = L"RBR-XSEC0001";
        pieceSpec.at = {c.x, c.pieceY, 0};
        pieceSpec.lines = {{pieceSpec.at, pieceSpec.at + host::Vector3d(0, 20, 0)}};
        pieceSpec.connects = {pieceSpec.at};
        const host::ObjectId piece = Part(pieceSpec);
        section::RecordSectionOfPlanObject(endMark, piece);
        host::ObjectId group;
        // The call returns 0 on success. The x in the name, as in RISER5000, keeps the groups of
        // the cases apart in the one drawing.
        ASSERT_EQ(CreateNamedGroup(L"RISER" + std::to_wstring(static_cast<int>(c.x)), group), 0);
        {
            // The group is opened in its own scope so that it is closed again before the engine
            // adds to it.
            auto open = host::OpenForWrite<host::Group>(group);
            ASSERT_TRUE(open);
            ASSERT_EQ(open->Append(piece), host::Status::Ok);
        }
        // The engine is called directly because Draw passes neither a group nor a reference point,
        // and it looks only for new groups. Here the riser's piece goes into the group handed
        // over. A null pointer stands for no reference point.
        host::ObjectIdList ids = {riser};
        host::Extents3d plan, section;
        DrawRouteSection(ids, host::Matrix3d::Identity(), 0, 0, L"A", plan, section,
                         host::Point3d(), 0, group, c.reference ? &*c.reference : nullptr);
        host::ObjectIdList drawn;
        // The end mark's piece was in the group beforehand, so what remains without it is what the
        // draw added.
        if (auto open = host::OpenForRead<host::Group>(group))
            for (host::ObjectId member : open->AllEntityIds())
                if (member != piece)
                    drawn.push_back(member);
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        const Placed placed = PlacedOf(drawn[0]);
        EXPECT_NEAR(placed.at.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(std::min(placed.at.y, placed.at.y + placed.lineEnd.y), 1000, 1e-6) << c.name;
        EXPECT_NEAR(std::max(placed.at.y, placed.at.y + placed.lineEnd.y), c.top, 1e-6) << c.name;
    }
}

TEST_F(RiserSectionTest, ARiserThroughATeeIsRebuiltOnEachSideOfItsSectionPiece)
{
    // A riser without a rise (-1200 to 4000) through a tee at 1000 whose section piece reaches
    // 50 up and down: the riser's piece is rebuilt at the tee's piece, one piece below it and one
    // above, both linked to the riser and the riser to both.
    const host::Point3d at{5000, 1000, 0};
    // No rise and no band gives the full span from -1200 to 4000, which reaches well past the tee
    // on both sides.
    const host::ObjectId riser = Riser(at, L"1000", L"0");
    HidePartSpec teeSpec;
    teeSpec.name = L"RBST-T";
    teeSpec.at = at;
    teeSpec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
    teeSpec.connects = {at};
    teeSpec.link = L"0|0|0|0|0|GV";
    teeSpec.attributes = {{L"S401", L"1000"}};
    const host::ObjectId tee = Part(teeSpec);
    HidePartSpec pieceSpec;
    pieceSpec.name = L"RBST-TSEC0001";
    pieceSpec.at = {5000, 1000, 0};
    pieceSpec.lines = {{{5000, 950, 0}, {5000, 1050, 0}}, {{5000, 1000, 0}, {5050, 1000, 0}}};
    // The first two ports lie on the riser's line at 950 and 1050 and are where it is cut. The
    // third is the tee's side branch at x 5050, off that line, so it does not bound either part.
    pieceSpec.connects = {{5000, 950, 0}, {5000, 1050, 0}, {5050, 1000, 0}};
    // The tee's piece is recorded as its section but put in no group, so the new group counts only
    // the riser's own two pieces.
    section::RecordSectionOfPlanObject(tee, Part(pieceSpec));

    const Drawn drawn = Draw({riser}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 2u);
    std::vector<std::pair<double, double>> spans;
    host::StringList handles;
    for (host::ObjectId piece : drawn.pieces) {
        const Placed placed = PlacedOf(piece);
        EXPECT_NEAR(placed.at.x, 5000, 1e-6);
        EXPECT_NEAR(placed.lineEnd.x, 0, 1e-6);
        spans.emplace_back(std::min(placed.at.y, placed.at.y + placed.lineEnd.y),
                           std::max(placed.at.y, placed.at.y + placed.lineEnd.y));
        EXPECT_EQ(Record(piece, L"KX_PLANE").front(), KxceComn_GetHandleStringById(riser));
        handles.push_back(KxceComn_GetHandleStringById(piece));
    }
    // The order of the pieces in the group is not part of what is tested. Sorted, the lower span
    // comes first: -1200 to 950, then 1050 to 4000, with the gap of 100 left to the tee's piece.
    std::sort(spans.begin(), spans.end());
    EXPECT_NEAR(spans[0].first, -1200, 1e-6);
    EXPECT_NEAR(spans[0].second, 950, 1e-6);
    EXPECT_NEAR(spans[1].first, 1050, 1e-6);
    EXPECT_NEAR(spans[1].second, 4000, 1e-6);
    // With two pieces the riser's record holds both handles and nothing else, in an order left
    // open, so both lists are sorted before they are compared.
    host::StringList riserLink = Record(riser, L"KX_PLANE");
    std::sort(riserLink.begin(), riserLink.end());
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(riserLink, handles);
}

TEST_F(PipeSectionEngineTest, EndsOneApartAreSeenEndOnAndOneHundredthMoreIsAStretchedPipe)
{
    // Along the view: both ends 1 apart in the section. An end-on piece becomes a riser symbol
    // (the special parts, which these tests do not have), never a stretched run piece.
    const host::ObjectId endOn = Piece({0, 0, 0}, {1, 6000, 0});
    (void)Draw({endOn}, L"A");
    // Nothing is drawn and nothing linked without the symbol's drawing. An entry in runPieces
    // would mean that the engine had fallen back to a run piece 1 long.
    EXPECT_TRUE(section::PipeSections().runPieces.empty());
    EXPECT_TRUE(PlaneHandleOf(endOn).empty());

    // At 1.01 across the view the pipe passes the limit of 1 and is drawn at its true length in
    // the section, short as that is. The run list then holds this piece alone, so the first pipe
    // added nothing to it later either.
    const host::ObjectId across = Piece({0, 0, 0}, {1.01, 6000, 0});
    const Drawn stretched = Draw({across}, L"A");
    ASSERT_EQ(stretched.pieces.size(), 1u);
    EXPECT_NEAR(std::fabs(PlacedOf(stretched.pieces[0]).lineEnd.x), 1.01, 1e-6);
    EXPECT_EQ(section::PipeSections().runPieces, stretched.pieces);
}

TEST_F(PipeSectionEngineTest, AnEndOnPieceBecomesTheRiserSymbolOfTheSpecialParts)
{
    // With the sample installation's special parts the end-on piece is drawn as the riser
    // symbol (a special part "RBSSEC…") at its first end and height, for the section-with view.
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("経路部品/配管部品/その他部品"),
             Installation() / "Parts" / "索引" / fs::u8path("その他部品"),
             fs::copy_options::recursive);
    const host::ObjectId endOn = Piece({0, 0, 0}, {1, 6000, 0});
    const Drawn drawn = Draw({endOn}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 1u);
    const host::ObjectId symbol = drawn.pieces[0];
    std::array<wchar_t, 512> name{};
    // In spite of its name, this call takes the symbol's id and fills the buffer with its part
    // name; 0 means success.
    ASSERT_EQ(KxComn_GetIDByBlockName(symbol, name.data()), 0);
    const std::wstring partName = name.data();
    EXPECT_TRUE(partName.starts_with(L"RBSSEC")) << host::ToUtf8(partName);
    // The piece runs away from the viewer, so its ends nearly coincide in the section. The symbol
    // stands at x 0 of the first end and at the height 2500, not halfway to the x of 1 at the
    // other end.
    const Placed placed = PlacedOf(symbol);
    EXPECT_NEAR(placed.at.x, 0, 1e-6);
    EXPECT_NEAR(placed.at.y, 2500, 1e-6);
    EXPECT_EQ(section::PipeSections().sectionWithPieces, host::ObjectIdList{symbol});
    EXPECT_TRUE(section::PipeSections().runPieces.empty()) << "no stretched run piece";
}

class SectionEnginePhasesTest : public PipeSectionEngineTest {
protected:
    // The same pump as in the line weight test. Extra attributes are appended after the fixed
    // ones, which lets the reflection test add its distance and angle.
    host::ObjectId Pump(std::vector<std::pair<std::wstring, std::wstring>> extra = {})
    {
        HidePartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = {3000, 1500, 0};
        spec.lines = {{spec.at, spec.at + host::Vector3d(100, 0, 0)}};
        spec.link = L"0|x|0|PUMP-A|機器\\|01";
        spec.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}, {L"SDNM", L"PUMP-A"}};
        spec.attributes.insert(spec.attributes.end(), extra.begin(), extra.end());
        return Part(spec);
    }
};

TEST_F(SectionEnginePhasesTest, AnAddinSectionMarksItsPiecesAndLinksThemAgain)
{
    // Set after SetUp, which clears the state, and cleared again by TearDown.
    section::PipeSections().addinSectionFlag = 1;
    const host::ObjectId pipe = Piece({0, 0, 0}, {6000, 0, 0});
    const Drawn drawn = Draw({pipe}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 1u);
    const host::ObjectId piece = drawn.pieces[0];
    EXPECT_EQ(Record(piece, L"KX_BUKUMI_SECTION"), (host::StringList{L"1"}));
    // The second set of link records has to repeat the first on both sides, so the piece and the
    // pipe can each be followed by either record.
    EXPECT_EQ(Record(piece, L"KX_BUKUMI_PLANE"), Record(piece, L"KX_PLANE"));
    EXPECT_EQ(Record(pipe, L"KX_BUKUMI_PLANE"), Record(pipe, L"KX_PLANE"));
    auto entity = host::OpenForRead<host::Entity>(piece);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->ColorIndex(), 7);
}

TEST_F(SectionEnginePhasesTest, TheNozzlesSectionPieceIsLinkedByItsOwnRecords)
{
    // The row for the pump has the same fields as the one in the table that SetUp writes, so the
    // same 03 drawing is used.
    WriteBytes(SystemDir() / "断面連動経路部品.csv", "PUMP-A|0|0|03|0|0\n");
    section::PipeSections().nozzleMode = true;
    const host::ObjectId pump = Pump();
    const Drawn drawn = Draw({pump}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 1u);
    EXPECT_EQ(section::PipeSections().nozzleEquipment, drawn.pieces[0]);
    EXPECT_EQ(Record(pump, L"KX_NZL_PLANE"), Record(pump, L"KX_PLANE"));
    EXPECT_EQ(Record(drawn.pieces[0], L"KX_NZL_PLANE"), Record(drawn.pieces[0], L"KX_PLANE"));
    // Nozzle mode and the add-in flag are separate: a nozzle's piece gets its own link records but
    // not the add-in mark.
    EXPECT_EQ(Record(drawn.pieces[0], L"KX_BUKUMI_SECTION"), (host::StringList{L"<none>"}));
}

TEST_F(SectionEnginePhasesTest, ReflectedNozzlePiecesStandAtTheirDistanceAlongTheEquipment)
{
    WriteBytes(SystemDir() / "断面連動経路部品.csv", "PUMP-A|0|0|03|0|0\n");
    HidePartSpec owner;
    owner.name = L"KK-TANK";
    owner.lines = {{{0, 0, 0}, {10, 0, 0}}};
    const host::ObjectId equipment = Part(owner);
    // The reference is to the shared state itself, so the lists the engine fills during the draw
    // can be read through it afterwards.
    section::PipeSectionState& state = section::PipeSections();
    state.nozzleMode = true;
    state.nozzleReflection = true;
    state.nozzleReferenceEquipment = equipment;
    state.nozzleReferencePosition = {0, 0, 0};
    state.nozzleReferenceAngleDeg = 0;
    const host::ObjectId pump = Pump({{L"SNZ4", L"300"}, {L"SNZ3", L"90"}});
    const Drawn drawn = Draw({pump}, L"A");
    ASSERT_EQ(drawn.pieces.size(), 1u);
    const host::ObjectId piece = drawn.pieces[0];
    EXPECT_EQ(state.nozzles, (host::ObjectIdList{piece}));
    // (3000, 500) turned a quarter about the equipment, then 300 along its direction.
    const Placed placed = PlacedOf(piece);
    // The quarter turn carries (3000, 500) to (-500, 3000). The distance of 300 is then counted
    // from the equipment's reference position and so sets x; added to the turned point it would
    // give -200.
    EXPECT_NEAR(placed.at.x, 300, 1e-6);
    EXPECT_NEAR(placed.at.y, 3000, 1e-6);
    EXPECT_EQ(Record(piece, L"KX_NOZZLE"),
              (host::StringList{KxceComn_GetHandleStringById(equipment), L""}));
    // The piece now belongs to the equipment through its nozzle record. The ordinary records that
    // would tie it to the pump in the plan must be gone.
    for (const wchar_t* gone : {L"KX_PLANE", L"KX_PORIGIN", L"KX_REPORT"})
        EXPECT_EQ(Record(piece, gone), (host::StringList{L"<none>"})) << host::ToUtf8(gone);
}

// Tests the span rule alone, without a drawing, so it needs no fixture.
TEST(SingleRiserSpan, TheBandOrTheRisersOwnHeightsBoundIt)
{
    struct Case {
        const char* name;
        const wchar_t* s401;
        const wchar_t* s304;
        bool band;
        std::optional<std::pair<double, double>> want;
    };
    // Without a band the limits are -1200 and 4000, and the 3000 and 0 passed below have no
    // effect. With the band, 1000 + 5000 = 6000 is cut to 3000, while -900 + 400 = -500 ends below
    // 0, so there is no span at all. A riser without a height takes the whole band.
    const Case cases[] = {
        {"no rise, no band", L"1000", L"0", false, std::pair{-1200.0, 4000.0}},
        {"a rise, no band", L"1000", L"500", false, std::pair{1000.0, 1500.0}},
        {"up to the upper edge", L"1000", L"+", false, std::pair{1000.0, 4000.0}},
        {"down to the lower edge", L"1000", L"-", false, std::pair{-1200.0, 1000.0}},
        {"clipped to a band", L"1000", L"5000", true, std::pair{1000.0, 3000.0}},
        {"below a band", L"-900", L"400", true, std::nullopt},
        {"up to a band's edge", L"1500", L"+", true, std::pair{1500.0, 3000.0}},
        {"no height: the band", L"", L"0", true, std::pair{0.0, 3000.0}},
    };
    for (const Case& c : cases) {
        const auto span = section::SingleRiserSpan(c.s401, c.s304, c.band, 3000, 0);
        // Stops the test on a mismatch, so that the wanted pair is read below only when there is
        // one.
        ASSERT_EQ(span.has_value(), c.want.has_value()) << c.name;
        if (span) {
            // The heights are whole numbers, which a double holds exactly, so no tolerance is
            // needed.
            EXPECT_EQ(span->bottom, c.want->first) << c.name;
            EXPECT_EQ(span->top, c.want->second) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
