#include "ductform/gen/generators.h"

#include <array>

namespace ductform {
namespace {

constexpr std::array kGenerators{
    GeneratorRow{"D001", &D001},
    GeneratorRow{"LJD113", &LJD113},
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
