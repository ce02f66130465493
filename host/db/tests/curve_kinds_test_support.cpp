// Shared checks for the curve kind tests.
#include "host/db/tests/curve_kinds_test_support.h"

namespace host::test {

std::vector<double> RealsOf(const CodedList& fields, int code)
{
    std::vector<double> values;
    for (const CodedValue& g : fields) {
        if (g.code == code) {
            if (auto v = RealOf(g.value))
                values.push_back(*v);
        }
    }
    return values;
}

}  // namespace host::test
