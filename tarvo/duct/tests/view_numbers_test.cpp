// Part view numbers from the view-direction table, the sector rules and the plan-symbol names.
#include "tarvo/duct/core/view_numbers.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/file_cache.h"
#include "hostutil/blocks_core.h"

#include "host/db/block_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Each test starts with the settings entry pointing at a fresh copy of the sample table. The table
// is not loaded yet, so a test either loads it or lets the first request do so.
class ViewNumbersTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the settings and the system folder used below
        // belong to it.
        RouteDrawingTest::SetUp();
        UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view_directions.txt");
        fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "view_directions.txt",
                      SystemDir() / "view_directions.txt");
    }
    void TearDown() override
    {
        // File contents are cached, so the cache is emptied before the base tears down. A later
        // test could otherwise be given this test's text.
        host::ClearFileCache();
        RouteDrawingTest::TearDown();
    }

    // The view of the table entry, as the engine holds it.
    const duct::PartView& Entry(int vsNo, int sector) const
    {
        // VsNo counts from 1 and the table rows from 0. A sector spans 45 degrees, so the entry
        // for VsNo 2 and direction 90 is row 1, column 2.
        return duct::DuctEngine().viewDirections[static_cast<std::size_t>(vsNo - 1)]
                                                [static_cast<std::size_t>(sector)];
    }
};

TEST_F(ViewNumbersTest, TheFileRowsFillTheTable)
{
    ASSERT_EQ(DuctCore_LoadViewDirTable(), 0);
    // The fields are VsNo, direction, view and insertion angle. Direction 90 / 45 gives sector 2.
    EXPECT_EQ(Entry(2, 2).view, 4);  // "2|90|4|270"
    EXPECT_EQ(Entry(2, 2).angleDeg, 270);
    EXPECT_EQ(Entry(1, 0).view, 1);
    EXPECT_EQ(Entry(6, 6).view, 10);
    EXPECT_EQ(Entry(4, 1).view, 12);  // blanks after the numbers are cut
    EXPECT_EQ(Entry(4, 1).angleDeg, 135);
    EXPECT_EQ(Entry(2, 7).view, 17);  // a later row overwrites an earlier one
    EXPECT_EQ(Entry(2, 7).angleDeg, 60);
}

TEST_F(ViewNumbersTest, RowsThatAddressNoEntryAreSkipped)
{
    ASSERT_EQ(DuctCore_LoadViewDirTable(), 0);
    // Directions 360 and -45 would land past either end of the row of VsNo 1: the neighbouring
    // entries keep the sample's views.
    EXPECT_EQ(Entry(1, 0).view, 1);
    EXPECT_EQ(Entry(1, 7).view, 0);
    EXPECT_EQ(Entry(2, 0).view, 3);
    EXPECT_EQ(Entry(2, 0).angleDeg, 180);
    EXPECT_EQ(Entry(6, 7).view, 0);
    // A row with too few fields is dropped whole, so its entry stays empty, which a view of 0
    // marks.
    EXPECT_EQ(Entry(3, 1).view, 0);  // three fields
    EXPECT_EQ(Entry(4, 1).view, 12);  // not the commented 99
    // -5 is neither a view nor an angle of the table, so finding it afterwards proves that a
    // refused VsNo wrote nothing.
    int view = -5;
    double angle = -5;
    EXPECT_EQ(DuctCore_GetPartViewNo(7, 0, 0, view, angle), 0);  // VsNo 7: no view
    EXPECT_EQ(view, -5);
    EXPECT_EQ(angle, -5);
    // VsNo 0 would address the row before the table and is refused like 7.
    EXPECT_EQ(DuctCore_GetPartViewNo(0, 90, 0, view, angle), 0);
    EXPECT_EQ(view, -5);
}

TEST_F(ViewNumbersTest, TheFirstRequestLoadsTheTable)
{
    int view = 0;
    double angle = 0;
    // No load call comes before this one. The request finds an empty table and reads the file
    // itself.
    ASSERT_EQ(DuctCore_GetPartViewNo(2, 90, 0, view, angle), 1);
    EXPECT_EQ(view, 4);
    EXPECT_EQ(angle, 270.0);
}

