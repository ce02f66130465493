// Generator runs kept: a run of the same generator, view, record and library state is answered
// from the kept one exactly as the generator answers (list, record written back, state left),
// anything else runs the generator; only runs that drew are kept, and only the last few.
#include "ductform/gen/kept_runs.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

using ductform::State;
using ductform::gen::kKeptRuns;
using ductform::gen::kMaxRecordLength;
using KeptRecord = std::array<double, kMaxRecordLength>;

int g_keptGeneratorRuns = 0;

// Draws record[0] lines, styles each node (hatch role, text, flags), writes record[1] * 2 back
// into record[2] and leaves the line type at 3, as some generators leave state and records.
// Answers the list's second node; refuses a record of no lines.
std::int32_t KeptLinesGenerator(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    ++g_keptGeneratorRuns;
    const int lines = static_cast<int>(record[0]);
    if (lines <= 0)
        return -1;
    KXGroup* last = nullptr;
    for (int i = 0; i < lines; ++i) {
        KXEntity* item = KXAllocEntity();
        item->kind = 2;
        item->value[0] = i;
        item->value[1] = type;
        last = KXGrpAppendEntity(last, item);
        KXFreeEntity(&item);
        last->meaning = 1 + i % 2;
        last->hatchRole = static_cast<std::int16_t>(i % 3);
        std::swprintf(last->textArea, ductform::kNodeTextChars, L"text %d", i);
        last->startUsed = 1;
        std::swprintf(last->name, ductform::kNodeNameChars, L"n%d", i);
    }
    const_cast<double*>(record)[2] = record[1] * 2;
    State().lineType = 3;
    *result = last->head->next != nullptr ? last->head->next : last->head;
    return 0;
}

std::int32_t KeptOtherGenerator(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return KeptLinesGenerator(type, record, result);
}

// Every field of every node of both lists from their heads, and the answered node's place.
void ExpectSameKeptList(const KXGroup* a, const KXGroup* b)
{
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto place = [](const KXGroup* node) {
        int n = 0;
        for (const KXGroup* walk = node->head; walk != node; walk = walk->next)
            ++n;
        return n;
    };
    EXPECT_EQ(place(a), place(b));
    const KXGroup* x = a->head;
    const KXGroup* y = b->head;
    for (; x != nullptr && y != nullptr; x = x->next, y = y->next) {
        EXPECT_NE(x, y);
        EXPECT_EQ(std::memcmp(x->item, y->item, sizeof(KXEntity)), 0);
        EXPECT_EQ(x->meaning, y->meaning);
        EXPECT_EQ(x->hatchRole, y->hatchRole);
        EXPECT_EQ(x->lineType, y->lineType);
        EXPECT_EQ(x->widthClass, y->widthClass);
        EXPECT_EQ(std::wcscmp(x->textArea, y->textArea), 0);
        EXPECT_EQ(std::wcscmp(x->name, y->name), 0);
        EXPECT_EQ(x->startUsed, y->startUsed);
        EXPECT_EQ(x->endUsed, y->endUsed);
    }
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
}

struct OwnedList {
    KXGroup* list = nullptr;
    ~OwnedList() { KXFreeGroupAll(&list); }
};

class KeptRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ductform::gen::ForgetKeptRuns();
        ductform::ResetLibraryState();
        g_keptGeneratorRuns = 0;
    }
    void TearDown() override
    {
        ductform::gen::ForgetKeptRuns();
        ductform::ResetLibraryState();
    }
};

TEST_F(KeptRuns, AnswersTheSameRunAsTheGeneratorDid)
{
    KeptRecord first{4, 7};
    OwnedList drawn;
    ASSERT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 5, first.data(), &drawn.list), 0);
    const ductform::LibraryState left = State();

    ductform::ResetLibraryState();
    KeptRecord again{4, 7};
    OwnedList answered;
    ASSERT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 5, again.data(), &answered.list), 0);
    EXPECT_EQ(g_keptGeneratorRuns, 1);
    ExpectSameKeptList(drawn.list, answered.list);
    EXPECT_EQ(again, first);  // record[2] written back as the run wrote it
    EXPECT_EQ(again[2], 14.0);
    EXPECT_TRUE(State() == left);
}

