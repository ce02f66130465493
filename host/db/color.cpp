// Line weight validation.
#include "host/db/color.h"

#include <algorithm>
#include <iterator>

namespace host {

bool IsValidLineWeight(int value)
{
    static constexpr int kValues[] = {-3, -2, -1, 0,  5,  9,  13, 15,  18,  20,  25,  30, 35,
                                      40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    return std::find(std::begin(kValues), std::end(kValues), value) != std::end(kValues);
}

}  // namespace host
