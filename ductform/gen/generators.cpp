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
    GeneratorRow{"LJD112", &LJD112},
    GeneratorRow{"LJD11E", &LJD11E},
    GeneratorRow{"LJD113D", &LJD113D},
    GeneratorRow{"LJD11C", &LJD11C},
    GeneratorRow{"LJD11T", &LJD11T},
    GeneratorRow{"LJD410", &LJD410},
    GeneratorRow{"LJD420", &LJD420},
    GeneratorRow{"LJD421", &LJD421},
    GeneratorRow{"LJD420x", &LJD420x},
    GeneratorRow{"LJD420y", &LJD420y},
    GeneratorRow{"LJD120", &LJD120},
    GeneratorRow{"LJD120T", &LJD120T},
    GeneratorRow{"LRDF0", &LRDF0},
    GeneratorRow{"LRDF1", &LRDF1},
    GeneratorRow{"LJD421x", &LJD421x},
    GeneratorRow{"LJD421y", &LJD421y},
    GeneratorRow{"LJDF20", &LJDF20},
    GeneratorRow{"LJDF2A", &LJDF2A},
    GeneratorRow{"LJDF29", &LJDF29},
    GeneratorRow{"LJDF2Z", &LJDF2Z},
    GeneratorRow{"LJD470", &LJD470},
    GeneratorRow{"LJD461", &LJD461},
    GeneratorRow{"LJD450", &LJD450},
    GeneratorRow{"LJD440", &LJD440},
    GeneratorRow{"LJD450y", &LJD450y},
    GeneratorRow{"LJD440x", &LJD440x},
    GeneratorRow{"LJDF21", &LJDF21},
    GeneratorRow{"LJDF2B", &LJDF2B},
    GeneratorRow{"LJDF22", &LJDF22},
    GeneratorRow{"LJDF2C", &LJDF2C},
    GeneratorRow{"LJDF30", &LJDF30},
    GeneratorRow{"LJDF10", &LJDF10},
    GeneratorRow{"LJDF40", &LJDF40},
    GeneratorRow{"LJDF50", &LJDF50},
    GeneratorRow{"LJDF5A", &LJDF5A},
    GeneratorRow{"LJDF60", &LJDF60},
    GeneratorRow{"LJDF6A", &LJDF6A},
    GeneratorRow{"LJDF7B", &LJDF7B},
    GeneratorRow{"LJDF7C", &LJDF7C},
    GeneratorRow{"LMJD12A", &LMJD12A},
    GeneratorRow{"LJD12B", &LJD12B},
    GeneratorRow{"LJD12BK", &LJD12BK},
    GeneratorRow{"LMJD12D", &LMJD12D},
    GeneratorRow{"LJD121", &LJD121},
    GeneratorRow{"LJD121K", &LJD121K},
    GeneratorRow{"LJD127", &LJD127},
    GeneratorRow{"LJD127K", &LJD127K},
    GeneratorRow{"LJD126", &LJD126},
    GeneratorRow{"LJD140", &LJD140},
    GeneratorRow{"LJD14A", &LJD14A},
    GeneratorRow{"LJD141", &LJD141},
    GeneratorRow{"LJD151", &LJD151},
    GeneratorRow{"LJD411", &LJD411},
    GeneratorRow{"LJD150", &LJD150},
    GeneratorRow{"LJD170", &LJD170},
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
