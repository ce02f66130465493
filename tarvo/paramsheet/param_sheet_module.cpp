// KxParamPartSheet.arx: a plug-in for looking the parametric parts over. It reaches the main
// plug-in only through its exports, bound by name as an add-in binds them:
//  KXPARAMPARTSHEET  draws every parametric code the main plug-in draws itself, and the codes of
//                    the parametric-part library it hands on, in views 1 to 6
//                    (the valves and the joint also in their turned and oblique views, to 14
//                    or 8), each view into a block of its own through ParamPart_DrawByCode, and
//                    references the blocks in a grid in model space, a labelled row of lines
//                    per shape family, one line per code, with a label under each cell (code
//                    and view; a refused view is labelled with its result and has no block).
//  KXPARAMPARTVAR    places an equipment part whose parametric drawing is P001 with the
//                    parameters of row "200A" of Paramcsv\P001.csv, made by the export
//                    _stMakePartsVariable into the block "PV-P001", at the point asked for.
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kGroup[] = L"KXPARAMPARTSHEET";
constexpr wchar_t kSheetCommand[] = L"KXPARAMPARTSHEET";
constexpr wchar_t kVariableCommand[] = L"KXPARAMPARTVAR";
constexpr wchar_t kMainModule[] = L"Tarvo.arx";

using DrawByCode = int(const wchar_t*, host::ObjectId, const double*, double, int);
using MakePartsVariable = int(host::ObjectId, const wchar_t*, int);

// The codes the main plug-in draws itself, with example dimensions (W, D, H and the plinth margin
// for the boxes; each family's own values otherwise), by shape family.
struct SheetCode {
    const wchar_t* code;
    double params[26];
};
struct SheetFamily {
    const wchar_t* label;
    int column;  // the sheet's column of families, from the left
    std::initializer_list<SheetCode> codes;
    int lastView = 6;
};
#define KX_SHEET_OUTLINE_15 500, 300, 200, 250, 0, 0, 0, 120, 100, 80, 150, 60, 200, 90, 140
#define KX_SHEET_STEPPED_26 \
    0, 0, 180, 400, 0, 200, 100, 0, 240, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 160, 0, 0, 80, 50, 0, 150
