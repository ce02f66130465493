#include "AddIn/KXTA/app/strings.h"

#include "AddIn/KXTA/app/module_state.h"

#include "host/base/modules.h"
#include "host/base/resources.h"

namespace kxta {

namespace {

constexpr host::StringEntry kTaStrings[] = {
    {res::kModuleName, L"KXTA"},
    {res::kMenuCheckTool, L"設備配管等ルート干渉検討ツール"},
    {res::kMenuMakeSleeve, L"スリーブ作成コマンド"},
    {res::kXrefOpen,
     L"外部参照図面が開いています。\n図面を閉じてからコマンドを実行して下さい。"},
    {res::kBlockOpenFailed, L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。"},
    {res::kMenuGroup, L"編集"},
};

constexpr std::size_t kTextBuffer = 260;

}  // namespace

void RegisterStrings()
{
    (void)host::RegisterStringTable(host::ThisModule(), kTaStrings);
}

std::wstring LoadText(unsigned id)
{
    const host::ModuleHandle from =
        ModuleState().resourceModule ? ModuleState().resourceModule : host::ThisModule();
    std::wstring text = host::LoadResourceString(from, id).value_or(std::wstring());
    if (text.size() > kTextBuffer - 1)
        text.resize(kTextBuffer - 1);
    return text;
}

}  // namespace kxta
