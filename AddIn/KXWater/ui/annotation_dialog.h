// The water annotation settings dialog "環境設定" (Kx_Water_Config): a tab "旗上げ" with the
// flag-mark settings and, per class of part, the attributes a mark shows, and a tab "ルート寸法"
// with the route-dimension settings. "設定" saves the visible page only; "終了" closes and
// drops what was not saved. Main thread only.
#pragma once

#include "AddIn/KXWater/ui/flag_class_lists.h"

#include "host/ui/arrow_head_combo_box.h"
#include "host/ui/color_combo_box.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/tab_strip.h"

#include <array>
#include <memory>

class CListCtrlEx;

namespace kxwater::annotation_ids {
inline constexpr int kTabDialog = 205;
inline constexpr int kFlagPage = 203;
inline constexpr int kDimPage = 204;
inline constexpr int kTabs = 228;
inline constexpr int kTextHeight = 206;
inline constexpr int kLeaderAngle = 210;  // route page: 文字はなれ量
inline constexpr int kColor = 211;
inline constexpr int kLeaderLength = 212;  // route page: 補助線はなれ量
inline constexpr int kSeparator = 213;     // route page: 矢印サイズ
inline constexpr int kArrow = 214;
inline constexpr int kArrowSize = 215;
inline constexpr int kUp = 219;
inline constexpr int kDown = 220;
inline constexpr int kAttributes = 221;
inline constexpr int kAdd = 222;
inline constexpr int kDelete = 223;
inline constexpr int kEdit = 224;
inline constexpr int kTitles = 226;
inline constexpr int kClass = 227;
}  // namespace kxwater::annotation_ids

namespace kxwater {

host::DialogTemplate FlagPageTemplate();
host::DialogTemplate DimPageTemplate();
host::DialogTemplate AnnotationDialogTemplate();

}  // namespace kxwater

// The flag-mark page.
class CHataDlg final : public host::Dialog {
public:
    CHataDlg();
    ~CHataDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring IdToTitle(const std::wstring& id) const { return m_titles.IdToTitle(id); }
    std::wstring TitleToId(const std::wstring& title) const { return m_titles.TitleToId(title); }

    // The page's buttons; each reports by message box as the page does.
    void MoveSelected(int step);
    void AddSelectedTitle();
    void DeleteSelected();
    void EditSelected();
    void ChangeClass();
    // "設定": saves the page and says so.
    void Save();

    int ClassIndex() const;
    const host::StringList& ClassIds(int classIndex) const;
    std::wstring ItemText(int id) const;
    const host::ColorComboBox& Colors() const { return m_colors; }
    const host::ArrowHeadComboBox& Arrows() const { return m_arrows; }
    CListCtrlEx& Attributes() { return *m_list; }

private:
    int SelectedRow() const;
    void SelectRow(int row);
    void FillList();

    std::unique_ptr<CListCtrlEx> m_list;
    host::ColorComboBox m_colors;
    host::ArrowHeadComboBox m_arrows;
    host::ComboBox m_classBox;
    host::ComboBox m_titleBox;
    kxwater::AttributeTitles m_titles;
    std::array<host::StringList, 4> m_classIds;
};

// The route-dimension page.
class CDimDlg final : public host::Dialog {
public:
    CDimDlg();
    ~CDimDlg() override;

    bool OnInit() override;
    void Save();
    std::wstring ItemText(int id) const;
    const host::ColorComboBox& Colors() const { return m_colors; }
    const host::ArrowHeadComboBox& Arrows() const { return m_arrows; }

private:
    host::ColorComboBox m_colors;
    host::ArrowHeadComboBox m_arrows;
};

class CTabWater final : public host::Dialog {
public:
    explicit CTabWater(host::Window* parent = nullptr);
    ~CTabWater() override;

    bool OnInit() override;
    void OnAccept() override;  // "設定": the visible page saves
    host::LResult OnMessage(host::Message& m) override;

    void ShowPage(int tab);
    CHataDlg& FlagPage() { return m_flag; }
    CDimDlg& DimPage() { return m_dim; }
    host::TabStrip& Tabs() { return m_tabs; }

private:
    host::TabStrip m_tabs;
    CHataDlg m_flag;
    CDimDlg m_dim;
};

namespace kxwater {

// Writes the page into section 旗上げ in the documented order, stopping at the first write that
// fails (the keys before it stay written). False on a failed write.
bool Water_SaveFlagMarkSettings(const CHataDlg& page);
// One class list joined with "," under its key (an empty list writes an empty value).
bool Water_SaveClassList(const CHataDlg& page, const wchar_t* classKey,
                         const std::wstring& settingsFile);
bool Water_SaveDimSettings(const CDimDlg& page);

// The dialog that Kx_Water_Config runs modally; null when none is open.
CTabWater* AnnotationDialog();
// Kx_Water_Config.
void Water_OpenConfig();

}  // namespace kxwater
