/*
 * Reads an imported drawing and writes it back over the file it was read from, in a format chosen
 * from the version its header names. Each failing step logs its message where it has one and
 * returns its status.
 */
#include "AddIn/KXJWTrans/app/import_resave.h"

#include "host/db/coded_value.h"
#include "host/dxf/dxf_file.h"

namespace kxjwtrans {

// "AC1018" itself gives "AC1015"; "AC1021" gives "AC1018".
std::wstring ResaveVersionFor(const std::wstring& version)
{
    // Version names sort in release order ("AC1015" < "AC1018" < "AC1027").
    return version > L"AC1018" ? L"AC1018" : L"AC1015";
}

host::Status ResaveImported(const std::filesystem::path& path)
{
    if (path.empty())
        return host::Status::InvalidInput;
    const auto file = host::dxf::DrawingFileToRead(path);
    if (!file)
        return host::Status::FileNotFound;
    auto read = host::dxf::Read(*file);
    if (!read) {
        host::LogLine(read.error().message);
        return read.status();
    }
    host::dxf::LogReadWarnings(read->warnings);
    const auto version = read->db.HeaderVar(L"ACADVER");
    // A header without a text version counts as AC1032, so such a drawing is saved as AC1018.
    const std::wstring readAs =
        version ? host::TextOf(version->value).value_or(L"AC1032") : std::wstring(L"AC1032");
    auto written = host::dxf::Write(read->db, *file, {.version = ResaveVersionFor(readAs)});
    if (!written) {
        host::LogLine(written.error().message);
        return written.status();
    }
    return host::Status::Ok;
}

}  // namespace kxjwtrans
