// The flexible-duct route engine's part services: one attribute value read and set, and the
// erasure of a part's counterpart in the linked drawing with the route pieces joined to it.
#include "tarvo/flexduct/flex_part_services.h"

#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/routeedit/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

class FlexPartServices : public KDuctDragTest {
protected:
    host::ObjectId WithRecord(const host::StringList& record)
    {
        const host::ObjectId part = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        return part;
    }
};

TEST_F(FlexPartServices, AnAttributeValueIsTheSecondFieldOrTheWholeItem)
{
    const host::ObjectId part =
        WithRecord({L"2|RT-001|1.00|", L"S401|2500|6|1|99|1|", L"$P0KMARK", L"S016|KAKU|"});
    struct Case {
        const wchar_t* id;
        const wchar_t* value;
    };
    const Case cases[] = {{L"S401", L"2500"}, {L"$P0K", L"$P0KMARK"}, {L"S41", L"kept"},
                          {L"s016", L"kept"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        std::wstring value = L"kept";
        KDuctCore_GetAttrValue(part, c.id, value);
        EXPECT_EQ(value, c.value);
    }
    std::wstring value = L"kept";
    KDuctCore_GetAttrValue(builder->Place({.name = L"RT-002", .at = {0, 0, 0}}), L"S401", value);
    EXPECT_EQ(value, L"kept") << "no record";
}

TEST_F(FlexPartServices, SettingAValueChangesOnlyAnExistingItem)
{
    const host::ObjectId part = WithRecord({L"2|RT-001|1.00|", L"S401|2500|6|1|99|1|"});
    KDuctCore_SetAttrValue(part, L"S401", L"2300");
    KDuctCore_SetAttrValue(part, L"S402", L"5");
    EXPECT_EQ(hostutil::XDataStrings(part, L"KX_ATTR"),
              (std::optional<host::StringList>{{L"2|RT-001|1.00|", L"S401|2300|6|1|99|1|"}}))
        << "a missing key is not appended";
    const host::ObjectId placed = builder->Place({.name = L"RT-003", .at = {0, 0, 0}});
    const auto before = hostutil::XDataStrings(placed, L"KX_ATTR");
    KDuctCore_SetAttrValue(placed, L"S999", L"2300");
    EXPECT_EQ(hostutil::XDataStrings(placed, L"KX_ATTR"), before) << "rewritten unchanged";
}

TEST_F(FlexPartServices, TheLinkedCounterpartGoesWithItsRoutePiecesOnly)
{
    ASSERT_NO_FATAL_FAILURE(LinkOtherDocument(false));
    auto& manager = host::DocumentManager::Get();
    host::ObjectId piece, symbol, counterpart, unrelated;
    {
        const host::DocumentLock lock(*other);
        counterpart = otherBuilder->PartAt(L"RBL-101", {1000, 0, 0},
                                           {{800, 0, 0}, {1000, 200, 0}}, 2, {{L"$P0K", L"1"}});
        piece = otherBuilder->Piece(L"RT-101", {0, 0, 0}, {800, 0, 0}, 2, {{L"S016", L"MARU"}});
        symbol = otherBuilder->PartAt(L"RBS-101", {1000, 200, 0}, {{1000, 200, 0}}, 2);
        unrelated = otherBuilder->Piece(L"RT-102", {0, 5000, 0}, {800, 5000, 0}, 2);
        (void)otherBuilder->Group(L"*", {piece, counterpart, symbol});
    }
    const host::ObjectId part = builder->PartAt(L"RBL-001", {1000, 0, 0},
                                                {{800, 0, 0}, {1000, 200, 0}}, 2);
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    const host::LockMode lockBefore = other->CurrentLock();

    KDuctCore_EraseLinkedCounterpart(part);
    EXPECT_EQ(manager.Current(), doc) << "the calling drawing is current again";
    EXPECT_EQ(other->CurrentLock(), lockBefore) << "the linked drawing is unlocked again";
    const host::DocumentLock lock(*other);
    const auto erased = [](host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); };
    EXPECT_TRUE(erased(counterpart));
    EXPECT_TRUE(erased(piece));
    EXPECT_FALSE(erased(symbol)) << "symbols stay";
    EXPECT_FALSE(erased(unrelated));
    EXPECT_FALSE(erased(part));
}

TEST_F(FlexPartServices, WithoutALinkedDrawingNothingIsErased)
{
    const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    KDuctCore_EraseLinkedCounterpart(part);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(part));
}

}  // namespace
}  // namespace tarvo::testing
