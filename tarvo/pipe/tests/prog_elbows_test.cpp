// Programmed elbows of the preview: the insertion that turns an elbow into one while the palette
// draws bent elbows (its radius, angle and view rows), the refusal of double-line parts with
// three sizes, the size field of a drawing name and the free-angle elbow.
#include "tarvo/pipe/engine/fittings/prog_elbows.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/data_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>

namespace tarvo::testing::prog_elbows_test {
namespace {

using pipe::ElbowPaletteValues;

// The sample keeps these parts one folder deeper, under 経路部品; SetUp copies them straight under
// Parts, where the index setting and the drawing paths below expect them.
const fs::path kSampleIndex = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品";
constexpr wchar_t kElbowDrawing[] = L"C:\\kx\\Parts\\配管部品\\その他部品\\RBL-01.dxf";
// SetUp makes no drawing of this name, so tests use it for the case where the part file cannot be
// found.
constexpr wchar_t kMissingDrawing[] = L"C:\\kx\\Parts\\配管部品\\その他部品\\NONE-01.dxf";

// The radius text 10 is deliberately too small for a 60.5 pipe, so tests using this palette
// unchanged also go through the raising of the radius to 31.
ElbowPaletteValues BentElbows()
{
    ElbowPaletteValues palette;
    palette.radiusBend = true;
    palette.radiusText = L"10";
    palette.outerDiameter = 60.5;
    return palette;
}

// The rows are extended data of the block record, not of the insertion, so they are looked up
// through BlockRecordId. No value means the block carries none, which is how a plain part is told
// from a programmed elbow.
std::optional<host::StringList> ProgParts(const host::BlockReference& reference)
{
    return hostutil::XDataStrings(reference.BlockRecordId(), kProgPartsApp);
}

// A record that cannot be opened counts as 0, the same as an empty block, so a check for more than
// 0 covers both.
std::size_t MemberCount(const host::BlockReference& reference)
{
    auto record = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return record ? record->EntityIds().size() : 0;
}

class ProgElbowsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function; the macro stops this
        // one too, before it copies into an installation that was not set up.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品");
        const fs::path index = Installation() / "Parts" / "配管部品";
        fs::copy(kSampleIndex, index, fs::copy_options::recursive);
        // Every name gets the same RBS-01 geometry, so differences between these drawings in the
        // tests come from the file name alone: its view number or its sizes. The copy fails on an
        // existing target, so the sample must not already hold these names.
        for (const char* name : {"RBL-01.dxf", "RBL-09.dxf", "T50x40x50-01.dxf", "T50x50x50-01.dxf"})
            fs::copy_file(index / "その他部品" / "RBS-01.dxf", index / "その他部品" / name);
    }
    // No route part is passed, so the diameter comes from the palette. Tests that need another
    // pipe call InsertPartProgElbow themselves.
    int Insert(const std::optional<ElbowPaletteValues>& palette, const std::wstring& path,
               const std::wstring& prefix, std::unique_ptr<host::BlockReference>& made,
               bool doubleLine = true)
    {
        return pipe::InsertPartProgElbow(palette, made, path, prefix, {10, 20, 0}, true,
                                         doubleLine, nullptr);
    }
};