#define KX_SHEET_EIGHTEEN 800, 1000, 600, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
const SheetFamily kSheetFamilies[] = {
    {L"Box shapes",
     0,
     {{L"P001", {1000, 800, 600}},
      {L"P301", {1000, 800, 600}},
      {L"P002", {1000, 800, 600}},
      {L"P302", {1000, 800, 600}},
      {L"P602", {1000, 800, 600}},
      {L"P702", {1000, 800, 600}},
      {L"P802", {1000, 800, 600, 40}},
      {L"P003", {1000, 800, 600}},
      {L"P303", {1000, 800, 600}},
      {L"P603", {1000, 800, 600}},
      {L"P703", {1000, 800, 600}},
      {L"P803", {1000, 800, 600, 40}}}},
    {L"Box symbols with hatches, fills and diagonal marks",
     0,
     {{L"P004", {1000, 800, 600}},
      {L"P005", {1000, 800, 600}},
      {L"P006", {1000, 800, 600}},
      {L"P007", {1000, 800, 600}},
      {L"P307", {1000, 800, 600}},
      {L"P008", {1000, 800, 600}},
      {L"P308", {1000, 800, 600}},
      {L"P013", {1000, 800, 600}},
      {L"P113", {1000, 800, 600}},
      {L"P014", {1000, 800, 600}},
      {L"P114", {1000, 800, 600}},
      {L"P021", {800, 600}},
      {L"P022", {800, 600}}}},
    {L"Symbols with corner arrow marks and circles",
     1,
     {{L"P009", {600, 400, 500}},
      {L"P010", {600, 400, 500}},
      {L"P017", {600, 400, 500}},
      {L"P018", {600, 400, 500}},
      {L"P011", {400, 500}},
      {L"P012", {400, 500}},
      {L"P015", {800, 600}},
      {L"P016", {800, 600}},
      {L"P019", {400, 500}}}},
    {L"Single-view profiles",
     1,
     {{L"P020", {600, 500}},
      {L"P023", {1000, 400}},
      {L"P024", {800, 600}},
      {L"P241", {KX_SHEET_OUTLINE_15}},
      {L"P242", {KX_SHEET_OUTLINE_15}},
      {L"P243", {KX_SHEET_OUTLINE_15}},
      {L"P244", {KX_SHEET_OUTLINE_15}},
      {L"P251", {KX_SHEET_STEPPED_26}}}},
    {L"Lying bodies, axis-marked boxes and box wrappers",
     2,
     {{L"P201", {1000, 800, 600}},
      {L"P202", {1000, 800, 600}},
      {L"P211", {600, 400, 1000}},
      {L"P212", {200, 600, 200, 400}},
      {L"P213", {600, 400, 100, 600, 200}},
      {L"P221", {1000, 400, 600}},
      {L"P252", {1000, 800, 600}},
      {L"P253", {1000, 800, 600}},
      {L"P254", {1000, 400}}}},
    {L"Module grid", 1, {{L"P255", {4, 3, 200, 50, 150}}}},
    {L"Box-on-strip plan symbols",
     1,
     {{L"P025", {800, 600}}, {L"P026", {800, 600}}, {L"P027", {800, 600}}, {L"P327", {800, 600}}}},
    {L"Box, round-bottomed box, tapering bodies and disc",
     2,
     {{L"P256", {KX_SHEET_EIGHTEEN}},
      {L"P271", {1000, 600, 500}},
      {L"P360", {800, 500, 400, 1000, 500}},
      {L"P361", {800, 400, 1000, 500}},
      {L"P362", {800}}}},
    {L"Square and round plan symbols with box elevations",
     3,
     {{L"P028", {1000, 600}},
      {L"P029", {1000, 600, 700}},
      {L"P030", {1000, 600}},
      {L"P031", {1000, 600}},
      {L"P032", {1000, 800}},
      {L"P132", {1000, 800}},
      {L"P033", {1000, 600}},
      {L"P034", {1000, 600}},
      {L"P035", {1000, 600}}}},
    {L"Diagonal marks and the nozzle outlet",
     2,
     {{L"P036", {1000, 800, 600}},
      {L"P037", {1000, 600}},
      {L"P363", {800, 500, 500, 0, 200, 300}}}},
    {L"Boxes behind a front line, with arrow marks",
     2,
     {{L"P371", {800, 600, 800}},
      {L"P372", {800, 600, 800}},
      {L"P373", {800, 600, 800}},
      {L"P374", {800, 600, 800}}}},
    {L"Rectangle symbol shapes",
     3,
     {{L"P038", {1000, 600, 800}},
      {L"P338", {1000, 600, 800}},
      {L"P039", {1000, 600, 800}},
      {L"P339", {1000, 600, 800}},
      {L"P042", {1000, 600, 800}},
      {L"P043", {800, 500, 600}}}},
    {L"Upright cylinders with end ellipses and flanges",
     4,
     {{L"P351", {400, 1000, 10}},
      {L"P352", {400, 1000, 10}},
      {L"P353", {300, 500, 950, 40, 7}},
      {L"P354", {500, 80, 1100, 200, 40, 12.5}}}},
    {L"Lying bodies with flange pairs",
     4,
     {{L"P355", {400, 600, 1000, 300, 300, 40, 10}}, {L"P356", {400, 600, 1000, 300, 300, 40, 9}}}},
    {L"Vessel shapes with elliptical heads",
     4,
     {{L"P391", {600, 1100, 0, 0, 0, 7}},
      {L"P392", {800, 300, 1200, 200, 300, 0, 0, 0, 7}},
      {L"P393", {800, 1100}},
      {L"P394", {600, 1000}}}},
    {L"Vessels with a flanged top nozzle",
     4,
     {{L"P508", {600, 100, 1400, 300}}, {L"P509", {100, 1000, 700, 600, 300, 200}}}},
    {L"Horizontal vessel shape", 4, {{L"P510", {600, 50, 80, 1600, 300, 900, 800}}}},
    {L"Vertical vessel shape", 4, {{L"P511", {600, 50, 80, 1100, 300, 100, 300}}}},
    {L"Flanged pipe body with nozzles", 4, {{L"P512", {150, 50, 50, 40, 50, 500, 800, 150}}}},
    {L"Valve symbols with stem and handwheel",
     5,
     {{L"P381", {200, 600, 700, 300, 500}}, {L"P382", {200, 600, 700, 300, 500, 60}}},
     14},
    {L"Valve body symbols without stem",
     5,
     {{L"P383", {300, 600, 100}},
      {L"P384", {300, 600, 400}},
      {L"P385", {300, 500}},
      {L"P386", {400, 600, 160}}},
     8},
    {L"Flexible joint shape", 5, {{L"P387", {600, 800, 400}}}, 8},
    {L"Panel grid shape", 7, {{L"P501", {3, 2, 2, 350, 100}}}},
    {L"Casing on a base with end and top nozzles",
     7,
     {{L"P502", {1400, 300, 700, 700, 450, 100, 80}}}},
    {L"Flanged pipe on two stands", 7, {{L"P503", {3, 1600, 0, 600, 150}}}},
    {L"Box on a tapered base",
     7,
     {{L"P504", {1600, 1200, 600, 500, 1000, 800, 200, 500, 600, 40}},
      {L"P540", {1600, 1200, 600, 500, 1000, 800, 200, 500, 600, 40}},
      {L"P505", {1600, 700, 1000, 800, 200, 500, 600, 40}}}},
    {L"Grid of units with circular faces",
     7,
     {{L"P506", {3, 2, 600, 500, 800, 300}}, {L"P507", {3, 2, 600, 500, 800, 300}}}},
    {L"Rectangular stub with an end flange",
     8,
     {{L"P050", {400, 1000, 300}},
      {L"P650", {400, 1000, 300}},
      {L"P750", {400, 1000, 300}},
      {L"P850", {400, 1000, 300, 150}}}},
    {L"Box on a base plate shape", 8, {{L"P513", {1000, 800, 600}}}},
    {L"Shapes P514, P515 and P516",
     8,
     {{L"P514", {1000, 800, 600}},
      {L"P515", {1000, 800, 600, 1}},
      {L"P516", {400, 1200, 300, 200, 150, 250, 100, 350, 600, 500, 1}}}},
    // The codes the main plug-in hands to the parametric-part library.
    {L"Library boxes with connection points",
     9,
     {{L"PQV9000101", {600, 400, 300, 50}},
      {L"PQV9000201", {400, 300}},
      {L"PQV9000301", {600, 400, 300, 50}},
      {L"PQV9000401", {1000, 800, 600, 500, 800, 600, 200, 500, 300, 20}}}},
    {L"Library pole-mounted units",
     9,
     {{L"PQV1000101", {640, 1000, 400}}, {L"PQV1000102", {600, 1200, 960}}}},
    {L"Library collar-and-tube parts",
     9,
     {{L"PQV0107401", {300, 400, 300, 100, 160, 20}},
      {L"PQV0107402", {300, 400, 300, 100, 160, 20, 9.5}},
      {L"PQV0107405", {300, 400, 300, 100, 160, 20, 9.5}},
      {L"PQV0107403", {300, 400, 300, 150, 250, 100, 60, 160, 120, 20}},
      {L"PQV0107404", {300, 400, 300, 150, 250, 100, 60, 160, 120, 20, 0}},
      {L"PQV0107406", {300, 400, 300, 150, 250, 100, 60, 160, 120, 20, 12}},
      {L"PQV0107407", {300, 400, 300, 150, 250, 100, 60, 160, 120, 20, 12}}}},
    // The library's round bodies and vessels with the values of its golden tables, the long
    // domed body at 0.8 of them so that its front and back views keep apart, the vessels at
    // four and five times them.
    {L"Library round bodies",
     11,
     {{L"PQV001", {800, 480, 1120, 120, 320, 400, 360, 160, 10}},
      {L"PQV002", {2000, 800, 250, 150, 400, 900, 350, 500, 300}},
      {L"PQV0100401", {500, 200, 240, 900, 300, 400}},
      {L"PQV0100701", {500, 300, 300, 1000, 150}}}},
    {L"Library vessels with a stepped end piece",
     11,
     {{L"PQV0100301", {1200, 400, 480, 160, 120, 360, 600, 600}},
      {L"PQV0100302", {1500, 500, 600, 400, 150, 750, 325}}}},
    {L"Library vessel with a stub and an arm",
     11,
     {{L"PQV0100601", {500, 450, 600, 400, 750, 750, 325}}}},
    {L"Library process equipment",
     10,
     // The golden tables' values, scaled so that a front and the back view beside it stay in
     // their cells.
     {{L"PQV0103901", {378, 126, 216, 540, 0, 189, 1350}},
      {L"PQV0104001", {60, 120, 80, 288, 714, 800, 320, 100}},
      {L"PQV0104101", {144, 240, 288, 180, 600, 612, 360, 1200, 420}},
      {L"PQV0105001", {546, 420, 630, 140, 70, 840, 560}},
      {L"PQV0106001", {600, 120, 900, 360, 300, 54}},
      {L"PQV0106101", {600, 120, 900, 360, 300, 54}},
      {L"PQV1003101", {1400, 400, 350, 100, 250, 250, 300}}}},
};
#undef KX_SHEET_OUTLINE_15
#undef KX_SHEET_STEPPED_26
#undef KX_SHEET_EIGHTEEN
// Cells wide enough for the corner arrows, which reach 1000 beyond a corner.
constexpr double kPitch = 2600.0;
constexpr double kLabelHeight = 160.0;
constexpr double kLabelBelow = 1200.0;
constexpr double kFamilyLabelHeight = 220.0;
constexpr double kFamilyColumnPitch = 7 * kPitch;
// The layers of the points and outlines, shown on the sheet.
constexpr const wchar_t* kShownLayers[] = {L"_KX_CONNECT", L"_KX_SNAP", L"_KX_HIDE"};

