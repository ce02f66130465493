// KXSetCableInfo.arx's record on the add-in frame: it binds nothing of Tarvo.arx (the settings
// file's name comes from KxComn's KXCE_INIFILE) and registers its eight commands, each in a
// group named after it without the underscore.
#include "AddIn/KXSetCableInfo/app/cable_commands.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/check/delete_cable_att.h"
#include "AddIn/KXSetCableInfo/check/route_check.h"
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/notes/cable_note.h"
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 1;
constexpr auto kNoRepeat = host::CommandFlags::NoHistory;
constexpr char kFile[] = "AddIn/KXSetCableInfo/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXSetCableInfo", L"KX_SetCableInfo", kTransparent, cableinfo::KX_SetCableInfo, "", 0},
    {L"KXDrawMark", L"KX_DrawMark", kTransparent, cableinfo::KX_DrawMark, "", 0, nullptr, nullptr,
     kNoRepeat},
    {L"KXDeleteMark", L"KX_DeleteMark", kTransparent, cableinfo::KX_DeleteMark, "", 0, nullptr,
     nullptr, kNoRepeat},
    {L"KXSetCableDist", L"KX_SetCableDist", kTransparent, cableinfo::KX_SetCableDist, "", 0,
     nullptr, nullptr, kNoRepeat},
    {L"KXDrawCableInfo", L"KX_DrawCableInfo", kTransparent, cableinfo::KX_DrawCableInfo, "", 0,
     nullptr, nullptr, kNoRepeat},
    {L"KXConfirtCable", L"KX_ConfirtCable", kTransparent, cableinfo::KX_ConfirtCable, "", 0,
     nullptr, nullptr, kNoRepeat},
    {L"KXBackCable", L"KX_BackCable", kTransparent, cableinfo::KX_BackCable, "", 0, nullptr,
     nullptr, kNoRepeat},
    {L"KXDeleteCableAtt", L"KX_DeleteCableAtt", kTransparent, cableinfo::KX_DeleteCableAtt, "", 0,
     nullptr, nullptr, kNoRepeat},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Made at the first call: the texts' table comes from a function.
    static const AddInPolicy policy = {
        .moduleName = L"KXSetCableInfo.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = false,
        .languageModule = false,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = cableinfo::CableTexts(),
        .refusalText = nullptr,
        .hooks = &cableinfo::kCableHooks,
    };
    return policy;
}

}  // namespace kxaddin