TEST_F(ProgElbowsTest, OutsideBentElbowModeTheInsertionIsThePartFileInsertion)
{
    struct Case {
        const char* name;
        std::optional<ElbowPaletteValues> palette;
        const wchar_t* path;
        const wchar_t* prefix;
    };
    // Differs from BentElbows() in this one flag, so a changed outcome can only come from it.
    ElbowPaletteValues clear = BentElbows();
    clear.radiusBend = false;
    const Case cases[] = {
        {"no palette", std::nullopt, kElbowDrawing, L"RB90L"},
        {"R drawing clear", clear, kElbowDrawing, L"RB90L"},
        {"R drawing clear, a missing drawing", clear, kMissingDrawing, L"RB90L"},
        {"a reducer prefix", BentElbows(), kElbowDrawing, L"RBRD"},
        {"a reducer prefix, a missing drawing", BentElbows(), kMissingDrawing, L"RBRD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<host::BlockReference> expected, made;
        // The plain insertion of the same arguments serves as the expected value, so the missing
        // drawings are covered without fixing a result code here: both calls must fail or succeed
        // alike.
        const int plain =
            PipeComn_InsertPartFile(expected, c.path, c.prefix, {10, 20, 0}, true, 1, nullptr);
        EXPECT_EQ(Insert(c.palette, c.path, c.prefix, made), plain);
        // Both pointers must be null together; after that, testing made alone is enough before
        // either is dereferenced.
        ASSERT_EQ(made == nullptr, expected == nullptr);
        if (made == nullptr)
            continue;
        EXPECT_FALSE(ProgParts(*made)) << "never a programmed elbow";
        EXPECT_EQ(MemberCount(*made), MemberCount(*expected));
        EXPECT_TRUE(made->Position().IsEqualTo(expected->Position()));
    }
}

TEST_F(ProgElbowsTest, ABentElbowIsRegeneratedWithItsRows)
{
    std::unique_ptr<host::BlockReference> made;
    ASSERT_EQ(Insert(BentElbows(), kElbowDrawing, L"RB90L", made), 0);
    ASSERT_NE(made, nullptr);
    const auto rows = ProgParts(*made);
    ASSERT_TRUE(rows);
    // Radius 10 is below half the diameter 60.5: the whole part of 30.25 + 1.
    const host::StringList expected = {L"D1:60.500000", L"D2:60.500000", L"L1:0", L"L2:0",
                                       L"B:0",          L"R2:31.000000", L"A2:90",
                                       L"複線PG:LJD420", L"VsNo:1",      L"材質:0"};
    // The whole list is compared, so order and number format count: diameters have six decimals,
    // the angle from the prefix has none. Other tests rely on this order when they read index 6
    // for A2 and index 8 for VsNo. VsNo is 1 here because the drawing is RBL-01.
    EXPECT_EQ(*rows, expected);
    EXPECT_GT(MemberCount(*made), 0u);
}

TEST_F(ProgElbowsTest, AMissingDrawingStillGivesAProgrammedElbowInBentElbowMode)
{
    std::unique_ptr<host::BlockReference> made;
    // The result is 0 although the file does not exist, since a double-line elbow is generated and
    // needs no drawing. The 45 of the prefix must reach the A2 row.
    ASSERT_EQ(Insert(BentElbows(), kMissingDrawing, L"RB45L", made), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Position().IsEqualTo({10, 20, 0}));
    const auto rows = ProgParts(*made);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[6], L"A2:45");
    EXPECT_GT(MemberCount(*made), 0u);
}

// How many reported data problems hold text.
std::size_t ProblemsSaying(const std::wstring& text)
{
    const std::vector<std::wstring> said = host::DataProblemsReported();
    return static_cast<std::size_t>(std::count_if(said.begin(), said.end(), [&](const auto& s) {
        return s.find(text) != std::wstring::npos;
    }));
}

// A route part in model space whose outer diameter ($P40) is diameter.
host::ObjectId RoutePartOfDiameter(const wchar_t* diameter)
{
    host::Database* db = host::WorkingDatabase();
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    auto added = space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                            host::Point3d(1000, 0, 0)));
    const host::ObjectId part = added ? *added : host::ObjectId{};
    // The diameter is written as text into the $P40 record: L"139.8" gives "$P40|139.8|1|0|99|1|".
    EXPECT_EQ(hostutil::WriteXDataStrings(
                  part, kxcomn::kAttributeApp,
                  host::StringList{L"1|||", std::wstring(L"$P40|") + diameter + L"|1|0|99|1|"}),
              hostutil::XDataWrite::Written);
    return part;
}

