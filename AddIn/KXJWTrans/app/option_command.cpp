/*
 * Starts the converter's option run for a given folder, or for the folder of this module, and
 * reports only failures.
 */
#include "AddIn/KXJWTrans/app/option_command.h"

#include "AddIn/KXJWTrans/app/converter_run.h"
#include "AddIn/KXJWTrans/app/jw_settings.h"
#include "AddIn/KXJWTrans/app/user_messages.h"

#include "host/base/modules.h"

#include <system_error>

namespace kxjwtrans {

void RunConverterOptions(const std::filesystem::path& moduleFolder)
{
    const ConverterSetup setup = ReadConverterSetup(moduleFolder);
    std::error_code error;
    // Tested before the run so that a missing converter gets its own message.
    if (!std::filesystem::is_regular_file(setup.converter, error)) {
        Warn(L"ＪＷＣＡＤ変換エンジン ( Convert.EXE ) がありません。 ");
        return;
    }
    const RunResult result = RunOptions(setup);
    if (result.succeeded)
        return;
    // Two messages follow a failed run: first the run's own reason, then the general one.
    Warn(result.message);
    Warn(L"ＫＸ→ＪＷＣＡＤ変換パラメータ設定処理に失敗しました。  ");
}

void RunConverterOptionsCommand()
{
    const std::filesystem::path module = host::ModuleFileName(host::ThisModule());
    if (!module.empty())
        RunConverterOptions(module.parent_path());
}

}  // namespace kxjwtrans
