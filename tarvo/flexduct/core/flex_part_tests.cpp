// Part and parameter tests of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_part_tests.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/core/flex_part_readers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string>

namespace {

std::wstring ProgramOf(host::ObjectId id)
{
    std::wstring program;
    (void)KDuctCore_GetPartParaValue(id, L"複線PG:", program);
    return program;
}

}  // namespace

int KDuctCore_GetHopperKind(host::ObjectId id)
{
    const std::wstring name = tarvo::duct::PartNameOf(id);
    if (name.starts_with(L"RBHPRR"))
        return 2;
    if (name.starts_with(L"RBHPHI"))
        return 4;
    return name.starts_with(L"RBHP") ? 1 : 0;
}

int KDuctCore_IsReducerPart(host::ObjectId id, int& round, int& rectangular)
{
    const std::wstring program = ProgramOf(id);
    if (program == L"LJD111")
        rectangular = 1;
    else if (program == L"LJD411")
        round = 1;
    return round != 0 || rectangular != 0 ? 1 : 0;
}

int KDuctCore_GetTeeCode(host::ObjectId id)
{
    const std::wstring program = ProgramOf(id);
    if (program == L"LJD140")
        return 1;
    return program == L"LJD14A" ? 2 : 0;
}

int KDuctCore_VizA3(host::ObjectId id)
{
    std::wstring value;
    (void)KDuctCore_GetPartParaValue(id, L"S3:", value);
    return host::WtoF(value) != 0 ? 1 : 0;
}
