/*
 * Two constant tables drive all registration: one for the commands, one for the LISP functions.
 * Adding and removing walk the same table, so both cover the same names. The host calls a command
 * through its function pointer, but knows a LISP function by its code, which
 * KxTa_InvokeLispFunction looks up to find the body.
 */
#include "AddIn/KXTA/app/command_table.h"

#include "AddIn/KXTA/app/command_bodies.h"

#include "host/editor/lisp_functions.h"

namespace kxta {

namespace {

using host::CommandFlags;
constexpr CommandFlags kModal = CommandFlags::Modal;
// Flags 3: transparent and using the pick set.
constexpr CommandFlags kTransparentPickSet = CommandFlags::Transparent | CommandFlags::UsePickSet;

// The interference dialog and the menu records start these commands by name, so a name changed
// here has to be changed there too.
constexpr kxaddin::CommandRow kTaCommands[] = {
    {kGroupKx, L"KX_TA_COURSET", kModal, CourseSetCommand},
    {kGroupKx, L"KX_TA_SLEEVEIN", kModal, SleeveInCommand},
    {kGroupTa, L"KX_TA_KUTAICOM", kTransparentPickSet, KutaiCommand},
    {kGroupKx, L"KX_TA_KUTAITCOM", kTransparentPickSet, KutaiTCommand},
    {kGroupTa, L"KX_TA_CLEARCOM", kTransparentPickSet, ClearCommand},
    {kGroupTa, L"KX_TA_PIPECOM", kTransparentPickSet, PipeCommand},
    {kGroupTa, L"KX_TA_EQUIPCOM", kTransparentPickSet, EquipCommand},
    {kGroupKx, L"KX_TA_TAGCOM", kTransparentPickSet, TagCommand},
    {kGroupKx, L"KX_TA_CLEARTAGCOM", kTransparentPickSet, ClearTagCommand},
    {kGroupKx, L"KX_TA_MAKESLEEVECOM", kTransparentPickSet, MakeSleeveCommand},
    {kGroupKx, L"KX_TA_BEAMCLEARCOM", kTransparentPickSet, BeamClearCommand},
    {kGroupKx, L"KX_TA_SLEEVEARRORCLEARCOM", kTransparentPickSet, SleeveArrowClearCommand},
    {kGroupKx, L"KX_TA_SURABUPENETRATINGCOM", kTransparentPickSet, SlabPenetratingCommand},
    {kGroupKx, L"KX_TA_PENETRATINGBEAMCOM", kTransparentPickSet, PenetratingBeamCommand},
    {kGroupKx, L"KX_TA_SLEEVECHKCOM", kTransparentPickSet, SleeveCheckCommand},
    {kGroupKx, L"KX_TA_ATMOVESLEEVECOM", kTransparentPickSet, AutoMoveSleeveCommand},
};

// The code is the key for dispatch, so each must be unique; a code used twice would run two bodies
// in one call.
constexpr LispRow kTaLisp[] = {
    {1, L"kx_ta_kutait", KutaiTLisp}, {2, L"kx_ta_crear", ClearLisp},
    {3, L"kx_ta_equip", EquipLisp},   {4, L"kx_ta_kutai", KutaiLisp},
    {5, L"kx_ta_tag", TagLisp},       {6, L"kx_ta_pipe", PipeLisp},
};

}  // namespace

std::span<const kxaddin::CommandRow> CommandRows()
{
    return kTaCommands;
}

std::span<const LispRow> LispRows()
{
    return kTaLisp;
}

bool KxTa_RegisterCommands()
{
    return kxaddin::AddCommandRows(kTaCommands);
}

void KxTa_UnregisterCommands()
{
    kxaddin::RemoveCommandRows(kTaCommands);
}

bool KxTa_DefineLispFunctions()
{
    // A failure leaves the earlier rows defined: if code 4 fails, 1 to 3 stay until
    // KxTa_UndefineLispFunctions runs.
    for (const LispRow& row : kTaLisp)
        if (host::DefineLispFunction(row.name, row.code) != host::Status::Ok)
            return false;
    return true;
}

void KxTa_UndefineLispFunctions()
{
    // Results are ignored, so this also serves after a partial definition, when some rows were
    // never defined.
    for (const LispRow& row : kTaLisp)
        (void)host::UndefineLispFunction(row.name, row.code);
}

void KxTa_InvokeLispFunction()
{
    // Set before the lookup, so a code without a row still returns void.
    host::LispReturnVoid();
    const int code = host::LispFunctionCode();
    // Code 3, for example, finds the row of kx_ta_equip and runs EquipLisp.
    for (const LispRow& row : kTaLisp)
        if (row.code == code)
            row.body();
}

}  // namespace kxta
