// KX_CURR_LAYFILE and KX_CURR_PRJFILE answered by the file dialog's queued answer.
#include "tarvo/app/file_choice.h"

#include "kxcomn/data/settings.h"
#include "tarvo_fixture.h"

#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

namespace tarvo::testing {
namespace {

// Drives CurrLayFile and CurrPrjFile without a user. A test first pushes a FileDialogAnswer on the
// input queue, then calls the function, then reads back what it left: the layer keys through
// KxComn_readConfig, the project key from the profile file, and KX_ON among the pending strings of
// m_doc. SetUp points the settings at QZMEAEEEE2017.ini, and TearDown takes that back before the
// base class tears down.
class FileChoiceTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾌﾟﾛｼﾞｪｸﾄ=C:\\kx\\old.prj");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // The files the dialog is answered with exist, as its must-exist flag asks.
        fs::copy(TestData() / "choice", Installation() / "Choice");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }

public:
    static void Answer(std::vector<std::wstring> paths, bool cancel = false)
    {
        host::InputQueue::Get().Push(host::FileDialogAnswer{std::move(paths), cancel});
    }
    std::wstring Config(const wchar_t* key) { return KxComn_readConfig(nullptr, L"環境設定", key); }
    std::wstring Project()
    {
        return host::ReadProfileString(host::PathArg(std::wstring(L"QZMEAEEEE2017.ini")),
                                       L"環境設定", L"ﾌﾟﾛｼﾞｪｸﾄ", L"");
    }
    bool KxOnQueued()
    {
        // A substring match, so KX_ON is found whatever stands around it in the queued text.
        for (const auto& pending : m_doc->PendingStrings())
            if (pending.text.find(L"KX_ON") != std::wstring::npos)
                return true;
        return false;
    }
    host::Document* m_doc = nullptr;
};

TEST_F(FileChoiceTest, ALayerFileSetsBothLayerKeys)
{
    Answer({L"C:\\kx\\Choice\\equipment.lay"});
    CurrLayFile();
    EXPECT_EQ(Config(L"機器画層"), L"C:\\kx\\Choice\\equipment.lay");
    EXPECT_EQ(Config(L"経路画層"), L"C:\\kx\\Choice\\equipment.lay");

    // Cancelled, with no paths: the file chosen above is what must survive.
    Answer({}, true);
    CurrLayFile();
    EXPECT_EQ(Config(L"機器画層"), L"C:\\kx\\Choice\\equipment.lay")
        << "cancel changes nothing";
    EXPECT_FALSE(KxOnQueued());
}

TEST_F(FileChoiceTest, AProjectFileIsWrittenAndKxOnQueuedEvenOnCancel)
{
    Answer({}, true);
    CurrPrjFile();
    EXPECT_EQ(Project(), L"C:\\kx\\old.prj");
    EXPECT_TRUE(KxOnQueued());

    // The cancelled choice has already queued KX_ON; without this clear the last check would pass
    // on that old entry.
    m_doc->PendingStrings().clear();
    Answer({L"C:\\kx\\Choice\\job.prj"});
    CurrPrjFile();
    EXPECT_EQ(Project(), L"C:\\kx\\Choice\\job.prj");
    EXPECT_TRUE(KxOnQueued());
}

}  // namespace
}  // namespace tarvo::testing
