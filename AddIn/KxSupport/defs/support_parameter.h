// One dimension of a support model (W, H, M, L, ...): its value text is a number or a formula
// over other parameters; the limits bound what the dialog accepts.
#pragma once

#include <string>
#include <vector>

namespace kxsupport {

struct SupportParameter {
    std::wstring name;
    std::wstring value;
    std::wstring minimum;
    std::wstring maximum;
    int inputLimit = 0;  // 0 free, 1 shown read-only, 2 not shown
};

using SupportParameters = std::vector<SupportParameter>;

// The first parameter whose trimmed name equals name without regard to case; null when none.
const SupportParameter* FindParameter(const SupportParameters& parameters, std::wstring_view name);

}  // namespace kxsupport
