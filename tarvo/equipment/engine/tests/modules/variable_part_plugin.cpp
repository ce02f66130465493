// Tarvo.arx as it loads, with one test command more: KXTEST_DIALOG_DOUBLE puts a stand-in
// dimension window in place of the one the virtual grid control and parametric dimension dialogs
// bring (owner::kVirtualGrid). Made for a part's table, it holds the values a user would enter
// for that part (a 1600 × 800 × 700 box for VP-1, a vessel on its skirt and base for TW100) and
// presses OK at once: KX_KIKI_VARIABLE_OK is queued. KXTEST_PARAM_EDIT prints what the last
// preparation of the parametric editor left for the variable-part edit, and what that edit took
// over (a request the edit has not met yet stays set). KXTEST_DIALOG_LARGER makes the windows from
// then on hold a larger box (2000 × 1000), as a user editing a placed part would enter;
// KXTEST_DIALOG_BY_CORNERS makes them ask for the part drawn by two corners (対角2点作図) at the
// height and elevation 2500, number AHU-2; KXTEST_PARTS prints each placed part's handle and plan
// size.
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/equipment/engine/variable_part_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/standin/owners.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

using tarvo::equipment::VariablePartDialogOpening;
using tarvo::equipment::VariablePartDialogValues;

constexpr wchar_t kTestGroup[] = L"KXTEST_VARIABLE";

bool largerBox = false;
bool byCorners = false;

VariablePartDialogValues ValuesFor(const std::wstring& table)
{
    VariablePartDialogValues values;
    values.height = L"0";
    values.elevation = L"0";
    values.floor = L"1";
    values.number = L"AHU-1";
    if (byCorners) {
        values.outlineByCorners = true;
        values.height = L"2500";
        values.elevation = L"2500";
        values.number = L"AHU-2";
    }
    const std::size_t dot = table.rfind(L'.');
    values.patternFile = (dot == std::wstring::npos ? table : table.substr(0, dot)) + L"-1.csw";
    if (table.find(L"TW100") != std::wstring::npos) {
        values.paramIds = {L"P1", L"P2", L"P3", L"P4", L"P5"};
        values.paramNames = {L"D", L"H", L"SH", L"BD", L"BH"};
        values.paramValues = {L"1200", L"3000", L"300", L"900", L"500"};
        values.number = L"T-1";
        // The tower drawing beside the table and the row of its parameter set.
        values.towerDrawing = table.substr(0, dot) + L".dxf";
        values.towerRow = 2;
    } else {
        values.paramIds = {L"SSW0", L"SSD0", L"SSH0"};
        values.paramNames = {L"W", L"D", L"H"};
        values.paramValues = {largerBox ? L"2000" : L"1600", largerBox ? L"1000" : L"800",
                              L"700"};
    }
    return values;
}

class DialogDouble final : public tarvo::equipment::VariablePartDialog {
public:
    static constexpr std::string_view kOwner = tarvo::owner::kVirtualGrid;

    bool Create(const VariablePartDialogOpening& opening) override
    {
        m_values = ValuesFor(opening.table);
        m_window = true;
        host::Print(L"\nKXTEST_DIALOG " + opening.table + L" " + opening.symbolCode + L"\n");
        (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE_OK", false, true, false);
        return true;
    }
    bool HasWindow() const override { return m_window; }
    void Destroy() override { m_window = false; }
    VariablePartDialogValues Values() const override { return m_values; }
    void PutBack(const VariablePartDialogValues& values) override { m_values = values; }

private:
    VariablePartDialogValues m_values;
    bool m_window = false;
};

void UseDialogDouble()
{
    tarvo::equipment::SetVariablePartDialog(std::make_unique<DialogDouble>());
}

void PrintParamEdit()
{
    const host::ObjectId edited = tarvo::equipment::KikiPlacement().variablePart.editedPart;
    host::Print(L"\nKXTEST_PARAM_EDIT csv=" + paramPatternCsv + L" drawing=" + paramPartDrawing +
                L" number=" + std::to_wstring(paramPatternNumber) +
                L" requested=" + std::to_wstring(tarvo::DoubleClicks().paramEditRequested ? 1 : 0) +
                L" edited=" + (edited.IsNull() ? L"none" : edited.GetHandle().ToText()) +
                L" table=" + tarvo::ChosenPart().ParamPartTable + L"\n");
}

void PrintParts()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto model = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!model)
        return;
    for (const host::ObjectId id : model->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference || !hostutil::HasXData(id, L"KX_LINK"))
            continue;
        const auto box = reference->GeomExtents();
        const bool sized = box && box->IsValid();
        host::Print(L"\nKXTEST_PART " + id.GetHandle().ToText() + L" " +
                    std::to_wstring(sized ? std::lround(box->Max().x - box->Min().x) : -1) + L"x" +
                    std::to_wstring(sized ? std::lround(box->Max().y - box->Min().y) : -1) + L"\n");
    }
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_DIALOG_DOUBLE", host::CommandFlags::Modal, UseDialogDouble},
         {L"KXTEST_PARAM_EDIT", host::CommandFlags::Modal, PrintParamEdit},
         {L"KXTEST_DIALOG_LARGER", host::CommandFlags::Modal, [] { largerBox = true; }},
         {L"KXTEST_DIALOG_BY_CORNERS", host::CommandFlags::Modal, [] { byCorners = true; }},
         {L"KXTEST_PARTS", host::CommandFlags::Modal, PrintParts}},
        [] {
            tarvo::equipment::SetVariablePartDialog(nullptr);
            largerBox = false;
            byCorners = false;
        });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
