// The water add-in's shared functions: angles brought into one turn, per-viewport layer names,
// handle texts, the frame block, the extended-data record, the current space, the settings file
// found through the main settings file, and the command table the frame registers.
#include "AddIn/KXWater/app/water_angles.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/shared/frame_policy.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace kxwater {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(WaterAngles, DegreesAreBroughtIntoOneTurnBeforeTheConversion)
{
    struct Case {
        double degrees;
        double expectedDegrees;
    };
    // Whole turns are added or taken away until the angle lies from 0 up to but not including 360:
    // 725 - 720 = 5, -750 + 1080 = 330, and 360 itself becomes 0.
    const Case cases[] = {{370, 10}, {-30, 330}, {725, 5}, {-750, 330}, {360, 0}, {0, 0}, {45, 45}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Water_DegToRad(c.degrees), c.expectedDegrees * kPi / 180.0, 1e-12) << c.degrees;
        // The return direction is reduced as well, so the input here is the unreduced angle in
        // radians: -30 degrees comes back as 330. The tolerance is wider than above because the
        // result is in degrees.
        EXPECT_NEAR(Water_RadToDeg(c.degrees * kPi / 180.0), c.expectedDegrees, 1e-9) << c.degrees;
    }
}

// One underscore joins the two parts, and underscores already in the base name stay as they are.
TEST(WaterLayers, AViewportLayerIsTheBaseNameAndTheHandleText)
{
    EXPECT_EQ(ViewportLayerName(L"B", L"1A3"), L"B_1A3");
    EXPECT_EQ(ViewportLayerName(L"_KX_旗", L"2F1"), L"_KX_旗_2F1");
}

TEST(WaterCommands, TenTransparentCommandsInGroupWaterAndNoRefusal)
{
    const kxaddin::AddInPolicy& policy = kxaddin::ThisAddInPolicy();
    EXPECT_EQ(std::wstring(policy.moduleName), L"KXWater.arx");
    EXPECT_EQ(policy.binding, kxaddin::MainBinding::OptionalAtExtras);
    EXPECT_FALSE(policy.languageModule);
    EXPECT_EQ(policy.refusalText, nullptr);
    // This stops the test when the count is wrong, because rows 0 and 9 are read by index below.
    ASSERT_EQ(policy.commands.size(), 10u);
    for (std::size_t i = 0; i < policy.commands.size(); ++i) {
        const kxaddin::FrameCommand& row = policy.commands[i];
        EXPECT_EQ(std::wstring(row.group), L"Water");
        EXPECT_EQ(row.flagWord, 1u) << i;
        // The first opens the dialog and is kept in the history; the rest are queued steps.
        EXPECT_EQ(row.hostFlags, i == 0 ? host::CommandFlags::Modal : host::CommandFlags::NoHistory)
            << i;
    }
    // The positions matter: the loop expects the history flag on row 0 only, so Kx_Water has to
    // stay first.
    EXPECT_EQ(std::wstring(policy.commands[0].name), L"Kx_Water");
    EXPECT_EQ(std::wstring(policy.commands[9].name), L"Kx_Water_Config");
}

using testing::WaterDrawing;

TEST_F(WaterDrawing, TheFrameBlockIsFoundInAnyCaseAndTheFirstInModelSpaceOrder)
{
    // A drawing without the frame gives a null id, which callers can test for.
    EXPECT_TRUE(Water_FindFrameBlock(*m_db).IsNull()) << "no frame yet";
    (void)Append(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)));
    (void)Reference(Block(L"OTHER"));
    // The block name differs in case from KX_WAKU. The line and the reference to OTHER come
    // earlier in model space, so the search has to pass over an entity that is no reference and a
    // reference to another block.
    const host::ObjectId frameBlock = Block(L"kx_Waku");
    const host::ObjectId first = Reference(frameBlock);
    (void)Reference(frameBlock);
    // Of two references to the frame block, the one appended first is returned.
    EXPECT_EQ(Water_FindFrameBlock(*m_db), first);
}