// A bend that does not fit the pipe is answered as not made (no reference), the reason said once
// however often it is asked for; an empty block left without anything to draw is taken back.
TEST_F(ProgElbowsTest, AnElbowTheGeneratorCannotDrawIsAnsweredAsNotMade)
{
    // Reports are counted exactly below, so the warnings are reset before the first insertion.
    kxcomn::ResetDataWarnings();
    // The two pipes lie on either side of the radius 58 used below: half of 139.8 is 69.9, too
    // much for it, while half of 60.5 is 30.25 and fits.
    const host::ObjectId wide = RoutePartOfDiameter(L"139.8");
    const host::ObjectId narrow = RoutePartOfDiameter(L"60.5");
    struct Case {
        const char* what;
        const wchar_t* path;
        bool doubleLine;
        const host::ObjectId* routePart;
        bool made;
        const wchar_t* said;  // a text of the reason, none when nothing is said here
    };
    const Case cases[] = {
        {"radius 58 on the route part's 139.8 pipe, double-line", kElbowDrawing, true, &wide,
         false, L"the bend radius 58 is not more than half the diameter"},
        {"the same single-line", kElbowDrawing, false, &wide, false,
         L"the bend radius 58 is not more than half the diameter"},
        {"a single-line elbow without its drawing: rows but nothing to draw", kMissingDrawing,
         false, &narrow, false, nullptr},
        {"radius 58 on a 60.5 pipe", kElbowDrawing, true, &narrow, true, nullptr},
        {"a single-line elbow keeps its drawing and records its rows", kElbowDrawing, false,
         &narrow, true, nullptr},
        {"a double-line elbow without its drawing is generated", kMissingDrawing, true, &narrow,
         true, nullptr},
    };
    // The palette's own diameter stays 60.5, which radius 58 would fit. The refusals on the wide
    // pipe therefore show that the route part's diameter goes before the palette's.
    ElbowPaletteValues palette = BentElbows();
    palette.radiusText = L"58";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second round repeats the same request with a fresh pointer, to show that the answer
        // stays the same while the reason is not reported again.
        for (int time = 0; time < 2; ++time) {
            std::unique_ptr<host::BlockReference> made;
            const int result = pipe::InsertPartProgElbow(palette, made, c.path, L"RB90L",
                                                         {10, 20, 0}, true, c.doubleLine,
                                                         c.routePart);
            // Result and pointer must agree: 0 comes with a reference, any other result with none.
            EXPECT_EQ(result == 0, c.made);
            EXPECT_EQ(made != nullptr, c.made);
            if (made == nullptr)
                continue;
            EXPECT_TRUE(ProgParts(*made));
            EXPECT_GT(MemberCount(*made), 0u);
        }
        // The count runs over everything reported so far. The second case shares its text with the
        // first, so it still has to be 1 after four refused insertions.
        if (c.said != nullptr)
            EXPECT_EQ(ProblemsSaying(c.said), 1u) << "said once, naming the radius";
    }
    // Counted over all cases and both rounds: a single report may contain this text.
    EXPECT_EQ(ProblemsSaying(L"the elbow is not drawn"), 1u);
}

