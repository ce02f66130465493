// KxParamPartSheet.arx: a plug-in for looking the parametric parts over. It reaches the main
// plug-in only through its exports, bound by name as an add-in binds them:
//  KXPARAMPARTSHEET  draws every parametric code the main plug-in draws itself, in views 1 to 6,
//                    each view into a block of its own through ParamPart_DrawByCode, and
//                    references the blocks in a grid in model space, one row per code, with a
//                    label under each cell (code and view; a refused view is labelled with its
//                    result and has no block).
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

// The codes the main plug-in draws itself, with example dimensions: W, D, H and the plinth margin.
struct SheetCode {
    const wchar_t* code;
    double params[20];
};
const SheetCode kSheetCodes[] = {
    {L"P001", {1000, 800, 600}},     {L"P301", {1000, 800, 600}}, {L"P002", {1000, 800, 600}},
    {L"P302", {1000, 800, 600}},     {L"P602", {1000, 800, 600}}, {L"P702", {1000, 800, 600}},
    {L"P802", {1000, 800, 600, 40}}, {L"P003", {1000, 800, 600}}, {L"P303", {1000, 800, 600}},
    {L"P603", {1000, 800, 600}},     {L"P703", {1000, 800, 600}}, {L"P803", {1000, 800, 600, 40}},
};
constexpr double kPitch = 1600.0;
constexpr double kLabelHeight = 80.0;
constexpr double kLabelBelow = 700.0;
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
    int drawn = 0, refused = 0, row = 0;
    for (const SheetCode& sheetCode : kSheetCodes) {
        for (int view = 1; view <= 6; ++view) {
            const host::Point3d at((view - 1) * kPitch, -row * kPitch, 0.0);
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
            const host::Point3d labelAt(at.x - kPitch / 2 + 100, at.y - kLabelBelow, 0.0);
            Place(*db, std::make_unique<host::Text>(labelAt, label, kLabelHeight));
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
