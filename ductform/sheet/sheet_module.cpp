// KxFittingSheet.arx: a plug-in for looking over the shape library's fitting pictures. Its
// command KXFITTINGSHEET draws every built fitting code in each of its six views as a block of
// the current drawing and lays the blocks out in a labelled grid in model space; KXROUNDSHEET
// does the same for the round and elbow codes in three variants each, KXROUNDTEESHEET for the
// round tees alone, KXRACKSHEET for the cable-rack codes at two unit factors and three bend angles.
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/rack_sheet.h"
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

void DrawRoundTeeSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(L"KXROUNDTEESHEET: no drawing is open");
        return;
    }
    auto blocks = ductform::sheet::WriteRoundFittingSheet(*db, host::SystemFolder() / "kx.lin",
                                                          ductform::sheet::kRoundTeeCodes);
    if (!blocks) {
        host::Print(L"KXROUNDTEESHEET: " + blocks.error().message);
        return;
    }
    host::PrintF(L"KXROUNDTEESHEET: %d fitting blocks drawn", *blocks);
}

void DrawRackSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(L"KXRACKSHEET: no drawing is open");
        return;
    }
    auto blocks = ductform::sheet::WriteRackFittingSheet(*db, host::SystemFolder() / "kx.lin");
    if (!blocks) {
        host::Print(L"KXRACKSHEET: " + blocks.error().message);
        return;
    }
    host::PrintF(L"KXRACKSHEET: %d fitting blocks drawn", *blocks);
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
        if (host::CommandStack::Get().Add(kGroup, L"KXROUNDTEESHEET", L"KXROUNDTEESHEET",
                                          host::CommandFlags::Modal,
                                          DrawRoundTeeSheet) != host::Status::Ok)
            return host::EntryResult::Error;
        if (host::CommandStack::Get().Add(kGroup, L"KXRACKSHEET", L"KXRACKSHEET",
                                          host::CommandFlags::Modal,
                                          DrawRackSheet) != host::Status::Ok)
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
