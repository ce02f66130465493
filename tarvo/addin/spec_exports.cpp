// The add-in interface's piping spec.
#include "tarvo/addin/spec_exports.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/result.h"
#include "host/ui/message.h"

#include <string>

void KXAddinSetSpec(const wchar_t* spec) noexcept
{
    (void)host::Guarded(0, [&] {
        std::wstring& current = tarvo::CurrentSpecName();
        current = spec != nullptr ? spec : L"";
        const host::WindowHandle pipe = tarvo::PaletteWindow(tarvo::PaletteKind::Pipe);
        if (!pipe.IsNull())
            (void)host::Post(pipe, tarvo::pipe::pipe_view::kSpecChanged, 0,
                             reinterpret_cast<host::LParam>(current.c_str()));
        return 0;
    });
}
