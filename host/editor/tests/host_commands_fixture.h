// A drawing to run host commands on: helpers that add entities under a lock, queue input as a
// script would, run the command prompt until idle and read back what model space holds.
#pragma once

#include "document_fixture.h"
#include "prompts_test_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace host::testing {

// A line's ends, for comparing geometry.
struct Segment {
    Point3d start;
    Point3d end;
};

// Ends equal within 1e-9, in either direction.
inline bool SameSegment(const Segment& a, const Segment& b)
{
    const Tolerance tol{1e-9, 1e-9};
    return (a.start.IsEqualTo(b.start, tol) && a.end.IsEqualTo(b.end, tol)) ||
           (a.start.IsEqualTo(b.end, tol) && a.end.IsEqualTo(b.start, tol));
}

inline std::string Describe(const std::vector<Segment>& segments)
{
    std::string text;
    for (const auto& s : segments)
        text += "(" + std::to_string(s.start.x) + "," + std::to_string(s.start.y) + ")-(" +
                std::to_string(s.end.x) + "," + std::to_string(s.end.y) + ") ";
    return text;
}

// The same segments in any order.
inline ::testing::AssertionResult SameSegments(const std::vector<Segment>& actual,
                                               const std::vector<Segment>& expected)
{
    bool same = actual.size() == expected.size();
    std::vector<bool> used(actual.size(), false);
    for (const auto& e : expected) {
        if (!same)
            break;
        bool found = false;
        for (std::size_t i = 0; i < actual.size() && !found; ++i)
            if (!used[i] && SameSegment(actual[i], e))
                used[i] = found = true;
        same = found;
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "lines " << Describe(actual) << "expected " << Describe(expected);
}

class HostCommandFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterHostCommands();
        ASSERT_EQ(SetVarInt(L"FILEDIA", 0), Status::Normal);
    }

    Database& Db() { return Doc().GetDatabase(); }

    ObjectId Append(std::unique_ptr<Entity> entity, ObjectId block = {})
    {
        DocumentLock lock(Doc());
        auto record = OpenForWrite<BlockRecord>(block.IsNull() ? Db().ModelSpaceId() : block);
        EXPECT_TRUE(record);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : ObjectId{};
    }
    ObjectId AddLine(Point3d a, Point3d b) { return Append(std::make_unique<Line>(a, b)); }

    static void Push(InputEvent e) { InputQueue::Get().Push(std::move(e)); }
    // Words separated by blanks, each one typed answer; "\n" is Enter.
    static void Type(std::initializer_list<const wchar_t*> words)
    {
        for (const wchar_t* w : words)
            if (std::wstring_view(w) == L"\n")
                Push(EnterKey{});
            else
                Push(TypedText{w});
    }
    static void PickHandle(ObjectId id) { Push(PickByHandle{{id.GetHandle().ToText()}}); }
    static void Crossing(Point3d a, Point3d b) { Push(AreaSelection{AreaKind::Crossing, {a, b}}); }

    // Runs what is queued; every input must have been taken without a problem.
    void RunQueued()
    {
        const auto problems = RunCommandPromptUntilIdle();
        for (const auto& p : problems)
            ADD_FAILURE() << "prompt problem: " << ToUtf8(p.problem);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
    }

    // Entities of model space, not erased.
    ObjectIdList ModelSpace()
    {
        auto space = OpenForRead<BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : ObjectIdList{};
    }
    std::vector<Segment> Lines()
    {
        std::vector<Segment> lines;
        for (const ObjectId id : ModelSpace())
            if (auto line = OpenForRead<Line>(id))
                lines.push_back({line->Start(), line->End()});
        return lines;
    }

    bool Heard(std::wstring_view what) const
    {
        return std::find(reactor.heard.begin(), reactor.heard.end(), what) != reactor.heard.end();
    }
};

}  // namespace host::testing
