// CFindBar: the design manager's search bar at the bottom of its frame. The user types a keyword
// (or picks one from the history), chooses folder or part-name search and presses "検索" (or
// Enter); the bar asks its owner, the frame, to search and then steps through the results with
// "<<", "<", ">" and ">>". Main thread only.
#pragma once

#include "tarvo/ui/designmgr/find_bar_owner.h"
#include "tarvo/ui/designmgr/part_search.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace find_bar {
inline constexpr int kTemplateId = 574;
inline constexpr int kFolderRadio = 10038;
inline constexpr int kPartNameRadio = 10039;
inline constexpr int kKeywordCombo = 265;
inline constexpr int kSearchButton = 235;
inline constexpr int kFirstButton = 236;
inline constexpr int kPreviousButton = 237;
inline constexpr int kNextButton = 238;
inline constexpr int kLastButton = 239;
inline constexpr int kPositionLabel = 382;
// Sent by the keyword box to the bar on Enter.
inline constexpr unsigned kKeywordEnterMessage = 0x500;
}  // namespace find_bar

// The keyword box: hands Enter to the bar as a search, and keeps Enter, Escape, Delete and the
// Control-key combinations from the host's own key handling.
class CFindEdit : public host::ComboBox {
public:
    ~CFindEdit() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;
};

class CFindBar : public host::Dialog {
public:
    explicit CFindBar(FindBarOwner& owner);
    ~CFindBar() override;

    // Makes the bar as a child of parent, hidden until its frame shows it; false when it cannot.
    bool CreateIn(host::Window& parent);
    int Mode() const { return m_mode; }
    // The text of the position label.
    void SetPositionText(const std::wstring& text);

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override {}
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnSearch();
    void OnHistoryChosen();
    void OnNavigate(int button);
    void EnableNavigation(bool first, bool previous, bool next, bool last);
    void ShowPosition();

    FindBarOwner& m_owner;
    CFindEdit m_keywordBox;
    int m_mode = tarvo::ui::kFolderSearch;
};

// The template of the bar (458 × 36 dialog units).
host::DialogTemplate FindBarTemplate();
