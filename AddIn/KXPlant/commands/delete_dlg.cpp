#include "AddIn/KXPlant/commands/delete_dlg.h"

#include "AddIn/KXPlant/commands/command_messages.h"
#include "AddIn/KXPlant/commands/delete_setubi.h"
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/connection_settings.h"
#include "AddIn/KXPlant/db/schema.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_centring.h"

namespace kxplant {

namespace {

namespace schema = db::schema;

constexpr wchar_t kNoConnection[] = L"データベースに接続出来ません。";
constexpr wchar_t kNoLinks[] = L"登録設備番号が取得出来ません。";
constexpr wchar_t kNothingDeleted[] = L"削除された設備はありません。";
constexpr wchar_t kNoRows[] = L"登録設備情報が取得出来ません。";
constexpr wchar_t kAskAll[] = L"全ての設備情報を削除します。\nよろしいですか？";
constexpr wchar_t kAskChecked[] = L"選択された%d個の設備情報を削除します。\nよろしいですか？";
constexpr wchar_t kHeading[] = L"データベース内にある以下の設備情報は図面上に存在しません。";
constexpr int kShiftJisCharset = 128;

host::DialogTemplate DeleteTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = delete_dlg::kResource,
                           .caption = L"設備情報削除の確認",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | host::style::kCaption | kSysMenu,
                           .rectDlu = {0, 0, 290, 196}};
    t.items.push_back({delete_dlg::kList,
                       L"ListView",
                       L"",
                       {10, 24, 280, 150},
                       kListViewReport | kListViewShowSelAlways | kBorder | kTabStop,
                       kExClientEdge});
    t.items.push_back({-1, L"Static", L"処理を選択して下さい。", {10, 158, 280, 168}, 0});
    t.items.push_back({delete_dlg::kDeleteAll,
                       L"Button",
                       L"全て削除",
                       {48, 174, 108, 188},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {delete_dlg::kDeleteChecked, L"Button", L"選択を削除", {116, 174, 176, 188}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"削除しない", {184, 174, 244, 188}, kTabStop});
    return t;
}

bool AskYesNo(host::WindowHandle owner, const std::wstring& text)
{
    return host::ShowMessageBox(owner, text, L"確認", host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

}  // namespace

CDeleteDlg::CDeleteDlg(host::Window* parent) : host::Dialog(DeleteTemplate(), parent) {}

CDeleteDlg::~CDeleteDlg()
{
    if (m_db)
        m_db->Close();
}

bool CDeleteDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)host::CentreWindowOver(Handle(), Handle().Parent());
    if (!Connect())
        return true;
    if (m_list.Bind(Item(delete_dlg::kList))) {
        (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                      host::style::kListViewExCheckBoxes |
                                      host::style::kListViewExFullRowSelect);
        (void)m_list.InsertColumn(0, L"設備番号", 150);
        (void)m_list.InsertColumn(1, L"設備名", 300);
    }
    if (!FillList())
        End(host::kIdCancel);
    return true;
}

bool CDeleteDlg::Connect()
{
    m_db = std::make_unique<CAdoDatabase>();
    const db::ConnectionSettings settings = db::ReadConnectionSettings();
    if (!db::CheckConnectionSettings(settings, L"エラー")) {
        End(host::kIdCancel);
        m_db.reset();
        return false;
    }
    if (!m_db->IsOpen() && m_db->Open(settings.kind, settings.server, settings.dbName,
                                      settings.user, settings.password, true) != 0) {
        ShowBox(kNoConnection, host::MessageBoxIcon::Error, L"システムエラー");
        End(host::kIdCancel);
        return false;
    }
    return true;
}

bool CDeleteDlg::FillList()
{
    const auto drawing = ReadDrawingNumber();
    if (!drawing)
        return false;
    host::StringList linked;
    if (FmDb_Select(m_db.get(), schema::kSetubiLink, {schema::kLinkSetubiNo}, linked,
                    {schema::kLinkZumenNo}, {*drawing}) <= 0) {
        ShowBox(kNoLinks, host::MessageBoxIcon::Error);
        return false;
    }
    const host::StringList orphans = OrphanNumbers(linked, DrawnEquipmentNumbers());
    if (orphans.empty()) {
        ShowBox(kNothingDeleted, host::MessageBoxIcon::Information, L"情報");
        return false;
    }
    host::StringList rows;
    const host::StringList conditions(orphans.size(), schema::kF001);
    if (FmDb_Select(m_db.get(), schema::kSetubi, {schema::kF001, schema::kF003}, rows, conditions,
                    orphans, L"OR") <= 0) {
        ShowBox(kNoRows, host::MessageBoxIcon::Error);
        return true;
    }
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        m_numbers.push_back(rows[i]);
        const int row = m_list.InsertItem(m_list.Count(), rows[i]);
        (void)m_list.SetItemText(row, 1, rows[i + 1]);
    }
    return true;
}

void CDeleteDlg::DeleteAll()
{
    if (m_list.Count() == 0 || !AskYesNo(Handle(), kAskAll))
        return;
    // Rows of a deletion that was rolled back stay, so the user can try again.
    if (DeleteEquipment(*m_db, m_numbers) != Deletion::Committed)
        return;
    (void)m_list.DeleteAllItems();
    m_numbers.clear();
}

void CDeleteDlg::DeleteChecked()
{
    std::vector<int> rows;
    host::StringList numbers;
    for (int row = 0; row < m_list.Count(); ++row)
        if (m_list.IsChecked(row)) {
            rows.push_back(row);
            numbers.push_back(m_numbers[static_cast<std::size_t>(row)]);
        }
    if (rows.empty() ||
        !AskYesNo(Handle(), host::Format(kAskChecked, static_cast<int>(rows.size()))))
        return;
    if (DeleteEquipment(*m_db, numbers) != Deletion::Committed)
        return;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        (void)m_list.DeleteItem(*row);
        m_numbers.erase(m_numbers.begin() + *row);
    }
}

void CDeleteDlg::Paint(host::Message& m)
{
    host::PaintScope paint(Handle(), m.wParam);
    host::Canvas& canvas = paint.Target();
    host::FontSpec font;
    font.height = 14;
    font.weight = host::kFontWeightBold;
    font.charset = kShiftJisCharset;
    font.faceName = L"MS UI Gothic";
    (void)canvas.Use(host::Font{font});
    (void)canvas.SetTextRgb({255, 0, 0});
    (void)canvas.SetBackTransparent(true);
    canvas.DrawTextAt({20, 15}, kHeading);
}

host::LResult CDeleteDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kPaint) {
        const host::LResult result = host::Dialog::OnMessage(m);
        Paint(m);
        return result;
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case delete_dlg::kDeleteAll:
                DeleteAll();
                return 0;
            case delete_dlg::kDeleteChecked:
                DeleteChecked();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void DeleteSetubi()
{
    CDeleteDlg dialog;
    (void)dialog.RunModal();
}

}  // namespace kxplant
