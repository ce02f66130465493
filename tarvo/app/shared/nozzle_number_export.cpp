// The add-in interface's next free nozzle names.
#include "tarvo/app/shared/nozzle_number_export.h"

#include "tarvo/app/shared/nozzle_numbers.h"

#include "host/base/result.h"

int KXAddinDataIndexNozzleNumber(const wchar_t* prefix, int count, int fillGaps,
                                 host::StringList* names) noexcept
{
    if (names == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        host::StringList made;
        const int result = KxceComn_NextNozzleNumbers(prefix != nullptr ? prefix : L"", count, made,
                                                      fillGaps != 0);
        *names = std::move(made);
        return result;
    });
}
