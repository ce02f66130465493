#include "ductform/query/connection_points.h"

#include "ductform/gen/generators.h"
#include "ductform/geom/plane_geometry.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace ductform::query {
namespace {

constexpr std::array kFamilies{
    ConnectionFamily{"LJD110", false, "LJD110", 2, {-1, -1, 8, -1}},
    ConnectionFamily{"LJD111", false, "LJD111", 2, {-1, -1, 5, -1}},
    ConnectionFamily{"LJD120", false, "LJD120", 2, {-1, -1, 8, -1}},
    ConnectionFamily{"LJD121K", false, "LJD121K", 2, {-1, -1, 8, -1}},
    ConnectionFamily{"LJD140", false, "LJD140", 3, {-1, -1, 9, 10}},
    ConnectionFamily{"LJD141", false, "LJD141", 3, {-1, 10, 4, 10}},
    ConnectionFamily{"LJD150", false, "LJD150", 3, {-1, -1, 9, 10}},
    ConnectionFamily{"LJD410", false, "LJD410", 2, {-1, -1, -1, -1}, Preparation::ZeroSizes},
    ConnectionFamily{"LJD411", false, "LJD411", 2, {-1, -1, 4, -1}, Preparation::SwapFourFive},
    ConnectionFamily{"LJD440", false, "LJD440", 3},
    ConnectionFamily{"LJD120T", false, "LJD120T", 2},
    ConnectionFamily{"LJD12B", false, "LJD12B", 2},
    ConnectionFamily{"LJD12BK", false, "LJD12BK", 2},
    ConnectionFamily{"LJD420", false, "LJD420", 2},
    ConnectionFamily{"LJD421", false, "LJD421", 2},
    ConnectionFamily{"LMDP001", false, "LMDP001", 2},
    ConnectionFamily{"LMDP011", false, "LMDP011", 2},
    ConnectionFamily{"LMDP011S", false, "LMDP011S", 2},
    ConnectionFamily{"LMDP001SS", true, "LMDP001SS", 2},
};

// Whether the wide text equals the code (prefix: begins with it); only plain ASCII matches.
bool Matches(std::wstring_view text, std::string_view code, bool prefix)
{
    if (text.size() < code.size() || (!prefix && text.size() != code.size()))
        return false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (text[i] != static_cast<wchar_t>(static_cast<unsigned char>(code[i])))
            return false;
    }
    return true;
}

// Exchanges positions 4 and 5 of the record for the life of the scope (when asked).
class SwappedFields {
public:
    SwappedFields(double* record, bool swap) noexcept : m_record(swap ? record : nullptr)
    {
        if (m_record != nullptr)
            std::swap(m_record[4], m_record[5]);
    }
    ~SwappedFields()
    {
        if (m_record != nullptr)
            std::swap(m_record[4], m_record[5]);
    }
    SwappedFields(const SwappedFields&) = delete;
    SwappedFields& operator=(const SwappedFields&) = delete;

private:
    double* m_record;
};

struct ReadPoint {
    double x = 0.0, y = 0.0, z = 0.0;
};

// The points of a generated list that the query reads, each value rounded.
struct ReadPoints {
    bool hasOrigin = false;
    ReadPoint origin;
    int connections = 0;
    std::array<ReadPoint, 5> first{};  // connections 1-4, index 0 unused
    bool hasWanted = false;
    ReadPoint wanted;
};

ReadPoints Read(const KXGroup* node, int wanted)
{
    ReadPoints read;
    for (; node != nullptr; node = node->next) {
        const KXEntity* item = node->item;
        if (item == nullptr || item->kind != kKindPoint)
            continue;
        const ReadPoint p{Round8(item->value[0]), Round8(item->value[1]), Round8(item->value[2])};
        if (node->meaning == kMeanConnection) {
            const int m = ++read.connections;
            if (m == wanted) {
                read.hasWanted = true;
                read.wanted = p;
            }
            if (m <= 4)
                read.first[m] = p;
        } else if (node->meaning == kMeanOrigin) {
            read.hasOrigin = true;
            read.origin = p;
        }
    }
    return read;
}

void Put(double* out, double value)
{
    if (out != nullptr)
        *out = value;
}

// Frees the scratch list on every path.
struct ScratchList {
    KXGroup* list = nullptr;
    ScratchList() = default;
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { KXFreeGroupAll(&list); }
};

}  // namespace

std::span<const ConnectionFamily> ConnectionFamilies() noexcept
{
    return kFamilies;
}

