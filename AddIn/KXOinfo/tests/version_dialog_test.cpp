// The version dialog beside the real Tarvo.arx: [VERSION] Ver of the system folder's
// "Custom\Version.ini" shown unchanged, also for a system folder ending in "\", and an empty line
// without the file or without the main plug-in. The dialog is opened through the module's
// command, and a picture of it is written.
#include "AddIn/KXOinfo/app/version_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/dialog.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
namespace ids = kxoinfo::version_ids;

class VersionDialog : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        if (host::FindPlugIn(L"KXOinfo.arx"))
            (void)host::UnloadPlugIn(L"KXOinfo.arx");
        FrameFixture::TearDown();
    }
    fs::path VersionFile() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "Custom" / "Version.ini";
    }
    void WriteVersion(const std::wstring& text) const
    {
        fs::create_directories(VersionFile().parent_path());
        ASSERT_EQ(host::WriteTextFile(VersionFile(), L"[VERSION]\r\nVer=" + text + L"\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
};

TEST_F(VersionDialog, TheVersionIsReadUnchangedAlsoBelowAFolderEndingInABackslash)
{
    LoadTarvo();
    WriteVersion(L"Ver 2017.3 (ビル設備)");
    for (const wchar_t* system : {L"C:\\kx\\System", L"C:\\kx\\System\\"}) {
        SCOPED_TRACE(host::ToUtf8(system));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", system));
        EXPECT_EQ(kxoinfo::InstalledVersion(), L"Ver 2017.3 (ビル設備)");
    }
}

TEST_F(VersionDialog, WithoutTheFileOrWithoutTarvoTheLineIsEmpty)
{
    LoadTarvo();
    EXPECT_EQ(kxoinfo::InstalledVersion(), L"") << "no Version.ini";
    WriteVersion(L"1.0");
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", std::nullopt));
    EXPECT_EQ(kxoinfo::InstalledVersion(), L"") << "no system folder";
    ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    EXPECT_EQ(kxoinfo::InstalledVersion(), L"") << "no Tarvo.arx";
}

TEST_F(VersionDialog, TheCommandShowsTheVersionUnderThePicture)
{
    LoadTarvo();
    WriteVersion(L"Ver 2017.3");
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KXOinfo")));
    std::wstring caption, line;
    const fs::path picture = Folder() / "version_dialog.png";
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        caption = dialog.Handle().Text();
        line = dialog.Item(ids::kVersionLine).Text();
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)), host::Status::Ok);
        host::SetModalDialogWaitHook({});
    });
    (void)Run(L"KXO_VERSION");
    EXPECT_EQ(caption, L"バージョン情報");
    EXPECT_EQ(line, L"Ver 2017.3");
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
