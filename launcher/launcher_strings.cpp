// The launcher's own texts (Japanese) and their look-up through the current resource module.
#include "launcher/launcher_strings.h"

#include "host/base/resources.h"

namespace kxce {
namespace {

constexpr host::StringEntry kStrings[] = {
    {res::kEnvironmentSection, L"環境設定"},
    {res::kSystemKey, L"ｼｽﾃﾑ"},
    {res::kHistoryKey, L"起動履歴"},
    {res::kMenuKey, L"ﾒﾆｭｰ"},
    {res::kNotConfigured, L"環境設定がされていません。"},
    {res::kNoMenuFile, L"ﾒﾆｭｰ設定がされていません。"},
    {res::kProgramKey, L"ﾌﾟﾛｸﾞﾗﾑ"},
    {res::kNoAddinList, L"ｱﾌﾟﾘｹｰｼｮﾝ設定がされていません。"},
    {res::kCannotSave, L"%s に保存できません、確認してください。"},
    {res::kEditionWritten, L"step...3 edition 作成"},
    {res::kStandardProfile, L"標準"},
    {res::kHostStartEntry, L"step...5 <AutoCAD起動>"},
    {res::kRegistryError, L"[%s] ﾚｼﾞｽﾄﾘｴﾗｰ"},
    {res::kHostNeverStarted, L"AutoCADを一度も起動していない可能性があります、確認してください。"},
    {res::kStartHostOnce, L"AutoCAD 2000iを一度起動してください。"},
    {res::kNoSystemFolder, L"システムフォルダが取得出来ません。"},
    {res::kOptionSection, L"ｵﾌﾟｼｮﾝ"},
    {res::kNoTemporaryFolder, L"テンポラリ・パスが取得出来ません。(%d)"},
    {res::kHandOverNotWritten, L"EDITIONﾌｧｲﾙが作成出来ません。"},
};

}  // namespace

void RegisterLauncherStrings()
{
    (void)host::RegisterStringTable(host::ProgramModule(), kStrings);
}

std::wstring LauncherText(unsigned id)
{
    return host::LoadResourceString(id).value_or(L"");
}

}  // namespace kxce