template <class Fn>
Fn* Export(std::wstring_view command, std::string_view name)
{
    auto* function = host::FindLoadedExportAs<Fn*>(kMainModule, name);
    if (function == nullptr)
        host::Print(std::wstring(command) + L": " + kMainModule + L" does not export " +
                    std::wstring(name.begin(), name.end()));
    return function;
}

void Report(std::wstring_view command, const std::wstring& text)
{
    host::Print(std::wstring(command) + L": " + text + L"\n");
}

// A new block of the name (any block of that name is replaced); null when it cannot be added.
host::ObjectId FreshBlock(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    if (auto known = table->GetId(name))
        if (auto old = host::OpenForWrite<host::BlockRecord>(*known))
            (void)old->Erase();
    auto added = table->Add(std::make_unique<host::BlockRecord>(name));
    return added ? *added : host::ObjectId();
}

void EraseBlock(host::ObjectId block)
{
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

void Place(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    if (auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId()))
        (void)space->AppendEntity(std::move(entity));
}

void ShowLayers(host::Database& db)
{
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return;
    for (const wchar_t* name : kShownLayers) {
        if (auto id = table->GetId(name)) {
            if (auto layer = host::OpenForWrite<host::LayerRecord>(*id)) {
                (void)layer->SetFrozen(false);
                (void)layer->SetOff(false);
            }
        }
    }
}

