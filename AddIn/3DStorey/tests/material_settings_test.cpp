// The material settings in KxConfig.ini: typed fractions clamped and shown with two decimals,
// components and slider positions cut toward zero, all sixteen keys written and read back, and
// nothing written without a system folder.
#include "AddIn/3DStorey/materials/material_settings.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace storey {
namespace {

// Checks how material fractions travel from typed text through clamping to the stored two-decimal
// form, and from there to slider positions and colour components. Text that is no number counts as
// 0, and conversions to integers cut rather than round: 0.33 x 255 = 84.15 gives 84, and 0.5 x 255
// = 127.5 gives 127. The fixture tests then write a settings record through the main settings
// file, which leads to the system folder, and read it back.
TEST(MaterialFractionTest, TypedTextsAreClampedAndCut)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
        int slider;
    };
    const Case cases[] = {
        {L"1.5", L"1.00", 100}, {L"-0.2", L"0.00", 0}, {L"abc", L"0.00", 0},
        {L"0.33", L"0.33", 33}, {L"0.5", L"0.50", 50},
    };
    for (const Case& c : cases) {
        const double value = ClampFraction(c.typed);
        EXPECT_EQ(FractionText(value), c.shown) << c.slider;
        EXPECT_EQ(SliderPosition(value), c.slider);
    }
    EXPECT_EQ(ColourComponent(33 / 100.0), 84);
    EXPECT_EQ(ColourComponent(0.5), 127);
    EXPECT_EQ(MaterialName(255, 127, 0), L"mat255127000");
}

class MaterialSettingsTest : public steel3d::test::SteelTest {};

TEST_F(MaterialSettingsTest, WrittenRecordReadsBackAndMissingKeysReadZero)
{
    const std::wstring main = steel3d::Steel3D_State().mainSettingsFile;
    // Read before anything is written, so the zero comes from a missing key and not from a stored
    // value.
    EXPECT_EQ(ReadMaterialSettings(main).red[1], 0.0);
    MaterialSettings settings;
    settings.transparency = {0.1, 0.2, 0.3, 0.4};
    settings.red = {1.0, 0.5, 0.0, 0.25};
    // Three decimals on purpose: the file keeps two, so this value reads back as 0.33, while the
    // other values set here survive unchanged.
    settings.blue[3] = 0.333;
    ASSERT_TRUE(WriteMaterialSettings(main, settings));
    const std::wstring file = Text(SystemFolder() / "KxConfig.ini");
    EXPECT_EQ(host::ReadProfileString(file, L"3D躯体生成", L"床RGB-B", L""), L"0.33");
    EXPECT_EQ(host::ReadProfileString(file, L"3D躯体生成", L"壁RGB-R", L""), L"0.50");
    const MaterialSettings back = ReadMaterialSettings(main);
    EXPECT_DOUBLE_EQ(back.transparency[2], 0.3);
    EXPECT_DOUBLE_EQ(back.red[0], 1.0);
    EXPECT_DOUBLE_EQ(back.blue[3], 0.33);
    EXPECT_EQ(back.green[0], 0.0);
}

TEST_F(MaterialSettingsTest, NoSystemFolderWritesNothing)
{
    const std::filesystem::path main = Folder() / "NoSystem.ini";
    // The section is there but has no entry that names a system folder, which makes the write fail
    // with one message box and a false result.
    WriteFile(main, L"[環境設定]\r\n");
    MaterialSettings settings;
    settings.red[0] = 1.0;
    host::Transcript::Get().Clear();
    EXPECT_FALSE(WriteMaterialSettings(Text(main), settings));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"環境設定ファイルが読込めません。");
    EXPECT_EQ(ReadMaterialSettings(Text(main)).red[0], 0.0);
    // Looks in the fixture's own system folder. The default "none" coming back shows that the
    // failed write did not fall back to that file.
    EXPECT_EQ(host::ReadProfileString(Text(SystemFolder() / "KxConfig.ini"), L"3D躯体生成",
                                      L"柱RGB-R", L"none"),
              L"none");
}

}  // namespace
}  // namespace storey
