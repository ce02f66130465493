// KxSupport.arx loaded beside the real Tarvo.arx: its one transparent command, the duct mode it
// starts in, a command that ends silently where the customer has no supports, and one that says
// so when the support folder holds no models.
#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/shared/tests/frame_fixture.h"

namespace {

using kxaddin_test::FrameFixture;

class SupportCommand : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        LoadTarvo();
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"KxSupport.arx"))
            (void)host::UnloadPlugIn(L"KxSupport.arx");
        FrameFixture::TearDown();
    }
    void Load() { ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxSupport"))); }
    void SetCustomer(const std::wstring& name)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"Custom", L"CustomName", name));
    }
    void SetPipeSupport(const std::wstring& value)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"PIPE_SUPPORT", value));
    }
};

TEST_F(SupportCommand, RegistersOneTransparentUnloadableCommand)
{
    Load();
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KxSupport"),
              std::vector<std::wstring>{L"KX_SUPPORT"});
    const host::CommandSpec* spec = host::CommandStack::Get().Lookup(L"KX_SUPPORT", true);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->group, L"KXSupport");
    EXPECT_EQ(spec->flags, host::CommandFlags::Transparent);
    EXPECT_EQ(host::UnloadPlugIn(L"KxSupport.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"KX_SUPPORT", true), nullptr);
}

TEST_F(SupportCommand, EndsSilentlyWithoutPipeSupportsOrTheCustomer)
{
    const struct {
        const wchar_t* option;
        const wchar_t* customer;
        bool runs;
    } cases[] = {{L"", L"ABC", false},   {L"on", L"", false},   {L"ON", L"", true},
                 {L"OFF", L"RVM", true}, {L"", L" RVM ", true}, {L"", L"rvm", false}};
    Load();
    for (const auto& c : cases) {
        SetPipeSupport(c.option);
        SetCustomer(c.customer);
        host::Transcript::Get().Clear();
        const std::string printed = Run(L"KX_SUPPORT");
        SCOPED_TRACE(host::ToUtf8(c.option) + "/" + host::ToUtf8(c.customer) + ": " + printed);
        // This host root has no support folder: an enabled command says there are no models.
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), c.runs ? 1u : 0u);
        if (c.runs)
            EXPECT_EQ(boxes[0].text, L"作図パラメータ情報が存在しません。");
        else
            EXPECT_EQ(printed.find("ダクト"), std::string::npos);
    }
}

TEST(SupportMode, DuctTextsForModeTwoAndPipeTextsOtherwise)
{
    EXPECT_EQ(kxsupport::TextsOfMode(2).tableFile, L"ダクトサポート.csv");
    EXPECT_EQ(kxsupport::TextsOfMode(2).definitionFolder, L"Custom\\ダクトサポート");
    for (int mode : {1, 0, 3}) {
        EXPECT_EQ(kxsupport::TextsOfMode(mode).partName, L"配管サポート");
        EXPECT_EQ(kxsupport::TextsOfMode(mode).definitionFolder, L"Custom\\配管サポート");
    }
}

}  // namespace
