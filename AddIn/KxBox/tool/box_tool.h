// KX_BOX_TOOL: the pit tool "桝ツール", the small modal dialog from which every pit task starts.
// A button ends it and its task's command is sent to the drawing; every task sends KX_BOX_TOOL
// again when it is done, so the user works in a loop until the tool is closed. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxbox::tool_ids {
inline constexpr int kResource = 200;
inline constexpr int kDepthStudy = 201;  // 桝深さ検討ツール
inline constexpr int kOrderI = 202;      // 個別
inline constexpr int kOrderL = 203;      // 一括
inline constexpr int kOrderM = 204;      // 変更
inline constexpr int kPitList = 205;     // 桝リスト作成
inline constexpr int kSection = 206;     // 桝縦断図作成
inline constexpr int kOrderD = 207;      // クリア (shown fourth)
}  // namespace kxbox::tool_ids

class CBoxTool : public host::Dialog {
public:
    explicit CBoxTool(host::Window* parent = nullptr);
    ~CBoxTool() override;

    // A button from 201 to 207 ends the dialog with its id minus 100; every message then goes
    // on to the base.
    host::LResult OnMessage(host::Message& m) override;
};

namespace kxbox {

host::DialogTemplate BoxToolTemplate();

// The command a result of the pit tool sends (101 KX_SET_MLEVEL ... 107 KX_BOX_ORDERD); null for
// any other result (the tool was closed).
const wchar_t* CommandOfToolResult(int result);

// KX_BOX_TOOL: shows the pit tool and sends the chosen command, ending a running one first.
void KxBox_CmdTool();

}  // namespace kxbox
