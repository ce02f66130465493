// The switch that gives the stage's and the handrail's members render materials: "ON" in any
// letter case turns it on, anything else (a number, blanks, a missing key) leaves it off.
#include "AddIn/Steel3D/member_materials_switch.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include <gtest/gtest.h>

namespace {

using steel3d::test::SteelTest;

TEST(MemberMaterialsSwitch, OnlyOnInAnyCaseTurnsItOn)
{
    struct Case {
        const wchar_t* value;
        bool on;
    };
    const Case cases[] = {{L"ON", true}, {L"on", true},   {L"oN", true}, {L"OFF", false},
                          {L"", false},  {L" ON", false}, {L"1", false}, {L"ONE", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Steel3D_IsMemberMaterialsOn(c.value), c.on) << host::ToUtf8(c.value);
}

class MemberMaterialsSwitchTest : public SteelTest {};

TEST_F(MemberMaterialsSwitchTest, TheMainSettingsKeyIsReadFromTheOptionSection)
{
    const std::wstring file = steel3d::Steel3D_State().mainSettingsFile;
    EXPECT_FALSE(Steel3D_ReadMemberMaterialsSwitch(file)) << "no key";
    WriteMainSettings(L"[ｵﾌﾟｼｮﾝ]\r\nSTAGE_AECDBTRANS=on\r\n");
    EXPECT_TRUE(Steel3D_ReadMemberMaterialsSwitch(file));
    WriteMainSettings(L"[ｵﾌﾟｼｮﾝ]\r\nSTAGE_AECDBTRANS=1\r\n");
    EXPECT_FALSE(Steel3D_ReadMemberMaterialsSwitch(file));
    WriteMainSettings(L"[CUSTOM]\r\nSTAGE_AECDBTRANS=ON\r\n");
    EXPECT_FALSE(Steel3D_ReadMemberMaterialsSwitch(file)) << "another section";
    EXPECT_FALSE(Steel3D_ReadMemberMaterialsSwitch(Text(Folder() / "missing.ini")));
}

}  // namespace
