#include "AddIn/KXTA/app/command_table.h"

#include "AddIn/KXTA/app/command_bodies.h"

#include "host/editor/lisp_functions.h"

namespace kxta {

namespace {

using host::CommandFlags;
constexpr CommandFlags kModal = CommandFlags::Modal;
// Flags 3: transparent and using the pick set.
constexpr CommandFlags kTransparentPickSet = CommandFlags::Transparent | CommandFlags::UsePickSet;

constexpr CommandRow kTaCommands[] = {
    {L"KX_TA_COURSET", kGroupKx, kModal, true, CourseSetCommand},
    {L"KX_TA_SLEEVEIN", kGroupKx, kModal, true, SleeveInCommand},
    {L"KX_TA_KUTAICOM", kGroupTa, kTransparentPickSet, true, KutaiCommand},
    {L"KX_TA_KUTAITCOM", kGroupKx, kTransparentPickSet, true, KutaiTCommand},
    {L"KX_TA_CLEARCOM", kGroupTa, kTransparentPickSet, false, ClearCommand},
    {L"KX_TA_PIPECOM", kGroupTa, kTransparentPickSet, true, PipeCommand},
    {L"KX_TA_EQUIPCOM", kGroupTa, kTransparentPickSet, true, EquipCommand},
    {L"KX_TA_TAGCOM", kGroupKx, kTransparentPickSet, true, TagCommand},
    {L"KX_TA_CLEARTAGCOM", kGroupKx, kTransparentPickSet, false, ClearTagCommand},
    {L"KX_TA_MAKESLEEVECOM", kGroupKx, kTransparentPickSet, false, MakeSleeveCommand},
    {L"KX_TA_BEAMCLEARCOM", kGroupKx, kTransparentPickSet, false, BeamClearCommand},
    {L"KX_TA_SLEEVEARRORCLEARCOM", kGroupKx, kTransparentPickSet, false, SleeveArrowClearCommand},
    {L"KX_TA_SURABUPENETRATINGCOM", kGroupKx, kTransparentPickSet, true, SlabPenetratingCommand},
    {L"KX_TA_PENETRATINGBEAMCOM", kGroupKx, kTransparentPickSet, true, PenetratingBeamCommand},
    {L"KX_TA_SLEEVECHKCOM", kGroupKx, kTransparentPickSet, false, SleeveCheckCommand},
    {L"KX_TA_ATMOVESLEEVECOM", kGroupKx, kTransparentPickSet, true, AutoMoveSleeveCommand},
};

constexpr LispRow kTaLisp[] = {
    {1, L"kx_ta_kutait", KutaiTLisp}, {2, L"kx_ta_crear", ClearLisp},
    {3, L"kx_ta_equip", EquipLisp},   {4, L"kx_ta_kutai", KutaiLisp},
    {5, L"kx_ta_tag", TagLisp},       {6, L"kx_ta_pipe", PipeLisp},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kTaCommands;
}

std::span<const LispRow> LispRows()
{
    return kTaLisp;
}

bool KxTa_RegisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kTaCommands)
        if (commands.Add(row.group, row.name, row.name, row.flags, row.run) != host::Status::Ok)
            return false;
    return true;
}

void KxTa_UnregisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    (void)commands.RemoveGroup(kGroupKx);
    (void)commands.RemoveGroup(kGroupTa);
}

bool KxTa_DefineLispFunctions()
{
    for (const LispRow& row : kTaLisp)
        if (host::DefineLispFunction(row.name, row.code) != host::Status::Ok)
            return false;
    return true;
}

void KxTa_UndefineLispFunctions()
{
    for (const LispRow& row : kTaLisp)
        (void)host::UndefineLispFunction(row.name, row.code);
}

void KxTa_InvokeLispFunction()
{
    host::LispReturnVoid();
    const int code = host::LispFunctionCode();
    for (const LispRow& row : kTaLisp)
        if (row.code == code)
            row.body();
}

}  // namespace kxta
