// The drawing's project and floor, the project file's floor table (the store folder's, the
// customer variant's, names that could leave the folder), the levels of floors and the
// precision-aware number text.
#include "AddIn/Steel3D/project_floors.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

// Follows the path from a drawing to the level of a floor: the frame block's extended data names
// the project, the name picks a .prj file, the file fills two parallel lists of floors and
// heights, and the lists give first a reference row and then levels. The reference must be found
// before a level is asked for, because its three outputs are arguments of the level call. Tests
// steer the code through Steel3D_State and through settings files, and SetUp builds a store folder
// and a Custom folder for the readers to find.
class ProjectFloorsTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        // The store holds the test's projects and the sample projects P1 and TOWER.
        const fs::path store = Folder() / "store";
        // fs::copy without options copies the files directly in the folder but no subfolders.
        fs::create_directories(store);
        fs::copy(fs::path(KX_TEST_DATA_DIR) / "projects", store);
        // copy_file fails when its target exists, so the test's own projects folder must not
        // contain a P1.prj or a TOWER.prj.
        for (const char* name : {"P1.prj", "TOWER.prj"})
            fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "プロジェクト" / name,
                          store / name);
        fs::copy(fs::path(KX_TEST_DATA_DIR) / "Custom", SystemFolder() / "Custom",
                 fs::copy_options::recursive);
        UseStore(Text(store));
    }
    void UseStore(const std::wstring& store)
    {
        // An empty store still writes the key, with nothing after the equals sign.
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + store + L"\r\n");
    }
};

// One project name and the table expected from it. floors and heights are parallel: entry i of
// both belongs to the same row, so the two lists have equal length.
struct FloorTableCase {
    const char* what;
    const wchar_t* project;
    bool customerVariant;
    host::StringList floors;
    host::StringList heights;
};

TEST_F(ProjectFloorsTest, TheFloorTableComesFromTheProjectFileOfTheProjectName)
{
    // The step "..\store\TOWER" leads out of the store folder and back to the real TOWER.prj. An
    // empty table there shows that the name was refused, not merely that no file was found.
    const FloorTableCase cases[] = {
        {"the sample tower project",
         L"TOWER",
         false,
         {L"B1F", L"1F", L"2F"},
         {L"3000", L"4000", L"3500"}},
        {"the name before the bar", L"P1|x", false, {L"1F"}, {L"4000"}},  // its 2F has no ELEV
        {"the third floor without ELEV ends the table",
         L"THIRD",
         false,
         {L"B1F", L"1F"},
         {L"3000", L"4000"}},
        {"the customer variant's own file", L"RV1|z", true, {L"RF"}, {L"2500"}},
        {"a project without a name", L"NONAME", false, {}, {}},
        {"no project", L"", false, {}, {}},
        {"no such file", L"NOTHERE", false, {}, {}},
        {"a parent step", L"..\\store\\TOWER", false, {}, {}},
        {"two dots", L"..", false, {}, {}},
        {"a folder", L"sub/TOWER", false, {}, {}},
        {"a backslash", L"sub\\TOWER", false, {}, {}},
        {"a drive", L"C:TOWER", false, {}, {}},
        {"the customer variant with a parent step", L"..\\RV1", true, {}, {}},
    };
    for (const FloorTableCase& c : cases) {
        SCOPED_TRACE(c.what);
        Steel3D_State().isCustomerVariant = c.customerVariant ? 1 : 0;
        // Entries left from earlier use must go even when nothing is read, so both lists start
        // filled.
        host::StringList floors = {L"left over"};
        host::StringList heights = {L"1"};
        Steel3D_ReadProjectFloors(c.project, floors, heights);
        EXPECT_EQ(floors, c.floors);
        EXPECT_EQ(heights, c.heights);
    }
}

