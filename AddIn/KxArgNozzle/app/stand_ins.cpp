/*
 * The one command entry, KX_ARG_NOZZLELIST, sits in a constant array; the returned span views that
 * array and copies nothing, so it stays valid after the call.
 */
#include "AddIn/KxArgNozzle/app/stand_ins.h"

namespace kxnozzle {

namespace {

constexpr unsigned kTransparent = 0x1;

constexpr char kOwner[] =
    "A user arranges nozzles on equipment in plan and in sections made for them, and places the "
    "nozzle list table, with the nozzles example";

constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KX", L"KX_ARG_NOZZLELIST", kTransparent, nullptr, kOwner, 0, nullptr},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    return kCommands;
}

}  // namespace kxnozzle
