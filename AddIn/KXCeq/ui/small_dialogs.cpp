/*
 * Builds the confirmation and the overwrite question from templates made in code and fills in
 * their texts as they open. The texts depend on BatchDirection in the shared exchange state, where
 * 1 selects the batch from DWG to CEQ and 2 the one from CEQ to DWG, so it has to be set before a
 * dialog runs. The confirmation answers through its modal result alone. The overwrite question
 * also writes OverwriteAnswer into the state, and a cancel leaves the earlier value there.
 */
#include "AddIn/KXCeq/ui/small_dialogs.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/frame_window.h"
#include "host/ui/window_centring.h"

namespace kxceq {

namespace {

using namespace host::style;

// Over the window that owns the dialog, else over the host's main frame.
void CentreOnOwner(host::WindowHandle window)
{
    host::WindowHandle over = window.Owner();
    if (!over.Exists())
        over = host::MainFrame().Handle();
    (void)host::CentreWindowOver(window, over);
}

host::DialogTemplate ConfirmTemplate(bool exportSide)
{
    // KXCEQConf is 205 x 61, CEQKXConf 195 x 50 dialog units.
    const int width = exportSide ? 205 : 195;
    const int height = exportSide ? 61 : 50;
    host::DialogTemplate t{.id = exportSide ? dialog_ids::kExportConfirm : dialog_ids::kImportConfirm,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, width, height}};
    // Left empty here; ConversionConfirmDialog::OnInit finds it by its id and sets the text.
    t.items.push_back({dialog_ids::kConfirmText, L"Static", L"", {7, 7, width - 7, height - 22}});
    // The buttons are placed from the right and bottom edges, so the same sums serve both sizes.
    // At 205 x 61 their top is 61 - 19 = 42, OK spans 91 to 141 and キャンセル 148 to 198, which leaves
    // 7 units between them and 7 to the right edge.
    const int buttonTop = height - 19;
    t.items.push_back({host::kIdOk, L"Button", L"OK",
                       {width - 114, buttonTop, width - 64, buttonTop + 14},
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル",
                       {width - 57, buttonTop, width - 7, buttonTop + 14}, kTabStop});
    return t;
}

// Points at string literals, so it can be returned by value and nothing has to be freed.
struct ConfirmTexts {
    const wchar_t* caption;
    const wchar_t* text;
};

// Each side knows one batch value, 1 for export and 2 for import. Any other value, including the
// batch value of the opposite side, gives the text for a single conversion.
ConfirmTexts ConfirmTextsOf(bool exportSide, int direction)
{
    if (exportSide)
        return direction == 1
                   ? ConfirmTexts{L"KX→DXF/CEQ 一括変換",
                                  L"DWGファイルをCEQファイルに一括変換します。宜しいですか？"}
                   : ConfirmTexts{L"KX→DXF/CEQ ｴｸｽﾎﾟｰﾄ",
                                  L"現在の図面をDXF/CEQファイルにエクスポートします。 \n変換を行う前に現在の図面を保存します。 宜しいですか？"};
    return direction == 2
               ? ConfirmTexts{L"DXF/CEQ→KX 一括変換",
                              L"CEQファイルをDWGファイルに一括変換します。宜しいですか？"}
               : ConfirmTexts{L"DXF/CEQ→KX ｲﾝﾎﾟｰﾄ",
                              L"CEQファイルをDWGファイルに変換します。宜しいですか？"};
}

// The message and file texts are placeholders that OnInit replaces. はい carries kIdOk and is the
// default button, so it arrives through OnAccept, while すべて上書き and いいえ have ids of their own that
// OnMessage handles.
host::DialogTemplate OverwriteTemplate()
{
    host::DialogTemplate t{.id = dialog_ids::kOverwrite,
                           .caption = L"ファイル上書きの確認",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 260, 63}};
    t.items.push_back({dialog_ids::kOverwriteMessage, L"Static",
                       L"CEQファイルが既に存在します。　上書きしますか。", {12, 9, 253, 21}});
    t.items.push_back({dialog_ids::kOverwriteFile, L"Static", L"ファイル名", {12, 23, 253, 42}});
    t.items.push_back({host::kIdOk, L"Button", L"はい", {7, 45, 67, 59}, kTabStop | kButtonDefaultPush});
    t.items.push_back({dialog_ids::kOverwriteAll, L"Button", L"すべて上書き", {69, 45, 129, 59}, kTabStop});
    t.items.push_back({dialog_ids::kOverwriteNo, L"Button", L"いいえ", {131, 45, 191, 59}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {194, 45, 254, 59}, kTabStop});
    return t;
}

}  // namespace

ConversionConfirmDialog::ConversionConfirmDialog(const ExchangeState& state, bool exportSide,
                                                 host::Window* parent)
    : host::Dialog(ConfirmTemplate(exportSide), parent), m_state(state), m_export(exportSide)
{
}

bool ConversionConfirmDialog::OnInit()
{
    // The side was fixed by the constructor, since it also chose the template; batch or single is
    // read from the state only now.
    const ConfirmTexts texts = ConfirmTextsOf(m_export, m_state.BatchDirection);
    Handle().SetText(texts.caption);
    Item(dialog_ids::kConfirmText).SetText(texts.text);
    CentreOnOwner(Handle());
    return host::Dialog::OnInit();
}

OverwriteDialog::OverwriteDialog(ExchangeState& state, host::Window* parent)
    : host::Dialog(OverwriteTemplate(), parent), m_state(state)
{
}

bool OverwriteDialog::OnInit()
{
    // Only 1 asks about the CEQ file; every other direction asks about the DWG file. The path of
    // the matching side must already be in the state, as it is shown as it stands.
    const bool exportSide = m_state.BatchDirection == 1;
    Item(dialog_ids::kOverwriteMessage)
        .SetText(exportSide ? L"CEQファイルが既に存在します。  上書きしますか？"
                            : L"DWGファイルが既に存在します。 上書きしますか？");
    Item(dialog_ids::kOverwriteFile).SetText(exportSide ? m_state.BatchCeqPath : m_state.BatchDwgPath);
    CentreOnOwner(Handle());
    return host::Dialog::OnInit();
}

// Replaces the plain OK handling so that はい records its answer before the dialog ends.
void OverwriteDialog::OnAccept()
{
    Answer(1);
}

// The answers all end with kIdOk, いいえ included, so the modal result only tells an answer from a
// cancel. A caller has to read OverwriteAnswer to learn whether to write the file.
void OverwriteDialog::Answer(int answer)
{
    m_state.OverwriteAnswer = answer;
    End(host::kIdOk);
}

host::LResult OverwriteDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case dialog_ids::kOverwriteAll: Answer(2); return 0;
            case dialog_ids::kOverwriteNo: Answer(0); return 0;
            default: break;
        }
    }
    // はい and キャンセル are not in the switch and take this way.
    return host::Dialog::OnMessage(m);
}

int AskOverwrite(ExchangeState& state, host::Window* parent)
{
    OverwriteDialog dialog(state, parent);
    return dialog.RunModal();
}

}  // namespace kxceq