void DrawSheet()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        Report(kSheetCommand, L"no drawing is open");
        return;
    }
    auto* draw = Export<DrawByCode>(kSheetCommand, "ParamPart_DrawByCode");
    if (draw == nullptr)
        return;
    // A family's row: its label, then one line of views per code; a free line between
    // families. The families stand in columns, so the sheet stays about as wide as it is high.
    int drawn = 0, refused = 0;
    int rowsInColumn[12] = {};
    for (const SheetFamily& family : kSheetFamilies) {
        int& row = rowsInColumn[family.column];
        const double left = family.column * kFamilyColumnPitch;
        const host::Point3d familyAt(left - kPitch / 2, -row * kPitch + kPitch / 2 - 100, 0.0);
        Place(*db, std::make_unique<host::Text>(familyAt, std::wstring(family.label),
                                                kFamilyLabelHeight));
        for (const SheetCode& sheetCode : family.codes) {
            for (int view = 1; view <= family.lastView; ++view) {
                const host::Point3d at(left + (view - 1) * kPitch, -row * kPitch, 0.0);
                const std::wstring name = host::Format(L"PP-%s-%d", sheetCode.code, view);
                const host::ObjectId block = FreshBlock(*db, name);
                const int result = draw(sheetCode.code, block, sheetCode.params, 1.0, view);
                std::wstring label = host::Format(L"%s %d", sheetCode.code, view);
                if (result == 0) {
                    ++drawn;
                    Place(*db, std::make_unique<host::BlockReference>(at, block));
                } else {
                    ++refused;
                    EraseBlock(block);
                    label += host::Format(L" refused (%d)", result);
                }
                const host::Point3d labelAt(at.x - kPitch / 2 + 150, at.y - kLabelBelow, 0.0);
                // The long labels of the library's refused views, smaller to stay in their cell.
                const double height = label.size() > 20 ? kLabelHeight * 0.75 : kLabelHeight;
                Place(*db, std::make_unique<host::Text>(labelAt, label, height));
            }
            ++row;
        }
        ++row;
    }
    ShowLayers(*db);
    Report(kSheetCommand, host::Format(L"%d views drawn, %d refused", drawn, refused));
}

