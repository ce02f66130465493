/*
 * Turns the clicks in the conversion centre into command lines sent to the host, so that a
 * conversion started here runs as if its command had been typed. CommandOf maps the four
 * conversion buttons to their commands; the option button is handled apart because it hides the
 * window and sends two commands.
 */
#include "AddIn/KXJWTrans/ui/conversion_centre.h"

#include "AddIn/KXJWTrans/ui/centre_template.h"

#include "hostutil/commands_core.h"

#include "host/ui/messages.h"

namespace kxjwtrans {

namespace {

namespace centre_id = centre_ids;

// As the add-ins send their commands: no cancelling, no activation, wrapped up.
void SendCentreCommand(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(command, false, false, true);
}

}  // namespace

ConversionCentre::ConversionCentre(host::Window* parent) : host::Dialog(CentreTemplate(), parent) {}

// An unknown id gives an empty string and not null, so OnMessage can test the first character
// directly.
const wchar_t* ConversionCentre::CommandOf(int buttonId)
{
    switch (buttonId) {
        case centre_id::kImport:
            return L"JW2KX";
        case centre_id::kBatchImport:
            return L"JW2KXF";
        case centre_id::kExport:
            return L"KX2JW";
        case centre_id::kBatchExport:
            return L"KX2JWF";
        default:
            return L"";
    }
}

void ConversionCentre::OnOptions()
{
    (void)Handle().Show(host::ShowCommand::Hide);
    // The order matters: the option command comes first, and the command that opens the centre
    // again follows it.
    SendCentreCommand(L"KX2JWP");
    SendCentreCommand(L"KX_JWTRANS");
}

host::LResult ConversionCentre::OnMessage(host::Message& m)
{
    // The host asks this of a modeless window; answering 1 keeps the focus here instead of letting
    // it return to the drawing.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == centre_id::kOptions) {
            OnOptions();
            return 0;
        }
        // Ids without a command, Cancel among them, fall through to the base class.
        if (const wchar_t* command = CommandOf(id); *command != L'\0') {
            SendCentreCommand(command);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxjwtrans
