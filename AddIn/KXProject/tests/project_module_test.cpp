// KXProject.arx loaded as the host loads it, beside a recording Tarvo.arx or alone: its group
// and commands, the menu entry, the language choice and its message, the two stand-in commands
// and the frame dialog's command that follows KX_SETPROJECT_MWAKU, and the unload.
#include "AddIn/KXProject/tests/project_fixture.h"

#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/plugin.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

namespace fs = std::filesystem;

using kxproject_test::ProjectFixture;

// Drives the add-in from outside, through the host's plug-in loader, command stack and command
// runner, and judges it by what the host and the recorder kept: the transcript, the document's
// pending strings and the recorded lines. A case that wants the main plug-in present calls
// LoadMain before LoadAddIn. SetLcid also comes before LoadAddIn, since the message about a
// language is expected from the load itself.
constexpr wchar_t kModule[] = L"KXProject.arx";

class ProjectModuleTest : public ProjectFixture {
protected:
    void TearDown() override
    {
        // Cases may have unloaded the add-in themselves, so it is looked up first. It goes before
        // the recorder it was loaded beside, and both go before the base class resets the host.
        if (host::FindPlugIn(kModule))
            (void)host::UnloadPlugIn(kModule);
        if (m_recorder)
            (void)host::UnloadModule(m_recorder);
        ProjectFixture::TearDown();
    }
    // The recording Tarvo.arx, answering the case's main settings file.
    void LoadMain()
    {
        auto recorder = host::LoadModule(KX_MAIN_RECORDER_PATH);
        ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
        m_recorder = *recorder;
        m_lines = host::FindExportAs<LinesFn>(m_recorder, "MainRecorderLines")();
        // The vector belongs to the recorder's module; clearing it lets the case start from no
        // lines.
        m_lines->clear();
        host::FindExportAs<SetIniFn>(
            m_recorder, "MainRecorderSetIniFile")(host::PathToText(MainFile()).c_str());
    }
    // The path can be replaced so that a case can load a copy from a folder with other neighbours.
    void LoadAddIn(const fs::path& module = KX_PROJECT_MODULE_PATH)
    {
        auto loaded = host::LoadPlugIn(module);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    static std::string Run(const std::wstring& command)
    {
        // Emptied first, so that the text returned is this command's own and not left from the
        // load or an earlier command.
        host::Transcript::Get().Clear();
        (void)host::RunCommand(command);
        return host::ToUtf8(host::Transcript::Get().Text());
    }
    // Returns the texts queued on the current document and checks on the way that each was queued
    // without activate and with wrapUpInactive.
    static std::vector<std::wstring> Pending()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings()) {
            texts.push_back(pending.text);
            EXPECT_FALSE(pending.options.activate) << host::ToUtf8(pending.text);
            EXPECT_TRUE(pending.options.wrapUpInactive) << host::ToUtf8(pending.text);
        }
        return texts;
    }
    void SetLcid(const std::string& lcid)
    {
        ASSERT_TRUE(
            host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", host::FromUtf8(lcid)));
    }
    std::vector<std::wstring> Told() const
    {
        // Without LoadMain there is no recorder to ask; an empty list then stands for nothing
        // told.
        return m_lines != nullptr ? *m_lines : std::vector<std::wstring>{};
    }

private:
    using LinesFn = std::vector<std::wstring>* (*)();
    using SetIniFn = void (*)(const wchar_t*);
    host::ModuleHandle m_recorder{};
    std::vector<std::wstring>* m_lines = nullptr;
};

TEST_F(ProjectModuleTest, TheAddInRegistersItsGroupAndOffersItsMenuEntry)
{
    LoadMain();
    SetLcid("1041");
    LoadAddIn();
    const host::ModuleHandle module = host::FindPlugIn(kModule);
    // The whole list is compared, so an extra command fails the case as much as a missing one.
    EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(module),
              (std::vector<std::wstring>{L"KX_SETPROJECT", L"KX_SETPROJECT_ATT",
                                         L"KX_SETPROJECT_MWAKU"}));
    for (const wchar_t* name : {L"KX_SETPROJECT", L"KX_SETPROJECT_ATT", L"KX_SETPROJECT_MWAKU"}) {
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXPROJ");
        EXPECT_TRUE(host::HasFlag(spec->flags, host::CommandFlags::Transparent));
    }
    // The load tells the main plug-in exactly one thing, the menu entry.
    EXPECT_EQ(Told(), (std::vector<std::wstring>{L"menu:管理|ﾌﾟﾛｼﾞｪｸﾄ管理|KX_SETPROJECT|7779"}));
    ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    // Unloading has to take the commands off the stack too.
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_SETPROJECT"), nullptr);
}

