// CMoveList: the item move dialog (103 "項目移動"): the editor's shown items listed with their
// ordinals, IDs and titles, and a last row "末尾に移動"; OK or a double click picks the item before
// which the marked one goes, or the end. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace kxattredit {

namespace move_ids {
inline constexpr int kResource = 103;
inline constexpr int kList = 157;
}  // namespace move_ids

inline constexpr wchar_t kMoveToEnd[] = L"末尾に移動";

class CMoveList final : public host::Dialog {
public:
    explicit CMoveList(host::Window* parent);
    ~CMoveList() override;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Filled by the caller before the dialog runs, one entry per shown item in order.
    std::vector<int> m_ordinals;
    host::StringList m_ids;
    host::StringList m_titles;
    std::wstring m_sourceId;
    // The result after kIdOk: the ID the source goes before; empty for the end.
    std::wstring m_targetId;

private:
    // OK and the double click: false, with a warning, while no row or the source is chosen.
    bool Choose();
};

host::DialogTemplate MoveListTemplate();

}  // namespace kxattredit
