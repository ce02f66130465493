// Folder watches through the system's change reports (see detail/folder_watches.h).
#include "host/base/detail/folder_watches.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <linux/magic.h>
#include <string>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace host::detail {

namespace {

constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderEnds = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// File systems kept by this machine's kernel alone: every change of theirs is reported. A
// network or user-space file system may change on another machine or behind the kernel's back,
// and an overlay below its upper folder, without a report.
bool ReportsEveryChange(const std::filesystem::path& folder)
{
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
        case EXT4_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

}  // namespace

FolderWatches::~FolderWatches()
{
    if (m_fd >= 0)
        (void)::close(m_fd);
}

int FolderWatches::Watch(const std::filesystem::path& folder)
{
    if (m_fd < 0 && !m_failed) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_failed = m_fd < 0;
    }
    if (m_fd < 0 || !ReportsEveryChange(folder))
        return -1;
    const int watch = ::inotify_add_watch(
        m_fd, folder.c_str(),
        kEntryChanges | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (watch < 0)
        return -1;
    m_live.insert(watch);
    return watch;
}

void FolderWatches::Unwatch(int watch)
{
    if (m_fd >= 0 && watch >= 0)
        (void)::inotify_rm_watch(m_fd, watch);
    m_live.erase(watch);
}

bool FolderWatches::TakeChanges(std::vector<FolderChange>& changes, std::vector<int>& ended)
{
    // Reports still queued for watches given back concern no listing.
    if (m_fd < 0 || m_live.empty())
        return true;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    bool complete = true;
    for (;;) {
        const ssize_t size = ::read(m_fd, buffer.data(), buffer.size());
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0) {
            // Nothing more reported (EAGAIN); any other failure may have lost reports.
            complete = complete && errno == EAGAIN;
            return complete;
        }
        if (size == 0)
            return false;
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(size);) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += sizeof event + event.len;
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                complete = false;
                continue;
            }
            if ((event.mask & kFolderEnds) != 0) {
                m_live.erase(event.wd);
                ended.push_back(event.wd);
                continue;
            }
            if ((event.mask & kEntryChanges) == 0 || event.len == 0)
                continue;
            changes.push_back(
                {event.wd, (event.mask & (IN_CREATE | IN_MOVED_TO)) != 0,
                 std::filesystem::path(std::string(name, ::strnlen(name, event.len)))});
        }
    }
}

}  // namespace host::detail