// The side views' single-line elbows: the X variant draws views 7 to 12 and, turned, 13 to 16,
// the Y variant 17 and 18; each is drawn beside the plug-in module, as the host runs it.
TEST_F(ProgElbowsTest, ASingleLineSideViewElbowIsDrawnWithItsRowsWithOrWithoutALevelChange)
{
    const fs::path folder = Installation() / "Parts" / "配管部品" / "その他部品";
    // RBL-09 already exists from SetUp, hence the overwrite option. The number is padded to two
    // digits, so view 7 becomes RBL-07.dxf, matching the paths built in the loop below.
    for (int view = 7; view <= 18; ++view)
        fs::copy_file(folder / "RBS-01.dxf",
                      folder / host::ToUtf8(host::Format(L"RBL-%02d.dxf", view)),
                      fs::copy_options::overwrite_existing);
    auto plugIn = host::LoadModule(KX_TARVO_STUB_PATH);
    ASSERT_TRUE(plugIn);
    struct Case {
        int view;
        const wchar_t* code;
        int drawnView;  // as the generator drew it, recorded so
    };
    // Files 7 to 12 are recorded under the X code with the view less 6. Files 13 to 18 are
    // recorded under the Y code: 13 and 14 as 2 and 1, 15 and 16 as 6 and 5, 17 and 18 as 5 and 6.
    const Case cases[] = {
        {7, L"複線PG:LJD420X", 1},  {8, L"複線PG:LJD420X", 2},  {9, L"複線PG:LJD420X", 3},
        {10, L"複線PG:LJD420X", 4}, {11, L"複線PG:LJD420X", 5}, {12, L"複線PG:LJD420X", 6},
        {13, L"複線PG:LJD420Y", 2}, {14, L"複線PG:LJD420Y", 1}, {15, L"複線PG:LJD420Y", 6},
        {16, L"複線PG:LJD420Y", 5}, {17, L"複線PG:LJD420Y", 5}, {18, L"複線PG:LJD420Y", 6},
    };
    // A plain insertion of RBS-01, of which each RBL file here is a copy, gives the member count
    // of an untouched drawing.
    std::unique_ptr<host::BlockReference> drawing;
    ASSERT_EQ(PipeComn_InsertPartFile(drawing, L"C:\\kx\\Parts\\配管部品\\その他部品\\RBS-01.dxf", L"RB", {0, 0, 0}, true, 0,
                                      nullptr),
              0);
    for (const bool generated : {false, true}) {
        // The index line is given again with each change of settings; only the second text differs
        // between the rounds.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品",
                        generated ? "PROG_PARTS_SINGLE=ON" : "");
        for (const Case& c : cases)
            for (const bool levelChange : {false, true}) {
                SCOPED_TRACE(host::ToUtf8(host::Format(L"view %d, level change %d, generated %d",
                                                       c.view, levelChange, generated)));
                ElbowPaletteValues palette = BentElbows();
                if (levelChange)
                    palette.levelChange[1] = 300.0;
                std::unique_ptr<host::BlockReference> made;
                // The view reaches the insertion only through the digits of the file name.
                const std::wstring path =
                    host::Format(L"C:\\kx\\Parts\\配管部品\\その他部品\\RBL-%02d.dxf", c.view);
                ASSERT_EQ(Insert(palette, path, L"RB90L", made, false), 0);
                ASSERT_NE(made, nullptr);
                // The same rows are expected in all four combinations of level change and
                // generation. VsNo holds the drawn view, not the file's number: RBL-13 records
                // LJD420Y with VsNo:2.
                const host::StringList expected = {
                    L"D1:60.500000", L"D2:60.500000", L"L1:0", L"L2:0", L"B:0", L"R2:31.000000",
                    L"A2:90", c.code, host::Format(L"VsNo:%d", c.drawnView), L"材質:0"};
                EXPECT_EQ(ProgParts(*made), expected);
                // Generated: the generator's view in place of the drawing's own members, which
                // otherwise stay.
                if (generated)
                    EXPECT_NE(MemberCount(*made), MemberCount(*drawing));
                else
                    EXPECT_EQ(MemberCount(*made), MemberCount(*drawing));
            }
    }
    // Checked before the reset below, so it speaks for all 48 insertions of the loops.
    EXPECT_EQ(host::DataProblemsReported(), std::vector<std::wstring>{}) << "nothing to say";
    // A bend of radius 31 on a 139.8 pipe cannot be drawn in a side view either: said once.
    kxcomn::ResetDataWarnings();
    // The radius is raised from the palette's diameter, the fit is tested against the route
    // part's: 10 becomes 31 for 60.5, and 31 is less than 69.9, half of 139.8.
    // PROG_PARTS_SINGLE=ON is still in force from the last round.
    const host::ObjectId wide = RoutePartOfDiameter(L"139.8");
    for (int time = 0; time < 2; ++time) {
        std::unique_ptr<host::BlockReference> made;
        EXPECT_EQ(pipe::InsertPartProgElbow(BentElbows(), made,
                                            L"C:\\kx\\Parts\\配管部品\\その他部品\\RBL-07.dxf",
                                            L"RB90L", {10, 20, 0}, true, false, &wide),
                  pipe::kElbowNotMade);
        EXPECT_EQ(made, nullptr);
    }
    EXPECT_EQ(ProblemsSaying(L"the bend radius 31 is not more than half the diameter"), 1u);
    // Unloaded last, after the final insertion that needs the module.
    EXPECT_EQ(host::UnloadModule(*plugIn), host::Status::Ok);
}

