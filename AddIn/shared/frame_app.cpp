#include "AddIn/shared/frame_app.h"

#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/frame_language.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"

#include <string>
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
        const bool emptyRefuses = m_policy.refusalText != nullptr;
        if (!MainIniFile(settingsFile) || (emptyRefuses && settingsFile.empty()))
            return Refuse();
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
    const AddInHooks* hooks = m_policy.hooks;
    if (hooks != nullptr && hooks->load != nullptr && !hooks->load(appId)) {
        UnregisterCommands(m_policy);
        ResetFrameState();
        return host::EntryResult::Error;
    }
    return host::EntryResult::Ok;
}

host::EntryResult CAddInFrameApp::Refuse()
{
    if (m_policy.refusalText != nullptr)
        host::PrintF(L"%s", std::wstring(m_policy.refusalText));
    ResetFrameState();
    return host::EntryResult::Error;
}

host::EntryResult CAddInFrameApp::OnUnload(void* /*appId*/)
{
    if (m_policy.hooks != nullptr && m_policy.hooks->unload != nullptr)
        m_policy.hooks->unload();
    UnregisterCommands(m_policy);
    ResetFrameState();
    return host::EntryResult::Ok;
}

host::EntryResult CAddInFrameApp::OnLoadDrawing(void* /*appId*/)
{
    if (m_policy.hooks != nullptr && m_policy.hooks->drawingLoaded != nullptr)
        m_policy.hooks->drawingLoaded();
    return host::EntryResult::Ok;
}

host::EntryResult CAddInFrameApp::OnUnloadDrawing(void* /*appId*/)
{
    if (m_policy.hooks != nullptr && m_policy.hooks->drawingUnloading != nullptr)
        m_policy.hooks->drawingUnloading();
    return host::EntryResult::Ok;
}

void CAddInFrameApp::AddExtras()
{
    if (m_policy.menu != nullptr) {
        const std::vector<KXMenuParam> records = {
            {m_policy.menu->caption, m_policy.menu->command, m_policy.menu->id, host::kNoIcon}};
        const wchar_t* section =
            m_policy.menu->section != nullptr ? m_policy.menu->section : kMenuSection;
        (void)MainAddMenu(records, section);  // a missing export is ignored
    }
    if (m_policy.binding == MainBinding::OptionalAtExtras && m_policy.keepsSettingsPath) {
        std::wstring settingsFile;
        if (MainIniFile(settingsFile))
            State().settingsFile = settingsFile;
    }
    if (m_policy.languageModule)
        ChooseLanguage();
}

}  // namespace kxaddin
