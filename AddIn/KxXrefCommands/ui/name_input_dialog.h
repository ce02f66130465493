// XrefInputDlg: the modal box (dialog 212) that asks for one name of a layer set, group or
// layer. It refuses a name already taken and one the layer-set file could not give back as
// written, keeping the box open with the text; an empty name is the caller's to refuse.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxxref::input_ids {
inline constexpr int kResource = 212;
inline constexpr int kName = 219;
inline constexpr int kOk = 233;
inline constexpr int kCancel = 234;
}  // namespace kxxref::input_ids

namespace kxxref {
inline constexpr wchar_t kNameTakenMessage[] = L"入力された名称は既に存在しています";
inline constexpr wchar_t kNameUnusableMessage[] =
    L"入力された名称には使用できない文字が含まれています";
}  // namespace kxxref

class XrefInputDlg final : public host::Dialog {
public:
    explicit XrefInputDlg(host::Window* parent = nullptr);
    ~XrefInputDlg() override;

    void SetCaption(std::wstring caption) { m_caption = std::move(caption); }
    void SetInitialText(std::wstring text) { m_initialText = std::move(text); }
    // Appended to the names the result may not equal (whole text, case-sensitive).
    void AddTakenNames(const host::StringList& names);
    // The field's text after OK; unset otherwise.
    const std::wstring& Result() const { return m_result; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Confirm();

    std::wstring m_caption;
    std::wstring m_initialText;
    std::wstring m_result;
    host::StringList m_takenNames;
};
