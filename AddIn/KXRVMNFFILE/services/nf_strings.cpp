// The string table of KXRVMNFFILE.arx.
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "host/base/modules.h"
#include "host/base/resources.h"

namespace {

// Holds the add-in's texts by number and serves them through the host's resource look-up. Text
// asks the host first, registers this table on a miss and asks again, so no start-up call is
// needed. Some entries are section names and keys used to read settings and records, so a changed
// character there stops the match, not just the display; entry 131 is a format whose %d must stay.
constexpr host::StringEntry kNfStrings[] = {
    {101, L"環境設定"},
    {103, L"複線PG:"},
    {106, L"複線倍率:"},
    {107, L"NFファイルを出力し、コンバートしました。"},
    {108, L"ｴﾗｰが発生したため、出力できませんでした。"},
    {109, L"立ﾀﾞｸﾄ"},
    {110, L"処理対象の要素が図面内にありません。"},
    {112, L"ＮＦファイル"},
    {113, L"項目"},
    {114, L"NFファイルは出力しましたが、コンバートに失敗しました。"},
    {115, L"ｼｽﾃﾑ"},
    {131, L"処理できる系統数の最大( %d )を超えました。"},
    {134, L"\\Custom\\NF前回値.ini"},
    {137, L"出力ﾌﾟﾛｸﾞﾗﾑにてｴﾗｰが発生しました。"},
    {138, L"トレランス"},
    {139, L"制気口"},
    {141, L"ダクト"},
    {142, L"サポート"},
    {144, L"\\系統テーブル.txt"},
    {148, L"NFﾌｧｲﾙ出力（ﾀﾞｸﾄ）"},
    {149, L"NFﾌｧｲﾙ出力（ｻﾎﾟｰﾄ）"},
    {152, L"画面情報を保存しました。"},
    {153, L"プロジェクト"},
    {154, L"カレント"},
    {155, L"NFﾌｧｲﾙ出力（配管）"},
    {156, L"配管"},
    {157, L"画面情報の保存に失敗しました。"},
    {163, L"全角で入力された箇所があります。半角に修正してください。"},
    {164, L"埋込金物"},
    {165, L"NFファイル出力（埋込金物）"},
    {173, L"NFファイル出力（貫通孔）"},
    {174, L"貫通孔"},
    {175, L"計装品"},
    {176, L"NFファイル出力（計装品）"},
    {178, L"ＮＦファイル出力（架台）"},
    {179, L"架台"},
    {180, L"系統名が未設定かの要素があるか、\n設定した系統名が系統テーブルにありません。\n系統名を確認してください。"},
    {186, L"ＮＦファイル出力（機器）"},
    {187, L"機器"},
    {189, L"NFファイル出力（吊りピース）"},
    {190, L"吊りピース"},
};

}  // namespace

namespace kxrvmnf {

std::wstring Text(unsigned id)
{
    const host::ModuleHandle self = host::ThisModule();
    if (auto text = host::LoadResourceString(self, id))
        return *text;
    // Not given to the host yet (or taken back by a reset): give it now and look again.
    if (host::RegisterStringTable(self, kNfStrings) != host::Status::Ok)
        return {};
    // An empty result means that the table has no such number; a refused registration has already
    // returned empty above.
    return host::LoadResourceString(self, id).value_or(std::wstring());
}

}  // namespace kxrvmnf
