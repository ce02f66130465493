/*
 * Holds the add-in's built-in Japanese texts and hands texts out by number. RegisterStrings ties
 * the table to this module and has to run before LoadText can find these texts. LoadText asks the
 * module that ResourceModule names at that moment, so the same id can give a translated text.
 */
#include "AddIn/KxAinReport/app/strings.h"

#include "AddIn/KxAinReport/app/addin_state.h"

#include "host/base/modules.h"
#include "host/base/resources.h"

namespace kxreport {

namespace {

// Each row carries its own id, so the rows need not follow the numbers: kAutoAreaHeader (132)
// stands before kCannotOpenFile (122). A replacement text must keep its placeholders in number,
// type and order, because printf-style arguments are matched by position: kNameNotInTable takes
// two strings, kAutoAreaHeader three characters. Some rows are file names or path parts, where a
// leading backslash counts: kParameterFile can be appended straight to a folder, while
// kAttributeParameterFile is the same name without it. Half-width and full-width katakana are
// different characters, so texts compared as keys must keep their exact spelling.
constexpr host::StringEntry kReportStrings[] = {
    {res::kTraceStarted, L"\n区画を自動生成します ... "},
    {res::kTraceDone, L"自動生成されました。\n"},
    {res::kTraceFailed, L"自動生成されませんでした。\n"},
    {res::kNoParameterTable, L"\n属性IDパラメータ.csvを読み込めません"},
    {res::kNoRoomCheck, L"\nERROR:カスタムオブジェクト判定関数がロードできません.\n"},
    {res::kNoRoomName, L"\nERROR:室名称取得関数がロードできません.\n"},
    {res::kNoRoomOutline, L"\nERROR:壁芯取得関数をロードできません.\n"},
    {res::kNoAutoAreaSettings, L"\nERROR:設定情報を取得できません.\n"},
    {res::kAutoAreaDone, L"\n設定が終了しました.\n"},
    {res::kCommandPrompt, L"\nコマンド:"},
    {res::kNoPickRoomCheck, L"\nERROR:ｶｽﾀﾑｵbｼﾞｪｸﾄ判定関数がﾛｰﾄﾞ出来ません.\n"},
    {res::kNoPickRoomName, L"\nERROR:室名取得関数がﾛｰﾄﾞ出来ません.\n"},
    {res::kNoPickedObject, L"\nERROR:ｵﾌﾞｼﾞｪｸﾄを取得出来ません.\n"},
    {res::kNoPickedRoomName, L"\nERROR:室名が取得出来ません.\n"},
    {res::kNotARoom, L"\nERROR:室ｵﾌﾞｼﾞｪｸﾄではありません.\n"},
    {res::kNoRooms, L"部屋名が取得出来ません."},
    {res::kPickRoom, L"\n室ｵﾌﾞｼﾞｪｸﾄを選択(ｷｬﾝｾﾙで選択終了):"},
    {res::kRoomWithoutKind, L"\nERROR:区画が選択されていません.(%s)"},
    {res::kRoomKindsSaved, L"設定情報を保存しました。"},
    {res::kSeparatorKey, L"区切り記号"},
    {res::kNoDatabase, L"データベースが見つかりません."},
    {res::kCustomFolder, L"%s\\区画設定\\Custom"},
    {res::kAutoAreaHeader, L"4%c区画設定%c0.00%c"},
    {res::kCannotOpenFile, L"ファイルをオープンできません"},
    {res::kSettingsSection, L"環境設定"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {res::kSaveAndOpenCopy, L"現在の図面を保存します。\n作業用の図面をオープンし、区画情報設定を実行します。\nよろしいですか？"},
    {res::kSaveUnderAName, L"図面に名前を付けて保存してから\n実行してください。"},
    {res::kCannotCopyFile, L"ファイルをコピーできません"},
    {res::kFirstVertex, L"\n作成する区画頂点を指示："},
    {res::kNextVertex, L"\n作成する区画頂点を指示(U=戻る)："},
    {res::kNextVertexOrClose, L"\n作成する区画頂点を指示(U=戻る/ﾘﾀ-ﾝ=閉じる)："},
    {res::kOutlineFailed, L"\n区画図形の作成が失敗しました。"},
    {res::kCollectingAreas, L"エリアを取得中…"},
    {res::kAngle, L"角度を入力:"},
    {res::kFirstPrompt, L"\n[角度(A) 又は 線分を選択 又は リターンキー(角度=0°)/頂点指示(P)]"},
    {res::kBasePoint, L"\n基点:"},
    {res::kNoAreas, L"区画がありません"},
    {res::kStandardPartsKey, L"標準部品"},
    {res::kParameterFile, L"\\属性IDパラメータ.csv"},
    {res::kPartsCheckRemoving, L"部品確認取り消し中…"},
    {res::kRemovePartsCheck, L"部品確認を取り消します\nよろしいですか？"},
    {res::kPartsCheckRunning, L"部品確認実行中…"},
    {res::kInfoCheckRemoving, L"情報確認削除中…"},
    {res::kRemoveInfoCheck, L"情報確認を削除します\nよろしいですか？"},
    {res::kInfoCheckRunning, L"情報確認実行中…"},
    {res::kEndPoint, L"終点"},
    {res::kTakeOffFolder, L"\\拾い"},
    {res::kCiNetOutputKey, L"CINET拾い出力"},
    {res::kAttributeParameterFile, L"属性IDパラメータ.csv"},
    {res::kAttributeTitleFile, L"属性IDタイトル.csv"},
    {res::kMemberKindFile, L"中分類名称コードテーブル.csv"},
    {res::kWireKindFile, L"電線種別.csv"},
    {res::kConduitMaterialFile, L"管路材名称.csv"},
    {res::kTableReadFailed, L"定義ファイル[%s]の読み込みに失敗しました"},
    {res::kNoWireKindName, L"種別=[%s]から電線種別名称を取得出来ませんでした。\n"},
    {res::kNoParameterName, L"属性コード[%s]:パラメータコード[%s]から名称に変換できません。\n"},
    {res::kDisciplineElectric, L"電気"},
    {res::kDisciplineAir, L"空調"},
    {res::kDisciplinePlumbing, L"衛生"},
    {res::kPieceUnit, L"個"},
    {res::kOther, L"その他"},
    {res::kMarkVerticalRoute, L"○"},
    {res::kMarkProtectiveConduit, L"▲"},
    {res::kMarkPartAddition, L"＊"},
    {res::kMarkExtraLength, L"◎"},
    {res::kNoMemberKindName, L"種別コード=[%s]から部材種別名称を取得出来ませんでした。\n"},
    {res::kAttributeNotFound, L"属性コード:[%s]が見つかりませんでした。\n"},
    {res::kNoTakeOffName, L"積算名称がセットされていません。\n"},
    {res::kNoConduitMaterial, L"種別=[%s]から管種名称を取得出来ませんでした。\n"},
    {res::kNameNotInTable, L"[%s]に積算名称[%s]が定義されていません。\n"},
    {res::kAttributeItemMissing, L"属性項目[%s]が見つかりません。\n"},
    {res::kWireOrCable, L"電線又はケーブル"},
    {res::kNormalBend, L"ノーマルベンド"},
    {res::kMissingValue, L"－"},
    {res::kCustomerOrmund, L"オルムンド"},
    {res::kUndefinedFloor, L"未定義"},
    {res::kCustomerMorvan, L"モルヴァン"},
    {res::kNothingToTakeOff, L"集計対象の要素がありません"},
    {res::kXrefDrawingOpen, L"外部参照図面が開いています。\n図面を閉じてからコマンドを実行して下さい。"},
    {res::kOptionSection, L"ｵﾌﾟｼｮﾝ"},
    {res::kMorvanSettingsFile, L"\\Custom\\MV.INI"},
    {res::kBSizeFile, L"Ｂサイズ.csv"},
    {res::kCollecting, L"集計中…"},
    {res::kCollectingXrefs, L"外部参照図面集計中…"},
    {res::kConduitExclusionFile, L"拾い\\保護管拾い対象外.csv"},
    {res::kFlexibleConduitFile, L"拾い\\プリカチューブ.csv"},
    {res::kFlexibleExclusionFile, L"拾い\\プリカ対象外配管.csv"},
};

}  // namespace

// The table is a constant that lives as long as the module, so it stays valid after this call
// whether the registration copies it or keeps a reference. The result is dropped: a failed
// registration is not reported from here.
void RegisterStrings()
{
    (void)host::RegisterStringTable(host::ThisModule(), kReportStrings);
}

// An id found nowhere gives an empty string instead of an error, so a caller cannot tell a missing
// text from an empty one. Where the text is a file name, an empty result would leave just the
// folder it is appended to.
std::wstring LoadText(unsigned id)
{
    return host::LoadResourceString(ResourceModule(), id).value_or(std::wstring());
}

}  // namespace kxreport