TEST_F(WaterDrawing, HandleTextIsTheHostsHexAndEmptyForWhatCannotBeOpened)
{
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)));
    EXPECT_EQ(Water_HandleText(line), line.GetHandle().ToText());
    EXPECT_FALSE(Water_HandleText(line).empty());
    // A null id gives an empty text and no error, so a caller that builds a name from the handle
    // has to check for empty itself.
    EXPECT_EQ(Water_HandleText(host::ObjectId()), L"");
}

TEST_F(WaterDrawing, TheRecordReplacesTheApplicationsDataInListOrder)
{
    const host::ObjectId frame = Reference(Block(L"KX_WAKU"));
    ASSERT_TRUE(Water_SetXData(frame, L"KX_WATER", {L"200|1|0|0|0|0"}));
    // The second write takes the place of the first and does not add to it: one string was stored,
    // two are written, and exactly those two are read back, with the 200 record gone.
    ASSERT_TRUE(Water_SetXData(frame, L"KX_WATER", {L"500|1|0|0|0|0", L"second"}));
    host::StringList texts;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(frame, L"KX_WATER", texts));
    EXPECT_EQ(texts, (host::StringList{L"500|1|0|0|0|0", L"second"}));
    // An entity that cannot be opened makes the write return false.
    EXPECT_FALSE(Water_SetXData(host::ObjectId(), L"KX_WATER", {L"x"}));
}

TEST_F(WaterDrawing, AnEntityGoesToModelSpaceOnTheModelTabAndPaperSpaceOnALayout)
{
    // The same id variable takes both results. The second call overwrites it, so the owner has to
    // be checked before the layout changes.
    host::ObjectId id;
    ASSERT_EQ(
        Water_AddToCurrentSpace(
            std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)), &id, *m_db),
        host::Status::Ok);
    EXPECT_EQ(m_db->OpenForRead<host::Entity>(id)->OwnerId(), m_db->ModelSpaceId());
    // The function is given no space; switching the current layout is all that changes between the
    // two calls.
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    ASSERT_EQ(
        Water_AddToCurrentSpace(
            std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)), &id, *m_db),
        host::Status::Ok);
    EXPECT_EQ(m_db->OpenForRead<host::Entity>(id)->OwnerId(), m_db->PaperSpaceId());
}

TEST_F(WaterDrawing, SettingsAreReadFromKxwaterIniInTheSystemFoldersCustomFolder)
{
    WriteWaterIni(L"[旗上げ]\r\n画層=_KX_旗\r\n[環境設定]\r\n画層表示=ON\r\n");
    // WriteWaterIni has already stored this path in the frame state. It is kept aside and cleared,
    // so Kxwater.ini is on disk but cannot be found in the first half.
    const std::wstring mainFile = kxaddin::State().settingsFile;
    kxaddin::State().settingsFile.clear();

    // Without the main settings file every value reads empty and a caller's preset is kept.
    std::wstring separator = L" ";
    EXPECT_EQ(WaterSetting(L"旗上げ", L"画層"), L"");
    // The form with a third argument returns false when there is no value and leaves the argument
    // alone, so a caller can set its default beforehand.
    EXPECT_FALSE(WaterSetting(L"旗上げ", L"区切り記号", separator));
    EXPECT_EQ(separator, L" ");

    // Restoring the path is enough for the next read to find the values; the empty results from
    // before are not kept.
    kxaddin::State().settingsFile = mainFile;
    EXPECT_EQ(WaterSetting(L"旗上げ", L"画層"), L"_KX_旗");
    EXPECT_EQ(WaterSetting(L"環境設定", L"画層表示"), L"ON");
    // Two kinds of gap are covered: the text has no section ルート寸法 at all, while 旗上げ exists but
    // lacks 区切り記号.
    EXPECT_EQ(WaterSetting(L"ルート寸法", L"画層"), L"") << "a missing key reads empty";
    EXPECT_FALSE(WaterSetting(L"旗上げ", L"区切り記号", separator));
    EXPECT_EQ(separator, L" ");
}

}  // namespace
}  // namespace kxwater
