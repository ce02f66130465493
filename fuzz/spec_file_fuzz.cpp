// libFuzzer target: any bytes written as a .spec file and read by the spec editor's reader. The
// read runs to its end without a crash; a refused file leaves no record and names the file, and
// a file taken gives only records with a NAME and finite FROMTO sizes.
#include "kxspec/specfile/spec_file.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

bool FiniteOrEmpty(const std::wstring& size)
{
    return size.empty() || std::isfinite(host::WtoF(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One file per fuzzing process, so that parallel runs do not share it; removed at the end.
    struct ScratchFile {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kx_spec_fuzz_" + std::to_string(getpid()) + ".spec");
        ~ScratchFile()
        {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    };
    static const ScratchFile scratch;
    const std::filesystem::path& file = scratch.path;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::wstring path = host::PathToText(file);
    const std::vector<MaterialRecord> materials = {{L"継手", 1, L"SGP", L"", {}, 0, L"", L""}};
    std::vector<SpecRecord> records;
    std::wstring why;
    if (!kxspec::ReadSpecFile(path, materials, records, &why)) {
        if (!records.empty() || why.find(path) != 0)
            std::abort();
        return 0;
    }
    for (const SpecRecord& record : records)
        if (record.name.empty() || !FiniteOrEmpty(record.lower) || !FiniteOrEmpty(record.upper))
            std::abort();
    return 0;
}