TEST_F(ProjectModuleTest, WithoutTheMainPlugInTheCommandsStillExistAndNoMenuIsOffered)
{
    // LoadMain is left out on purpose: registering the commands must not depend on the main
    // plug-in.
    LoadAddIn();
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_SETPROJECT_ATT"), nullptr);
    EXPECT_TRUE(Told().empty());
}

TEST_F(ProjectModuleTest, JapaneseOrNoLanguageLoadsNoModuleAndAnotherSaysThePathItTried)
{
    LoadMain();
    for (const char* lcid : {"1041", "0"}) {
        SCOPED_TRACE(lcid);
        SetLcid(lcid);
        host::Transcript::Get().Clear();
        LoadAddIn();
        EXPECT_EQ(host::ToUtf8(host::Transcript::Get().Text()).find("ERROR"), std::string::npos);
        // Unloaded inside the loop so that the next turn loads afresh with its own LCID.
        ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    }
    // A copy of the add-in with no folder 1033 beside it.
    const fs::path copy = Root() / "addin" / "KXProject.arx";
    // copy_file does not create folders, so the target's has to exist first.
    fs::create_directories(copy.parent_path());
    fs::copy_file(KX_PROJECT_MODULE_PATH, copy);
    SetLcid("1033");
    host::Transcript::Get().Clear();
    LoadAddIn(copy);
    const std::string printed = host::ToUtf8(host::Transcript::Get().Text());
    // The path tried is the loaded module's own folder, then the LCID, then KXProject.dll: a copy
    // in addin with LCID 1033 gives addin/1033/KXProject.dll. The message must name the copy's
    // folder, not the one the module was built in.
    EXPECT_NE(printed.find("ERROR:Resource dll load failed.\n path = " +
                           (copy.parent_path() / "1033" / "KXProject.dll").string()),
              std::string::npos)
        << printed;
    // The add-in's own Japanese texts serve.
    std::wstring caption;
    // Keeps the caption of the first dialog that waits; later calls leave it alone.
    host::SetModalDialogWaitHook([&caption](host::Dialog& dialog) {
        if (caption.empty())
            caption = dialog.Handle().Text();
    });
    (void)Run(L"KX_SETPROJECT_ATT");
    // The hook refers to a local variable, so it is removed before the case ends.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(caption, L"未設定 - プロジェクト設定");
}

TEST_F(ProjectModuleTest, SetProjectChangesNothing)
{
    LoadMain();
    LoadAddIn();
    const std::uint64_t changes = host::WorkingDatabase()->ChangeCount();
    EXPECT_EQ(Run(L"KX_SETPROJECT"), "");
    // The count is compared with the one taken after loading, so changes made by the load itself
    // do not matter.
    EXPECT_EQ(host::WorkingDatabase()->ChangeCount(), changes);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ProjectModuleTest, BothDialogCommandsOpenTheMainDialogAndTheFrameDialogFollowsOne)
{
    LoadMain();
    LoadAddIn();
    int opened = 0;
    // Called when a dialog finds no input queued, so it counts the main dialogs that had to wait,
    // not those opened.
    host::SetModalDialogWaitHook([&opened](host::Dialog& dialog) {
        if (dialog.Template().id == 200)
            ++opened;
    });
    (void)Run(L"KX_SETPROJECT_ATT");
    EXPECT_TRUE(Pending().empty());
    // Closed with the close box: the frame dialog comes back all the same.
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = 200, .verb = host::UiVerb::Close, .value = host::kIdCancel});
    (void)Run(L"KX_SETPROJECT_MWAKU");
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(opened, 1) << "the first ran dry; the second took its close";
    // An empty queue proves that the second command did open the dialog, which took the close.
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
    // The text ends with a space, which is part of what is compared.
    EXPECT_EQ(Pending(), (std::vector<std::wstring>{L"KX_MAIN_MWAKU "}));
}

}  // namespace
