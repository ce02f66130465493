// cUserEntoryDlg: the wire-count symbol registration dialog (template 229 "条数記号登録"). It
// saves a newly composed symbol drawing in the symbol folder under a name the user confirms,
// registers it in the sort-order file, and opens the symbol maintenance. The caller composes the
// symbol: it hands over the drawing and the name generated from the symbol's settings.
#pragma once

#include "host/db/fwd.h"
#include "host/ui/dialog.h"

#include <string>

namespace wiremark::registration {
inline constexpr int kResource = 229;
inline constexpr int kRegister = 1;       // 登録
inline constexpr int kMaintenance = 202;  // メンテナンス
inline constexpr int kSymbolName = 1000;  // the generated name, shown
}  // namespace wiremark::registration

namespace wiremark {

// Appends "\n<name>|1" at the end of the sort-order file, in the file's own encoding (a new file
// as UTF-8). False, with "ソート順定義の保存に失敗しました。" (error icon), when it cannot be
// written; the file then stays whole.
bool AppendSortOrderRecord(const std::wstring& name);

// Saves drawing as "<system>\配線条数\<name>.dxf" after the name input dialog confirmed the name
// proposed: an empty proposal is refused with a message; Cancel or an empty confirmed name saves
// nothing. A name not yet in the sort-order file is appended to it. True when the drawing was
// saved and registered.
bool SaveSymbolDrawing(const host::Database& drawing, const std::wstring& generatedName,
                       host::Window* parent);

}  // namespace wiremark

class cUserEntoryDlg : public host::Dialog {
public:
    explicit cUserEntoryDlg(host::Window* parent = nullptr);
    ~cUserEntoryDlg() override;

    // Set when the stamp palette opens the dialog, clear for the pattern palette.
    void SetMode(bool stampPalette) { m_mode = stampPalette; }
    bool Mode() const { return m_mode; }
    // The composed symbol and its generated name; the drawing must outlive the run.
    void SetSymbol(const host::Database* drawing, std::wstring generatedName);

    bool OnInit() override;
    void OnAccept() override;  // 登録: closes with OK once the symbol is saved
    host::LResult OnMessage(host::Message& m) override;

private:
    bool m_mode = false;
    const host::Database* m_drawing = nullptr;
    std::wstring m_generatedName;
};
