// cKXta_SleeveInfoDlg: the modeless sleeve-creation panel of KX_TA_SLEEVEIN. The user chooses use
// symbol, route symbol, sizes, mounting height and type from the add-in's tables and the tag
// options; 実行 sends the make-sleeve command, which reads the values through GetSleeveInfo and
// shows what it takes from a picked route through SetSleeveInfo. The tag options are kept in
// section "KXTA" of KxConfig.ini from one use of the dialog to the next.
#pragma once

#include "AddIn/KXTA/ui/numeric_edit.h"
#include "AddIn/KXTA/ui/sleeve_param.h"
#include "AddIn/KXTA/ui/sleeve_tables.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/image_list.h"

#include <string>
#include <vector>

namespace kxta::sleeve_dialog {
inline constexpr int kResource = 9;
inline constexpr int kClearTags = 203;
inline constexpr int kWriteElevation = 206;
inline constexpr int kTextHeight = 207;
inline constexpr int kSquareBitmap = 211;
inline constexpr int kCircleBitmap = 212;
inline constexpr int kUseSymbol = 213;
inline constexpr int kRouteSymbol = 214;
inline constexpr int kSize1 = 215;
inline constexpr int kSize2 = 216;
inline constexpr int kMountHeight = 217;
inline constexpr int kRectangular = 220;
inline constexpr int kRound = 221;
inline constexpr int kTimes = 226;
inline constexpr int kRun = 236;
}  // namespace kxta::sleeve_dialog

// The template 9 "スリーブ作成".
host::DialogTemplate SleeveInfoDialogTemplate();
// Draws the two type pictures into the module once: a square (211) and a circle (212) outline.
void RegisterSleeveTypeBitmaps(host::ModuleHandle module);

class cKXta_SleeveInfoDlg : public host::Dialog {
public:
    explicit cKXta_SleeveInfoDlg(host::Window* parent = nullptr);
    ~cKXta_SleeveInfoDlg() override;

    virtual bool GetSleeveInfo(kxta::KXSleeveParam& param) const;
    virtual bool SetSleeveInfo(const kxta::KXSleeveParam& param);
    virtual bool IsReady() const { return true; }
    virtual bool ReadRouteSymbolTable();
    virtual bool ReadSleeveSizeTable();
    virtual bool ReadMountHeightTable();

    bool OnInit() override;
    void OnAccept() override;   // Enter: nothing, the dialog stays
    void OnDismiss() override;  // Escape, the close box, the main plug-in's cancel
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& ConfigPath() const { return m_configPath; }

private:
    bool ReadTable(unsigned fileText, unsigned failedText, std::size_t fields,
                   std::vector<kxta::SleeveTableRow>& rows);
    void RefreshDependentLists();
    void ShowSecondSize(bool show);
    void PlaceOnActiveView();
    void SetUpTypeButtons();
    void ReadTagOptions();

    host::ComboBox m_combos[5];  // 213 to 217
    cKXTA_CustomEdit2 m_textHeightField;
    std::vector<kxta::SleeveTableRow> m_routeSymbols, m_sleeveSizes, m_mountHeights;
    host::ImageList m_typeImages[2];
    std::wstring m_configPath;  // KxConfig.ini; empty without a system folder
};
