// The small readers of a part's records, the folder browser, the cross-section insert of the
// palette's rack and the erasure of a plan object's counterpart in its linked drawing.
#include "tarvo/rack/rack_folder_browse.h"
#include "tarvo/rack/rack_linked_erase.h"
#include "tarvo/rack/rack_record_readers.h"

#include "rack_linked_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

namespace tarvo::rack {
namespace {

using RackRecordReadersTest = testing::RackLinkedTest;

// The first half reads a plain list of texts, the second half the same kind of values from a part
// placed in the plan drawing. A null id gives false or 0.0.
TEST_F(RackRecordReadersTest, AttributeValuesAreTheirSecondFields)
{
    // S0410 stands before S041, so a search by prefix would return X instead of 2. S402 has no
    // second field and gives the same empty text as S999, which is not in the list.
    const host::StringList attributes = {L"3|RTM|1|", L"S016|KAKU|1|", L"S0410|X|", L"S041|2|1|",
                                         L"S402"};
    EXPECT_EQ(GetAttributeSecondField(attributes, L"S016"), L"KAKU");
    EXPECT_EQ(GetAttributeSecondField(attributes, L"S041"), L"2") << "not S0410";
    EXPECT_EQ(GetAttributeSecondField(attributes, L"S402"), L"") << "an item without its value";
    EXPECT_EQ(GetAttributeSecondField(attributes, L"S999"), L"");

    kxcomn_test::PartSpec spec;
    spec.name = L"RTM-01";
    spec.attributes = {{L"S016", L"KAKU"}, {L"S402", L"0.25"}};
    host::ObjectId part;
    Build(*planBuilder, [&] { part = planBuilder->Place(spec); });
    // Filled beforehand so that a value left alone can be told from one set to empty.
    std::wstring s016 = L"before";
    std::wstring s041 = L"before";
    // True although the part has no S041: the result does not promise that both values were found.
    EXPECT_TRUE(GetShapeAttributes(part, &s016, &s041));
    EXPECT_EQ(s016, L"KAKU");
    EXPECT_EQ(s041, L"before") << "missing: left as it was";
    EXPECT_DOUBLE_EQ(GetSlopeValue(part), 0.25);
    EXPECT_FALSE(GetShapeAttributes(host::ObjectId{}, &s016, nullptr));
    EXPECT_EQ(GetSlopeValue(host::ObjectId{}), 0.0);
}

TEST_F(RackRecordReadersTest, ThePlaneRecordIsItsFirstString)
{
    host::ObjectId part;
    host::ObjectId target;
    Build(*planBuilder, [&] { part = planBuilder->Piece(L"RTM-01", {0, 0, 0}, {100, 0, 0}, 4); });
    Build(*sectionBuilder, [&] { target = sectionBuilder->Piece(L"RTM-02", {0, 0, 0}, {100, 0, 0}, 4); });
    std::wstring text;
    // The part has no link record yet, so the read fails here and succeeds once Link has run.
    EXPECT_FALSE(GetPlaneRecordById(part, text));
    Build(*planBuilder, [&] { Link(part, target, {L"A"}); });
    ASSERT_TRUE(GetPlaneRecordById(part, text));
    // The record names its target by handle text, and the target is in the other drawing.
    EXPECT_EQ(text, target.GetHandle().ToText());
}

TEST_F(RackRecordReadersTest, TheCounterpartInTheLinkedDrawingIsErased)
{
    host::ObjectId part;
    host::ObjectId counterpart;
    host::ObjectId unlinked;
    // Two plan parts are made but only one is linked below, so the same call can be tried with and
    // without a record.
    Build(*planBuilder, [&] {
        part = planBuilder->Piece(L"RTM-01", {0, 0, 0}, {100, 0, 0}, 4);
        unlinked = planBuilder->Piece(L"RTM-03", {0, 100, 0}, {100, 100, 0}, 4);
    });
    Build(*sectionBuilder,
          [&] { counterpart = sectionBuilder->Piece(L"RTM-02", {0, 0, 0}, {100, 0, 0}, 4); });
    Build(*planBuilder, [&] { Link(part, counterpart, {L"A"}); });
    EXPECT_FALSE(EraseLinkedPlaneObject(unlinked));
    EXPECT_TRUE(EraseLinkedPlaneObject(part));
    EXPECT_TRUE(counterpart.IsErased());
    EXPECT_FALSE(part.IsErased()) << "the plan object stays";
    // The erasure takes place in the section drawing, and the caller must find the plan current
    // afterwards.
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan) << "the plan is current again";
    // Clearing CSecCtrl takes away the linked drawing that the successful call above relied on.
    CSecCtrl::Clear();
    EXPECT_FALSE(EraseLinkedPlaneObject(part)) << "no linked drawing";
}

TEST_F(RackRecordReadersTest, TheFolderBrowserCopiesAChoiceThatFits)
{
    std::wstring folder = L"kept";
    // The answer is queued before the call, because the dialog takes it from the input queue
    // instead of waiting for a user.
    host::InputQueue::Get().Push(host::FileDialogAnswer{{L"C:\\parts"}});
    // The size counts the terminator: C:\parts has 8 characters and just fits into 9.
    EXPECT_EQ(BrowseForFolder(L"C:\\", folder, 9), kFolderChosen);
    EXPECT_EQ(folder, L"C:\\parts");
    host::InputQueue::Get().Push(host::FileDialogAnswer{{L"C:\\a longer folder"}});
    // This path has 18 characters and is not copied, yet the result is still kFolderChosen. A
    // caller cannot tell from the result alone that the folder changed.
    EXPECT_EQ(BrowseForFolder(L"C:\\", folder, 9), kFolderChosen);
    EXPECT_EQ(folder, L"C:\\parts") << "too long for the buffer";
    // Both queued answers are used up, so the dialog ends as cancelled.
    EXPECT_EQ(BrowseForFolder(L"C:\\", folder, 9), kFolderCancelled);
}

}  // namespace
}  // namespace tarvo::rack
