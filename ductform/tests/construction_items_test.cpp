// The construction kernel's item constructors: the rules' edge cases as a table, the option
// texts, and the freeing of consumed scalars on every path.
#include "ductform/kernel/construction_items.h"

#include "ductform/model/groups.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
// Defined only when KX_ADDRESS_SANITIZER is set. The last test calls the leak sanitizer directly,
// so without this macro it compiles to a skip.
#define DUCTFORM_TEST_LEAK_CHECK 1
#endif

namespace {

namespace dt = ductform::test;
using ductform::kKindCircle;
using ductform::kKindLine;
using ductform::kKindPoint;

// Moves a stack-built item into storage from KXAllocEntity, so that KXFreeEntity can release it.
// The caller owns the copy.
KXEntity* CopyToHeap(const KXEntity& item)
{
    KXEntity* copy = KXAllocEntity();
    *copy = item;
    return copy;
}

KXEntity* HeapPoint(double x, double y)
{
    return CopyToHeap(dt::Item(kKindPoint, {x, y, 0}));
}

KXEntity* HeapLine(double x1, double y1, double x2, double y2)
{
    return CopyToHeap(dt::LineItem(x1, y1, x2, y2));
}

// Items a case makes and frees at its end (scalars are consumed by the constructors).
class KeptItems {
public:
    // Registers the item and hands the same pointer back, so an argument can be wrapped inline
    // inside a constructor call.
    KXEntity* operator()(KXEntity* item)
    {
        m_items.push_back(item);
        return item;
    }
    ~KeptItems()
    {
        // Iterates by reference because KXFreeEntity takes the address of the pointer.
        for (KXEntity*& item : m_items)
            KXFreeEntity(&item);
    }

private:
    std::vector<KXEntity*> m_items;
};

struct ItemCase {
    std::string name;
    // The keeper comes in by reference: a copy would free the same items a second time. Wrap in it
    // whatever the constructor does not consume, and pass consumed scalars bare, or they would be
    // freed twice.
    std::function<KXEntity*(KeptItems&)> make;
    int kind;  // 0: the result is null
    // Compared from value[0] up to this list's length; later values of the result go unchecked.
    // Not read when kind is 0.
    std::vector<double> values;
};

// Half-length of the lines that come out unbounded: through (0, 0) at 0 degrees the ends are x =
// -999999 and x = 999999.
constexpr double kItemReach = 999999.0;

TEST(ConstructionItems, BuildsTheRulesEdgeCases)
{
    // KXMakeLine consumes scalars in its second and third places, while KXMakePoint leaves a third
    // scalar to the caller. That is why the side letters of the offset cases go in bare, but the
    // third length, angle or text of the point cases is wrapped.
    const ItemCase cases[] = {
        {"polar point snaps to (0, 3)",
         [](KeptItems&) { return KXMakePoint(KXMakeLength(3), KXMakeAngle(90), nullptr); },
         kKindPoint,
         {0, 3, 0}},
        {"unbounded line at 0 degrees",
         [](KeptItems& k) { return KXMakeLine(k(HeapPoint(0, 0)), KXMakeAngle(0), nullptr); },
         kKindLine,
         {-kItemReach, 0, 0, kItemReach, 0, 0}},
        {"offset 5 above",
         [](KeptItems& k) {
             // Both the start point and the base line are kept, since KXMakeLine consumes neither
             // points nor lines.
             KXEntity* line = k(KXMakeLine(k(HeapPoint(0, 0)), KXMakeAngle(0), nullptr));
             return KXMakeLine(line, KXMakeLength(5), KXMakeText(L"A"));
         },
         kKindLine,
         {-kItemReach, 5, 0, kItemReach, 5, 0}},
        {"offset 5 below",
         [](KeptItems& k) {
             KXEntity* line = k(KXMakeLine(k(HeapPoint(0, 0)), KXMakeAngle(0), nullptr));
             return KXMakeLine(line, KXMakeLength(5), KXMakeText(L"B"));
         },
         kKindLine,
         {-kItemReach, -5, 0, kItemReach, -5, 0}},
        {"offset 0 copies whatever the letter",
         [](KeptItems& k) {
             // With distance 0 the letter is not judged, so "Q" still gives a line, and its ends
             // stay as given instead of being stretched to the reach.
             return KXMakeLine(k(HeapLine(1, 2, 3, 4)), KXMakeLength(0), KXMakeText(L"Q"));
         },
         kKindLine,
         {1, 2, 0, 3, 4, 0}},
        {"mirror of y = 2 in x = 0",
         [](KeptItems& k) {
             // Mirroring reverses the direction: the left-to-right line comes back running from x
             // = 999999 to x = -999999, stretched to the reach.
             return KXMakeLine(k(HeapLine(-10, 2, 10, 2)), k(HeapLine(0, -10, 0, 10)), nullptr);
         },
         kKindLine,
         {kItemReach, 2, 0, -kItemReach, 2, 0}},
        {"mirror of a parallel 3 away",
         [](KeptItems& k) {
             // A parallel mirror keeps the ends' x values and only shifts the line: y = 2 * 3 - 0
             // = 6.
             return KXMakeLine(k(HeapLine(-10, 0, 10, 0)), k(HeapLine(-10, 3, 10, 3)), nullptr);
         },
         kKindLine,
         {-10, 6, 0, 10, 6, 0}},
        {"point through the origin",
         [](KeptItems& k) { return KXMakePoint(k(HeapPoint(2, 3)), KXMakeText(L"O"), nullptr); },
         kKindPoint,
         {-2, -3, 0}},
        {"point mirrored in the x axis",
         [](KeptItems& k) { return KXMakePoint(k(HeapPoint(2, 3)), KXMakeText(L"X"), nullptr); },
         kKindPoint,
         {2, -3, 0}},
        {"unknown mirror text",
         [](KeptItems& k) { return KXMakePoint(k(HeapPoint(2, 3)), KXMakeText(L"Z"), nullptr); },
         0,
         {}},
        {"circle with a third argument",
         [](KeptItems& k) {
             // The third argument alone makes the result null. The length is consumed even so,
             // hence not wrapped.
             return KXMakeCircle(k(HeapPoint(0, 0)), KXMakeLength(4), k(HeapPoint(1, 1)));
         },
         0,
         {}},
        {"circle of radius 4",
         [](KeptItems& k) { return KXMakeCircle(k(HeapPoint(1, 2)), KXMakeLength(4), nullptr); },
         kKindCircle,
         {1, 2, 0, 4}},
        {"tangent circle with an unknown letter",
         [](KeptItems& k) {
             // Radius and letters are plain values here, so only the two lines need freeing.
             return KXMakeCircleTan2L(k(HeapLine(0, 0, 10, 0)), k(HeapLine(0, 0, 0, 10)), 2, L"Q",
                                      L"A");
         },
         0,
         {}},
        {"tangent circle above and right",
         [](KeptItems& k) {
             // The lines are y = 0 and x = 0, so radius 2 above and to the right puts the centre
             // at (2, 2).
             return KXMakeCircleTan2L(k(HeapLine(0, 0, 10, 0)), k(HeapLine(0, 0, 0, 10)), 2, L"A",
                                      L"R");
         },
         kKindCircle,
         {2, 2, 0, 2}},
        {"moved point",
         [](KeptItems& k) { return KXMakePoint(k(HeapPoint(1, 1)), KXMakeLength(2), k(KXMakeLength(3))); },
         kKindPoint,
         {3, 4, 0}},
        {"point turned about another",
         [](KeptItems& k) { return KXMakePoint(k(HeapPoint(2, 0)), k(HeapPoint(1, 0)), k(KXMakeAngle(90))); },
         kKindPoint,
         {1, 1, 0}},
        {"vertical construction line",
         [](KeptItems&) { return KXMakeLine(KXMakeXCoord(7), nullptr, nullptr); },
         kKindLine,
         {7, kItemReach, 0, 7, -kItemReach, 0}},
        {"crossing of a line and a circle, below",
         [](KeptItems& k) {
             // The line y = 0 meets the circle of radius 5 at x = -5 and x = 5; "L" picks x = -5.
             return KXMakePoint(k(HeapLine(-10, 0, 10, 0)),
                                k(CopyToHeap(dt::Item(kKindCircle, {0, 0, 0, 5}))),
                                k(KXMakeText(L"L")));
         },
         kKindPoint,
         {-5, 0, 0}},
        {"line through the origin has no point reflection",
         [](KeptItems& k) { return KXMakeLine(k(HeapLine(-5, 0, 5, 0)), KXMakeText(L"0"), nullptr); },
         0,
         {}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so the kept items are freed after each case, also on the
        // continue and on a failed assertion's return.
        KeptItems keep;
        KXEntity* result = c.make(keep);
        if (c.kind == 0) {
            EXPECT_EQ(result, nullptr);
            continue;
        }
        // An assertion, not an expectation, because the lines below dereference the result.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->kind, c.kind);
        for (std::size_t v = 0; v < c.values.size(); ++v)
            EXPECT_NEAR(result->value[v], c.values[v], 1e-6) << "value " << v;
        KXFreeEntity(&result);
    }
}

TEST(ConstructionItems, SnapsTheCosineTermToExactlyZero)
{
    KXEntity* point = KXMakePoint(KXMakeLength(3), KXMakeAngle(90), nullptr);
    ASSERT_NE(point, nullptr);
    // In doubles 3 * cos(90 degrees) is about 1.8e-16, which the table's 1e-6 tolerance would let
    // through. Only an exact comparison proves the snap.
    EXPECT_EQ(point->value[0], 0.0);
    KXFreeEntity(&point);
}

TEST(ConstructionItems, OptionTextsSetTheSideLetterAndTheArcSense)
{
    KXEntity item{};
    EXPECT_EQ(KXSetArcOptions(&item, L"/r(ccw)"), &item);
    // The side sits in the low bits (R is 3) and the arc sense in 0x10 or 0x20.
    EXPECT_EQ(item.options, 3 | 0x20);
    KXSetArcOptions(&item, L"(CW)");
    // A text with only a sense swaps 0x20 for 0x10 and leaves the side at 3.
    EXPECT_EQ(item.options, 3 | 0x10);
    KXSetArcOptions(&item, L"x/B(Cw)/Q");  // mixed case and unknown tokens are ignored
    EXPECT_EQ(item.options, 2 | 0x10);
    EXPECT_EQ(KXSetArcOptions(nullptr, L"/A"), nullptr);
    EXPECT_EQ(KXMarkEntity(&item), &item);
    EXPECT_EQ(item.mark, 1);
}

TEST(ConstructionItems, TextsAreCutToTheirField)
{
    const std::wstring longText(40, L'W');
    KXEntity* text = KXMakeText(longText.c_str());
    ASSERT_NE(text, nullptr);
    // Building the string from the field stops at its terminator, so equality also shows that one
    // follows the 31st character.
    EXPECT_EQ(std::wstring(text->text), std::wstring(31, L'W'));
    KXFreeEntity(&text);
}

TEST(ConstructionItems, Distances)
{
    const KXEntity p = dt::Item(kKindPoint, {3, 4, 0});
    const KXEntity origin = dt::Item(kKindPoint, {0, 0, 0});
    const KXEntity line = dt::LineItem(-5, 1, 5, 1);
    EXPECT_DOUBLE_EQ(KXDistancePoints(&p, &origin), 5.0);
    EXPECT_DOUBLE_EQ(KXDistancePointLine(&p, &line), 3.0);
    // A null argument yields 0, the same value as coincident points.
    EXPECT_EQ(KXDistancePoints(nullptr, &p), 0.0);
    EXPECT_EQ(KXDistancePointLine(&p, nullptr), 0.0);
}

// Every combination of argument kinds, most of them failing: the constructors free the scalars
// they consume and nothing else, so after freeing the rest nothing is left.
TEST(ConstructionItems, ConsumedScalarsAreFreedOnEveryPath)
{
#if !defined(DUCTFORM_TEST_LEAK_CHECK)
    GTEST_SKIP() << "needs the leak sanitizer of the debug build";
#else
    // Factories rather than ready items, because a consumed scalar cannot be passed to a second
    // call. The null entry stands for an absent argument.
    const std::vector<std::function<KXEntity*()>> makers = {
        [] { return nullptr; },
        [] { return HeapPoint(1, 2); },
        [] { return HeapLine(0, 0, 10, 5); },
        [] { return CopyToHeap(dt::Item(kKindCircle, {0, 0, 0, 5})); },
        [] { return CopyToHeap(dt::Item(ductform::kKindArc, {0, 0, 0, 5, 0, 90})); },
        [] { return KXMakeAngle(30); },
        [] { return CopyToHeap(dt::Item(ductform::kKindScalar, {2})); },
        [] { return KXMakeLength(4); },
        [] { return KXMakeText(L"A"); },
        [] { return KXMakeText(L"N"); },
        [] { return KXMakeXCoord(3); },
        [] { return KXMakeYCoord(4); },
    };
    // A range test, so it relies on the scalar kinds being numbered without other kinds between
    // them.
    const auto isScalar = [](const KXEntity* item) {
        return item != nullptr && item->kind >= ductform::kKindAngle &&
               item->kind <= ductform::kKindYValue;
    };
    using Constructor = KXEntity* (*)(KXEntity*, KXEntity*, KXEntity*);
    // The order matters: index 1 must stay KXMakeLine, the one that consumes a third scalar.
    const Constructor constructors[] = {KXMakePoint, KXMakeLine, KXMakeCircle};
    int calls = 0;
    for (int which = 0; which < 3; ++which) {
        for (const auto& makeA : makers) {
            for (const auto& makeB : makers) {
                for (const auto& makeC : makers) {
                    KXEntity* a = makeA();
                    KXEntity* b = makeB();
                    KXEntity* c = makeC();
                    // What the constructor does not consume stays the caller's.
                    const bool keepA = !isScalar(a);
                    // The keep flags are worked out before the call, since a consumed item's kind
                    // must not be read afterwards.
                    const bool keepB = !isScalar(b);
                    const bool keepC = !isScalar(c) || which != 1;
                    KXEntity* result = constructors[which](a, b, c);
                    ++calls;
                    // The result is null for the failing combinations, so KXFreeEntity has to
                    // accept a pointer to null. It must also be an item of its own, never one of
                    // the arguments, or it would be freed twice.
                    KXFreeEntity(&result);
                    if (keepA)
                        KXFreeEntity(&a);
                    if (keepB)
                        KXFreeEntity(&b);
                    if (keepC)
                        KXFreeEntity(&c);
                }
            }
        }
    }
    // 3 * 1728 = 5184 calls, which guards against a maker or constructor being added without
    // updating the loops.
    EXPECT_EQ(calls, 3 * 12 * 12 * 12);
    // The check covers the whole process, so a leak left by an earlier test in the same run can
    // also fail here.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
