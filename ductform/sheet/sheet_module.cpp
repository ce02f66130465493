// KxFittingSheet.arx: a plug-in for looking over the shape library's fitting pictures. Its
// command KXFITTINGSHEET draws every built fitting code in each of its six views as a block of
// the current drawing and lays the blocks out in a labelled grid in model space; KXROUNDSHEET
// does the same for the round and elbow codes in three variants each, KXSQUAREELBOWSHEET for
// the square-cornered and cased round elbows alone.
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/round_sheet.h"

#include "host/base/paths.h"

#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

namespace {

constexpr wchar_t kGroup[] = L"KXFITTINGSHEET";

void DrawFittingSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(L"KXFITTINGSHEET: no drawing is open");
        return;
    }
    auto blocks = ductform::sheet::WriteFittingSheet(*db);
    if (!blocks) {
        host::Print(L"KXFITTINGSHEET: " + blocks.error().message);
        return;
    }
    host::PrintF(L"KXFITTINGSHEET: %d fitting blocks drawn", static_cast<int>(blocks->size()));
}

void DrawRoundSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(L"KXROUNDSHEET: no drawing is open");
        return;
    }
    auto blocks = ductform::sheet::WriteRoundFittingSheet(*db, host::SystemFolder() / "kx.lin");
    if (!blocks) {
        host::Print(L"KXROUNDSHEET: " + blocks.error().message);
        return;
    }
    host::PrintF(L"KXROUNDSHEET: %d fitting blocks drawn", *blocks);
}

// The square-cornered elbows and the cased round elbow alone, in the round sheet's layout.
void DrawSquareElbowSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(L"KXSQUAREELBOWSHEET: no drawing is open");
        return;
    }
    static constexpr std::string_view kCodes[] = {"LMJD12A", "LJD12B", "LJD12BK", "LMJD12D"};
    auto blocks =
        ductform::sheet::WriteRoundFittingSheet(*db, host::SystemFolder() / "kx.lin", kCodes);
    if (!blocks) {
        host::Print(L"KXSQUAREELBOWSHEET: " + blocks.error().message);
        return;
    }
    host::PrintF(L"KXSQUAREELBOWSHEET: %d fitting blocks drawn", *blocks);
}

class FittingSheetApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        if (host::CommandStack::Get().Add(kGroup, L"KXFITTINGSHEET", L"KXFITTINGSHEET",
                                          host::CommandFlags::Modal,
                                          DrawFittingSheet) != host::Status::Ok)
            return host::EntryResult::Error;
        if (host::CommandStack::Get().Add(kGroup, L"KXROUNDSHEET", L"KXROUNDSHEET",
                                          host::CommandFlags::Modal,
                                          DrawRoundSheet) != host::Status::Ok)
            return host::EntryResult::Error;
        if (host::CommandStack::Get().Add(kGroup, L"KXSQUAREELBOWSHEET", L"KXSQUAREELBOWSHEET",
                                          host::CommandFlags::Modal,
                                          DrawSquareElbowSheet) != host::Status::Ok)
            return host::EntryResult::Error;
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        (void)host::CommandStack::Get().RemoveGroup(kGroup);
        return host::EntryResult::Ok;
    }
};

FittingSheetApp& App()
{
    static FittingSheetApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
