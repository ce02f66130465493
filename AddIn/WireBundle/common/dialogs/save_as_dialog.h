// CSaveAsDlg of the general build ("名前を付けて保存", resource 207): a project name for the trunk
// list, with the drawing frame's project shown and the project list to pick a name from. Main
// thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace wirebundle::save_as_ids {
inline constexpr int kResource = 207;
inline constexpr int kName = 225;
inline constexpr int kDrawingProject = 244;
inline constexpr int kBrowse = 245;
}  // namespace wirebundle::save_as_ids

namespace wirebundle {
inline constexpr wchar_t kEnterProjectNameText[] = L"ﾌﾟﾛｼﾞｪｸﾄ名を入力して下さい。";
host::DialogTemplate SaveAsTemplate();
}  // namespace wirebundle

class CSaveAsDlg final : public host::Dialog {
public:
    // name: the initial name; storageFolder: the project storage folder the list shows.
    CSaveAsDlg(std::wstring name, std::wstring storageFolder, host::Window* owner);
    ~CSaveAsDlg() override;

    void ExchangeData(host::DataExchange& exchange) override;
    // Shows the drawing frame's project, or "未設定".
    bool OnInit() override;
    // Refuses an empty name, or one that is no single path component, with an error box.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& Name() const { return m_name; }

private:
    std::wstring m_name;
    std::wstring m_storageFolder;
};
