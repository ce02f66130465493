#include "AddIn/KXSetMlevel/dialog/host_steps.h"

#include "hostutil/commands_core.h"

#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxmlevel {

void PostCancelCommand()
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
}

void FocusDocument()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

void Mlevel_TypeToCommandLine(std::wstring_view text)
{
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    for (const wchar_t c : text)
        (void)host::Post(line, host::msg::kChar, static_cast<host::WParam>(c), 0);
}

CurrentDocumentLock::CurrentDocumentLock()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        m_lock.emplace(*doc, host::LockMode::Write);
}

CurrentDocumentLock::~CurrentDocumentLock() = default;

}  // namespace kxmlevel