TEST_F(ProgElbowsTest, TheAngleRowFollowsTheViewThePrefixAndTheLevelChange)
{
    struct Case {
        const char* name;
        int view;
        const wchar_t* prefix;
        bool levelChange;
        const wchar_t* row;
    };
    // Views 9 and 18 override the prefix. Otherwise, with a level change, the number between RB
    // and L is taken as written, 22.5 included, and 90 stands in when there is none.
    const Case cases[] = {
        {"view 9 is always a right angle", 9, L"RB45L", true, L"A2:90"},
        {"view 18 too", 18, L"RB45L", false, L"A2:90"},
        {"a level change takes the prefix's angle", 1, L"RB45L", true, L"A2:45"},
        {"a level change with an angle of decimals", 2, L"RB22.5L", true, L"A2:22.5"},
        {"a level change without an angle", 1, L"RBL", true, L"A2:90"},
        {"level, a 45 prefix", 1, L"RB45L", false, L"A2:45"},
        {"level, another prefix", 1, L"RB90L", false, L"A2:90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElbowPaletteValues palette = BentElbows();
        if (c.levelChange)
            palette.levelChange[1] = 300.0;
        EXPECT_EQ(pipe::ElbowAngleRow(c.view, c.prefix, palette), c.row);
    }
    // Half of 60.5 is 30.25: a radius of 10 lies below it and is replaced by 31, while 40 lies
    // above it and is kept.
    EXPECT_EQ(pipe::ElbowBendRadius(L"10", 60.5), 31.0);
    EXPECT_EQ(pipe::ElbowBendRadius(L"40", 60.5), 40.0);
}

TEST_F(ProgElbowsTest, TheSizeFieldIsTheRunOfSizesBeforeTheLastDash)
{
    struct Case {
        const wchar_t* path;
        std::optional<std::wstring> field;
    };
    // An empty field and no field are different answers: L-01 has a dash but no sizes before it,
    // NOVIEW has no dash at all. In 継手-50x20-03 only the last dash ends the field, and a decimal
    // point belongs to a size.
    const Case cases[] = {
        {L"C:\\p\\複線\\T50x40x50-01.dxf", L"50x40x50"},
        {L"C:\\p\\複線\\L50x50-01.dxf", L"50x50"},
        {L"C:\\p\\継手-50x20-03.dxf", L"50x20"},
        {L"C:\\p\\S62.5x40-02.dxf", L"62.5x40"},
        {L"C:\\p\\単線\\L-01.dxf", L""},
        {L"C:\\p\\NOVIEW.dxf", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(pipe::DrawingSizeField(c.path), c.field);
    }
}

TEST_F(ProgElbowsTest, ADoubleLineTeeOfThreeSizesIsRefusedOffTheCentreWithTheEsOption)
{
    struct Case {
        const char* name;
        int heightReference;
        const wchar_t* options;
        const wchar_t* drawing;
        int result;
    };
    // The refusal needs all its conditions at once; each of the last three rows lifts one.
    // T50x40x50 counts as uneven because 50 differs from 40, whereas T50x50x50 passes although the
    // reference and option are those of a refused case.
    const Case cases[] = {
        {"top reference with ,ES", 0, L"A,ES", L"T50x40x50-01.dxf", -1},
        {"bottom reference with ,ES", 2, L"A,ES", L"T50x40x50-01.dxf", -1},
        {"centre reference", 1, L"A,ES", L"T50x40x50-01.dxf", 0},
        {"no ,ES option", 0, L"A", L"T50x40x50-01.dxf", 0},
        {"the first two sizes equal", 0, L"A,ES", L"T50x50x50-01.dxf", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElbowPaletteValues palette;
        palette.heightReference = c.heightReference;
        palette.optionText = c.options;
        std::unique_ptr<host::BlockReference> made;
        const std::wstring path = std::wstring(L"C:\\kx\\Parts\\配管部品\\その他部品\\") + c.drawing;
        EXPECT_EQ(pipe::InsertPartChecked(palette, made, path, L"RBT", {0, 0, 0}, true, true,
                                          nullptr, L"", nullptr),
                  c.result);
        // A refusal must also leave the caller without a reference.
        EXPECT_EQ(made != nullptr, c.result == 0);
    }
    // A single-line part is never refused.
    ElbowPaletteValues top;
    // Same drawing, top reference and ,ES as in a refused case, so the single-line flag alone
    // makes the difference.
    top.heightReference = 0;
    top.optionText = L",ES";
    std::unique_ptr<host::BlockReference> made;
    EXPECT_EQ(pipe::InsertPartChecked(top, made,
                                      L"C:\\kx\\Parts\\配管部品\\その他部品\\T50x40x50-01.dxf",
                                      L"RBT", {0, 0, 0}, true, false, nullptr, L"", nullptr),
              0);
}

TEST_F(ProgElbowsTest, AFreeElbowIsRebuiltForItsAngleAndKeepsItsPlace)
{
    std::unique_ptr<host::BlockReference> made;
    ASSERT_EQ(Insert(BentElbows(), kElbowDrawing, L"RB90L", made), 0);
    (void)made->SetRotationRad(1.0);
    // The rotation is given in radians, the bend angle in degrees. The turn to 1.0 beforehand
    // shows that the rotation is replaced: adding to it would give about 2.57 instead of 1.57.
    ASSERT_EQ(pipe::SetFreeElbowParams(BentElbows(), *made, std::numbers::pi / 2, 60.0, 2,
                                       host::ObjectId{}, true),
              0);
    EXPECT_TRUE(made->Position().IsEqualTo({10, 20, 0}));
    EXPECT_NEAR(made->RotationRad(), std::numbers::pi / 2, 1e-12);
    const auto rows = ProgParts(*made);
    ASSERT_TRUE(rows);
    // The angle passed as a number is written with six decimals, unlike the 90 or 45 taken from a
    // prefix. The view is the one passed in, replacing the 1 that came from RBL-01.
    EXPECT_EQ((*rows)[6], L"A2:60.000000");
    EXPECT_EQ((*rows)[8], L"VsNo:2");
}

}  // namespace
}  // namespace tarvo::testing::prog_elbows_test

