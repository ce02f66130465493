// _AttrEdit: asks for block references and opens the attribute-pattern editor on them; after
// 決定 the selection prompt comes again, after 終了, Escape or an empty selection the command ends.
#pragma once

namespace kxattredit {

void AttrEdit_Command();

}  // namespace kxattredit