TEST_F(ProjectFloorsTest, TheCustomerVariantReadsItsFileWithoutAStoreFolder)
{
    UseStore(L"");
    Steel3D_State().isCustomerVariant = 1;
    host::StringList floors;
    host::StringList heights;
    Steel3D_ReadProjectFloors(L"RV1", floors, heights);
    EXPECT_EQ(floors, host::StringList{L"RF"});
    // The lists still hold the row read for the variant, so this second read also shows that a
    // missing store empties them.
    Steel3D_State().isCustomerVariant = 0;
    Steel3D_ReadProjectFloors(L"TOWER", floors, heights);
    EXPECT_TRUE(floors.empty()) << "without a store there is no project file";
}

// referenceSum is the total of the heights above the reference row in the list: with B1F 300 ahead
// of EL or 1F it is 300, and 0 when there is neither.
struct FloorLevelCase {
    const char* what;
    host::StringList floors;
    host::StringList heights;
    int precision;
    int hasEl;  // after the first step
    double referenceSum;
    std::vector<std::pair<const wchar_t*, double>> levels;
};

TEST_F(ProjectFloorsTest, FloorLevelsAreMeasuredFromTheElRowOrTheGroundFloor)
{
    // In the EL case the EL height 50 is the level of the next floor: B1F is 50 - 300 = -250, 1F
    // is 50 and 2F is 50 + 400 = 450. The unknown floor 9F gives 0.
    const FloorLevelCase cases[] = {
        {"an EL row: the floors before it get EL minus the storeys up to it",
         {L"B1F", L"EL", L"1F", L"2F"},
         {L"300", L"50", L"400", L"350"},
         0,
         1,
         300,
         {{L"B1F", -250}, {L"1F", 50}, {L"2F", 450}, {L"9F", 0}}},
        {"no EL: 1F is level 0",
         {L"B1F", L"1F", L"2F"},
         {L"300", L"400", L"350"},
         0,
         0,
         300,
         {{L"B1F", -300}, {L"1F", 0}, {L"2F", 400}}},
        {"no EL and no 1F: levels from the first row",
         {L"A", L"B", L"C"},
         {L"100", L"200.4", L"50"},
         0,
         0,
         0,
         {{L"A", 0}, {L"B", 100}, {L"C", 300}}},
        {"decimals kept with a precision",
         {L"A", L"B"},
         {L"100.25", L"1"},
         1,
         0,
         0,
         {{L"B", 100.3}}},
        {"whole numbers without one", {L"A", L"B"}, {L"100.25", L"1"}, 0, 0, 0, {{L"B", 100}}},
    };
    for (const FloorLevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Precision 0 brings levels to whole numbers, so 100 and 200.4 put C at 300. With
        // precision 1 the height 100.25 becomes 100.3, rounded, unlike the cut made by
        // Steel3D_FormatReal.
        Steel3D_State().realPrecision = c.precision;
        int hasEl = 0;
        double referenceSum = 0.0;
        double elValue = 0.0;
        Steel3D_FindFloorReference(c.floors, c.heights, hasEl, referenceSum, elValue);
        EXPECT_EQ(hasEl, c.hasEl);
        EXPECT_EQ(referenceSum, c.referenceSum);
        for (const auto& [floor, level] : c.levels) {
            SCOPED_TRACE(host::ToUtf8(floor));
            // Each floor gets a fresh copy of hasEl, so nothing the call might write to it can
            // reach the next floor.
            int flag = hasEl;
            EXPECT_NEAR(
                Steel3D_GetFloorLevel(floor, c.floors, c.heights, flag, referenceSum, elValue),
                level, 1e-9);
        }
    }
}

TEST_F(ProjectFloorsTest, RealsAreCutToTheirDecimalsWithoutTrailingZeros)
{
    // The cut goes towards zero for negative values too: -12.55 to one decimal is -12.5, where
    // rounding down would give -12.6. Only zeros behind the point are dropped, so 1500 keeps its
    // own.
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {12.345, 2, L"12.34"},    // cut, not rounded
        {1234.56, 1, L"1234.5"},  // six digits, 1234.56, cut to one decimal
        {2.5, 3, L"2.5"},         // no zeros added
        {0.0005, 4, L"0.0005"},   // small: the decimals its digits need
        {2.0, 2, L"2"},           // no point
        {0.0005, 8, L"0.0005"},   // the small-value branch drops the trailing zeros
        {-12.55, 1, L"-12.5"},   {1500.0, 0, L"1500"}, {0.0, 3, L"0"}, {-0.0005, 4, L"-0.0005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.decimals));
        EXPECT_EQ(Steel3D_FormatReal(c.value, c.decimals), c.text);
    }
}

