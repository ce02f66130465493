// The steel-member plug-in's drawing settings of section 鋼材作図: read over the defaults, with a
// value that reads as 0 keeping the one before.
#include "AddIn/KXAECMember/state/member_state.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace aecmember {
namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own, named after its suite and test, so no two tests share a
// KxConfig.ini.
class DrawingSettingsRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_file = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name() /
                 "KxConfig.ini";
        // A file left by an earlier run would supply keys the test never wrote, so the folder is
        // emptied first; the ini file does not exist until the first Write.
        fs::remove_all(m_file.parent_path());
        fs::create_directories(m_file.parent_path());
    }
    void Write(const wchar_t* key, const wchar_t* value) const
    {
        // A failed ASSERT returns from Write alone: the test is marked failed but its remaining
        // lines still run.
        ASSERT_TRUE(host::WriteProfileString(m_file, kDrawingSection, key, value));
    }
    std::wstring File() const { return host::PathToText(m_file); }
    fs::path m_file;
};

TEST_F(DrawingSettingsRead, TheThreeValuesOverTheDefaults)
{
    Write(L"グレーチング厚", L"25");
    Write(L"丸鋼半径", L"12.5");
    Write(L"丸鋼長さ", L"900");
    DrawingSettings settings;
    ReadDrawingSettings(File(), settings);
    EXPECT_DOUBLE_EQ(settings.gratingThickness, 25.0);
    EXPECT_DOUBLE_EQ(settings.barRadius, 12.5);
    EXPECT_DOUBLE_EQ(settings.barLength, 900.0);
}

TEST_F(DrawingSettingsRead, AValueReadAsZeroKeepsTheOneBefore)
{
    // Three different ways to read as 0: a literal zero, an empty value and text that is no
    // number. The defaults 1.2, 150 and 1500 must survive each.
    Write(L"グレーチング厚", L"0");
    Write(L"丸鋼半径", L"");
    Write(L"丸鋼長さ", L"abc");
    DrawingSettings settings;
    ReadDrawingSettings(File(), settings);
    EXPECT_DOUBLE_EQ(settings.gratingThickness, 1.2);
    EXPECT_DOUBLE_EQ(settings.barRadius, 150.0);
    EXPECT_DOUBLE_EQ(settings.barLength, 1500.0);
    // The second read goes into the same settings object, so it also shows that a missing file
    // leaves the values already there alone.
    ReadDrawingSettings(L"/nowhere/KxConfig.ini", settings);
    EXPECT_DOUBLE_EQ(settings.gratingThickness, 1.2) << "no file: the defaults";
}

TEST(MemberState, ResetGivesTheLoadedValues)
{
    // Both values are moved off their defaults first; otherwise the checks would pass even if
    // ResetState did nothing.
    State().rotationOffsetDeg = 180.0;
    State().settings.gratingThickness = 25.0;
    ResetState();
    EXPECT_DOUBLE_EQ(State().rotationOffsetDeg, 0.0);
    EXPECT_DOUBLE_EQ(State().settings.gratingThickness, 1.2);
}

}  // namespace
}  // namespace aecmember
