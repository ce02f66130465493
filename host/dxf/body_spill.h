// The body of a large drawing's file, held on disk while the writer makes it. The header, which
// counts the handles the body gives out, comes first in the file but is written last, so the body
// waits in an unnamed file beside the target and is copied in after the header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/base/status.h"
#include "host/export.h"
#include "host/dxf/group_writer.h"

namespace host {
class AtomicFile;
}

namespace host::dxf {

class HOST_API BodySpill final : public GroupDrain {
public:
    // The unnamed file is made in folder on the first drain.
    explicit BodySpill(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~BodySpill() override;
    BodySpill(const BodySpill&) = delete;
    BodySpill& operator=(const BodySpill&) = delete;

    // Takes the text; where no unnamed file can be made the text stays with the writer.
    void Drain(std::string& text) override;
    // The bytes taken so far.
    std::uint64_t Size() const { return m_size; }
    // Appends every byte taken, in order, to file. WriteFailed (the message naming target) when
    // a drain could not write or the bytes cannot be read back.
    Status CopyTo(AtomicFile& file, const std::wstring& target, std::wstring& message) const;

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
    bool m_unusable = false;  // no unnamed file: the writer keeps its text
    int m_writeError = 0;     // errno of a drain that failed
    std::uint64_t m_size = 0;
};

}  // namespace host::dxf
