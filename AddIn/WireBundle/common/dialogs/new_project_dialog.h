// CNewProjDlg, the customer build's name dialog (resource 202) in its four modes: new project,
// new pattern, copy of a project, pattern saved under another name. The caption and the prompt
// come from the mode; a name that is empty or more than one path component is refused with the
// prompt. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace wirebundle::new_project_ids {
inline constexpr int kResource = 202;
inline constexpr int kName = 346;
inline constexpr int kPrompt = 358;
}  // namespace wirebundle::new_project_ids

namespace wirebundle {

struct NameMode {
    const wchar_t* caption;
    const wchar_t* prompt;
};
// Modes 0 to 2 by number; 3 and above the pattern save-as.
const NameMode& NameModeOf(int mode);
host::DialogTemplate NewProjectTemplate();

}  // namespace wirebundle

class CNewProjDlg final : public host::Dialog {
public:
    CNewProjDlg(int mode, host::Window* owner);
    ~CNewProjDlg() override;

    void ExchangeData(host::DataExchange& exchange) override;
    // The mode's caption and prompt; centred on the owner.
    bool OnInit() override;
    // Refuses an empty name, or one that is no single path component, with the prompt.
    void OnAccept() override;

    // The typed name: after OK; before the dialog runs, the text it starts with.
    const std::wstring& Name() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }

private:
    std::wstring m_name;
    std::wstring m_prompt;
    int m_mode;
    host::Window* m_owner;
};
