// KX_3DSTEP's checks before its dialog, with Tarvo.arx's module mapped for its KXAddinGetIniFile:
// each missing piece (system folder, standard-parts folder, template, a readable template) shows
// its message with the error icon and ends the command before anything further is read or opened.
#include "AddIn/3DStep/app/step_command.h"

#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace step {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// The tests call StepCommand() directly and judge it by what it leaves behind: the transcript's
// message boxes, the list of modeless dialogs and the size lists in Step(). The transcript and the
// step state outlive a test, so both are reset around each one. Tarvo.arx is mapped only by a test
// that asks for it.
class StepCommandTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ResetStep();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The handle stays empty unless MapTarvo() ran, so a test without the main plug-in unloads
        // nothing.
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        ResetStep();
        SteelTest::TearDown();
    }
    // ASSERT_TRUE needs a function returning void, so the handle goes into m_tarvo, where TearDown
    // finds it.
    void MapTarvo()
    {
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    fs::path TemplateDrawing() const
    {
        return SystemFolder() / "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf";
    }

private:
    host::ModuleHandle m_tarvo{};
};

// MapTarvo() is deliberately not called here. The message is the same one that settings without a
// system folder give in the next test.
TEST_F(StepCommandTest, WithoutTheMainPlugInTheSystemFolderCannotBeHad)
{
    StepCommand();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"システムフォルダが取得出来ません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(host::ModelessDialogs().empty());
}

TEST_F(StepCommandTest, EachMissingPieceEndsTheCommandWithItsMessage)
{
    MapTarvo();
    const std::wstring system = Text(SystemFolder());
    const std::wstring parts = Text(Folder() / "Parts");
    const struct {
        const char* what;
        std::wstring mainSettings;  // after the section line
        const char* templateText;   // null: no template drawing
        const wchar_t* message;
    } cases[] = {
        {"no system folder", L"標準部品=" + parts + L"\r\n", nullptr,
         L"システムフォルダが取得出来ません。"},
        {"no standard-parts folder", L"ｼｽﾃﾑ=" + system + L"\r\n", nullptr,
         L"標準部品フォルダが取得出来ません。"},
        {"no template", L"ｼｽﾃﾑ=" + system + L"\r\n標準部品=" + parts + L"\r\n", nullptr,
         L"鋼材カタログデータが見つかりません。"},
        {"an unreadable template", L"ｼｽﾃﾑ=" + system + L"\r\n標準部品=" + parts + L"\r\n",
         "0\nSECTION\n2\nOBJECTS\nbroken", L"鋼材カタログデータの読込みに失敗しました。"},
    };
    // The cases follow the order of the command's checks: each supplies what the one before
    // lacked, so exactly one new check is reached each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes add up over the loop; without this the count of one would fail from the second
        // case on.
        host::Transcript::Get().Clear();
        const fs::path main = Folder() / "Main.ini";
        WriteFile(main, L"[環境設定]\r\n" + c.mainSettings);
        KxComn_SetIniFile(Text(main).c_str());
        // Removing a file that is not there is no error, so the first case passes here too.
        fs::remove(TemplateDrawing());
        if (c.templateText != nullptr) {
            fs::create_directories(TemplateDrawing().parent_path());
            std::ofstream(TemplateDrawing(), std::ios::binary) << c.templateText;
        }
        StepCommand();
        fs::remove(TemplateDrawing());  // a broken drawing is no output to audit
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << "the command ends after its message";
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
        EXPECT_TRUE(host::ModelessDialogs().empty());
        // The lists would be filled only after the template has been read, so empty ones show that
        // the command stopped earlier.
        EXPECT_TRUE(Step().angleSizes.empty()) << "no size list is read";
        EXPECT_TRUE(Step().squareTubeSizes.empty());
    }
}

}  // namespace
}  // namespace step
