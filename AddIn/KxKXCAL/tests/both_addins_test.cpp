// The calculation add-in and the unit-rate add-in, whose commands share the prefix KX_CAL_, loaded
// into one process in either order: neither refuses a name of the other, and every command of both
// is found under its own module.
#include "AddIn/KxKXCAL/app/command_table.h"

#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr wchar_t kCal[] = L"KxKXCAL.arx";
constexpr wchar_t kGenTani[] = L"KXGenTaniDlg.arx";

class CalWithUnitRateAddInTest : public host::testing::DocumentFixture {
protected:
    void TearDown() override
    {
        for (const wchar_t* name : {kCal, kGenTani})
            if (host::FindPlugIn(name))
                (void)host::UnloadPlugIn(name);
        DocumentFixture::TearDown();
    }
    static void Load(const char* path)
    {
        auto loaded = host::LoadPlugIn(path);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    // Every command of both modules is found by its global name and belongs to its module.
    static void ExpectEveryCommandOfBoth()
    {
        const host::ModuleHandle cal = host::FindPlugIn(kCal);
        const host::ModuleHandle genTani = host::FindPlugIn(kGenTani);
        const auto calNames = host::CommandStack::Get().CommandsOwnedBy(cal);
        const auto genTaniNames = host::CommandStack::Get().CommandsOwnedBy(genTani);
        EXPECT_EQ(calNames.size(), kxcal::CommandRows().size());
        EXPECT_FALSE(genTaniNames.empty());
        for (const auto& [names, group] :
             {std::pair{calNames, L"KXCAL"}, std::pair{genTaniNames, L"KXGENTANI"}}) {
            for (const std::wstring& name : names) {
                SCOPED_TRACE(host::ToUtf8(name));
                const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
                ASSERT_NE(spec, nullptr);
                EXPECT_EQ(spec->group, group);
            }
        }
    }
};

TEST_F(CalWithUnitRateAddInTest, TheCalculationAddInFirstThenTheUnitRateAddIn)
{
    Load(KX_CAL_MODULE_PATH);
    Load(KX_GENTANI_MODULE_PATH);
    ExpectEveryCommandOfBoth();
}

TEST_F(CalWithUnitRateAddInTest, TheUnitRateAddInFirstThenTheCalculationAddIn)
{
    Load(KX_GENTANI_MODULE_PATH);
    Load(KX_CAL_MODULE_PATH);
    ExpectEveryCommandOfBoth();
}

}  // namespace