void PlaceVariablePart()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr) {
        Report(kVariableCommand, L"no drawing is open");
        return;
    }
    auto* make = Export<MakePartsVariable>(kVariableCommand, "_stMakePartsVariable");
    if (make == nullptr)
        return;
    const host::Answer<host::Point3d> at = host::PromptPoint({L"\nPosition of the part: "});
    if (at.status != host::Status::Normal)
        return;
    // The equipment part whose records name the parametric drawing: single-line, drawn as P001
    // from the row 200A of its parameter table P001.
    const host::ObjectId source = FreshBlock(*db, L"KK-PV-SOURCE");
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    auto part = space->AppendEntity(std::make_unique<host::BlockReference>(at.value, source));
    space.Close();
    if (!part)
        return;
    (void)hostutil::WriteXDataStrings(*part, L"KX_ATTR",
                                      {L"PART|1.00|", L"SSNM|P001|", L"SPRM|P001|", L"SSP1|200A|"});
    (void)hostutil::WriteXDataStrings(*part, L"KX_LINK", {L"0|||01||0|0|"});
    const int result = make(*part, L"PV-P001", 1);
    if (auto reference = host::OpenForWrite<host::BlockReference>(*part))
        (void)reference->Erase();
    EraseBlock(source);
    if (result != 0) {
        Report(kVariableCommand, host::Format(L"_stMakePartsVariable returned %d", result));
        return;
    }
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    const auto block =
        table ? table->GetId(L"PV-P001") : host::Result<host::ObjectId>(host::Status::KeyNotFound);
    table.Close();
    if (!block)
        return;
    Place(*db, std::make_unique<host::BlockReference>(at.value, *block));
    ShowLayers(*db);
    Report(kVariableCommand, L"PV-P001 placed");
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(
        kGroup, {{kSheetCommand, DrawSheet}, {kVariableCommand, PlaceVariablePart}});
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
