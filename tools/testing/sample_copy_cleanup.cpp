// Linked into every test program: once a case has passed, the files of its copies of the sample
// installation that are still byte for byte the sample's are removed from its folder. Hundreds of
// cases copy the whole installation (some hundred files) to run on; left in place, a run keeps
// several gigabytes of copies that the audit of written drawings then walks through. What a case
// wrote or changed stays, and a failing case keeps everything for a look.
//
// Only a case's own folder <output>/<suite>/<case> is touched: the shards of a program run side
// by side in one output folder, and a suite's shared folder may be in use by another shard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace kx_sample_copy_cleanup {

namespace fs = std::filesystem;

// How deep below a case's folder its copies of the installation are looked for.
constexpr int kSearchDepth = 3;

// Block by block: the test programs are built without optimisation and with sanitizers, where a
// character-by-character comparison of the installation's files took most of many cases' time.
// One pair of blocks serves a whole walk: made for each file and zeroed, they were a sixth of the
// memory a passed case's clean-up touched.
class BlockComparer {
public:
    bool SameBytes(const fs::path& a, const fs::path& b)
    {
        std::ifstream one(a, std::ios::binary), two(b, std::ios::binary);
        if (!one || !two)
            return false;
        for (;;) {
            one.read(m_left.get(), kBlock);
            two.read(m_right.get(), kBlock);
            const std::streamsize got = one.gcount();
            if (got != two.gcount() || std::memcmp(m_left.get(), m_right.get(), got) != 0)
                return false;
            if (got < static_cast<std::streamsize>(kBlock))
                return one.eof() && two.eof();
        }
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::unique_ptr<char[]> m_left{new char[kBlock]}, m_right{new char[kBlock]};
};

bool IsInstallationCopy(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_directory(folder / "System", ec) && fs::is_directory(folder / "Parts", ec);
}

void FindCopies(const fs::path& folder, int depth, std::vector<fs::path>& copies)
{
    if (IsInstallationCopy(folder)) {
        copies.push_back(folder);
        return;
    }
    if (depth == 0)
        return;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            FindCopies(it->path(), depth - 1, copies);
}

// Removes the copy's files equal to the sample's, then the sample's folders left empty in it,
// deepest first. The walk is over the copy, not the sample: most cases' installations hold a
// few files of the sample's several hundred, and a walk over the sample took most of the time
// those cases spent outside their bodies.
void RemoveUnchanged(const fs::path& sample, const fs::path& copy)
{
    std::error_code ec;
    std::vector<fs::path> unchanged;
    std::vector<fs::path> folders;
    BlockComparer comparer;
    for (fs::recursive_directory_iterator it(copy, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statEc;
        const fs::file_status own = it->symlink_status(statEc);
        if (statEc)
            continue;
        const fs::path original = sample / it->path().lexically_relative(copy);
        if (fs::is_directory(own)) {
            if (fs::is_directory(fs::symlink_status(original, statEc)))
                folders.push_back(it->path());
            continue;
        }
        if (!fs::is_regular_file(own) ||
            !fs::is_regular_file(fs::symlink_status(original, statEc)) ||
            fs::file_size(original, statEc) != it->file_size(statEc) || statEc)
            continue;
        if (comparer.SameBytes(original, it->path()))
            unchanged.push_back(it->path());
    }
    for (const fs::path& file : unchanged) {
        std::error_code removeEc;
        fs::remove(file, removeEc);
    }
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const fs::path& folder : folders) {
        std::error_code removeEc;
        if (fs::is_empty(folder, removeEc) && !removeEc)
            fs::remove(folder, removeEc);
    }
}

class SampleCopyCleanup : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (info.result() == nullptr || !info.result()->Passed() || info.result()->Skipped())
            return;
        const fs::path own = fs::path(KX_TEST_OUTPUT_DIR) / info.test_suite_name() / info.name();
        std::error_code ec;
        if (!fs::is_directory(own, ec))
            return;
        std::vector<fs::path> copies;
        FindCopies(own, kSearchDepth, copies);
        for (const fs::path& copy : copies)
            RemoveUnchanged(fs::path(KX_SAMPLE_DATA_DIR), copy);
    }
};

// GoogleTest's main runs after static initialisation; the listener list owns the listener.
const bool g_sampleCopyCleanupListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SampleCopyCleanup);
    return true;
}();

}  // namespace kx_sample_copy_cleanup
