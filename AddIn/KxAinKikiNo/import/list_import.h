// The palette's リスト入力: the symbol rows of a workbook, as the import definition of the folder
// 機器番号設定 names them, appended to the palette's current list and symbol combo. Each failure
// shows its message box; the workbook is closed on every way out.
#pragma once

namespace kikino {

class CAinKikiNo;

void ImportSymbolList(CAinKikiNo& palette);

}  // namespace kikino
