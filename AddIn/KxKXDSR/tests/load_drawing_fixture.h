// A drawing of equipment and route pieces made in code for the load-data tests, and the main
// plug-in's answers about it: a part's kind is its KX_LINK kind, its attributes its KX_ATTR
// items, and the links are the fixture's own table.
#pragma once

#include "AddIn/KxKXDSR/records/part_queries.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numbers>

namespace kxdsr::testing {

// Gives each test a new drawing and answers the part queries from it without the main plug-in.
// Tests build blocks with Definition, place them with Part, join them with Link and hand Queries
// to the code under test.
class LoadDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // Part writes its records under these two names, so both are registered in the new
        // database first.
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            ASSERT_EQ(host::RegisterApp(Db(), app), host::Status::Ok);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }

    // A block definition holding a circle of radius 300 round its origin (and an arc from 350 to
    // 10 degrees of radius 400 when asked, or nothing drawable).
    host::ObjectId Definition(const wchar_t* name, bool arc = false, bool drawable = true)
    {
        auto table = Db().OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        // The table is closed before the new block record is opened for writing.
        table.Close();
        auto block = Db().OpenForWrite<host::BlockRecord>(*added);
        if (drawable)
            (void)block->AppendEntity(std::make_unique<host::Circle>(host::Point3d{0, 0, 0},
                                                                     host::Vector3d{0, 0, 1}, 300));
        // The arc runs through angle 0, so its middle lies at x = 400 while its ends reach only
        // 400 cos 10° = 393.9. With the circle's top at y = 300, the definition's corner is (400,
        // 300); leaving out the middle would give 393.9.
        if (arc)
            (void)block->AppendEntity(std::make_unique<host::Arc>(
                host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1}, 400, 350 * std::numbers::pi / 180,
                10 * std::numbers::pi / 180));
        return *added;
    }

    // A reference of the block in model space with KX_LINK "kind|..." and the KX_ATTR items.
    host::ObjectId Part(host::ObjectId block, int kind, const host::StringList& items,
                        host::Point3d at = {0, 0, 0})
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        reference->SetDatabaseDefaults(Db());
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(id);
        space.Close();
        EXPECT_TRUE(
            kxaddin::WriteXDataStrings(*id, {std::to_wstring(kind) + L"|X|0|"}, L"KX_LINK"));
        // Without items no KX_ATTR record is written, and LinkKind then answers -1 whatever kind
        // was given.
        if (!items.empty())
            EXPECT_TRUE(kxaddin::WriteXDataStrings(*id, items, L"KX_ATTR"));
        return *id;
    }

    // Fails the test for a part made without items, as there is no record to read.
    host::StringList Items(host::ObjectId part)
    {
        host::StringList items;
        EXPECT_TRUE(kxaddin::ReadXDataStrings(part, L"KX_ATTR", items));
        return items;
    }
    // Empty when the item is missing as well as when its value is empty; use Items to tell the two
    // apart.
    std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        std::wstring value;
        (void)Queries().attData(part, id, value);
        return value;
    }

    // Links both ways.
    void Link(host::ObjectId a, host::ObjectId b)
    {
        // As each side lists the other, a walk meets the part it came from again at every step.
        m_links[a].push_back(b);
        m_links[b].push_back(a);
    }

    // The linked query holds a pointer to the fixture, so the queries must not outlive the test.
    PartQueries Queries()
    {
        PartQueries queries;
        queries.rootKind = [](host::ObjectId part) -> std::optional<int> {
            host::StringList link;
            if (!kxaddin::ReadXDataStrings(part, L"KX_LINK", link) || link.empty())
                return -1;
            // The conversion stops at the first "|": "3|X|0|" gives 3.
            return std::stoi(link.front());
        };
        queries.attData = [](host::ObjectId part, const wchar_t* id, std::wstring& value) {
            value.clear();
            host::StringList items;
            if (!kxaddin::ReadXDataStrings(part, L"KX_ATTR", items))
                return false;
            for (const std::wstring& item : items) {
                const host::StringList fields = host::Split(item, L"|");
                // The first item with the ID wins, and the ID is compared untrimmed. An ID that no
                // item has still answers true, with an empty value.
                if (fields.size() > 1 && fields[0] == id) {
                    value = fields[1];
                    break;
                }
            }
            return true;
        };
        queries.linked = [this](host::ObjectId part, host::ObjectIdList& parts) {
            // Counted so that a test can check how often a walk asks, for instance that a ring
            // ends.
            ++m_linkQueries;
            // A part that was never linked gets an empty list, and the query still succeeds.
            parts = m_links[part];
            return true;
        };
        return queries;
    }

    host::Document* m_doc = nullptr;
    std::map<host::ObjectId, host::ObjectIdList> m_links;
    int m_linkQueries = 0;
};

}  // namespace kxdsr::testing
