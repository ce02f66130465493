// libFuzzer target: any bytes, read as an outline and a target of the shape library (lines,
// circles, arcs, ellipses, points and scalars, with values that may be NaN, infinite, zero or
// huge) and the clipping's offset, rules and flags, given to the outline clipping and to the
// point-in-outline test. Each call ends without a crash or a leak, and the clipping's result is
// one of its three codes.
#include "ductform/geom/outline_clipping.h"
#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"

#include "fuzz/fuzz_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

class Bytes : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;

    // Mostly drawing sizes near the outline, with the awkward values mixed in.
    double Value()
    {
        switch (Byte() % 12) {
            case 0:
                return 0.0;
            case 1:
                return std::numeric_limits<double>::quiet_NaN();
            case 2:
                return std::numeric_limits<double>::infinity();
            case 3:
                return 1e300;
            case 4:
                return -1e12;
            case 5:
                return RawDouble();
            default:
                return (static_cast<double>(Byte()) - 128.0) / 2.0;
        }
    }
};

// Kinds weighted toward the ones the clipping cuts.
constexpr std::int32_t kKinds[] = {2, 2, 2, 3, 4, 4, 5, 1, 8, 9, 0, 11};

KXGroup* ReadList(Bytes& in, int most)
{
    KXGroup* last = nullptr;
    const int count = in.Byte() % (most + 1);
    for (int i = 0; i < count; ++i) {
        KXEntity item{};
        item.kind = kKinds[in.Byte() % (sizeof kKinds / sizeof kKinds[0])];
        for (double& v : item.value)
            v = in.Value();
        if (item.kind == 9)
            std::memset(item.value, 0, sizeof item.value);
        KXGroup* node = KXGrpAppendEntity(last, &item);
        if (node == nullptr)
            break;
        node->lineType = in.Byte();
        last = node;
    }
    return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    constexpr double kOffsets[] = {0.0, 0.0005, 0.02, -0.02, 5.0, -5.0, 1e9};
    const double offset = kOffsets[in.Byte() % (sizeof kOffsets / sizeof kOffsets[0])];
    const int rule = in.Byte() % 3;
    const int mode = in.Byte() % 3;
    const int boundaryFlag = in.Byte() % 2;
    KXSetProject(in.Byte() % 2 == 0 ? 1 : 2);
    KXGroup* outline = ReadList(in, 16);
    KXGroup* target = ReadList(in, 8);

    KXGroup* out = nullptr;
    int count = -1;
    const int result =
        KXCLPC(offset, rule, mode, boundaryFlag, outline, target, &out, &count);
    if (result != 0 && result != -1 && result != -2)
        std::abort();
    if (count < 0)
        std::abort();
    KXFreeGroupAll(&out);

    for (int i = 0; i < 4; ++i) {
        const int inside = KXInsidePnt(boundaryFlag, in.Byte() % 4, outline, in.Value(), in.Value());
        if (inside < -1 || inside > 1)
            std::abort();
    }
    KXFreeGroupAll(&outline);
    KXFreeGroupAll(&target);
    KXSetProject(1);
    return 0;
}
