#include "AddIn/KXJWTrans/app/centre_command.h"

#include "AddIn/KXJWTrans/app/jw_settings.h"
#include "AddIn/KXJWTrans/app/jw_state.h"
#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/KXJWTrans/ui/conversion_centre.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/modules.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>
#include <system_error>

namespace kxjwtrans {

namespace {

std::unique_ptr<ConversionCentre>& CentreSlot()
{
    static std::unique_ptr<ConversionCentre> centre;
    return centre;
}

// The main plug-in closes the centre, without hiding it first, when one of its commands starts.
void Register(const ConversionCentre& centre)
{
    KxComn_SetCurrentWindow(centre.Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
}

}  // namespace

ConversionCentre* OpenCentre()
{
    ConversionCentre* centre = CentreSlot().get();
    return centre != nullptr && centre->Handle().Exists() ? centre : nullptr;
}

void CloseCentreWindow()
{
    if (ConversionCentre* centre = OpenCentre())
        (void)centre->Handle().Destroy();
}

void FreeCentre()
{
    CloseCentreWindow();
    CentreSlot().reset();
}

bool OpenConversionCentre(const std::filesystem::path& moduleFolder)
{
    State().moduleFolder = moduleFolder;
    std::error_code error;
    if (!std::filesystem::is_regular_file(moduleFolder / kConverterFileName, error)) {
        Warn(L"ＪＷＣＡＤ変換エンジン ( Convert.EXE ) がありません。 ");
        return false;
    }
    State().decision = Overwrite::Skip;
    ConversionCentre* centre = OpenCentre();
    if (centre != nullptr) {
        Register(*centre);
        (void)centre->Handle().TakeFocus();
    } else {
        auto made = std::make_unique<ConversionCentre>(&host::MainFrame());
        if (!made->CreateModeless(&host::MainFrame()))
            return false;
        Register(*made);
        CentreSlot() = std::move(made);
        centre = CentreSlot().get();
    }
    (void)centre->Handle().Show(host::ShowCommand::Normal);
    return true;
}

void OpenConversionCentreCommand()
{
    const std::filesystem::path module = host::ModuleFileName(host::ThisModule());
    if (!module.empty())
        (void)OpenConversionCentre(module.parent_path());
}

}  // namespace kxjwtrans
