#include "AddIn/shared/frame_app.h"

#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/frame_language.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"

#include <vector>

namespace kxaddin {

namespace {
constexpr wchar_t kMenuSection[] = L"計算";
}  // namespace

CAddInFrameApp::CAddInFrameApp(const AddInPolicy& policy) : m_policy(policy) {}

CAddInFrameApp::~CAddInFrameApp() = default;

host::EntryResult CAddInFrameApp::OnInit(void* appId)
{
    ResetFrameState();
    // The host maps and starts a module in one step: the attach handle is taken here, first.
    if (m_policy.lookUp == MainLookUp::AttachHandle)
        TakeMainHandleAtAttach();
    if (m_policy.binding == MainBinding::Required) {
        std::wstring settingsFile;
        if (!MainIniFile(settingsFile)) {
            ResetFrameState();
            return host::EntryResult::Error;
        }
        if (m_policy.keepsSettingsPath)
            State().settingsFile = settingsFile;
    }
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    if (!m_policy.texts.empty())
        (void)host::RegisterStringTable(host::ThisModule(), m_policy.texts);
    if (!RegisterCommands(m_policy)) {
        UnregisterCommands(m_policy);
        ResetFrameState();
        return host::EntryResult::Error;
    }
    AddExtras();
    return host::EntryResult::Ok;
}

host::EntryResult CAddInFrameApp::OnUnload(void* /*appId*/)
{
    if (m_policy.unloadExtras != nullptr)
        m_policy.unloadExtras();
    UnregisterCommands(m_policy);
    ResetFrameState();
    return host::EntryResult::Ok;
}

void CAddInFrameApp::AddExtras()
{
    if (m_policy.menu != nullptr) {
        const std::vector<KXMenuParam> records = {
            {m_policy.menu->caption, m_policy.menu->command, m_policy.menu->id, host::kNoIcon}};
        (void)MainAddMenu(records, kMenuSection);  // a missing export is ignored
    }
    if (m_policy.binding == MainBinding::OptionalAtExtras && m_policy.keepsSettingsPath) {
        std::wstring settingsFile;
        if (MainIniFile(settingsFile))
            State().settingsFile = settingsFile;
    }
    if (m_policy.languageModule)
        ChooseLanguage();
    if (m_policy.loadExtras != nullptr)
        m_policy.loadExtras();
}

}  // namespace kxaddin
