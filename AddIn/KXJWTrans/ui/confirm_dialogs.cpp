/*
 * Lays out the three confirmation dialogs and turns the way each one ends into a plain value for
 * the caller. The template functions describe the controls as lists, which Make converts into a
 * host template; the two dialog classes add the little state that an OK alone cannot carry, namely
 * the chosen file type and the kind of overwriting. ConfirmExport, ConfirmImport and AskOverwrite
 * each show their dialog modally over the main frame. Any end other than OK counts as a refusal,
 * so an answer that should reach the caller has to close the dialog with kIdOk.
 */
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace kxjwtrans {

namespace {

namespace confirm = confirm_ids;

// The text is an owned string because the overwrite dialog shows a file name made at run time,
// which a pointer could outlive.
struct DialogItem {
    int id;
    std::wstring_view windowClass;
    std::wstring text;
    int x, y, w, h;
    unsigned style;
};

// Adds the controls in the order given, which sets the tab order, the extent of the radio group
// and what is painted last. Sizes become corners: 100, 57 with 46 by 14 gives 100, 57, 146, 71.
host::DialogTemplate Make(int id, const wchar_t* caption, int width, int height,
                          const std::vector<DialogItem>& controls)
{
    using namespace host::style;
    host::DialogTemplate t{.id = id,
                           .caption = caption,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, width, height}};
    for (const DialogItem& c : controls)
        t.items.push_back(
            {c.id, std::wstring(c.windowClass), c.text, {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

class ExportConfirm : public host::Dialog {
public:
    explicit ExportConfirm(bool batch) : host::Dialog(ExportConfirmTemplate(batch), &host::MainFrame()) {}
    // Names only the first button of the group; m_type is the index of the checked one within it,
    // so JWC must directly follow JWW in the template.
    void ExchangeData(host::DataExchange& exchange) override { exchange.Radio(confirm::kJww, m_type); }
    int m_type = 0;  // 0 JWW, 1 JWC
};

class OverwriteQuestion : public host::Dialog {
public:
    OverwriteQuestion(bool exporting, const std::filesystem::path& file)
        : host::Dialog(OverwriteTemplate(exporting, file), &host::MainFrame())
    {
    }
    // Handles the two buttons that are neither OK nor Cancel. Those two, like every other message,
    // go on to the base class.
    host::LResult OnMessage(host::Message& m) override
    {
        // A command message carries the notification in the high word and the control's id in the
        // low word.
        if (m.id == host::msg::kCommand &&
            static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            if (id == confirm::kOverwriteAll || id == confirm::kNo) {
                m_answer = id == confirm::kOverwriteAll ? Overwrite::All : Overwrite::Skip;
                // No also ends with kIdOk, since it is an answer for this file; only the cancelled
                // dialog may end otherwise. The answer itself travels in m_answer.
                End(host::kIdOk);
                return 0;
            }
        }
        return host::Dialog::OnMessage(m);
    }
    Overwrite m_answer = Overwrite::ThisFile;  // "はい", the OK button
};

}  // namespace

host::DialogTemplate ExportConfirmTemplate(bool batch)
{
    using namespace host::style;
    // kGroup on the JWW button opens the radio group and kGroup on OK closes it, so the two types
    // exclude each other and no other button is drawn in.
    return Make(confirm::kExportResource, batch ? L"KX→JWCAD 一括変換" : L"KX→JWCAD ｴｸｽﾎﾟｰﾄ", 205, 78,
                {
                    {confirm::kMessage, host::kStaticClass,
                     batch ? L"ＤＷＧファイルをＪＷＣＡＤファイルに一括変換します。  \n宜しいですか？"
                           : L"現在の図面をＪＷＣＡＤファイルにエクスポートします。 \n"
                             L"変換を行う前に現在の図面を保存します。 宜しいですか？",
                     7, 7, 191, 24, 0},
                    {confirm::kJww, host::kButtonClass, L"JW_WIN  JWW", 16, 44, 70, 10,
                     kButtonAutoRadio | kTabStop | kGroup},
                    {confirm::kJwc, host::kButtonClass, L"JW_CAD  JWC", 16, 56, 70, 10, kButtonAutoRadio},
                    {host::kIdOk, host::kButtonClass, L"OK", 100, 57, 46, 14,
                     kButtonDefaultPush | kTabStop | kGroup},
                    {host::kIdCancel, host::kButtonClass, L"キャンセル", 152, 57, 46, 14, kTabStop},
                    // After the buttons it frames, so that it does not paint over them.
                    {-1, host::kButtonClass, L"変換先ﾌｧｲﾙﾀｲﾌﾟ", 7, 34, 86, 37, kButtonGroupBox},
                });
}

host::DialogTemplate ImportConfirmTemplate()
{
    using namespace host::style;
    // As wide as the batch export's confirmation, whose question is as long.
    return Make(confirm::kImportResource, L"JWCAD→KX 一括変換", 205, 56,
                {
                    {confirm::kMessage, host::kStaticClass,
                     L"ＪＷＣＡＤファイルをＤＷＧファイルに一括変換します。 \n宜しいですか？", 7, 7,
                     191, 24, 0},
                    {host::kIdOk, host::kButtonClass, L"OK", 100, 35, 46, 14,
                     kButtonDefaultPush | kTabStop},
                    {host::kIdCancel, host::kButtonClass, L"キャンセル", 152, 35, 46, 14, kTabStop},
                });
}

host::DialogTemplate OverwriteTemplate(bool exporting, const std::filesystem::path& file)
{
    using namespace host::style;
    // The yes button uses the id of OK, so Enter and a click on it end the dialog with the default
    // answer. The last button ends at 197 + 56 = 253, which leaves the usual margin of 7 in a
    // width of 260.
    return Make(confirm::kOverwriteResource, L"ファイル上書きの確認", 260, 63,
                {
                    {confirm::kQuestion, host::kStaticClass,
                     exporting ? L"ＪＷＣＡＤファイルが既に存在します。  上書きしますか？"
                               : L"ＤＷＧファイルが既に存在します。 上書きしますか？",
                     7, 7, 246, 10, 0},
                    {confirm::kFileName, host::kStaticClass, host::PathToText(file), 7, 21, 246, 10, 0},
                    {host::kIdOk, host::kButtonClass, L"はい", 7, 42, 56, 14, kButtonDefaultPush | kTabStop},
                    {confirm::kOverwriteAll, host::kButtonClass, L"すべて上書き", 69, 42, 56, 14, kTabStop},
                    {confirm::kNo, host::kButtonClass, L"いいえ", 131, 42, 56, 14, kTabStop},
                    {host::kIdCancel, host::kButtonClass, L"キャンセル", 197, 42, 56, 14, kTabStop},
                });
}

std::optional<JwType> ConfirmExport(bool batch)
{
    ExportConfirm dialog(batch);
    if (dialog.RunModal() != host::kIdOk)
        return std::nullopt;
    // Index 1 is JWC; any other value falls back to JWW, the type set when the dialog opens.
    return dialog.m_type == 1 ? JwType::Jwc : JwType::Jww;
}

// Needs no class of its own, as the dialog has nothing to report beyond how it ended.
bool ConfirmImport()
{
    host::Dialog dialog(ImportConfirmTemplate(), &host::MainFrame());
    return dialog.RunModal() == host::kIdOk;
}

// Skip and nullopt differ: No gives Skip and concerns the one file, while Cancel gives nullopt and
// no answer at all.
std::optional<Overwrite> AskOverwrite(bool exporting, const std::filesystem::path& file)
{
    OverwriteQuestion dialog(exporting, file);
    if (dialog.RunModal() != host::kIdOk)
        return std::nullopt;
    return dialog.m_answer;
}

}  // namespace kxjwtrans
