// The settings access of the steel plug-ins without the main plug-in: the main settings file is
// "0" and every setting read through it is empty.
#include "AddIn/Steel3D/addin_settings.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

using AddinSettingsTest = SteelTest;

TEST_F(AddinSettingsTest, WithoutTheMainPlugInTheSettingsFileIsZeroAndEverySettingEmpty)
{
    ASSERT_FALSE(host::FindLoadedModule(L"Tarvo.arx"));
    const CAddinSettings settings;
    EXPECT_EQ(settings.GetIniFile(), L"0");
    EXPECT_EQ(settings.GetSystemFolder(), L"");
    EXPECT_EQ(settings.GetEnv(L"環境設定", L"標準部品"), L"");
}

}  // namespace
}  // namespace steel3d::test
