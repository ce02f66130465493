// The import option dialog CDlgOption (218, "DXF/CEQ→KX変換設定") that button 303 opens: a duct
// page and a pipe page on two tabs, 引用 to load an option file, 保存 to write one, and OK to check
// every cell into the option tables.
#pragma once

#include "AddIn/KXCeq/ui/option_pages.h"

#include "host/ui/dialog.h"
#include "host/ui/tab_strip.h"

namespace kxceq {

struct ExchangeState;
struct OptionPages;

namespace option_ids {
inline constexpr int kDialog = 218;
inline constexpr int kTabs = 297;
inline constexpr int kLoad = 305;  // 引用
inline constexpr int kSave = 306;  // 保存
}  // namespace option_ids

class CDlgOption : public host::Dialog {
public:
    explicit CDlgOption(ExchangeState& state);
    ~CDlgOption() override;

    bool OnInit() override;
    // Every cell checked and stored; ends with OK only when all passed.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    OptionPage& DuctPage() { return m_duct; }
    OptionPage& PipePage() { return m_pipe; }
    void ShowPage(int tab);

private:
    OptionPages Pages() const;
    void OnLoad();
    void OnSave();

    ExchangeState& m_state;
    host::TabStrip m_tabs;
    OptionPage m_duct;
    OptionPage m_pipe;
};

// Sets the option paths, then runs the dialog: kIdOk after its OK stored the option tables,
// kIdCancel, or 0 after "「ダクト_材質.ini」ファイルを見つけません！" or "「配管_材質.ini」ファイルを見つけません！"
// when a material file is missing.
int RunImportOptionDialog(ExchangeState& state);

}  // namespace kxceq
