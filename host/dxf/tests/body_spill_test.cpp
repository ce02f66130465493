// A body handed on to disk as it grows: the file gets every byte in order, the writer never holds
// much more than its limit, and without a place on disk the writer keeps the text itself.
#include "host/base/atomic_file.h"
#include "host/base/text.h"
#include "host/dxf/body_spill.h"
#include "host/dxf/group_writer.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace host::dxf {
namespace {

// Groups of every kind, the bytes long enough to span several 310 groups; as each group starts,
// the most the writer held so far is noted.
void WriteSampleGroups(GroupWriter& out, std::size_t& mostHeld)
{
    std::vector<std::uint8_t> bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    for (int i = 0; i < 200; ++i) {
        mostHeld = std::max(mostHeld, out.Buffer().size());
        out.Text(0, std::string_view("3DSOLID"));
        out.Int(70, i);
        out.Real(40, i * 0.25);
        out.Hex(5, 0x1F0 + i);
        out.Bytes(310, bytes);
    }
}

std::string ExpectedText()
{
    GroupWriter whole;
    std::size_t unused = 0;
    WriteSampleGroups(whole, unused);
    return whole.Buffer();
}

TEST(BodySpill, TheFileGetsEveryByteInOrderAndTheWriterHoldsLittleMoreThanItsLimit)
{
    const std::string expected = ExpectedText();
    const std::filesystem::path folder = testing::OutputDir();
    for (std::size_t limit : {std::size_t{1}, std::size_t{100}, std::size_t{5000},
                              expected.size() / 2, expected.size() * 2}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        BodySpill spill(folder);
        GroupWriter out;
        out.DrainAt(limit, &spill);
        std::size_t mostHeld = 0;
        WriteSampleGroups(out, mostHeld);
        // A group starts at most one sample round (under 1 kB) after the limit was passed.
        EXPECT_LT(mostHeld, limit + 1024);
        EXPECT_EQ(spill.Size() + out.Buffer().size(), expected.size());
        EXPECT_EQ(spill.Size() == 0, limit >= expected.size());

        const std::filesystem::path target = folder / "spilled.dxf";
        AtomicFile file;
        ASSERT_EQ(file.Begin(target), Status::Ok);
        std::wstring message;
        ASSERT_EQ(spill.CopyTo(file, L"spilled.dxf", message), Status::Ok) << ToUtf8(message);
        ASSERT_EQ(file.Write(out.Buffer()), Status::Ok);
        ASSERT_EQ(file.Commit(), Status::Ok);
        EXPECT_EQ(testing::ReadBytes(target), expected);
    }
    // The unnamed files leave nothing behind in the folder.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"spilled.dxf"});
}

TEST(BodySpill, WithoutAPlaceOnDiskTheWriterKeepsTheWholeText)
{
    const std::string expected = ExpectedText();
    BodySpill spill(testing::OutputDir() / "no such folder");
    GroupWriter out;
    out.DrainAt(10, &spill);
    std::size_t mostHeld = 0;
    WriteSampleGroups(out, mostHeld);
    EXPECT_EQ(spill.Size(), 0u);
    EXPECT_EQ(out.Buffer(), expected);
}

}  // namespace
}  // namespace host::dxf