TEST_F(KeptRuns, RunsTheGeneratorForAnythingElse)
{
    struct Case {
        const char* what;
        KXFittingGenerator generator;
        std::uint32_t type;
        KeptRecord record;
        std::int32_t projectFactor;
    };
    KeptRecord lastValue{4, 7};
    lastValue[kMaxRecordLength - 1] = 1;
    KeptRecord negativeZero{4, 7, -0.0};
    const Case cases[] = {
        {"another view", &KeptLinesGenerator, 6, {4, 7}, 1},
        {"another generator", &KeptOtherGenerator, 5, {4, 7}, 1},
        {"another size", &KeptLinesGenerator, 5, {4, 8}, 1},
        {"a value at the record's end", &KeptLinesGenerator, 5, lastValue, 1},
        {"a negative zero", &KeptLinesGenerator, 5, negativeZero, 1},
        {"another library state", &KeptLinesGenerator, 5, {4, 7}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ductform::gen::ForgetKeptRuns();
        KeptRecord record{4, 7};
        OwnedList seed;
        ASSERT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 5, record.data(), &seed.list), 0);
        ductform::ResetLibraryState();
        State().projectFactor = c.projectFactor;
        g_keptGeneratorRuns = 0;
        KeptRecord asked = c.record;
        OwnedList drawn;
        ASSERT_EQ(KXRunGeneratorKept(c.generator, c.type, asked.data(), &drawn.list), 0);
        EXPECT_EQ(g_keptGeneratorRuns, 1);
        ductform::ResetLibraryState();
    }
}

// A shape library generator's list (a tee's view across its arms: clipped outlines, hatch
// boundaries, connection points) comes back from the kept run as the generator draws it.
TEST_F(KeptRuns, AnswersALibraryGeneratorAsItDraws)
{
    const KXFittingGenerator tee = ductform::FindGenerator("LJD140");
    ASSERT_NE(tee, nullptr);
    const KeptRecord record{600, 400, 300, 300, 400, 400, -99999, 0,  1200, 20, -10,
                            90,  200, 25,  25,  25,  25,  25,     25, 0,    0};
    for (std::uint32_t view : {1u, 5u}) {
        SCOPED_TRACE(view);
        KeptRecord direct = record;
        OwnedList drawn;
        ASSERT_EQ(tee(view, direct.data(), &drawn.list), 0);
        for (int run = 0; run < 2; ++run) {
            KeptRecord kept = record;
            OwnedList answered;
            ASSERT_EQ(KXRunGeneratorKept(tee, view, kept.data(), &answered.list), 0);
            ExpectSameKeptList(drawn.list, answered.list);
            EXPECT_EQ(kept, direct);
        }
    }
    EXPECT_EQ(ductform::gen::KeptRunCount(), 2u);
}

TEST_F(KeptRuns, KeepsOnlyRunsThatDrew)
{
    KeptRecord refused{0};
    KXGroup* untouched = nullptr;
    EXPECT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 1, refused.data(), &untouched), -1);
    EXPECT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 1, refused.data(), &untouched), -1);
    EXPECT_EQ(g_keptGeneratorRuns, 2);
    EXPECT_EQ(ductform::gen::KeptRunCount(), 0u);
    EXPECT_EQ(KXRunGeneratorKept(nullptr, 1, refused.data(), &untouched), -1);
}

TEST_F(KeptRuns, KeepsNoListLargerThanItsBound)
{
    for (const double lines : {static_cast<double>(ductform::gen::kKeptNodesAtMost),
                               static_cast<double>(ductform::gen::kKeptNodesAtMost + 1)}) {
        SCOPED_TRACE(lines);
        ductform::gen::ForgetKeptRuns();
        KeptRecord record{lines, 1};
        OwnedList drawn;
        ASSERT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 1, record.data(), &drawn.list), 0);
        EXPECT_EQ(ductform::gen::KeptRunCount(),
                  lines <= ductform::gen::kKeptNodesAtMost ? 1u : 0u);
    }
}

TEST_F(KeptRuns, KeepsTheLastFewUsed)
{
    const auto run = [](double lines) {
        KeptRecord record{lines, 1};
        OwnedList drawn;
        EXPECT_EQ(KXRunGeneratorKept(&KeptLinesGenerator, 1, record.data(), &drawn.list), 0);
    };
    for (std::size_t i = 1; i <= kKeptRuns; ++i)
        run(static_cast<double>(i));
    run(1);                                   // the first, used again, is now the most recent
    run(static_cast<double>(kKeptRuns + 1));  // drops the least recent: 2
    EXPECT_EQ(ductform::gen::KeptRunCount(), kKeptRuns);
    g_keptGeneratorRuns = 0;
    run(1);
    EXPECT_EQ(g_keptGeneratorRuns, 0);
    run(2);
    EXPECT_EQ(g_keptGeneratorRuns, 1);
}

}  // namespace
