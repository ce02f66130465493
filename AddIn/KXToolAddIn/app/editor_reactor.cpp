/*
 * Keeps the editor's state for the click and hover code: a start sets the busy flag, an end or a
 * cancel clears it, and the command callbacks also store the name. The single reactor lives in a
 * function static that the start and stop functions fill and empty.
 */
#include "AddIn/KXToolAddIn/app/editor_reactor.h"

#include <memory>

CKXGuiEditorReactor::~CKXGuiEditorReactor() = default;

void CKXGuiEditorReactor::OnCommandWillStart(std::wstring_view globalName)
{
    m_text = globalName;
    m_busy = true;
}

void CKXGuiEditorReactor::OnCommandEnded(std::wstring_view globalName)
{
    m_text = globalName;
    m_busy = false;
}

void CKXGuiEditorReactor::OnCommandCancelled(std::wstring_view globalName)
{
    m_text = globalName;
    m_busy = false;
}

void CKXGuiEditorReactor::OnLispWillStart(std::wstring_view /*firstLine*/)
{
    // The text is left alone, so it still names the last command, not the expression.
    m_busy = true;
}

void CKXGuiEditorReactor::OnLispEnded()
{
    m_busy = false;
}

void CKXGuiEditorReactor::OnLispCancelled()
{
    m_busy = false;
}

namespace kxtool {

namespace {

// Main thread only: one reactor while the add-in is loaded.
std::unique_ptr<CKXGuiEditorReactor>& Reactor()
{
    static std::unique_ptr<CKXGuiEditorReactor> reactor;
    return reactor;
}

}  // namespace

CKXGuiEditorReactor* GuiEditorReactor()
{
    return Reactor().get();
}

void StartEditorReactor()
{
    // A second start must not replace the reactor the editor already points to.
    if (Reactor())
        return;
    Reactor() = std::make_unique<CKXGuiEditorReactor>();
    host::AddEditorReactor(Reactor().get());
}

void StopEditorReactor()
{
    if (!Reactor())
        return;
    // Taken off the editor before it is destroyed, so that no callback reaches a freed object.
    host::RemoveEditorReactor(Reactor().get());
    Reactor().reset();
}

}  // namespace kxtool
