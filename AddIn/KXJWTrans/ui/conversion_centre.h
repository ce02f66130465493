// The conversion centre: the small modeless window KX_JWTRANS opens. Its option button hides it
// and has the converter's option setting run before the centre opens again; the import and
// export buttons start their conversions as their commands do. It keeps the focus while the user
// works in it.
#pragma once

#include "host/ui/dialog.h"

namespace kxjwtrans {

class ConversionCentre : public host::Dialog {
public:
    explicit ConversionCentre(host::Window* parent = nullptr);

    host::LResult OnMessage(host::Message& m) override;

    // The command each conversion button sends; empty for another id.
    static const wchar_t* CommandOf(int buttonId);

private:
    void OnOptions();
};

}  // namespace kxjwtrans
