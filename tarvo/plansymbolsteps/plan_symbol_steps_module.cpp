// KxPlanSymbolSteps.arx: a plug-in for looking the plan symbol drawers over. The drawers are
// called by the fitting redraws, which the main plug-in does not export, so the tool carries
// the plug-in's code objects itself (hidden and loaded locally, apart from the main plug-in's
// copy, as the test program links them):
//  KXPLANSYMBOLSHEET  draws every drawer's symbol, in its shapes and variants, at 0, 45 and 90
//                     degrees as blocks of the current drawing, referenced in a labelled grid in
//                     model space, and prints every block whose connection points differ from
//                     the points its drawer gave back.
//  KXREGENSHEET       regenerates every fitting family, in both shapes, at 0, 45 and 90 degrees
//                     in single-line form and, where the shape library has the generator, in
//                     double-line form, as blocks referenced in a labelled grid, and prints every
//                     block its regenerator failed on.
//  KXPIECESHEET       draws ten straight duct pieces of both shapes, hatched, at several
//                     directions, as piece blocks referenced in a labelled grid, and prints
//                     every piece the drawing failed on.
//  KXFLEXSYMBOLSHEET  has every flexible-duct plan symbol builder make its block in both shapes,
//                     hand-drawn and from the shape program, at 0, 45, 90 and 200 degrees, its
//                     reference in a labelled grid in model space, and prints every builder that
//                     failed.
#include "tarvo/plansymbolsteps/flex_symbol_sheet.h"
#include "tarvo/plansymbolsteps/piece_sheet.h"
#include "tarvo/plansymbolsteps/plan_symbol_sheet.h"
#include "tarvo/plansymbolsteps/regen_sheet.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kGroup[] = L"KXPLANSYMBOLSTEPS";
constexpr wchar_t kSheetCommand[] = L"KXPLANSYMBOLSHEET";
constexpr wchar_t kRegenCommand[] = L"KXREGENSHEET";
constexpr wchar_t kPieceCommand[] = L"KXPIECESHEET";
constexpr wchar_t kFlexCommand[] = L"KXFLEXSYMBOLSHEET";

void Report(const std::wstring& text, const wchar_t* command = kSheetCommand)
{
    host::Print(std::wstring(command) + L": " + text);
}

std::wstring PointsText(const std::vector<host::Point3d>& points)
{
    std::wstring text;
    for (const host::Point3d& p : points)
        text += host::Format(L" (%.3f, %.3f)", p.x, p.y);
    return text.empty() ? L" none" : text;
}

void DrawSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        Report(L"no drawing is open");
        return;
    }
    const auto cells = tarvo::plansheet::DrawPlanSymbolSheet(*db);
    if (!cells) {
        Report(cells.error().message);
        return;
    }
    std::size_t differing = 0;
    for (const tarvo::plansheet::PlanSymbolCell& cell : *cells) {
        if (cell.status != 0)
            Report(host::Format(L"%s: the drawer returned %d", cell.blockName.c_str(), cell.status));
        if (tarvo::plansheet::ConnectionPointsMatch(cell))
            continue;
        ++differing;
        Report(cell.blockName + L": connection points" + PointsText(cell.connectionPoints) +
               L", drawer's points" + PointsText(cell.outPoints));
    }
    Report(host::Format(L"%d blocks drawn, %d with connection points other than the drawer's",
                        static_cast<int>(cells->size()), static_cast<int>(differing)));
}

void DrawRegenSheet()
{
    const auto report = [](const std::wstring& text) { Report(text, kRegenCommand); };
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        report(L"no drawing is open");
        return;
    }
    const auto cells = tarvo::regensheet::DrawRegenSheet(*db);
    if (!cells) {
        report(cells.error().message);
        return;
    }
    std::size_t doubleLine = 0;
    for (const tarvo::regensheet::RegenCell& cell : *cells) {
        if (cell.status != 0)
            report(host::Format(L"%s: the regenerator returned %d", cell.blockName.c_str(),
                                cell.status));
        if (cell.form == tarvo::regensheet::RegenForm::DoubleLine)
            ++doubleLine;
    }
    report(host::Format(L"%d blocks regenerated, %d of them in double-line form",
                        static_cast<int>(cells->size()), static_cast<int>(doubleLine)));
}

void DrawPieceSheet()
{
    const auto report = [](const std::wstring& text) { Report(text, kPieceCommand); };
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        report(L"no drawing is open");
        return;
    }
    const auto cells = tarvo::piecesheet::DrawPieceSheet(*db);
    if (!cells) {
        report(cells.error().message);
        return;
    }
    std::size_t failed = 0;
    for (const tarvo::piecesheet::PieceCell& cell : *cells) {
        if (cell.status == 0)
            continue;
        ++failed;
        report(host::Format(L"%s: the piece drawing returned %d", cell.label.c_str(),
                            cell.status));
    }
    report(host::Format(L"%d pieces drawn, %d failed", static_cast<int>(cells->size()),
                        static_cast<int>(failed)));
}

void DrawFlexSheet()
{
    const auto report = [](const std::wstring& text) { Report(text, kFlexCommand); };
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        report(L"no drawing is open");
        return;
    }
    const auto cells = tarvo::flexsheet::DrawFlexSymbolSheet(*db);
    if (!cells) {
        report(cells.error().message);
        return;
    }
    std::size_t failed = 0;
    for (const tarvo::flexsheet::FlexSymbolCell& cell : *cells) {
        if (cell.status == 0)
            continue;
        ++failed;
        report(host::Format(L"%s: the builder returned %d", cell.label.c_str(), cell.status));
    }
    report(host::Format(L"%d symbols built, %d failed", static_cast<int>(cells->size()),
                        static_cast<int>(failed)));
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {{kSheetCommand, DrawSheet},
                                              {kRegenCommand, DrawRegenSheet},
                                              {kPieceCommand, DrawPieceSheet},
                                              {kFlexCommand, DrawFlexSheet}});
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
