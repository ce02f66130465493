/*
 * Holds the add-in's own Japanese texts and hands them to the shared language code. Both functions
 * pass the same table on each call: SelectLanguage once at load, LoadText for each text shown, so
 * an id the language module lacks is still answered from here.
 */
#include "AddIn/kx3dview/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kx3d {

namespace {

// Each row pairs an id with its text. The rows are not in id order (163 stands between 127 and
// 128), so a row's place says nothing about its id. Some texts are fragments: SwitchRealTime puts
// "On" or "Off" between kRealTimeIs and kSwitchedTo. The texts with %s fix the number and order of
// their arguments, two for kPartFileUnreadable and three for kPartSheetUnreadable, and a
// translation has to keep both.
constexpr host::StringEntry kJapaneseStrings[] = {
    {res::kSettingsSection, L"環境設定"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kPartsFolderKey, L"標準部品"},
    {res::kNoXmlComponent,
     L"3dビュー: msxml3がインストールされてません。インストールしてください。"},
    {res::kStartFailed, L"3dビュー: 初期化に失敗しました。初期化ファイルを確認してください。"},
    {res::kSectionDrawing, L"断面図"},
    {res::kRealTimeIs, L"リアルタイム処理を"},
    {res::kFlushIs, L"フラッシュ処理を"},
    {res::kSwitchedTo, L"にしました"},
    {res::kMenuGroup, L"3D"},
    {res::kNoFrame, L"この図面には図枠がありません。"},
    {res::kNoFloorHeight, L"この図面には階高が設定されていません。"},
    {res::kFloorPathColumn, L"積層図面"},
    {res::kFloorHeightColumn, L"階高"},
    {res::kFloorOriginColumn, L"原点"},
    {res::kFloorNameColumn, L"階"},
    {res::kFloorCopiesColumn, L"枚数"},
    {res::kOverlayCustomer, L"オルムンド"},
    {res::kChooseFloorsTitle, L"積層図面を選択"},
    {res::kAddFloors, L"図面追加"},
    {res::kInsertFloors, L"図面挿入"},
    {res::kBadFloorFileName,
     L"ﾌｧｲﾙ名の構造が違います。\n\nﾌｧｲﾙ名の最後にﾌﾛｱ名\"-xxF\"が必要です。"},
    {129,
     L"円柱[0]/多角柱[1]/四角柱[2]/円錐[3]/四角錐[4]/球[5]/つぶれた半球[6]/カーブしている円柱[7]/"
     L"ホッパー[8]/角ダクト[9]/角ダクト2[a]/角ダクト3[b]/角ダクト4[c]/タイコ[d]/角ダクトS形[e]/"
     L"角ダクトT形[f]/角ダクト丸角変形[g]/角ダクト用フランジ[h]: "},
    {130, L"半径:"},
    {131, L"長さ:"},
    {132, L"底面の座標:"},
    {133, L"幅:"},
    {134, L"高さ: "},
    {135, L"頂点切断長さ: "},
    {136, L"長半径:"},
    {137, L"短半径:"},
    {138, L"内半径: "},
    {139, L"カーブ角度: "},
    {140, L"入口幅:"},
    {141, L"入口高さ: "},
    {142, L"出口幅: "},
    {143, L"出口高さ:"},
    {144, L"入口-出口の中心点がY方向のズレ: "},
    {145, L"エルボの幅: "},
    {146, L"エルボの奥行き:"},
    {147, L"フランジの幅1: "},
    {148, L"フランジの幅2: "},
    {149, L"入口-出口の中心点がZ方向のズレ: "},
    {150, L"出口1幅:"},
    {151, L"出口1高さ:"},
    {152, L"出口2幅: "},
    {153, L"出口2高さ: "},
    {154, L"入出1側面半径:"},
    {155, L"入出2側面半径: "},
    {156, L"出口1-2の中心点のY方向のズレ: "},
    {157, L"入口-出口1の中心点のZ方向のズレ: "},
    {158, L"入口-出口2の中心点のZ方向のズレ: "},
    {159, L"入口直径: "},
    {160, L"丸→角[0]/角→丸[1]: "},
    {res::kMenuConvert, L"３Ｄ変換"},
    {res::kMenuDelete, L"３Ｄ削除"},
    {res::kMenuRealTime, L"リアルタイム３Ｄ"},
    {res::kMenuShow, L"３Ｄ表示"},
    {res::kLayerShownColumn, L"表示"},
    {res::kLayerNameColumn, L"画層名称"},
    {res::kImageListFailed, L"イメージの作成に失敗しました。\n"},
    {res::kPartXmlPrompt, L"部品XML:"},
    {res::kParameterXmlPrompt, L"パラメータXML:"},
    {res::kBlockRefused, L"\n3dビュー: システムが発生しました。\n"},
    {res::kStandalonePlacement, L"単独配置"},
    {res::kPartFileUnreadable, L"\n3dビュー: 3D部品ファイルを読めません: %s (部品 %s)\n"},
    {res::kPartSheetUnreadable, L"\n3dビュー: 3D部品の変換シートを使えません: %s (%s, 部品 %s)\n"},
};

}  // namespace

void SelectLanguage(const std::wstring& settingsFile)
{
    // The qualifier is needed: the plain name would find this namespace's own one-argument
    // function.
    kxaddin::SelectLanguage(kJapaneseStrings, settingsFile);
}

std::wstring LoadText(unsigned id)
{
    return kxaddin::LoadText(kJapaneseStrings, id);
}

}  // namespace kx3d
