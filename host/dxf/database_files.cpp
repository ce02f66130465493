// The file side of reading a drawing: the file mapped, and DWG names read the DXF beside.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/mapped_read.h"
#include "host/dxf/read_counter.h"

namespace host::dxf {

namespace {

// A whole file mapped read-only; an empty file maps to nothing.
class MappedFile {
public:
    MappedFile() = default;
    // A copy would unmap the same range twice.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (m_data != nullptr)
            ::munmap(m_data, m_size);
    }

    // Call once per object: a second success would replace m_data without unmapping the first
    // range.
    Status Open(const std::filesystem::path& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Status::FileNotFound : Status::ReadFailed;
        struct stat info {};
        // A directory can be opened read-only, so the kind of file is checked here, before its
        // size is used.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return Status::ReadFailed;
        }
        m_size = static_cast<std::size_t>(info.st_size);
        // mmap refuses a length of zero, so an empty file keeps m_data null and still answers Ok.
        if (m_size > 0) {
            void* data = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (data == MAP_FAILED) {
                ::close(fd);
                return Status::ReadFailed;
            }
            // Set only after success: MAP_FAILED is not null, and the destructor would try to
            // unmap it.
            m_data = data;
            ::madvise(m_data, m_size, MADV_SEQUENTIAL);
        }
        ::close(fd);
        // The mapping outlasts its descriptor, so the bytes stay readable after the close.
        return Status::Ok;
    }

    // The view points into the mapping and ends with this object.
    std::string_view Bytes() const
    {
        return m_data != nullptr ? std::string_view(static_cast<const char*>(m_data), m_size)
                                 : std::string_view();
    }

private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

bool IsDwgName(const std::filesystem::path& path)
{
    const std::wstring ext = PathToText(path.extension());
    return EqualCaseless(ext, L".dwg") || EqualCaseless(ext, L".dwt");
}

}  // namespace

Result<ReadOutcome> Read(const std::filesystem::path& requested)
{
    return Guarded(Result<ReadOutcome>(Status::ReadFailed,
                                       PathToText(requested) + L": cannot be read"),
                   [&]() -> Result<ReadOutcome> {
        std::filesystem::path path = requested;
        std::error_code ec;
        if (IsDwgName(requested)) {
            path.replace_extension(".dxf");
            // For "plan.dwg" this tries "plan.dxf", then "plan.DXF", which differ where file names
            // are case-sensitive. A check that fails counts as absent.
            if (!std::filesystem::exists(path, ec)) {
                std::filesystem::path upper = requested;
                upper.replace_extension(".DXF");
                if (!std::filesystem::exists(upper, ec))
                    return Error{Status::FileNotFound,
                                 PathToText(requested) + L": DWG drawings cannot be read, and no " +
                                     PathToText(path.filename()) + L" is beside it"};
                path = upper;
            }
        }
        // Declared in the lambda's scope so that the bytes stay mapped while ReadMappedText works
        // on them.
        MappedFile file;
        if (Status s = file.Open(path); s != Status::Ok)
            return Error{s, PathToText(path) + L": cannot be " +
                                (s == Status::FileNotFound ? L"found" : L"read")};
        // Counted once the file is open and before parsing, so a drawing whose text is refused
        // counts too.
        CountDrawingFileRead();
        auto read = ReadMappedText(file.Bytes(), PathToText(path.filename()));
        // The database is named after the file really read: a request for "plan.dwg" leaves it as
        // "plan.dxf".
        if (read)
            read->db.SetFileName(PathToText(path));
        return read;
    });
}

// Tries the names in the same order as Read but opens nothing. It asks for a regular file, so a
// directory named "plan.dxf" is passed over.
std::optional<std::filesystem::path> DrawingFileToRead(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!IsDwgName(path))
        return std::filesystem::is_regular_file(path, ec) ? std::optional(path) : std::nullopt;
    for (const char* ext : {".dxf", ".DXF"}) {
        std::filesystem::path beside = path;
        beside.replace_extension(ext);
        if (std::filesystem::is_regular_file(beside, ec))
            return beside;
    }
    return std::nullopt;
}

}  // namespace host::dxf
