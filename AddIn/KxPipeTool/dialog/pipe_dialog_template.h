// Dialog 200 "設備区分/スペック登録": the list of pipe uses, the fields of one use and the
// buttons that move, add, edit and delete uses and open the spec editor.
#pragma once

#include "host/ui/dialog.h"

namespace kxpipetool {

namespace pipe_ids {
inline constexpr int kResource = 200;
inline constexpr int kList = 202;
inline constexpr int kCategory = 206;
inline constexpr int kUse = 203;
inline constexpr int kLineSymbol = 204;
inline constexpr int kLinetype = 205;
inline constexpr int kLineWeight = 209;
inline constexpr int kUp = 207;
inline constexpr int kDown = 208;
inline constexpr int kUpdateOrder = 3;
inline constexpr int kSpec = 210;
inline constexpr int kAdd = 1;  // the dialog's OK id: Enter adds
inline constexpr int kEdit = 200;
inline constexpr int kDelete = 201;
inline constexpr int kClose = 2;
}  // namespace pipe_ids

host::DialogTemplate PipeDialogTemplate();

}  // namespace kxpipetool
