// Port heights from the duct port records of the sample fan-coil unit.
#include "tarvo/duct/core/duct_port_records.h"

#include "common_settings_name.h"
#include "duct_run_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/file_cache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class DuctPortRecordsTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        UseSettingsText("");
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
        host::ClearFileCache();
        m_settingsName.emplace();  // the decimals setting is read by it
        fcu = duct->FanCoilUnit();
    }
    void TearDown() override
    {
        m_settingsName.reset();
        host::ClearFileCache();
        DuctRunTest::TearDown();
    }

    host::ObjectId fcu;

private:
    std::optional<CommonSettingsName> m_settingsName;
};

TEST_F(DuctPortRecordsTest, EachPortHasItsRecordAndSPPXServesTheRest)
{
    struct Case {
        int index;
        int result;
        const wchar_t* height;
    };
    const Case cases[] = {
        {0, 0, L"2500"},  // SPP1: 2000 + 500, the centre line (no half height taken off)
        {1, 0, L"3000"},  // SPP2: 2000 + S401 * 0.5, code E not consulted
        {2, 0, L"2400"},  // SPPX: 2000 + S121 + 100
        {7, 0, L"2400"},  // no point of that number: SPPX too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        std::wstring out;
        EXPECT_EQ(DuctCore_GetConnectPointDuctSize(fcu, c.index, L"default", out), c.result);
        EXPECT_EQ(out, c.height);
    }
}

TEST_F(DuctPortRecordsTest, RecordsThatAreNoDuctRecordGiveTheDefault)
{
    struct Case {
        const wchar_t* record;
        int result;
        const wchar_t* height;
    };
    const Case cases[] = {
        {L"E,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,D", -1, L"default"},  // not SPPX either
        {L"D,角ダクト", -1, L"default"},             // fewer than two fields: absent
        {L"D", -1, L"default"},
        {L"D,角ダクト,一般,400x300,500", 0, L"default"},  // five fields
        {L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,-,D", 0, L"default"},  // offset not given
        {L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,-150,D", 0, L"1850"},
        {L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,abc,D", 0, L"2000"},  // letters: 0
        {L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,S401/0,D", 0, L"2000"},  // division by 0
        {L"D,角ダクト,一般,一般,400x300,250.7,D", 0, L"2250"},  // cut toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.record));
        const host::ObjectId unit = duct->FanCoilUnitWithPort1(c.record);
        std::wstring out;
        EXPECT_EQ(DuctCore_GetConnectPointDuctSize(unit, 0, L"default", out), c.result);
        EXPECT_EQ(out, c.height);
    }
}

TEST_F(DuctPortRecordsTest, TheHeightOffsetIsANumberOrOneAttributeOperation)
{
    const host::StringList attributes{L"2|FCU-01|1|", L"S401|2000|0|0|0|1|", L"S121|300|0|0|0|1|"};
    struct Case {
        const wchar_t* text;
        double offset;
    };
    const Case cases[] = {
        {L"S401*0.5", 1000}, {L"S121+100", 400}, {L"S121-100", 200}, {L"S401/4", 500},
        {L"S401/0", 0},      {L"abc", 0},        {L"-150", -150},    {L"500", 500},
        {L"S121+1*2", 0},    // "*" wins wherever it stands: "S121+1" is no attribute
        {L"S999+5", 5},      // an attribute the part lacks counts 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_DOUBLE_EQ(duct::PortHeightOffset(c.text, attributes), c.offset);
    }
}

TEST_F(DuctPortRecordsTest, ThePortLevelIsTakenAtTheNearestConnectionPoint)
{
    std::wstring text;
    EXPECT_DOUBLE_EQ(DuctCore_GetPortLevel(fcu, {480, 20, 0}, &text), 2500);
    EXPECT_EQ(text, L"2500");
    EXPECT_DOUBLE_EQ(DuctCore_GetPortLevel(fcu, {0, 250, 0}), 3000);
    EXPECT_DOUBLE_EQ(DuctCore_GetPortLevel(fcu, {-900, 0, 0}), 2400);
    // A duct piece has no port records: its own level.
    EXPECT_DOUBLE_EQ(DuctCore_GetPortLevel(run.piece1, {500, 0, 0}, &text), 2500);
    EXPECT_EQ(text, L"2500");
}

}  // namespace
}  // namespace tarvo::testing
