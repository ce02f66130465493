// Zip packages in memory through libzip's buffer sources, so a saved book goes to disk in one
// atomic write.
#include "sheetlink/book/zip_archive.h"

#include "host/base/text.h"

#include <zip.h>

#include <memory>

namespace sheetlink::book {

namespace {

// Discards rather than closes: reading changes nothing, and zip_discard also releases the source
// that the archive took over when it opened.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Drops one reference to a source. In WriteZip the archive may still hold another, so the bytes go
// only with the last one.
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The returned text is a copy. The string libzip gives belongs to the error object, so callers
// take this text before they call zip_error_fini.
std::wstring ZipErrorText(zip_error_t* error)
{
    return host::FromUtf8(zip_error_strerror(error));
}

}  // namespace

host::Result<std::vector<ZipEntry>> ReadZip(std::string_view bytes, const std::wstring& shownName)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, and it does not copy it either: bytes must stay
    // valid until the archive is discarded at the end of this function.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        const std::wstring why = ZipErrorText(&error);
        zip_error_fini(&error);
        return host::Error{host::Status::ReadFailed, shownName + L": " + why};
    }
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // A failed open does not take the source over, so it is freed here. After a successful
        // open the archive owns it, and freeing it as well would release it twice.
        zip_source_free(source);
        const std::wstring why = ZipErrorText(&error);
        zip_error_fini(&error);
        return host::Error{host::Status::ReadFailed, shownName + L": not a zip package: " + why};
    }
    zip_error_fini(&error);
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            return host::Error{host::Status::ReadFailed, shownName + L": entry " + std::to_wstring(i) +
                                                             L": " + host::FromUtf8(zip_strerror(archive.get()))};
        ZipEntry entry{stat.name, {}};
        zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr)
            return host::Error{host::Status::ReadFailed, shownName + L": " + host::FromUtf8(entry.name) +
                                                             L": " + host::FromUtf8(zip_strerror(archive.get()))};
        entry.bytes.resize(static_cast<std::size_t>(stat.size));
        // An entry counts as read only when exactly the size its directory record gives comes
        // back: 90 bytes for a stated 100 is an error, while an empty entry reads 0 of 0 and
        // passes.
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
            return host::Error{host::Status::ReadFailed,
                               shownName + L": " + host::FromUtf8(entry.name) + L": damaged entry"};
        entries.push_back(std::move(entry));
    }
    return entries;
}

host::Result<std::string> WriteZip(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        const std::wstring why = ZipErrorText(&error);
        zip_error_fini(&error);
        return host::Error{host::Status::WriteFailed, why};
    }
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        const std::wstring why = ZipErrorText(&error);
        zip_error_fini(&error);
        return host::Error{host::Status::WriteFailed, why};
    }
    zip_error_fini(&error);
    // On success the archive took over the one reference that buffer holds. This adds a second, so
    // zip_close or zip_discard drops the archive's and SourceFree drops ours. It must come after
    // the open succeeded, since a failed open takes no reference.
    zip_source_keep(buffer.get());  // the archive's close must leave the bytes to us
    for (const auto& entry : entries) {
        // Only the address of the content is stored here. Compression happens in zip_close, so
        // entries must stay unchanged until then.
        zip_source_t* part = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // A successful add hands part to the archive. After a failed one it is still ours and is
        // freed below, before the archive is discarded.
        if (part == nullptr || zip_file_add(archive, entry.name.c_str(), part, ZIP_FL_ENC_UTF_8) < 0) {
            const std::wstring why = host::FromUtf8(zip_strerror(archive));
            if (part != nullptr)
                zip_source_free(part);
            zip_discard(archive);
            return host::Error{host::Status::WriteFailed, host::FromUtf8(entry.name) + L": " + why};
        }
    }
    // A failed zip_close leaves the archive open, so it still has to be discarded, after its error
    // text was copied.
    if (zip_close(archive) != 0) {
        const std::wstring why = host::FromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return host::Error{host::Status::WriteFailed, why};
    }
    std::string bytes;
    if (zip_source_open(buffer.get()) != 0)
        return host::Error{host::Status::WriteFailed, L"cannot read the package back"};
    // The size is found by seeking to the end and asking for the position, then the source is
    // rewound so that the read starts at byte 0.
    zip_source_seek(buffer.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer.get());
    zip_source_seek(buffer.get(), 0, SEEK_SET);
    // A failed tell gives a negative size, which cast unchecked would ask for an enormous string.
    bytes.resize(static_cast<std::size_t>(size < 0 ? 0 : size));
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (read != size)
        return host::Error{host::Status::WriteFailed, L"cannot read the package back"};
    return bytes;
}

}  // namespace sheetlink::book
