// CHistoryBar: the recent-parts bar docked at the bottom of the main window. A row of 30 preview
// buttons (CDxfBtn) shows the library parts last placed in the current drawing; pressing one
// places that part again with its scale, height and view. A combo box switches to the lists of
// other ".box" files loaded with "読込". The bar writes the current drawing's list file after
// every save and reads it again when another drawing becomes current. Main thread only.
#pragma once

#include "tarvo/ui/controls/history_list.h"

#include "host/ui/button.h"
#include "host/ui/control_bar.h"
#include "host/ui/icon.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
class ToolTip;
}

namespace history_bar {
inline constexpr int kTemplateId = 103;
inline constexpr int kBarId = 103;
inline constexpr int kFirstButton = 235;  // buttons 235 to 264, left to right
inline constexpr int kListCombo = 265;
inline constexpr int kLoadButton = 266;
}  // namespace history_bar

// A preview button: a part's drawing and description, its picture and its tooltip. Without a
// description it is empty: no picture, and a click does nothing.
class CDxfBtn : public host::Button {
public:
    CDxfBtn();
    ~CDxfBtn() override;

    // Empties both texts, keeps each one given and makes the description the tooltip's text.
    void SetPart(const std::wstring* partPath, const std::wstring* description);
    // Takes the picture over (kNoIcon: none); the button destroys it.
    void SetPicture(host::IconHandle picture);
    host::IconHandle Picture() const { return m_picture; }
    // Hands the picture over to the caller, leaving the button without one.
    host::IconHandle TakePicture();
    const std::wstring& PartPath() const { return m_partPath; }
    const std::wstring& Description() const { return m_description; }
    // The part to place again; empty for an empty button.
    PartPlaceInfo Part() const;

    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    std::wstring m_partPath;
    std::wstring m_description;
    std::unique_ptr<host::ToolTip> m_toolTip;
    host::IconHandle m_picture = host::kNoIcon;
};

class CHistoryBarContent;

class CHistoryBar : public host::DialogBar {
public:
    CHistoryBar();
    ~CHistoryBar() override;

    // Makes the bar in frame from its template, docked at the bottom and shown, reading the
    // current drawing's list; false when it cannot be made.
    bool CreateInFrame(host::FrameWindow& frame);

    // A part was placed: kept at the end unless the same placement is there already; the oldest
    // goes when 30 are kept.
    void AddHistory(const PartPlaceInfo& entry);
    // Forgets the history and the loaded lists and reads the list of the drawing current now.
    void ReloadHistory();
    // Writes the history to path (the current drawing's list file); nothing with an empty
    // history. A file that cannot be written is said in a message box.
    void SaveHistory(const std::wstring& path);
    // Shows the list the combo box has chosen on the buttons.
    void ShowList();
    // Asks for another ".box" file and shows it.
    void LoadBoxFile();

    const std::vector<PartPlaceInfo>& History() const { return m_history; }
    const std::vector<std::wstring>& FileList() const { return m_files; }
    // Button i (0 to 29); null before the bar is made.
    CDxfBtn* Button(int index) const;
    host::WindowHandle ContentWindow() const;

private:
    friend class CHistoryBarContent;
    bool CreateButtons();
    void InitHistory();
    void ShowEntry(int button, const PartPlaceInfo& entry);
    host::IconHandle RenderPreview(const std::wstring& partPath);
    void AddListItem(const std::wstring& file);

    std::unique_ptr<CHistoryBarContent> m_content;
    std::vector<PartPlaceInfo> m_history;
    std::vector<std::wstring> m_files;
    std::array<std::unique_ptr<CDxfBtn>, tarvo::ui::kHistoryEntries> m_buttons;
};

// The template of the bar's content (647 × 26 dialog units): the list choice and "読込"; the 30
// preview buttons are made at run time.
host::DialogTemplate HistoryBarTemplate();

namespace tarvo::ui {

// Makes the history bar in the main window; null when it cannot be made.
std::unique_ptr<CHistoryBar> CreateHistoryBar();

// Where a pressed button's part goes: the shell fills it at load with the routine that makes
// it the part to place and starts the placement (KX_KIKI_DESIGN).
using HistoryPartChooser = void (*)(const PartPlaceInfo& part);
HistoryPartChooser& HistoryBarPartChooser();

// The list file of the current drawing; empty without one.
std::wstring CurrentHistoryFile();

}  // namespace tarvo::ui
