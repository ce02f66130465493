// The item and group model: appending, styling, project factor, joins, copies, frees and the
// bounded text fields.
#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An owned item made from kind and values.
struct Item {
    KXEntity* item = nullptr;
    // The values fill value[] from the front, and slots without a value keep the zero of a fresh
    // item, so {1.0, 2.0} leaves everything from value[2] on at 0. The list must not hold more
    // values than the array has slots, because nothing here checks the index.
    Item(int kind, std::initializer_list<double> values) : item(KXAllocEntity())
    {
        item->kind = kind;
        int i = 0;
        for (double v : values)
            item->value[i++] = v;
    }
    ~Item() { KXFreeEntity(&item); }
    // A copied Item would hold the same pointer, and both destructors would free it.
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
};

// Frees a list when the case ends, whatever it asserted.
struct OwnedGroup {
    // May be any node of the list. The cases store the last node returned by an append as well as
    // the head returned by a copy.
    KXGroup* group = nullptr;
    ~OwnedGroup() { KXFreeGroupAll(&group); }
};

// A list of n lines, kept by its last node.
KXGroup* Lines(int n)
{
    // Starting from null lets the first append create the list; Lines(0) therefore returns null.
    KXGroup* last = nullptr;
    for (int i = 0; i < n; ++i) {
        // Line i runs from (0, i, 0) to (10, i, 0), so value[1] holds its position in the list.
        // Later cases read that slot to tell which node was joined or copied.
        Item line(ductform::kKindLine, {0.0, double(i), 0.0, 10.0, double(i), 0.0});
        // The append stores a copy of the item, so line may free its own at the end of each pass.
        // The returned node is the new last one and must be carried into the next append.
        last = KXGrpAppendEntity(last, line.item);
    }
    return last;
}

// Walks from group->head, so any node of a list yields all of its nodes in order. group must not
// be null.
std::vector<const KXGroup*> ModelNodes(const KXGroup* group)
{
    std::vector<const KXGroup*> nodes;
    for (const KXGroup* node = group->head; node != nullptr; node = node->next)
        nodes.push_back(node);
    return nodes;
}

TEST(EntityModel, RecordsKeepTheDocumentedFieldOrderAndTextWidths)
{
    static_assert(offsetof(KXEntity, kind) < offsetof(KXEntity, value));
    // The text shares its storage with the values: writing one overwrites the other, and kind
    // tells which of them is meant.
    static_assert(offsetof(KXEntity, value) == offsetof(KXEntity, text));
    static_assert(offsetof(KXEntity, value) < offsetof(KXEntity, options));
    static_assert(offsetof(KXEntity, options) < offsetof(KXEntity, mark));
    // The fields are listed in the order the record must keep. The loop compares neighbours only,
    // which is enough to fix the whole order, and the index in the message names the pair that
    // moved.
    const std::size_t nodeFields[] = {
        offsetof(KXGroup, head),       offsetof(KXGroup, item),     offsetof(KXGroup, meaning),
        offsetof(KXGroup, hatchRole),  offsetof(KXGroup, hatch),    offsetof(KXGroup, userValue),
        offsetof(KXGroup, widthClass), offsetof(KXGroup, lineType), offsetof(KXGroup, textArea),
        offsetof(KXGroup, layerCode),  offsetof(KXGroup, next),     offsetof(KXGroup, startUsed),
        offsetof(KXGroup, endUsed),    offsetof(KXGroup, name)};
    for (std::size_t i = 1; i < std::size(nodeFields); ++i)
        EXPECT_LT(nodeFields[i - 1], nodeFields[i]) << i;
    // Widths are counted in wchar_t and include the terminator, so 32 leaves room for 31
    // characters and 30 for 29.
    EXPECT_EQ(sizeof(KXEntity::text) / sizeof(wchar_t), 32u);
    EXPECT_EQ(sizeof(KXGroup::name) / sizeof(wchar_t), 30u);
    EXPECT_EQ(sizeof(KXGroup::textArea) / sizeof(wchar_t), 128u);
    EXPECT_EQ(sizeof(KXGroup::lineType), 8u);
    EXPECT_EQ(sizeof(KXHatchRecord), 40u);
}