TEST_F(ViewNumbersTest, WithoutTheFileNoViewIsDelivered)
{
    // A missing settings entry and an entry naming an absent file both give -1. Neither may stop a
    // later request from trying again.
    UseSettingsText("");
    EXPECT_EQ(DuctCore_LoadViewDirTable(), -1);
    UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\none.txt");
    EXPECT_EQ(DuctCore_LoadViewDirTable(), -1);
    int view = -5;
    double angle = -5;
    EXPECT_EQ(DuctCore_GetPartViewNo(1, 0, 0, view, angle), 0);
    // A result of 0 does not mean both outputs are untouched: here the view is overwritten and the
    // angle is not. Callers have to go by the result.
    EXPECT_EQ(view, 0);  // the empty entry's view is stored
    EXPECT_EQ(angle, -5);
    // A later request loads again while the first entry is empty.
    UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view_directions.txt");
    EXPECT_EQ(DuctCore_GetPartViewNo(1, 0, 0, view, angle), 1);
    EXPECT_EQ(view, 1);
}

TEST_F(ViewNumbersTest, ASectorWithoutAViewFallsBackToTheOneBefore)
{
    struct Case {
        int vsNo;
        double angleDeg;
        int result;
        int view;
        double insertAngle;
    };
    // In the sample, VsNo 1 has views for sectors 0, 2 and 6. Direction 315 is sector 7, which is
    // empty, so view 2 and angle 270 come from sector 6. For VsNo 2 sector 7 has its own entry,
    // and view 17 is used directly.
    const Case cases[] = {
        {1, 45, 1, 1, 0},     // sector 1 is empty: sector 0
        {1, 100, 1, 2, 90},   // sector 2 itself
        {1, 337.5, 1, 1, 0},  // sector 0
        {1, 315, 1, 2, 270},  // sector 7 is empty: sector 6
        {2, 315, 1, 17, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        int view = -5;
        double angle = -5;
        EXPECT_EQ(DuctCore_GetPartViewNo(c.vsNo, c.angleDeg, 0, view, angle), c.result);
        EXPECT_EQ(view, c.view);
        EXPECT_EQ(angle, c.insertAngle);
    }
}

// The sector each rule gives, read back through a table whose entries name their own sector.
class SectorRulesTest : public ViewNumbersTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and its table is then replaced in memory.
        ViewNumbersTest::SetUp();
        // Views are sector + 1 because a view of 0 means empty and would trigger the fallback to
        // the sector before. A filled first entry also keeps a request from loading the file over
        // these values.
        for (int vsNo = 1; vsNo <= duct::kViewRepresentations; ++vsNo)
            for (int sector = 0; sector < duct::kViewSectors; ++sector)
                duct::DuctEngine().viewDirections[static_cast<std::size_t>(vsNo - 1)]
                                                 [static_cast<std::size_t>(sector)] = {sector + 1, 0};
    }
    // Undoes the + 1 of the table, so the result is the sector the rule chose, or -1 if no view
    // was delivered. A null slope or quadrant pointer means that the value is not given.
    int SectorOf(int vsNo, double angleDeg, const double* slope, const int* quadrant = nullptr)
    {
        int view = 0;
        double angle = 0;
        return DuctCore_GetPartViewNo(vsNo, angleDeg, 0, view, angle, slope, quadrant) == 1
                   ? view - 1
                   : -1;
    }
};

TEST_F(SectorRulesTest, EachSlopeChoosesItsRule)
{
    struct Case {
        double slopeDeg;  // 0: none given
        double angleDeg;
        int sector;
    };
    // Without a special slope each sector is centred on its direction: 22.5 already belongs to
    // sector 1, and 337.5 wraps to 0. With slope 10, sector 2 runs from above 90 - 10 = 80 up to
    // 95. With slope 80, h is 90 - 80 = 10 and g is half of it, so sector 2 runs from above 85 up
    // to 90. With slope 20 the even sectors are hit only on the axes, and 300 falls between them
    // into 7. The values just beside each limit pin down which side it belongs to.
    const Case cases[] = {
        // eight sectors
        {0, 22.5, 1}, {0, 22.49, 0}, {0, 337.5, 0}, {0, -10, 0}, {0, 45, 1}, {0, 315, 7},
        {45, 67.4, 1}, {45, 67.5, 2}, {90, 100, 2}, {-5, 200, 4},
        // rule A, slope 10 (g 5)
        {10, 4.9, 0}, {10, 5, 1}, {10, 80, 1}, {10, 80.1, 2}, {10, 95, 2}, {10, 95.1, 3},
        {10, 170, 3}, {10, 170.1, 4}, {10, 185.1, 5}, {10, 350, 7}, {10, 350.1, 0}, {10, -1, 0},
        {9.6, 80.1, 2},  // rounded to 10 (slope 9 would give 1)
        // rule B, slope 80 (h 10, g 5)
        {80, 85, 1}, {80, 85.1, 2}, {80, 90, 2}, {80, 90.1, 3}, {80, 170.1, 4}, {80, 185, 4},
        {80, 265.1, 6}, {80, 270.1, 7}, {80, 350.1, 0},
        // rule C, slope 20
        {20, 45, 1}, {20, 90, 2}, {20, 0, 0}, {20, 270, 6}, {20, 300, 7}, {20, 360, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slopeDeg) + " at " + std::to_string(c.angleDeg));
        // A slope of 0 in a case is passed as no pointer at all, not as a pointer to 0.
        EXPECT_EQ(SectorOf(1, c.angleDeg, c.slopeDeg == 0 ? nullptr : &c.slopeDeg), c.sector);
    }
}