TEST_F(ProjectFloorsTest, AnEmptyPrecisionSettingGivesEightDecimals)
{
    // The configuration written by SetUp holds just the store folder, so this read finds no
    // precision entry.
    EXPECT_EQ(Steel3D_GetRealPrecision(), 8);
    WriteConfig(L"[環境設定]\r\n実数精度桁数=3\r\n");
    // The getter must see the rewritten file; a value kept from the first call would still be 8.
    EXPECT_EQ(Steel3D_GetRealPrecision(), 3);
}

TEST_F(ProjectFloorsTest, TheCustomerVariantIsTheExactNameRvmAndEitherItOrElRouteOnIsElMode)
{
    // Both settings are compared exactly: "rvm" and "on" fail on case, and RVM2 fails although it
    // begins with RVM. RVM switches on both answers, EL_ROUTE=ON just the second.
    const struct {
        const wchar_t* settings;
        bool variant;
        bool elMode;
    } cases[] = {
        {L"[CUSTOM]\r\nCUSTOMNAME=RVM\r\n", true, true},
        {L"[CUSTOM]\r\nCUSTOMNAME=rvm\r\n", false, false},
        {L"[CUSTOM]\r\nCUSTOMNAME=\r\n", false, false},
        {L"[CUSTOM]\r\nCUSTOMNAME=RVM2\r\n", false, false},
        {L"[ｵﾌﾟｼｮﾝ]\r\nEL_ROUTE=ON\r\n", false, true},
        {L"[ｵﾌﾟｼｮﾝ]\r\nEL_ROUTE=on\r\n", false, false},
        {L"[ｵﾌﾟｼｮﾝ]\r\nEL_ROUTE=OFF\r\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.settings));
        // The write has to replace the settings of the case before, or RVM from the first case
        // would still count in the second.
        WriteMainSettings(c.settings);
        EXPECT_EQ(Steel3D_IsCustomerVariant(), c.variant);
        EXPECT_EQ(Steel3D_IsElMode(), c.elMode);
    }
}

TEST_F(ProjectFloorsTest, TheLevelsOfTheProjectFilesFloorsComeFromTheirElOrGroundRow)
{
    // P100 has the heights 3500, 500, 4000 and 3000. EL itself is 0, B1F is 500 - 3500 = -3000, 1F
    // is 500 and 2F is 500 + 4000 = 4500. A floor that is not in the table also gives 0, so a
    // level of 0 does not prove that the floor exists.
    const struct {
        const char* what;
        const wchar_t* project;
        host::StringList floors;  // as read
        std::vector<std::pair<const wchar_t*, double>> levels;
    } cases[] = {
        {"no EL row: 1F is level 0",
         L"P200",
         {L"B1F", L"1F", L"2F"},
         {{L"B1F", -3000}, {L"1F", 0}, {L"2F", 4000}, {L"3F", 0}}},
        {"an EL row is level 0 and counts for the floors before it",
         L"P100",
         {L"B1F", L"EL", L"1F", L"2F"},
         {{L"EL", 0}, {L"1F", 500}, {L"2F", 4500}, {L"B1F", -3000}}},
        {"neither EL nor 1F: the storeys before each floor",
         L"RUNS",
         {L"GL", L"M1", L"M2"},
         {{L"GL", 0}, {L"M1", 1000}, {L"M2", 3500}}},
        {"a row without ELEV ends the table", L"GAP", {L"1F"}, {{L"1F", 0}, {L"3F", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList floors;
        host::StringList heights;
        Steel3D_ReadProjectFloors(c.project, floors, heights);
        EXPECT_EQ(floors, c.floors);
        int hasEl = 0;
        double referenceSum = 0.0;
        double elValue = 0.0;
        Steel3D_FindFloorReference(floors, heights, hasEl, referenceSum, elValue);
        for (const auto& [floor, level] : c.levels) {
            SCOPED_TRACE(host::ToUtf8(floor));
            int flag = hasEl;
            // Exact comparison works because these levels are whole numbers, which a double holds
            // exactly.
            EXPECT_EQ(Steel3D_GetFloorLevel(floor, floors, heights, flag, referenceSum, elValue),
                      level);
        }
    }
}

TEST_F(ProjectFloorsTest, TheFirstOfTwoFramesNamesTheProjectWhoseFileIsRead)
{
    // The project is the text before the first bar, so "P100|2F-plan|x" names P100. Appending this
    // frame first is what makes it the one found.
    const host::ObjectId first = AppendFrame(L"P100|2F-plan|x", L"2F");
    (void)AppendFrame(L"P200", L"1F");
    ASSERT_EQ(Steel3D_FindFrameBlock(), first);
    const std::wstring project = Steel3D_GetDrawingProject(Steel3D_FindFrameBlock());
    EXPECT_EQ(project, L"P100");
    host::StringList floors;
    host::StringList heights;
    Steel3D_ReadProjectFloors(project, floors, heights);
    EXPECT_EQ(floors, (host::StringList{L"B1F", L"EL", L"1F", L"2F"}));
    EXPECT_EQ(heights, (host::StringList{L"3500", L"500", L"4000", L"3000"}));
    std::wstring floor;
    EXPECT_EQ(Steel3D_GetDrawingFloor(&floor, nullptr), 0);
    EXPECT_EQ(floor, L"2F");
}

TEST_F(ProjectFloorsTest, TheFrameBlockCarriesTheDrawingsFloorAndProject)
{
    // A drawing without a frame gives a null id and the result -1, and both output pointers may be
    // null.
    EXPECT_TRUE(Steel3D_FindFrameBlock().IsNull());
    EXPECT_EQ(Steel3D_GetDrawingFloor(nullptr, nullptr), -1);
    host::ObjectId frameBlock;
    // A reference to this second block goes into model space ahead of the frame, so a search that
    // took the first reference of any block would return the wrong id.
    host::ObjectId otherBlock;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"kx_waku"));
        auto other = table->Add(std::make_unique<host::BlockRecord>(L"BOX"));
        ASSERT_TRUE(added && other);
        frameBlock = *added;
        otherBlock = *other;
    }
    for (const wchar_t* app : {L"KX_FLOOR", L"KX_PROJECT"})
        ASSERT_EQ(host::RegisterApp(Db(), app), host::Status::Ok);
    (void)Append(std::make_unique<host::BlockReference>(host::Point3d(), otherBlock));
    auto frame = std::make_unique<host::BlockReference>(host::Point3d(), frameBlock);
    // Group 1001 names the application and 1000 carries a string. The floor and the project are
    // set in two calls, and the checks below need the second call to leave the first record in
    // place.
    ASSERT_EQ(frame->SetXData({{1001, std::wstring(L"KX_FLOOR")}, {1000, std::wstring(L"2F")}}),
              host::Status::Ok);
    ASSERT_EQ(frame->SetXData(
                  {{1001, std::wstring(L"KX_PROJECT")}, {1000, std::wstring(L"TOWER|ビル|x")}}),
              host::Status::Ok);
    const host::ObjectId id = Append(std::move(frame));
    EXPECT_EQ(Steel3D_FindFrameBlock(), id) << "the first reference of the frame, any case";
    std::wstring floor = L"?";
    // The start value "?" shows that the missing second element is written as an empty string
    // rather than left alone.
    std::wstring second = L"?";
    EXPECT_EQ(Steel3D_GetDrawingFloor(&floor, &second), 0);
    EXPECT_EQ(floor, L"2F");
    EXPECT_EQ(second, L"") << "an element the record lacks";
    EXPECT_EQ(Steel3D_GetDrawingProject(id), L"TOWER");
    // An id that is not a block reference gives an empty project name.
    EXPECT_EQ(Steel3D_GetDrawingProject(Db().ModelSpaceId()), L"");
}

}  // namespace
}  // namespace steel3d::test
