// The texts the drawing registration dialog and its run show, as the user reads them.
#pragma once

namespace kxplant::touroku {

inline constexpr wchar_t kTourokuCaption[] = L"設備情報自動登録";
inline constexpr wchar_t kErrorCaption[] = L"エラー";
inline constexpr wchar_t kSystemErrorCaption[] = L"システムエラー";
inline constexpr wchar_t kConfirmCaption[] = L"確認";
inline constexpr wchar_t kInfoCaption[] = L"情報";
inline constexpr wchar_t kCannotConnect[] = L"データベースに接続出来ません。";
inline constexpr wchar_t kNoManagementFolder[] = L"図面管理フォルダが設定されていません。";
// The %s takes the drawing's name as a wide string. The text ends its own line, so several of
// these notes can be put one after another without a separator.
inline constexpr wchar_t kAlreadyListed[] = L"%sは、既に登録されています。\n";
inline constexpr wchar_t kFileFilter[] =
    L"図面ﾌｧｲﾙ(*.dwg;*.dxf)|*.dwg;*.dxf|DWGﾌｧｲﾙ(*.dwg)|*dwg|DXFﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*."
    L"*|";
// The %s takes the new drawing kind as text, here and in the next format.
inline constexpr wchar_t kChangeAllKinds[] = L"全ての図面種類を[%s]に変更します。";
inline constexpr wchar_t kChangeSelectedKinds[] = L"選択された図面種類を[%s]に変更します。";

// The run.
inline constexpr wchar_t kNothingToRegister[] = L"登録する図面がありません。";
inline constexpr wchar_t kChooseFacility[] = L"施設名を選択して下さい。";
// The %s takes the drawing's name and puts it on the second line of the message.
inline constexpr wchar_t kDrawingIsOpen[] =
    L"現在オープンしている図面は登録出来ません。\n図面名：%s";
inline constexpr wchar_t kChooseKind[] = L"図面種類を選択して下さい。";
inline constexpr wchar_t kAskRegister[] =
    L"図面一覧に表示されている図面の設備情報をデータベースに登録します。\nよろしいですか？";
// The total comes first and the running number second: at the third of ten drawings the arguments
// are 10, 3.
inline constexpr wchar_t kProgressFormat[] = L"%d個中%d個を処理しています。";
inline constexpr wchar_t kNoKind[] = L"図面種類が選択されていません。";
inline constexpr wchar_t kNoDrawingNumberCode[] = L"図面番号が取得出来ません。(エラーコード:%d";
// The %d takes an integer code, not its text, as in the other error code formats here.
inline constexpr wchar_t kFolderFailed[] = L"フォルダの生成に失敗しました。(エラーコード:%d)";
// The %s takes the file name, which stands on the second line.
inline constexpr wchar_t kStoredNameExists[] =
    L"登録先フォルダに同じ名前のファイルが存在しています。\nファイル名：%s";
inline constexpr wchar_t kCopyFailed[] = L"ファイルのコピーに失敗しました。(エラーコード:%d)";
inline constexpr wchar_t kXrefCopyFailed[] = L"参照図面のコピーに失敗しました。(エラーコード:%d)";
inline constexpr wchar_t kCopyUnreadable[] = L"図面の読込みに失敗しました。";
inline constexpr wchar_t kTourokuNoTransaction[] = L"トランザクションが開始出来ません。";
inline constexpr wchar_t kRegistrationFailed[] = L"登録に失敗しました。";
inline constexpr wchar_t kRegistrationDone[] = L"登録が終了しました。";

}  // namespace kxplant::touroku