TEST_F(SectorRulesTest, QuadrantModeTakesTheQuadrantSector)
{
    struct Case {
        int vsNo;
        double angleDeg;
        int sector;
    };
    // On an axis the sector is the even one, and between axes VsNo 1 and 2 take the odd one: 90.5
    // gives 3. VsNo 3 has no sector between the axes and gets 0 at 45, as do directions outside 0
    // to below 360.
    const Case cases[] = {
        {1, 0, 0},   {3, 90, 2},  {5, 180, 4}, {6, 270, 6}, {1, 45, 1},  {2, 90.5, 3},
        {1, 180.5, 5}, {2, 359, 7}, {3, 45, 0}, {1, -1, 0},  {1, 360, 0},
    };
    const int on = 1;
    const int off = 0;
    // A slope is passed along on purpose, to show that quadrant mode overrides it. At 90.5 the
    // rule for slope 10 would give sector 2, while the quadrant gives 3.
    const double slope = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        EXPECT_EQ(DuctCore_GetQuadrantSector(c.vsNo, c.angleDeg), c.sector);
        // The direct function and the full request must agree, since the request with the flag on
        // is meant to use the same sector.
        EXPECT_EQ(SectorOf(c.vsNo, c.angleDeg, &slope, &on), c.sector);
    }
    EXPECT_EQ(SectorOf(1, 45, nullptr, &off), 1);  // the flag off: eight sectors
    EXPECT_EQ(SectorOf(1, 44, &slope, &off), 1);
}

class SymbolNamesTest : public ViewNumbersTest {
protected:
    // The incoming name is both input and output of the call: it is taken by value here, changed
    // in place and returned. The default empty text stands for a caller without a name.
    std::wstring Chosen(const host::StringList& para, const std::wstring& current, int vsNo,
                        double angleDeg, std::wstring incoming = L"")
    {
        DuctCore_ChooseSymbolName(para, current, 0, vsNo, angleDeg, 0, 0, incoming);
        return incoming;
    }
    // The name's prefix up to its hyphen, and whether the drawing has no block of that name.
    static std::wstring Prefix(const std::wstring& name) { return name.substr(0, name.find(L'-')); }
    static bool IsFree(const std::wstring& name) { return !hostutil::BlockExists(name); }
};

