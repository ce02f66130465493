// The add-in's watcher of the editor: the name of the last command that started, ended or was
// cancelled, and whether a command or an expression is running now. Click editing and hover
// tips empty the text to see whether a command has started since.
#pragma once

#include "host/editor/editor_reactors.h"

#include <string>

class CKXGuiEditorReactor : public host::EditorReactor {
public:
    ~CKXGuiEditorReactor() override;

    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnLispWillStart(std::wstring_view firstLine) override;
    void OnLispEnded() override;
    void OnLispCancelled() override;

    const std::wstring& Text() const { return m_text; }
    void ClearText() { m_text.clear(); }
    bool Busy() const { return m_busy; }

private:
    std::wstring m_text;
    bool m_busy = false;
};

namespace kxtool {

// The loaded add-in's reactor, added to the editor at load; null before and after.
CKXGuiEditorReactor* GuiEditorReactor();
void StartEditorReactor();
void StopEditorReactor();

}  // namespace kxtool
