// 番号記入 of the building-multi command.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/ui/table_jig.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace kxcal {

void MarkPipeNumber(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings)
{
    const host::Answer<host::Pick> picked =
        host::PickEntity({.prompt = LoadText(res::kPickRoutePrompt)});
    if (picked.status != host::Status::Normal)
        return;
    const host::ObjectId piece = picked.value.entity;
    if (CalMain_PipeKind(piece).empty())
        return;
    // Which of the record's three size tables applies to the piece.
    const int selector = host::WtoI(PartAttribute(piece, L"$P05").c_str());
    std::wstring symbolText, symbolFile;
    if (!calc.FindPipeSymbol(piece, selector, settings.unitKind, settings.tableTexts, symbolText,
                             symbolFile)) {
        host::Print(LoadText(res::kNoPipeSize));
        return;
    }
    double height = 0.0;
    if (!calc.GetSymbolTextSize(symbolFile, height)) {
        host::Print(LoadText(res::kNoTextSize));
        return;
    }
    double angleRad = 0.0;
    host::Point3d point;
    if (!calc.GetTextPlacement(piece, height, angleRad, point)) {
        host::Print(LoadText(res::kNoTextAngle));
        return;
    }
    std::wstring number = PartAttribute(piece, L"S480");
    if (number.empty())
        number = symbolText;
    if (number.empty() || number == L"-" || number == LoadText(res::kNoNumberMark)) {
        host::Print(LoadText(res::kNoNumber));
        return;
    }
    host::ObjectId block;
    if (!calc.CreateSymbolBlock(symbolFile, number, height, block)) {
        host::Print(LoadText(res::kSymbolFailed));
        return;
    }
    host::Print(LoadText(res::kPlaceSymbolPrompt));
    cKXCAL_CreateHyou jig;
    jig.startPlacement(block, LoadText(res::kTableFrameLayer), angleRad);
}

}  // namespace kxcal
