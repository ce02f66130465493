// The 3D conversion's handles without the deep copies of stacked identical parts: the first
// copies of each stack and every other part keep their order, and the drawing says so once.
#include "AddIn/kx3dview/convert/stacked_parts.h"

#include "AddIn/kx3dview/tests/part_fixture.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/stacked_copies.h"

#include "host/editor/data_problems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::SpecOf;

// Builds stacks of identical parts in a test drawing and checks which handles
// LeaveOutStackedCopies keeps in the list it edits in place. Piece adds a real part, CopyOf lays a
// second reference to the same block over it, and StackLines picks the matching messages out of
// the reported data problems. The once-only message relies on warning state that outlasts a test,
// so the fixture resets it on both sides of each one.
class StackedParts : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        kxcomn::ResetDataWarnings();
    }
    void TearDown() override
    {
        kxcomn::ResetDataWarnings();
        PartFixture::TearDown();
    }

    // A pipe piece of route kind 4 with its two ends at the points.
    std::wstring Piece(const host::Point3d& from, const host::Point3d& to)
    {
        auto spec = SpecOf({L"4", L"0", L"0"}, {{L"S120", L"20A"}}, {}, {}, {from, to});
        spec.partName = L"RT0001";
        return AddPart(spec);
    }
    // Another reference to the part's block at its place, with its records: a pasted copy.
    std::wstring CopyOf(const std::wstring& handle)
    {
        // The copy shares the original's block and position, so both have the same geometry. The
        // original is closed before model space is opened for writing.
        const host::ObjectId original = IdOf(handle);
        host::ObjectId block;
        host::Point3d at;
        {
            auto reference = host::OpenForRead<host::BlockReference>(original);
            EXPECT_TRUE(reference);
            block = reference->BlockRecordId();
            at = reference->Position();
        }
        host::ObjectId copy;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto id = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
            EXPECT_TRUE(id);
            copy = *id;
        }
        // A new reference carries no records of its own, so link and attributes are copied over; a
        // record the original lacks is skipped.
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            if (const auto texts = hostutil::XDataStrings(original, app))
                Write(copy, app, *texts);
        return HandleTextOf(copy);
    }
    std::vector<std::wstring> StackLines() const
    {
        std::vector<std::wstring> lines;
        // Other data problems may be reported as well, so only lines with this phrase are counted.
        for (const std::wstring& line : host::DataProblemsReported())
            if (line.find(L"left out of the 3D conversion") != std::wstring::npos)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(StackedParts, KeepsTheFirstCopiesOfADeepStackAndEveryOtherPartInOrder)
{
    const std::wstring a = Piece({0, 0, 0}, {1000, 0, 0});
    const std::wstring b = Piece({1000, 0, 0}, {1000, 1000, 0});
    const std::wstring c = Piece({0, 0, 0}, {0, 500, 0});
    // The handle FFFFFF stands for no part made here; it must pass through and keep its place in
    // the order.
    host::StringList handles{a, b, L"FFFFFF"};
    host::StringList expected{a, b, L"FFFFFF"};
    // Five copies and the original make a stack of six. The original counts as the first kept one,
    // so copy i is expected only while i is below the limit.
    for (int i = 1; i < 6; ++i) {
        handles.push_back(CopyOf(a));
        if (i < static_cast<int>(kxcomn::route::StackedCopies::kKeptPerStack))
            expected.push_back(handles.back());
    }
    handles.push_back(CopyOf(b));  // a stack of two stays whole
    expected.push_back(handles.back());
    // This piece starts where the stacked one does but ends elsewhere, so a shared start point
    // alone must not count as a copy.
    handles.push_back(c);
    expected.push_back(c);

    LeaveOutStackedCopies(Db(), handles);
    EXPECT_EQ(handles, expected);
    const auto said = StackLines();
    ASSERT_EQ(said.size(), 1u);
    // The depth is counted before anything is left out, with the original included.
    EXPECT_NE(said.front().find(L"up to 6 deep"), std::wstring::npos) << host::ToUtf8(said.front());

    // The list now holds the stack at exactly the limit, so a second run must neither shorten it
    // further nor add a message.
    LeaveOutStackedCopies(Db(), handles);
    EXPECT_EQ(handles, expected) << "the kept copies are no deep stack";
    EXPECT_EQ(StackLines().size(), 1u) << "said once";
}

TEST_F(StackedParts, LeavesHandlesAsTheyAreWithoutADeepStack)
{
    const std::wstring a = Piece({0, 0, 0}, {1000, 0, 0});
    host::StringList handles{a};
    // Starting at 1 counts the original, so the stack ends up exactly at the limit, the deepest
    // one that must stay whole.
    for (std::size_t i = 1; i < kxcomn::route::StackedCopies::kKeptPerStack; ++i)
        handles.push_back(CopyOf(a));
    handles.push_back(Piece({0, 0, 0}, {0, 1000, 0}));
    const host::StringList before = handles;
    LeaveOutStackedCopies(Db(), handles);
    EXPECT_EQ(handles, before);
    EXPECT_TRUE(StackLines().empty());

    // An empty list is valid input and stays empty.
    host::StringList none;
    LeaveOutStackedCopies(Db(), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace kx3d
