// CCheckDlg ("設定確認"), the modeless trunk-number check dialog of both builds: a colour swatch
// choosing the marking colour (pure red at first), "実行" running the check with it and "クリア"
// the colour recovery. One dialog at a time per module, reached through OpenCheckDialog.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/dialog.h"

#include <string>

namespace wirebundle {

struct CheckDialogIds {
    int swatch, run, clear;
};
const CheckDialogIds& CheckDialogIdsOf(BuildKind build);
host::DialogTemplate CheckDialogTemplate(BuildKind build);

// The host's colour index nearest an RGB colour, and the RGB colour of an index; the index is
// also handed back as its decimal text.
int RgbToColorIndex(host::Rgb rgb, std::wstring* indexText = nullptr);
host::Rgb ColorIndexToRgb(int colorIndex);

}  // namespace wirebundle

class CCheckDlg final : public host::Dialog {
public:
    CCheckDlg(wirebundle::BuildKind build, host::Window* owner);
    ~CCheckDlg() override;

    void ExchangeData(host::DataExchange& exchange) override;
    // Pure red as the marking colour, then the build's placement beside or over the owner.
    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& MarkingText() const { return m_markingText; }
    host::Rgb MarkingRgb() const { return m_markingRgb; }

private:
    void Place();
    void ChooseColor();

    wirebundle::BuildKind m_build;
    std::wstring m_markingText;
    host::Rgb m_markingRgb{192, 192, 192};
    kxcomn::CKikiColorButton m_swatch{host::Rgb{192, 192, 192}};
    host::Window* m_owner;
};

namespace wirebundle {

// Shows the module's check dialog over owner: a new one (red again) when none is open, else the
// open one brought to the top. Null when the window cannot be made.
CCheckDlg* OpenCheckDialog(BuildKind build, host::Window* owner);
// The open check dialog; null when none (closing clears it).
CCheckDlg* CurrentCheckDialog();
// Destroys the module's check dialog (the add-in's unload).
void ReleaseCheckDialog();

}  // namespace wirebundle
