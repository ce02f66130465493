// The round fitting's parameter list: read, edited, written back and redrawn.
#include "tarvo/duct/rework/round_fitting_para.h"

#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/duct/rework/round_run_end.h"

#include "host/base/numbers.h"

#include <string>

namespace tarvo::duct {

FittingPara::FittingPara(host::ObjectId id) : FittingPara(id, DuctRoundRows()) {}

// Only the address of engineRows is kept, so the table must outlive this object. DuctRoundRows()
// returns a static one.
FittingPara::FittingPara(host::ObjectId id, const RoundResizeRows& engineRows)
    : fitting(id), rows(&engineRows)
{
    (void)ReadDuctParaRecord(id, list);
}

std::wstring FittingPara::Get(const wchar_t* key) const
{
    std::wstring value;
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

int FittingPara::Size(const wchar_t* key) const
{
    return host::WtoI(Get(key));
}

// Changes the list in memory only; the part's record stays as it was until Redraw stores the list.
void FittingPara::Set(const wchar_t* key, const std::wstring& value)
{
    (void)DuctCore_SetParaValue(list, key, value);
}

// SSP1 is written to the part at once, while the three leg values reach its record through the
// Redraw at the end.
void FittingPara::WriteLegs(const TeeLegSizes& legs)
{
    using rework::WholeText;
    Set(L"D1:", WholeText(legs.d1));
    Set(L"D2:", WholeText(legs.d2));
    Set(L"D3:", WholeText(legs.d3));
    (void)DuctCore_SetTripleSizeText(fitting, WholeText(legs.d1), WholeText(legs.d2),
                                     WholeText(legs.d3));
    Redraw();
}

// The list is stored before drawing, so the record and the drawn shape come from the same values.
// The method is const for its members, yet it changes the drawing.
void FittingPara::Redraw() const
{
    (void)StoreDuctParaRecord(fitting, list);
    rows->redrawFitting(fitting, host::WtoF(Get(L"単線倍率:")), list);
}

}  // namespace tarvo::duct
