// The spilled body of a large drawing's file (see body_spill.h).
#include "host/dxf/body_spill.h"

#include "host/base/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace host::dxf {

BodySpill::~BodySpill()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void BodySpill::Drain(std::string& text)
{
    if (m_unusable || text.empty())
        return;
    if (m_fd < 0) {
        // Unnamed, so nothing is left behind when the save stops; beside the target, so the
        // bytes lie on the disk the file goes to.
        m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_unusable = true;
            return;
        }
    }
    if (m_writeError == 0) {
        const char* at = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, at, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_writeError = n < 0 ? errno : ENOSPC;
                break;
            }
            at += n;
            left -= static_cast<std::size_t>(n);
        }
        m_size += text.size() - left;
    }
    text.clear();
}

Status BodySpill::CopyTo(AtomicFile& file, const std::wstring& target,
                         std::wstring& message) const
{
    if (m_fd < 0)
        return Status::Ok;
    auto failed = [&](int err) {
        message = target + L": cannot be written: " + detail::ErrnoText(err);
        return Status::WriteFailed;
    };
    if (m_writeError != 0)
        return failed(m_writeError);
    int readError = 0;
    const Status s = file.CopyFrom(m_fd, 0, m_size, readError);
    if (readError != 0)
        return failed(readError);
    if (!Succeeded(s))
        message = file.LastMessage();
    return s;
}

}  // namespace host::dxf