TEST_F(SymbolNamesTest, ThePrefixFollowsTheCurrentNameViewAndDirection)
{
    // The two lists differ only in the A2 entry. For RBL names, 90 selects the prefix by
    // direction, while 45 gives RB45L.
    const host::StringList sloped{L"角エルボ", L"A2:90"};
    const host::StringList flat{L"角エルボ", L"A2:45"};
    struct Case {
        const host::StringList* para;
        const wchar_t* current;
        int vsNo;
        double angleDeg;
        const wchar_t* prefix;  // of the result
    };
    // VsNo 1 and 2 use opposite directions for RBT: 0 gives RBSTU for the first and RBSTD for the
    // second, and 180 the reverse. 270.9 still matches the 270 rule, and lower case matches too.
    // RBTH and RBTD have prefixes of their own and must not be caught by the RBT rule. KEEP marks
    // the cases where no rule applies.
    const Case cases[] = {
        {&sloped, L"RBL-1", 1, 90, L"RBSLU"}, {&sloped, L"RBL-1", 1, 270.9, L"RBSLD"},
        {&sloped, L"RBL-1", 2, 0, L"RBSLD"},  {&sloped, L"RBL-1", 2, 180, L"RBSLU"},
        {&sloped, L"RBL-1", 1, 45, L"KEEP"},  {&sloped, L"RBL-1", 3, 0, L"KEEP"},
        {&flat, L"RBL-3", 1, 33, L"RB45L"},   {&flat, L"RBL-3", 3, 0, L"KEEP"},
        {&flat, L"rbt-12", 2, 0, L"RBSTD"},   {&flat, L"RBT-1", 1, 0, L"RBSTU"},
        {&flat, L"RBT-1", 2, 270, L"RBSTR"},  {&flat, L"RBT-1", 1, 180, L"RBSTD"},
        {&flat, L"RBT-1", 2, 180, L"RBSTU"},  {&flat, L"RBT-1", 1, 45, L"KEEP"},
        {&flat, L"RBTH-2", 5, 0, L"RBSTH"},   {&flat, L"RBTD-2", 5, 0, L"RBSTN"},
        {&flat, L"RBHP-2", 5, 0, L"RBHP"},    {&flat, L"RBSLU-2", 5, 0, L"RBSLU"},
        {&flat, L"RBSLD-2", 5, 0, L"RBSLD"},  {&flat, L"RT-2", 1, 0, L"KEEP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.current) + " " + std::to_string(c.angleDeg));
        // The incoming name has a prefix no rule produces, so its presence in the result shows
        // that no rule replaced it.
        const std::wstring name = Chosen(*c.para, c.current, c.vsNo, c.angleDeg, L"KEEP-9");
        EXPECT_EQ(Prefix(name), c.prefix);
        // Also guards the next check: if the name had no hyphen, the prefix would be the whole
        // name and the index would point past its last character.
        ASSERT_GT(name.size(), Prefix(name).size() + 1);
        EXPECT_EQ(name[Prefix(name).size()], L'-');
        EXPECT_TRUE(IsFree(name));
    }
}

TEST_F(SymbolNamesTest, TheNameIsMadeUniqueInTheDrawing)
{
    // The parameter list is empty, so the RBT rule must manage without an A2 entry.
    const std::wstring first = Chosen({}, L"rbt-12", 2, 0);
    ASSERT_EQ(Prefix(first), L"RBSTD");
    // Choosing a name does not reserve it. The block has to be added to the drawing before the
    // second call can be expected to avoid the name.
    ASSERT_EQ(hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(first)),
              hostutil::BlockAdding::Added);
    ASSERT_FALSE(IsFree(first));
    const std::wstring second = Chosen({}, L"rbt-12", 2, 0);
    EXPECT_EQ(Prefix(second), L"RBSTD");
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsFree(second));
    // No rule and an empty incoming name: a unique name with an empty prefix.
    EXPECT_EQ(Prefix(Chosen({}, L"RT-1", 1, 0)), L"");
}

TEST(SwapBranchSizes, ElbowsOffTheAxesExchangeTheirBranchSizes)
{
    struct Case {
        int fittingNo;
        int vsNo;
        double angleDeg;
        int result;
    };
    // An exchange needs fitting 15 or 33, VsNo 1 or 2 and a direction off the axes, so 10.5 counts
    // and 90 does not. 360 is an axis as well. The last two cases each break one of the other
    // conditions.
    const Case cases[] = {
        {15, 1, 45, 1}, {33, 2, 10.5, 1}, {15, 1, 90, 0}, {15, 2, 360, 0},
        {15, 3, 45, 0}, {20, 1, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fittingNo) + " " + std::to_string(c.angleDeg));
        host::StringList para{L"角エルボ", L"W1:400", L"H1:300", L"W2:250", L"H2:200"};
        // The list is edited in place and the result tells whether that happened. The labels keep
        // their positions and only the values move: W1:400 and W2:250 become W1:250 and W2:400.
        EXPECT_EQ(DuctCore_SwapBranchSizes(c.fittingNo, c.vsNo, c.angleDeg, para), c.result);
        const host::StringList swapped{L"角エルボ", L"W1:250", L"H1:200", L"W2:400", L"H2:300"};
        const host::StringList kept{L"角エルボ", L"W1:400", L"H1:300", L"W2:250", L"H2:200"};
        EXPECT_EQ(para, c.result == 1 ? swapped : kept);
    }
}

}  // namespace
}  // namespace tarvo::testing
