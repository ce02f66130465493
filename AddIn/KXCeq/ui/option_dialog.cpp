#include "AddIn/KXCeq/ui/option_dialog.h"

#include "host/editor/command_line.h"
#include "host/ui/messages.h"

namespace kxceq {

// Stand-in until the option dialog's pages and their cell editor are built in this add-in's ui/:
// the tables keep what they hold and the import goes on through the mapping tables.
int RunImportOptionDialog(ExchangeState& /*state*/)
{
    host::Print(L"\nインポートパラメータ設定 (KXCeq ui/option_dialog) is not available yet\n");
    return host::kIdCancel;
}

}  // namespace kxceq
