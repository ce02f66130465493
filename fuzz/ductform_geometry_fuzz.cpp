// libFuzzer target: any bytes, read as a small list of items of the shape library (any kind, with
// values that may be NaN, infinite, zero, negative or huge) and segment counts, given to curve
// flattening and to every intersection function. Each call ends without a crash, a leak or a
// write outside the slots its result convention gives the caller.
#include "ductform/geom/flatten.h"
#include "ductform/geom/plane_geometry.h"
#include "ductform/model/entity_model.h"

#include <cmath>
#include "fuzz/fuzz_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Reads the input from the front; zeros once it runs out.
class Bytes : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;

    // A value that is mostly ordinary drawing sizes, with the awkward ones mixed in.
    double Value()
    {
        switch (Byte() % 10) {
            case 0:
                return 0.0;
            case 1:
                return std::numeric_limits<double>::quiet_NaN();
            case 2:
                return std::numeric_limits<double>::infinity();
            case 3:
                return -1e300;
            case 4:
                return 1e300;
            case 5:
                return -static_cast<double>(Byte()) / 7.0;
            case 6:
                return RawDouble();
            default:
                return (static_cast<double>(Byte()) - 128.0) / 3.0;
        }
    }
};

KXEntity Item(Bytes& in)
{
    KXEntity item{};
    item.kind = in.Byte() % 12;
    for (double& v : item.value)
        v = in.Value();
    return item;
}

constexpr double kGuard = -98765.4321;

using Intersect = int (*)(const KXEntity*, const KXEntity*, kxcomn::esg::Point*);

// Runs one intersection function with guard points around the caller's slots.
void CheckSlots(Intersect function, const KXEntity& a, const KXEntity& b, int slots)
{
    kxcomn::esg::Point area[8];
    for (auto& p : area)
        p = {kGuard, kGuard};
    function(&a, &b, &area[2]);
    for (int i = 0; i < 8; ++i) {
        if (i >= 2 && i < 2 + slots)
            continue;
        if (std::memcmp(&area[i].x, &kGuard, sizeof kGuard) != 0 ||
            std::memcmp(&area[i].y, &kGuard, sizeof kGuard) != 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    KXEntity items[4];
    KXGroup* group = nullptr;
    for (auto& item : items) {
        item = Item(in);
        group = KXGrpAppendEntity(group, &item);
    }
    const int n = static_cast<int>(in.Byte() % 110) - 3;
    for (auto flatten : {KXA2L, KXE2L}) {
        KXGroup* flat = nullptr;
        int count = 0;
        flatten(n, group, &flat, &count);
        KXFreeGroupAll(&flat);
    }
    KXFreeGroupAll(&group);

    const struct {
        Intersect function;
        int slots;
    } functions[] = {
        {kxGetInterI2I, 1}, {kxGetInterI2IX, 2}, {kxGetInterI2CX, 2}, {kxGetInterI2AX, 2},
        {kxGetInterI2E, 2}, {kxGetInterC2CX, 2}, {kxGetInterC2AX, 2}, {kxGetInterA2AX, 4},
        {kxGetInterC2E, 4}, {kxGetInterA2E, 4},
    };
    for (const auto& f : functions)
        CheckSlots(f.function, items[0], items[1], f.slots);
    return 0;
}
