// Database::Read, ReadText and Save, and the file side of reading: DWG names read the DXF beside.
#include <fstream>

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

namespace host::dxf {

namespace {

bool IsDwgName(const std::filesystem::path& path)
{
    const std::wstring ext = path.extension().wstring();
    return EqualCaseless(ext, L".dwg") || EqualCaseless(ext, L".dwt");
}

}  // namespace

Result<Database> Read(const std::filesystem::path& requested)
{
    return Guarded(Result<Database>(Status::ReadFailed, requested.wstring() + L": cannot be read"),
                   [&]() -> Result<Database> {
        std::filesystem::path path = requested;
        std::error_code ec;
        if (IsDwgName(requested)) {
            path.replace_extension(".dxf");
            if (!std::filesystem::exists(path, ec)) {
                std::filesystem::path upper = requested;
                upper.replace_extension(".DXF");
                if (!std::filesystem::exists(upper, ec))
                    return Error{Status::FileNotFound,
                                 requested.wstring() + L": DWG drawings cannot be read, and no " +
                                     path.filename().wstring() + L" is beside it"};
                path = upper;
            }
        }
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return Error{std::filesystem::exists(path, ec) ? Status::ReadFailed : Status::FileNotFound,
                         path.wstring() + L": cannot be opened"};
        in.seekg(0, std::ios::end);
        const auto size = static_cast<std::size_t>(in.tellg());
        in.seekg(0);
        std::string bytes(size, '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
            return Error{Status::ReadFailed, path.wstring() + L": cannot be read"};
        auto db = ReadText(bytes, path.filename().wstring());
        if (db)
            db->SetFileName(path.wstring());
        return db;
    });
}

}  // namespace host::dxf

namespace host {

Result<Database> Database::Read(const std::filesystem::path& path, bool)
{
    return dxf::Read(path);
}

Result<Database> Database::ReadText(std::string_view dxf, std::wstring_view name)
{
    return dxf::ReadText(dxf, name);
}

Status Database::Save(const std::filesystem::path& path) const
{
    return dxf::Write(*this, path);
}

}  // namespace host
