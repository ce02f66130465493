// CNewDlg: the modal dialog (template 204) that asks for one name: a new pattern, a new project,
// a project saved under another name. The caller sets caption and prompt, checks the name after
// OK; the dialog checks nothing.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace wiremark::name_prompt {
inline constexpr int kResource = 204;
inline constexpr int kPrompt = 312;
inline constexpr int kName = 213;
}  // namespace wiremark::name_prompt

class CNewDlg : public host::Dialog {
public:
    explicit CNewDlg(host::Window* parent = nullptr);
    ~CNewDlg() override;

    void SetCaption(std::wstring caption) { m_caption = std::move(caption); }
    void SetPrompt(std::wstring prompt) { m_prompt = std::move(prompt); }
    const std::wstring& Name() const { return m_name; }

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    std::wstring m_caption;
    std::wstring m_prompt;
    std::wstring m_name;
};
