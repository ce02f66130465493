// Tarvo.arx for the scripted variable-part insertion: the plug-in's own code and start-up with
// two test commands more. KXTEST_VARPART_PART asks for a part table file and a picture file: the
// table becomes the variable duct part KX_DUCT_VARIABLE offers (as the parts palette chooses it),
// and the parts dialog is pictured into the file the first time it paints while shown (a script
// cannot picture a modal dialog itself: its pictures stand between commands). KXTEST_VARPART_CHECK
// prints what a picture or a saved drawing does not show:
//   KXTEST_VARPART: N highlighted, dialog pictured yes|no
#include "tarvo/app/entry.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/parts_dialog_template.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_handle.h"
#include "host/ui/window_render.h"

#include <string>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_VARPART";
constexpr wchar_t kDialogCaption[] = L"ダクト部品配置";

// The picture the next shown parts dialog is written to; one hook at a time.
struct DialogPicture {
    std::wstring file;
    host::HookId hook = 0;
    bool written = false;
};

DialogPicture& Picture()
{
    static DialogPicture picture;
    return picture;
}

void RemovePictureHook()
{
    DialogPicture& picture = Picture();
    if (picture.hook != 0)
        (void)host::RemoveHook(picture.hook);
    picture.hook = 0;
}

// The parts dialog is whole once it paints: its set-up has filled the sizes and the view.
host::LResult PictureShownDialog(int code, host::WParam removeFlag, host::Message* message)
{
    DialogPicture& picture = Picture();
    const host::HookId self = picture.hook;
    if (message != nullptr && message->id == host::msg::kPaint && !message->window.IsNull()) {
        const host::WindowHandle top = message->window.TopLevel();
        if (top.IsVisible() && top.Text() == kDialogCaption &&
            top.Id() == tarvo::duct::parts_dialog::kTemplateId) {
            picture.written = host::RenderWindowToPng(top, picture.file) == host::Status::Ok;
            RemovePictureHook();
        }
    }
    return host::CallNextHook(self, code, removeFlag, message);
}

void ChoosePart()
{
    const auto table = host::PromptString({.prompt = L"Part table: ", .allowSpaces = true});
    const auto file = host::PromptString({.prompt = L"Dialog picture: ", .allowSpaces = true});
    if (table.status != host::Status::Normal || file.status != host::Status::Normal)
        return;
    tarvo::duct::PartState().partTablePath = table.value;
    RemovePictureHook();
    DialogPicture& picture = Picture();
    picture.file = file.value;
    picture.written = false;
    picture.hook = host::AddGetMessageHook(&PictureShownDialog);
}

void PrintChecks()
{
    const std::size_t highlighted = host::HighlightedEntities().size();
    host::Print(L"\nKXTEST_VARPART: " + std::to_wstring(highlighted) + L" highlighted, dialog pictured " +
                (Picture().written ? L"yes" : L"no") + L"\n");
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup,
        {{L"KXTEST_VARPART_PART", host::CommandFlags::Modal, ChoosePart},
         {L"KXTEST_VARPART_CHECK", host::CommandFlags::Modal, PrintChecks}},
        RemovePictureHook);
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
