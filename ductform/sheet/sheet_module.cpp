// KxFittingSheet.arx: a plug-in for looking over the shape library's fitting pictures. Its
// command KXFITTINGSHEET draws every built fitting code in each of its six views as a block of
// the current drawing and lays the blocks out in a labelled grid in model space; KXROUNDSHEET
// does the same for the round and elbow codes in three variants each, KXROUNDTEESHEET for the
// round tees alone, KXSQUAREELBOWSHEET for the square-cornered and cased round elbows alone,
// KXRACKSHEET for the cable-rack codes at two unit factors and three bend angles,
// KXRACKBRANCHSHEET for the rack branches and cross with their rung sets, KXRECTTEESHEET for the
// rectangular branch tees in three variants, KXBRANCHSHEET for the Y-branch tee and the cross,
// KXTEESHEET2 for the two-sided tee and the round-to-rectangular transition, KXBUILDERSHEET for
// the internal side-view and end-view builders on their table rows, KXELBOWSHEET for the
// rectangular elbows with a free bend angle alone.
#include "ductform/sheet/builder_sheet.h"
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/rack_branch_sheet.h"
#include "ductform/sheet/rack_sheet.h"
#include "ductform/sheet/round_sheet.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kGroup[] = L"KXFITTINGSHEET";

constexpr std::string_view kSquareElbowCodes[] = {"LMJD12A", "LJD12B", "LJD12BK", "LMJD12D"};
constexpr std::string_view kFreeAngleElbowCodes[] = {"LJD121", "LJD121K", "LJD127", "LJD127K",
                                                     "LJD126"};

std::filesystem::path Linetypes()
{
    return host::SystemFolder() / "kx.lin";
}

// Runs one sheet writer on the working drawing and reports on the command line, under the
// command's name, how many blocks it drew or why it could not.
template <class Write>
void DrawSheet(const wchar_t* command, Write write)
{
    const std::wstring name = command;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        host::Print(name + L": no drawing is open");
        return;
    }
    auto blocks = write(*db);
    if (!blocks) {
        host::Print(name + L": " + blocks.error().message);
        return;
    }
    host::PrintF((name + L": %d fitting blocks drawn").c_str(), *blocks);
}

void DrawFittingSheet()
{
    DrawSheet(L"KXFITTINGSHEET", [](host::Database& db) -> host::Result<int> {
        auto blocks = ductform::sheet::WriteFittingSheet(db);
        if (!blocks)
            return blocks.error();
        return static_cast<int>(blocks->size());
    });
}

void DrawRoundSheet()
{
    DrawSheet(L"KXROUNDSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes());
    });
}

void DrawRoundTeeSheet()
{
    DrawSheet(L"KXROUNDTEESHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(),
                                                       ductform::sheet::kRoundTeeCodes);
    });
}

void DrawRectTeeSheet()
{
    DrawSheet(L"KXRECTTEESHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(),
                                                       ductform::sheet::kRectTeeCodes);
    });
}

void DrawBranchSheet()
{
    DrawSheet(L"KXBRANCHSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(),
                                                       ductform::sheet::kBranchCodes);
    });
}

void DrawTwoSidedTeeSheet()
{
    DrawSheet(L"KXTEESHEET2", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(),
                                                       ductform::sheet::kTwoSidedTeeCodes);
    });
}

void DrawSquareElbowSheet()
{
    DrawSheet(L"KXSQUAREELBOWSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(), kSquareElbowCodes);
    });
}

void DrawFreeAngleElbowSheet()
{
    DrawSheet(L"KXELBOWSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRoundFittingSheet(db, Linetypes(), kFreeAngleElbowCodes);
    });
}

void DrawRackSheet()
{
    DrawSheet(L"KXRACKSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRackFittingSheet(db, Linetypes());
    });
}

void DrawBuilderSheet()
{
    DrawSheet(L"KXBUILDERSHEET", [](host::Database& db) {
        return ductform::sheet::WriteBuilderSheet(db, Linetypes());
    });
}

void DrawRackBranchSheet()
{
    DrawSheet(L"KXRACKBRANCHSHEET", [](host::Database& db) {
        return ductform::sheet::WriteRackBranchSheet(db, Linetypes());
    });
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {
                                                 {L"KXFITTINGSHEET", DrawFittingSheet},
                                                 {L"KXROUNDSHEET", DrawRoundSheet},
                                                 {L"KXROUNDTEESHEET", DrawRoundTeeSheet},
                                                 {L"KXSQUAREELBOWSHEET", DrawSquareElbowSheet},
                                                 {L"KXRACKSHEET", DrawRackSheet},
                                                 {L"KXBUILDERSHEET", DrawBuilderSheet},
                                                 {L"KXRACKBRANCHSHEET", DrawRackBranchSheet},
                                                 {L"KXELBOWSHEET", DrawFreeAngleElbowSheet},
                                                 {L"KXRECTTEESHEET", DrawRectTeeSheet},
                                                 {L"KXBRANCHSHEET", DrawBranchSheet},
                                                 {L"KXTEESHEET2", DrawTwoSidedTeeSheet},
                                             });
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