const ConnectionFamily* FindConnectionFamily(std::wstring_view code) noexcept
{
    for (const ConnectionFamily& family : kFamilies) {
        if (Matches(code, family.code, family.prefix))
            return &family;
    }
    return nullptr;
}

double Round8(double v) noexcept
{
    if (v == 0.0 || !std::isfinite(v))
        return v;
    const double whole = std::trunc(v);
    const double half = v > 0.0 ? 5e-9 : -5e-9;
    return whole + std::trunc((v - whole + half) * 1e8) / 1e8;
}

}  // namespace ductform::query

extern "C" DUCTFORM_API double DuctUtil_Get_DLineConnectPointLength(
    KXGroup** list, std::int32_t n, double* bx, double* by, double* bz, double* c1x, double* c1y,
    double* c1z, double* c2x, double* c2y, double* c2z, double* c3x, double* c3y, double* c3z,
    double* c4x, double* c4y, double* c4z) noexcept
{
    using namespace ductform::query;
    const ReadPoints read = Read(list != nullptr ? *list : nullptr, n);
    if (read.hasOrigin) {
        Put(bx, read.origin.x);
        Put(by, read.origin.y);
        Put(bz, read.origin.z);
    }
    double* const triples[5][3] = {
        {}, {c1x, c1y, c1z}, {c2x, c2y, c2z}, {c3x, c3y, c3z}, {c4x, c4y, c4z}};
    for (int m = 1; m <= 4 && m <= read.connections; ++m) {
        Put(triples[m][0], read.first[m].x);
        Put(triples[m][1], read.first[m].y);
        Put(triples[m][2], read.first[m].z);
    }
    if (read.connections == 0)
        return 0.0;
    const kxcomn::esg::Point origin{bx != nullptr ? *bx : 0.0, by != nullptr ? *by : 0.0};
    const kxcomn::esg::Point connection = read.hasWanted
                                              ? kxcomn::esg::Point{read.wanted.x, read.wanted.y}
                                              : kxcomn::esg::Point{0.0, 0.0};
    double distance = 0.0;
    if (distance2P(origin, connection, &distance) != 0)
        return 0.0;
    return distance;
}

extern "C" DUCTFORM_API std::int32_t DuctUtil_GetDuctPartsCPPos(const wchar_t* code,
                                                                std::int32_t view, std::int32_t n,
                                                                double* record, double* x,
                                                                double* y, double* z) noexcept
{
    using namespace ductform::query;
    if (code == nullptr || record == nullptr || x == nullptr)
        return -1;
    const ConnectionFamily* family = FindConnectionFamily(code);
    if (family == nullptr)
        return 0;
    // A family whose generator is not built yet answers as an unknown code.
    const KXFittingGenerator generator = ductform::FindGenerator(family->generator);
    if (generator == nullptr)
        return 0;

    if (family->preparation == Preparation::ZeroSizes) {
        for (int i = 2; i <= 6; ++i)
            record[i] = 0.0;
    }
    ScratchList scratch;
    std::int32_t status = -1;
    {
        // The exchange lasts for the plan call only: the scope puts the caller's values back
        // whichever way the call ends.
        const SwappedFields swapped(record, family->preparation == Preparation::SwapFourFive);
        status = generator(1, record, &scratch.list);
    }
    if (status == -1 || scratch.list == nullptr)
        return 0;

    // The same walk as DuctUtil_Get_DLineConnectPointLength, which also says whether the list
    // has connection n at all.
    const ReadPoints read = Read(scratch.list, n);
    if (n < 1 || n > family->connections || !read.hasWanted || view < 1 || view > 6)
        return 0;
    const int position = n <= 3 ? family->offsetPosition[n] : -1;
    const double h = read.wanted.z + (position >= 0 ? record[position] : 0.0);
    const double px = read.wanted.x;
    const double py = read.wanted.y;
    struct Mapped {
        double x, y, z;
    };
    Mapped m{};
    switch (view) {
        case 1:
            m = {px, py, h};
            break;
        case 2:
            m = {-px, py, -h};
            break;
        case 3:
            m = {py, h, px};
            break;
        case 4:
            m = {-py, h, -px};
            break;
        case 5:
            m = {px, h, -py};
            break;
        default:
            m = {-px, h, py};
            break;
    }
    // Adding 0 turns a negated zero into 0.
    *x = m.x + 0.0;
    Put(y, m.y + 0.0);
    Put(z, m.z + 0.0);
    return 0;
}
