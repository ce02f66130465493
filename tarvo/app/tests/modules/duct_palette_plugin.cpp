// Tarvo.arx for the jobs that need the duct palette: the plug-in's own code and start-up with one
// test command more, KXTEST_DUCT_PALETTE. It opens the duct palette object (template 400) on the
// duct route folder and fills its hatch list 436 from that folder's HatchingPattern.txt, so that
// a script can choose a pattern by its shown name with @ui.
#include "tarvo/app/entry.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/prompts.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_DUCT";

void OpenDuctPalette()
{
    CDuctView* palette = tarvo::duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    if (!palette->CreateModeless(&host::MainFrame())) {
        host::Print(L"\nKXTEST_DUCT_PALETTE: the palette window was not made\n");
        return;
    }
    // Shown, as the palette is when the user works in it, so that window actions reach it.
    (void)palette->Handle().Show(host::ShowCommand::Show);
    palette->m_strRouteFolder = tarvo::LoadText(tarvo::res::kDuctRouteFolder);
    palette->FillHatchPatterns(0);
    host::Print(L"\nKXTEST_DUCT_PALETTE: the duct palette is open\n");
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_DUCT_PALETTE", host::CommandFlags::Modal, OpenDuctPalette}}, [] {
            // The palette object goes with the module that made it, while the host's windows live.
            (void)tarvo::duct::SetDuctPalette(nullptr);
        });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
