// cInputUserKigou: the small modal dialog (template 231 "条数記号名の入力") in which the user
// confirms or changes the name under which a newly composed wire-count symbol is saved in the
// symbol folder; it asks before a registered symbol's drawing would be overwritten.
#pragma once

#include "host/ui/dialog.h"

#include <string>
#include <string_view>

namespace wiremark {

inline constexpr int kSymbolNameDialogId = 231;
inline constexpr int kSymbolNameEdit = 375;

// Whether a typed symbol name can become a file of the symbol folder: one file-name component
// (no "\" or "/", not "." or ".."). The empty name passes: the registration then saves nothing.
bool IsSymbolFileName(std::wstring_view name);

}  // namespace wiremark

class cInputUserKigou : public host::Dialog {
public:
    explicit cInputUserKigou(host::Window* parent = nullptr);
    ~cInputUserKigou() override;

    // The proposed name before the run, the confirmed one after OK.
    void SetName(std::wstring name) { m_name = std::move(name); }
    const std::wstring& Name() const { return m_name; }
    // The symbol folder with a trailing backslash.
    void SetFolder(std::wstring folder) { m_folder = std::move(folder); }

    bool OnInit() override;
    void OnAccept() override;

private:
    std::wstring m_name;
    std::wstring m_folder;
};
