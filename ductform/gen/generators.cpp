#include "ductform/gen/generators.h"

#include <array>

namespace ductform {
namespace {

constexpr std::array kGenerators{
    GeneratorRow{"D001", &D001},           GeneratorRow{"LJD110", &LJD110},
    GeneratorRow{"LJD111", &LJD111},       GeneratorRow{"LJD113", &LJD113},
    GeneratorRow{"LJD116", &LJD116},       GeneratorRow{"LJD117", &LJD117},
    GeneratorRow{"LJD118", &LJD118},       GeneratorRow{"LJD119", &LJD119},
    GeneratorRow{"LJD11A", &LJD11A},       GeneratorRow{"LJD11B", &LJD11B},
    GeneratorRow{"LMDP001", &LMDP001},     GeneratorRow{"LMDP001S", &LMDP001S},
    GeneratorRow{"LMDP001SS", &LMDP001SS},
    GeneratorRow{"LMDP011", &LMDP011},
    GeneratorRow{"LMDP011S", &LMDP011S},
    GeneratorRow{"LJD120", &LJD120},
    GeneratorRow{"LJD120T", &LJD120T},
};

}  // namespace

std::span<const GeneratorRow> GeneratorTable() noexcept
{
    return kGenerators;
}

KXFittingGenerator FindGenerator(std::string_view code) noexcept
{
    for (const GeneratorRow& row : kGenerators) {
        if (row.code == code)
            return row.generator;
    }
    return nullptr;
}

}  // namespace ductform
