// One row of the control-panel list: a load symbol with the load's name, its capacity and the
// grade of the wiring that feeds it. A missing value is empty.
#pragma once

#include <string>

namespace kxdsr {

struct LoadRow {
    std::wstring symbol;    // 負荷記号
    std::wstring name;      // 負荷名称
    std::wstring capacity;  // 容量
    std::wstring wiring;    // 配線(仕様)
};

}  // namespace kxdsr
