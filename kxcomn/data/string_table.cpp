// The library's Japanese texts by id: layer names, and the section and key names of the main
// settings file. A language module replaces any of them.
#include "kxcomn/data/detail/string_table.h"

namespace kxcomn::detail {
namespace {

constexpr host::StringEntry kStrings[] = {
    // Layer names (see layer_names.h).
    {101, L"_KX_CONNECT"},
    {102, L"_KX_LENGTH"},
    {103, L"_KX_HIDE"},
    {104, L"_KX_RECOVER"},
    {105, L"_KX_VERT"},
    {106, L"_KX_TEMP"},
    {107, L"_KX_基準線"},
    {108, L"_KX_SSPACE"},
    {109, L"_KX_SNAP"},
    {110, L"_KX_EQUIPORG"},
    {111, L"_KX_SUBHIDE"},
    {112, L"_KX_中心線"},
    {113, L"_KX_配線サイズ"},
    {114, L"_KX_経路サイズ"},
    {115, L"_KX_高さ"},
    {116, L"_KX_用途"},
    {117, L"_KX_RESERVE"},
    {118, L"_KX_細線"},
    {119, L"_KX_SLOPE"},
    {120, L"_KX_BOXSLOPE"},
    {121, L"_KX_LIGHTING"},
    {122, L"_KX_作図線"},
    {123, L"_KX_作表文字"},
    {124, L"_KX_作表枠"},
    {125, L"_KX_凡例記入"},
    {126, L"_KX_寸法線"},
    {127, L"_KX_寸法文字"},
    {128, L"_KX_HIDEMARK"},
    {129, L"_KX_MASU_SECTION"},
    {130, L"_KX_MAINTE"},
    {131, L"_KX_OTHERS"},
    {132, L"立管"},
    {210, L"_KX_経路記号"},
    // The main settings file.
    {134, L"環境設定"},
    {135, L"標準部品"},
    {144, L"経路線幅"},
    {145, L"機器線幅"},
    {146, L"極細線線幅"},
    {147, L"区切り記号"},
    {178, L"ｼｽﾃﾑ"},
    // Attribute ID tables of the standard-parts folder.
    {136, L"属性IDタイトル.csv"},
    {137, L"属性IDパラメータ.csv"},
    // Attribute windows.
    {141, L"共通"},
    {142, L"一般"},
    {143, L"ﾒﾆｭｰ"},  // also the menu palette entry of the folder-bar menu's pop-up
    {152, L"ｵﾌﾟｼｮﾝ"},
    {180, L"修正／一括修正"},
    {181, L"倍率"},
    {182, L"画層 %s がﾛｯｸされています、確認してください。"},
    {183, L"修正項目を選択してください。"},
    {202, L"属性修正"},
    {203, L"属性確定"},
    {204, L"戻る"},
    {205, L"修正項目を選択してください。"},
    {206, L"%s に保存できません。確認してください。"},
    // View names of part drawings, by view number 1 to 7.
    {153, L"平面"},
    {154, L"底面"},
    {155, L"右側面"},
    {156, L"左側面"},
    {157, L"正面"},
    {158, L"背面"},
    {159, L"その他"},
    // File messages.
    {179, L"ファイルの保存に失敗しました。(%d)"},
    // Preview texts, part tooltips and file-error messages.
    {133, L"ＭＳ 明朝"},
    {138, L"名称："},
    {139, L"視方向："},
    {140, L"名称：%s   倍率：%s   高さ：%s   視方向：%s"},
    {160, L"ファイル未定義"},
    {161, L"不正なパス"},
    {162, L"オープンファイル数超過"},
    {163, L"ファイルアクセス禁止"},
    {164, L"不正なハンドル"},
    {165, L"カレントディレクトリの削除不可"},
    {166, L"ディレクトリフル"},
    {167, L"ファイル ポインタ設定エラー"},
    {168, L"ハードウェアエラー"},
    {169, L"未ロードまたは共有領域ロック済み"},
    {170, L"ロック済み領域のロック要求"},
    {171, L"ディスクフル"},
    {172, L"ファイルの終わりに到達"},
    {173, L"未定義のエラー"},
    {174, L"オープン"},
    {175, L"書込み"},
    {176, L"クローズ"},
    {177, L"ファイルの%sが次の理由により失敗しました。\n  ...  %s"},
    {207, L"ｵﾌﾟｼｮﾝ"},
    // Route connection queries: the custom-variable text of a section drawing.
    {198, L"断面図"},
    // Route annotation texts.
    {199, L"\n注記作図エラー"},
    {200, L"±"},
};

}  // namespace

std::span<const host::StringEntry> JapaneseStrings()
{
    return kStrings;
}

}  // namespace kxcomn::detail
