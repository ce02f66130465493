// The category code the synchronisation reads from an exploded AEC object: the field after
// "CGRYCODE" in the value of the CGRYCODE property of its BE-Bridge equipment set, upper-cased;
// other sets and objects give none.
#include "AddIn/KXIfc/import/sync_command.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace kxifc {
namespace {

// Each case builds a member with its own sets and asks for its code. An empty text stands for
// every kind of miss, so callers get no reason for it.
TEST(SyncCategoryCode, TheEquipmentSetsCgrycodeUpperCased)
{
    struct Case {
        const char* what;
        std::vector<host::AecPropertySet> sets;
        const wchar_t* code;
    };
    // Property names match in any case and also within a longer name, as "Table_CgryCode" shows.
    // From "p01,CGRYCODE,KXAC0001,AC" the field after the word is taken, giving KXAC0001. In the
    // third case the Common set is passed over, then the first equipment set has a value without
    // the word; that ends the search, and the later set is not consulted.
    const std::vector<Case> cases = {
        {"BE-Bridge set",
         {{L"Pset_BE-Bridge_EquipmentData", {{L"CGRYCODE", L"cgrycode,kxpump00000001"}}}},
         L"KXPUMP00000001"},
        {"text before the word and fields after the code",
         {{L"Pset_BE-Bridge_EquipmentData",
           {{L"name", L"x"}, {L"Table_CgryCode", L"p01,CGRYCODE,KXAC0001,AC"}}}},
         L"KXAC0001"},
        {"the first such property decides",
         {{L"Pset_BE-Bridge_Common", {{L"CGRYCODE", L"CGRYCODE,NOTTHIS"}}},
          {L"Pset_BE-Bridge_EquipmentData", {{L"CGRYCODE", L"KXAC0001"}}},
          {L"Pset_BE-Bridge_EquipmentData2", {{L"CGRYCODE", L"CGRYCODE,NOTTHIS"}}}},
         L""},
        {"the word without a code",
         {{L"Pset_BE-Bridge_EquipmentData", {{L"CGRYCODE", L"CGRYCODE"}}}},
         L""},
        {"a bare set name is no BE-Bridge set",
         {{L"EquipmentData", {{L"CGRYCODE", L"CGRYCODE,KXAC0001"}}}},
         L""},
        {"no equipment set", {{L"Pset_BE-Bridge_DuctCommon", {{L"width", L"400"}}}}, L""},
        {"no sets", {}, L""},
    };
    host::Database db = host::Database::CreateDefault();
    for (const Case& c : cases) {
        auto member = std::make_unique<host::AecStructuralMember>();
        for (const auto& set : c.sets)
            ASSERT_EQ(member->AttachPropertySet(set), host::Status::Ok) << c.what;
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(member));
        ASSERT_TRUE(id) << c.what;
        // Model space is closed here so that it is no longer open for writing when the code is
        // read from the new member.
        space.Close();
        EXPECT_EQ(CategoryCodeOf(*id), c.code) << c.what;
    }
    // A plain line is no AEC object and must give an empty text like a member without sets.
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto line = space->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)));
    ASSERT_TRUE(line);
    space.Close();
    EXPECT_EQ(CategoryCodeOf(*line), L"");
}

}  // namespace
}  // namespace kxifc
