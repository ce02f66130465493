/*
 * Opens the conversion centre over a real host document and checks its window, its shared state
 * and the commands its buttons send. A button does not convert anything itself: it sends a command
 * name to the current document, where the tests read it as a pending string. The centre and
 * State() outlive a single call, so the fixture frees the centre after each test, and tests that
 * look at the overwrite decision set it first.
 */
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/jw_state.h"
#include "AddIn/KXJWTrans/ui/centre_template.h"
#include "AddIn/KXJWTrans/ui/conversion_centre.h"

#include "host/base/tests/test_files.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
namespace centre_id = kxjwtrans::centre_ids;
using kxjwtrans::ConversionCentre;
using kxjwtrans::Overwrite;

class CentreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Transcript::Get().Clear();
        // The folder starts empty, so the converter is missing until a test calls AddConverter.
        m_module = host::test::FreshFolder();
    }
    void TearDown() override
    {
        // Frees the centre while its document still exists, before the documents are closed.
        kxjwtrans::FreeCentre();
        host::DocumentManager::Get().CloseAll();
    }

    // Opening the centre depends on this file lying in the module folder under this name.
    void AddConverter() { fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe"); }

    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        host::Transcript::Get().Clear();
        return texts;
    }

    static std::vector<std::wstring> TakeSent()
    {
        // Reads the current document alone and needs one to be open, which SetUp ensures.
        host::Document& doc = *host::DocumentManager::Get().Current();
        std::vector<std::wstring> sent;
        for (const auto& pending : doc.PendingStrings())
            sent.push_back(pending.text);
        doc.PendingStrings().clear();
        return sent;
    }

    // Sends the command message a real button click would cause, with the control id and the click
    // notification packed in one parameter.
    static void Click(ConversionCentre& centre, int id)
    {
        (void)host::Send(centre.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }

    fs::path m_module;
};

TEST_F(CentreTest, WithoutTheConverterBesideTheModuleOnlyTheMessageIsShown)
{
    // Set to All so that the check below can tell an untouched decision from one reset to Skip.
    kxjwtrans::State().decision = Overwrite::All;
    EXPECT_FALSE(kxjwtrans::OpenConversionCentre(m_module));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＪＷＣＡＤ変換エンジン ( Convert.EXE ) がありません。 "});
    EXPECT_EQ(kxjwtrans::OpenCentre(), nullptr);
    // The refused opening must leave the user's earlier decision in place; it is reset only when
    // the centre really opens.
    EXPECT_EQ(kxjwtrans::State().decision, Overwrite::All);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CentreTest, OpensTheCentreForgettingTheOverwriteDecisionAndBringsItForwardAgain)
{
    AddConverter();
    kxjwtrans::State().decision = Overwrite::All;
    ASSERT_TRUE(kxjwtrans::OpenConversionCentre(m_module));
    ConversionCentre* centre = kxjwtrans::OpenCentre();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(Boxes().empty());
    // Opening the centre starts a new round, so a former "overwrite all" no longer applies.
    EXPECT_EQ(kxjwtrans::State().decision, Overwrite::Skip);
    // The single import and export take their converter from this folder when it is set.
    EXPECT_EQ(kxjwtrans::State().moduleFolder, m_module);
    EXPECT_EQ(centre->Handle().Text(), L"Korvex／JWCAD変換処理");
    EXPECT_TRUE(centre->Handle().IsVisible());
    // The modeless window answers 1 to this message to keep the keyboard focus.
    EXPECT_EQ(host::Send(centre->Handle(), host::msg::kKeepFocus), 1);

    ASSERT_TRUE(kxjwtrans::OpenConversionCentre(m_module));
    // The same object comes back, so a second KX_JWTRANS does not build a second window.
    EXPECT_EQ(kxjwtrans::OpenCentre(), centre);

    // A finished conversion destroys the window; the next KX_JWTRANS makes a new one.
    kxjwtrans::CloseCentreWindow();
    // The pointer must be empty after closing, or the next opening would try to bring a destroyed
    // window forward.
    EXPECT_EQ(kxjwtrans::OpenCentre(), nullptr);
    ASSERT_TRUE(kxjwtrans::OpenConversionCentre(m_module));
    EXPECT_NE(kxjwtrans::OpenCentre(), nullptr);
}

TEST_F(CentreTest, TheOptionButtonHidesTheCentreAndSendsTheOptionRunThenKX_JWTRANS)
{
    AddConverter();
    ASSERT_TRUE(kxjwtrans::OpenConversionCentre(m_module));
    ConversionCentre& centre = *kxjwtrans::OpenCentre();
    (void)TakeSent();
    Click(centre, centre_id::kOptions);
    EXPECT_FALSE(centre.Handle().IsVisible());
    // The order matters: the options run first, and KX_JWTRANS then brings the hidden centre back.
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX2JWP ", L"KX_JWTRANS "}));
}

TEST_F(CentreTest, EachConversionButtonSendsItsCommand)
{
    AddConverter();
    ASSERT_TRUE(kxjwtrans::OpenConversionCentre(m_module));
    ConversionCentre& centre = *kxjwtrans::OpenCentre();
    const std::pair<int, const wchar_t*> buttons[] = {
        {centre_id::kImport, L"JW2KX "},
        {centre_id::kBatchImport, L"JW2KXF "},
        {centre_id::kExport, L"KX2JW "},
        {centre_id::kBatchExport, L"KX2JWF "},
    };
    for (const auto& [id, command] : buttons) {
        (void)TakeSent();
        // The strings sent before are taken first, so the check sees what this one click sent.
        Click(centre, id);
        EXPECT_EQ(TakeSent(), std::vector<std::wstring>{command}) << id;
    }
    // Unlike the option button, the conversion buttons leave the centre visible.
    EXPECT_TRUE(centre.Handle().IsVisible());
}

}  // namespace
