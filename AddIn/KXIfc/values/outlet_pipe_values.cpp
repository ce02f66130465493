/*
 * Turns the attributes of outlets and pipe pieces into property texts. The anemostat and nozzle
 * functions differ in the codes and parameters they hand to OutletValue, which picks a parameter
 * by the piece's SSNM and formats its size. The remaining functions pass straight on to the
 * attribute reader or the pipe material functions.
 */
#include "AddIn/KXIfc/values/outlet_pipe_values.h"

#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/pipe_material.h"

#include "host/base/format.h"

#include <cmath>

namespace kxifc::value {

namespace outlet_value_steps {

// The absolute value of a parameter (or of the first less the second) for the member's two
// codes; the "SSNM" text itself for any other code.
std::wstring OutletValue(host::ObjectId piece, const wchar_t* codeA, const wchar_t* codeB,
                         const wchar_t* paramA, const wchar_t* paramB,
                         const wchar_t* lessA = nullptr, const wchar_t* lessB = nullptr)
{
    const std::wstring code = AttrText(piece, L"SSNM");
    const bool a = code == codeA;
    // A piece with neither code gets its code text back instead of a number, which is empty when
    // it has no SSNM.
    if (!a && code != codeB)
        return code;
    double value = AttrNumber(piece, a ? paramA : paramB);
    // Subtracts just when the chosen code has a second parameter. The absolute value below makes
    // the order irrelevant: 120 less 150 gives 30.
    if (const wchar_t* less = a ? lessA : lessB)
        value -= AttrNumber(piece, less);
    return NumberText(std::abs(value));
}

}  // namespace outlet_value_steps

std::wstring DiffuserAnemo_hb(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P360", L"P361", L"PM02", L"PM01");
}

std::wstring DiffuserAnemo_lb(host::ObjectId piece)
{
    // P360 takes PM04 less PM05, P361 takes PM03 less PM04.
    return outlet_value_steps::OutletValue(piece, L"P360", L"P361", L"PM04", L"PM03", L"PM05",
                                           L"PM04");
}

std::wstring DiffuserAnemo_lo(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P360", L"P361", L"PM05", L"PM04");
}

std::wstring DiffuserAnemo_wb_db(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P360", L"P361", L"PM03", L"PM02");
}

std::wstring DiffuserAnemo_wo_do(host::ObjectId piece)
{
    // Both codes read PM01, but they still matter: another code returns its own text.
    return outlet_value_steps::OutletValue(piece, L"P360", L"P361", L"PM01", L"PM01");
}

std::wstring DiffuserNozzle_do(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P362", L"P363", L"PM01", L"PM04");
}

std::wstring DiffuserNozzle_db(host::ObjectId piece)
{
    // For P362 this reads PM01, as DiffuserNozzle_do does; the two differ for P363.
    return outlet_value_steps::OutletValue(piece, L"P362", L"P363", L"PM01", L"PM02");
}

std::wstring DiffuserNozzle_ha(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P362", L"P363", L"PM02", L"PM05");
}

std::wstring DiffuserNozzle_hb(host::ObjectId piece)
{
    return outlet_value_steps::OutletValue(piece, L"P362", L"P363", L"PM02", L"PM06");
}

std::wstring DiffuserEtcParameter(host::ObjectId piece, int number)
{
    // Padded to two digits, so 3 reads PM03.
    return AttrText(piece, host::Format(L"PM%02d", number));
}

std::wstring PipeComn_material(host::ObjectId piece, int index)
{
    // This index counts from 0, while the nominal size below counts from 1.
    return GetPipeMaterialValue(piece, index);
}

std::wstring PipeComn_nominal_outer_size(host::ObjectId piece, int n)
{
    return GetNominalSizeText(piece, n);
}

}  // namespace kxifc::value
