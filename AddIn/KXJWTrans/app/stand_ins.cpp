/*
 * Ties the command names to the functions that carry them out, in one constant table handed out as
 * a span. A row holds the group name, the command name, one flag and the body to call.
 */
#include "AddIn/KXJWTrans/app/stand_ins.h"

#include "AddIn/KXJWTrans/app/adjustment_chain.h"
#include "AddIn/KXJWTrans/app/batch_commands.h"
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/option_command.h"
#include "AddIn/KXJWTrans/app/single_export.h"
#include "AddIn/KXJWTrans/app/single_import.h"

namespace kxjwtrans {

namespace {

// The two flags are separate bits; the step-by-step save and close rows carry kTransparent, the
// chain's other three carry kSession.
constexpr unsigned kSession = 0x200000;
constexpr unsigned kTransparent = 0x1;

// The order of the rows is the registration order, so moving a row changes it.
constexpr kxaddin::FrameCommand kCommands[] = {
    {L"KXJWTRANS", L"KX_JWTRANS", kTransparent, OpenConversionCentreCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KX2JW", kTransparent, SingleExportCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KX2JWF", kTransparent, BatchExportCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"JW2KXF", kTransparent, BatchImportCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KX2JWP", kTransparent, RunConverterOptionsCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_SAVE", kTransparent, ChainSaveCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_CLOSE", kTransparent, ChainCloseCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"JW2KX", kTransparent, SingleImportCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_OPEN", kSession, ChainOpenCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_OPENSAVE", kSession, ChainOpenSaveCommand, nullptr, 0, nullptr},
    {L"KXJWTRANS", L"KXJWTRANS_ONLYCLOSE", kSession, ChainOnlyCloseCommand, nullptr, 0, nullptr},
};

}  // namespace

std::span<const kxaddin::FrameCommand> StandInCommands()
{
    // The array has static storage, so the span stays valid after the return.
    return kCommands;
}

}  // namespace kxjwtrans