TEST(EntityModel, AFreshItemIsAllZero)
{
    KXEntity* item = KXAllocEntity();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, 0);
    for (double v : item->value)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(item->options, 0);
    EXPECT_EQ(item->mark, 0);
    KXFreeEntity(&item);
    EXPECT_EQ(item, nullptr);
    KXFreeEntity(&item);  // a null handle is harmless
    // Here the address of the handle is null, whereas the call before it passed a valid address
    // holding null.
    KXFreeEntity(nullptr);
}

TEST(EntityModel, EdgeCasesOfTheListOperations)
{
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers. They return
        // void, as ASSERT macros require, and a failed ASSERT leaves only its own lambda: the
        // remaining cases still run.
        void (*run)();
    };
    const Case cases[] = {
        {"appending to no list starts a one-node list headed by itself; the second node is "
         "returned and points at the first",
         [] {
             Item first(ductform::kKindPoint, {1.0, 2.0});
             Item second(ductform::kKindPoint, {3.0, 4.0});
             OwnedGroup list;
             list.group = KXGrpAppendEntity(nullptr, first.item);
             ASSERT_NE(list.group, nullptr);
             KXGroup* head = list.group;
             EXPECT_EQ(head->head, head);
             EXPECT_EQ(head->next, nullptr);
             EXPECT_NE(head->item, first.item);  // a copy
             EXPECT_EQ(head->item->value[1], 2.0);
             KXGroup* added = KXGrpAppendEntity(head, second.item);
             ASSERT_NE(added, nullptr);
             EXPECT_NE(added, head);
             EXPECT_EQ(added->head, head);
             EXPECT_EQ(head->next, added);
             EXPECT_EQ(KXGrpAppendEntity(added, nullptr), added);  // no item: unchanged
             // A zeroed node has a null head and so belongs to no list; the append refuses it with
             // null instead of starting a new list.
             KXGroup headless{};
             EXPECT_EQ(KXGrpAppendEntity(&headless, first.item), nullptr);
         }},
        {"\"DOT\" is no line type for stamping, but the drawing style takes it and keeps the "
         "width",
         [] {
             // The drawing style is shared library state, so the case sets both parts first. The
             // width class 2 expected further down comes from this call.
             KXSetDrawStyle(L"R", L"W");
             OwnedGroup list;
             list.group = Lines(2);
             KXSetLineType(list.group, L"1D");
             KXSetLineType(list.group, L"DOT");
             KXSetLineType(list.group, L"1D ");
             // The line type must still be 2 after all three calls: neither "DOT" nor the text
             // with a trailing space moves the nodes off it.
             for (const KXGroup* node : ModelNodes(list.group))
                 EXPECT_EQ(node->lineType, 2);
             // A null text leaves its part of the style alone, so only the line type changes.
             KXSetDrawStyle(L"DOT", nullptr);
             EXPECT_EQ(ductform::State().lineType, 7);
             EXPECT_EQ(ductform::State().widthClass, 2);
             Item point(ductform::kKindPoint, {});
             // A new node takes its line type and width class from the drawing style in force at
             // the append, not from the nodes before it, which were stamped with 2.
             KXGroup* later = KXGrpAppendEntity(list.group, point.item);
             EXPECT_EQ(later->lineType, 7);
             EXPECT_EQ(later->widthClass, 2);
             KXSetDrawStyle(L"X", L"Q");  // unknown texts leave both
             EXPECT_EQ(ductform::State().lineType, 7);
             EXPECT_EQ(ductform::State().widthClass, 2);
         }},
        {"project code 2 gives the factor 10, every other code 1",
         [] {
             EXPECT_EQ(KXSetProject(2), 10);
             EXPECT_EQ(ductform::State().projectFactor, 10);
             EXPECT_EQ(KXSetProject(1), 1);
             EXPECT_EQ(KXSetProject(2), 10);
             // Ending on a code other than 2 also leaves the shared factor at 1 for the tests that
             // follow.
             EXPECT_EQ(KXSetProject(0), 1);
             EXPECT_EQ(ductform::State().projectFactor, 1);
         }},
        {"joining through b's last node appends all of b, and b's nodes take a's head",
         [] {
             OwnedGroup a;
             a.group = Lines(2);
             // Held by a plain pointer on purpose: after the join these nodes belong to a's list,
             // and a second owner would free them again.
             KXGroup* bLast = Lines(3);
             KXGroup* head = KXJoinGroups(a.group, bLast, nullptr);
             EXPECT_EQ(head, a.group->head);
             const auto nodes = ModelNodes(a.group);
             ASSERT_EQ(nodes.size(), 5u);
             for (const KXGroup* node : nodes)
                 EXPECT_EQ(node->head, head);
             // The joined order is a0, a1, b0, b1, b2. Index 2 must hold b's first line with y =
             // 0; a join starting at the node passed in would show 2.0 here.
             EXPECT_EQ(nodes[2]->item->value[1], 0.0);  // b from its first node
             EXPECT_EQ(KXJoinGroups(nullptr, a.group, nullptr), nullptr);
         }},
        {"a copy of a hatch keeps the names and the hatch record but no hatch role",
         [] {
             OwnedGroup hatch;
             hatch.group = Lines(2);
             // With two nodes, the head and the last node are the whole list: outer is the first,
             // island the second.
             KXGroup* outer = hatch.group->head;
             KXGroup* island = hatch.group;
             outer->hatchRole = 1;
             ductform::SetNodeName(*outer, L"ha");
             outer->hatch = static_cast<KXHatchRecord*>(std::malloc(sizeof(KXHatchRecord)));
             *outer->hatch = {2, 3.0, 45.0, 4.0, 135.0};
             island->hatchRole = 2;
             ductform::SetNodeName(*island, L"ho");
             outer->userValue = 7;
             outer->layerCode = 9;
             outer->meaning = 1;
             std::wcscpy(outer->textArea, L"HIDDEN");
             OwnedGroup copy;
             // Copying from the last node still copies the whole list. The result is the head of
             // the copy, unlike an append, which returns the last node.
             copy.group = KXCopyGroup(island);
             ASSERT_NE(copy.group, nullptr);
             const auto nodes = ModelNodes(copy.group);
             ASSERT_EQ(nodes.size(), 2u);
             EXPECT_EQ(copy.group, copy.group->head);
             EXPECT_STREQ(nodes[0]->name, L"ha");
             EXPECT_STREQ(nodes[1]->name, L"ho");
             for (const KXGroup* node : nodes)
                 EXPECT_EQ(node->hatchRole, 0);
             ASSERT_NE(nodes[0]->hatch, nullptr);
             // The copy needs a hatch record of its own, because the two lists are freed
             // separately.
             EXPECT_NE(nodes[0]->hatch, outer->hatch);
             EXPECT_EQ(nodes[0]->hatch->familyCount, 2);
             EXPECT_EQ(nodes[0]->hatch->angle2Deg, 135.0);
             EXPECT_EQ(nodes[1]->hatch, nullptr);
             EXPECT_EQ(nodes[0]->userValue, 7);
             EXPECT_EQ(nodes[0]->layerCode, 9);
             EXPECT_EQ(nodes[0]->meaning, 1);
             // The text area stays behind, although the user value, layer code and meaning of the
             // same node are copied.
             EXPECT_STREQ(nodes[0]->textArea, L"");
         }},
        {"freeing no list is harmless and leaves the handle null",
         [] {
             KXGroup* none = nullptr;
             KXFreeGroupAll(&none);
             EXPECT_EQ(none, nullptr);
             KXFreeGroupAll(nullptr);
             KXFreeGroup(nullptr);
             OwnedGroup list;
             list.group = Lines(3);
             // The handle names the last of three nodes. Once it is cleared, the destructor of
             // OwnedGroup finds a null handle and has nothing left to free.
             KXFreeGroupAll(&list.group);
             EXPECT_EQ(list.group, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }
}

#if defined(KX_ADDRESS_SANITIZER)
// Freeing one list through two handles is the caller's fault: the first free clears only the
// handle it was given. The address sanitizer of the debug build stops the second.
TEST(EntityModelDeathTest, FreeingAListTwiceThroughTwoHandlesIsCaught)
{
    // The statement runs in a child process, so the damaged heap does not reach the other tests.
    // Clearing last leaves head pointing at freed memory, and the pattern accepts either report,
    // since the second free may read the node before freeing it.
    EXPECT_DEATH(
        {
            KXGroup* last = Lines(2);
            KXGroup* head = last->head;
            KXFreeGroupAll(&last);
            KXFreeGroupAll(&head);
        },
        "heap-use-after-free|double-free");
}
#endif

TEST(EntityModel, CopiesByMeaningLeaveNamesBehind)
{
    OwnedGroup list;
    list.group = Lines(3);
    const auto nodes = ModelNodes(list.group);
    // ModelNodes hands out const pointers, but the nodes themselves are not const, so casting that
    // away to mark them is allowed.
    const_cast<KXGroup*>(nodes[0])->meaning = 2;
    const_cast<KXGroup*>(nodes[2])->meaning = 2;
    ductform::SetNodeName(*const_cast<KXGroup*>(nodes[2]), L"N1C");
    OwnedGroup copy;
    copy.group = KXCopyGroupByMean(list.group, 2);
    ASSERT_NE(copy.group, nullptr);
    const auto copies = ModelNodes(copy.group);
    ASSERT_EQ(copies.size(), 2u);
    // Nodes 0 and 2 match and node 1 is skipped, so the second copy is the line with y = 2.
    EXPECT_EQ(copies[1]->item->value[1], 2.0);
    EXPECT_STREQ(copies[1]->name, L"");
    EXPECT_EQ(KXCopyGroupByMean(list.group, 4), nullptr);
    EXPECT_EQ(KXCopyGroupByMean(nullptr, 2), nullptr);
}

TEST(EntityModel, StylingStampsEveryNodeFromTheHead)
{
    OwnedGroup list;
    // list.group is the last node; stamping all three shows that the setters go back to the head
    // first.
    list.group = Lines(3);
    KXSetMean(list.group, 4);
    KXSetLineWidth(list.group, L"IN");
    // An unknown text leaves the width class at the 3 set by "IN". KXSetGroupStyle below differs:
    // there an unknown width text resets it to 0.
    KXSetLineWidth(list.group, L"X");
    for (const KXGroup* node : ModelNodes(list.group)) {
        EXPECT_EQ(node->meaning, 4);
        EXPECT_EQ(node->widthClass, 3);
    }
    KXSetGroupStyle(list.group, -1, L"5D", L"?");
    for (const KXGroup* node : ModelNodes(list.group)) {
        EXPECT_EQ(node->meaning, 4);  // a negative code leaves the meaning
        EXPECT_EQ(node->lineType, 6);
        EXPECT_EQ(node->widthClass, 0);  // unknown text: 0
    }
    KXSetMean(nullptr, 1);
    KXSetLineType(nullptr, L"R");
}

TEST(EntityModel, ReplacingFreesTheDestination)
{
    OwnedGroup destination;
    destination.group = Lines(2);
    // Not wrapped in an OwnedGroup, because the replacement hands this list to destination.
    KXGroup* source = Lines(1);
    KXReplaceGroup(&destination.group, nullptr);  // no source: nothing happens
    EXPECT_EQ(ModelNodes(destination.group).size(), 2u);
    KXReplaceGroup(&destination.group, &source);
    // The source handle is not cleared, so both pointers name the same list afterwards and only
    // destination may free it.
    EXPECT_EQ(destination.group, source);
    EXPECT_EQ(ModelNodes(destination.group).size(), 1u);
}

TEST(EntityModel, TextFieldsAreCutToTheirCapacity)
{
    struct Case {
        std::wstring text;
        std::wstring name;  // as stored in a node name (29 characters)
        std::wstring item;  // as stored in a text item (31 characters)
    };
    const std::wstring forty(40, L'x');
    const Case cases[] = {
        {L"N1A", L"N1A", L"N1A"},
        {std::wstring(29, L'n'), std::wstring(29, L'n'), std::wstring(29, L'n')},
        {forty, std::wstring(29, L'x'), std::wstring(31, L'x')},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        KXGroup node{};
        node.layerCode = 77;  // the field after the name area's neighbours stays untouched
        ductform::SetNodeName(node, c.text);
        EXPECT_EQ(std::wstring(node.name), c.name);
        EXPECT_EQ(node.layerCode, 77);
        KXEntity item{};
        // options lies behind the text in the record, so a write past the text's end could show up
        // here.
        item.options = 0x21;
        ductform::SetItemText(item, c.text);
        EXPECT_EQ(item.kind, ductform::kKindText);
        EXPECT_EQ(std::wstring(item.text), c.item);
        EXPECT_EQ(item.options, 0x21);
    }
}

// The running name written straight into a node is the one RunningName gives, cut alike.
TEST(EntityModel, ARunningNameWrittenIntoANodeIsTheRunningName)
{
    // The base lengths surround the limit of 29: 27 leaves a slot free, 28 plus the letter fits
    // exactly, and 29 and 40 must be shortened to 28 to make room for the letter.
    for (const std::wstring& base :
         {std::wstring(), std::wstring(L"N1"), std::wstring(27, L'p'), std::wstring(28, L'q'),
          std::wstring(29, L'r'), std::wstring(40, L's')}) {
        for (const int index : {0, 1, 25, 30}) {
            KXGroup node{};
            // Both names start filled with the same character, and the comparison covers the whole
            // array. Whatever is written or left behind the terminator must therefore match too,
            // not just the visible text.
            std::wmemset(node.name, L'x', std::size(node.name));
            ductform::SetRunningName(node, base, index);
            KXGroup expected{};
            std::wmemset(expected.name, L'x', std::size(expected.name));
            ductform::SetNodeName(expected, ductform::RunningName(base, index));
            EXPECT_EQ(std::wmemcmp(node.name, expected.name, std::size(node.name)), 0)
                << base.size() << " " << index;
            // The cut comes off the base, so the letter survives at every length. Index 30 gives
            // L'A' + 30, a character past Z.
            EXPECT_EQ(std::wstring(node.name).back(), static_cast<wchar_t>(L'A' + index));
        }
    }
}

TEST(EntityModel, RunningNamesKeepCountingPastZ)
{
    EXPECT_EQ(ductform::RunningName(L"N1", 0), L"N1A");
    EXPECT_EQ(ductform::RunningName(L"N1", 25), L"N1Z");
    // The letter is plain addition to L'A' with no wrap-around: 65 + 26 = 91 is '[' and 92 is the
    // backslash.
    EXPECT_EQ(ductform::RunningName(L"N1", 26), L"N1[");
    EXPECT_EQ(ductform::RunningName(L"N1", 27), L"N1\\");
    // Forty characters are cut to 28 and the letter is added, giving 29. That is just what a node
    // name holds, so SetNodeName below stores it uncut.
    const std::wstring longName = ductform::RunningName(std::wstring(40, L'q'), 1);
    EXPECT_EQ(longName.size(), 29u);
    EXPECT_EQ(longName.back(), L'B');
    KXGroup node{};
    ductform::SetNodeName(node, longName);
    EXPECT_EQ(std::wstring(node.name), longName);
}

}  // namespace
