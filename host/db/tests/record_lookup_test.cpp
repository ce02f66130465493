// Finding records and objects by name and handle stays right while names, erasures and the
// number of objects change between look-ups.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

std::unique_ptr<Line> MakeLine()
{
    return std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
}

// Each step looks the layer up right after a change that moves the answer.
TEST(RecordLookup, FollowsRenamesAndErasures)
{
    Database db = Database::CreateDefault();
    const ObjectId pipes = test::AddLayer(db, L"Pipes");
    const ObjectId line = test::AppendToModelSpace(db, MakeLine());
    {
        auto entity = db.OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"PIPES"), Status::Ok);
        EXPECT_EQ(entity->Layer(), L"Pipes");  // as the table spells it
    }
    {
        auto layer = db.OpenForWrite<LayerRecord>(pipes);
        ASSERT_EQ(layer->SetName(L"Ducts"), Status::Ok);
    }
    {
        auto entity = db.OpenForWrite<Entity>(line);
        EXPECT_EQ(entity->SetLayer(L"PIPES"), Status::KeyNotFound);
        ASSERT_EQ(entity->SetLayer(L"ducts"), Status::Ok);
        EXPECT_EQ(entity->Layer(), L"Ducts");
        EXPECT_EQ(entity->LayerId(), pipes);
    }
    // A case-only rename answers with the new spelling.
    {
        auto layer = db.OpenForWrite<LayerRecord>(pipes);
        ASSERT_EQ(layer->SetName(L"DUCTS"), Status::Ok);
    }
    {
        auto entity = db.OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"ducts"), Status::Ok);
        EXPECT_EQ(entity->Layer(), L"DUCTS");
        ASSERT_EQ(entity->SetLayer(L"0"), Status::Ok);
    }
    // Erased, the name is free: a new layer takes it and the look-up finds the new one.
    {
        auto layer = db.OpenForWrite<LayerRecord>(pipes);
        ASSERT_EQ(layer->Erase(), Status::Ok);
    }
    {
        auto entity = db.OpenForWrite<Entity>(line);
        EXPECT_EQ(entity->SetLayer(L"DUCTS"), Status::KeyNotFound);
    }
    const ObjectId second = test::AddLayer(db, L"Ducts");
    {
        auto entity = db.OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"DUCTS"), Status::Ok);
        EXPECT_EQ(entity->LayerId(), second);
    }
}

// Entities taking turns among several layers, more than are remembered at once: every look-up
// answers its own layer, and a layer renamed while others were looked up since no longer answers
// to its old name, which a new layer may take.
TEST(RecordLookup, LayersTakenInTurnStayRightThroughARename)
{
    Database db = Database::CreateDefault();
    const std::vector<std::wstring> names{L"Duct", L"Pipe", L"Text", L"Fitting", L"Valve", L"Grid"};
    std::vector<ObjectId> layers;
    for (const std::wstring& name : names)
        layers.push_back(test::AddLayer(db, name));
    const ObjectId line = test::AppendToModelSpace(db, MakeLine());
    auto setAndCheck = [&](const std::wstring& asked, ObjectId expected) {
        auto entity = db.OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetLayer(asked), Status::Ok) << ToUtf8(asked);
        EXPECT_EQ(entity->LayerId(), expected) << ToUtf8(asked);
    };
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i)
            setAndCheck(names[i], layers[i]);
    }
    // Other layers were looked up after "Text"; it is renamed, and more look-ups follow.
    ASSERT_EQ(db.OpenForWrite<LayerRecord>(layers[2])->SetName(L"Notes"), Status::Ok);
    setAndCheck(names[3], layers[3]);
    setAndCheck(names[5], layers[5]);
    EXPECT_EQ(db.OpenForWrite<Entity>(line)->SetLayer(L"Text"), Status::KeyNotFound);
    setAndCheck(L"NOTES", layers[2]);
    const ObjectId newText = test::AddLayer(db, L"Text");
    setAndCheck(L"text", newText);
    setAndCheck(L"Notes", layers[2]);
}

// An entity asks for its own layer by the name it holds, many layers taking turns, more than are
// remembered at once. After its layer is renamed that name answers nothing (the entity keeps the
// name), until a new layer takes it.
TEST(RecordLookup, AnEntitysLayerNameFollowsRenamesAmongManyLayers)
{
    Database db = Database::CreateDefault();
    constexpr int kLayers = 12;
    std::vector<ObjectId> layers;
    for (int i = 0; i < kLayers; ++i)
        layers.push_back(test::AddLayer(db, L"Layer" + std::to_wstring(i)));
    const ObjectId line = test::AppendToModelSpace(db, MakeLine());
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kLayers; ++i) {
            auto entity = db.OpenForWrite<Entity>(line);
            ASSERT_EQ(entity->SetLayer(L"LAYER" + std::to_wstring(i)), Status::Ok);
            EXPECT_EQ(entity->Layer(), L"Layer" + std::to_wstring(i));
            EXPECT_EQ(entity->LayerId(), layers[i]) << i;
        }
    }
    ASSERT_EQ(db.OpenForWrite<Entity>(line)->SetLayer(L"Layer3"), Status::Ok);
    EXPECT_EQ(db.OpenForRead<Entity>(line)->LayerId(), layers[3]);
    ASSERT_EQ(db.OpenForWrite<LayerRecord>(layers[3])->SetName(L"Renamed"), Status::Ok);
    {
        auto entity = db.OpenForRead<Entity>(line);
        EXPECT_EQ(entity->Layer(), L"Layer3");
        EXPECT_TRUE(entity->LayerId().IsNull());
    }
    const ObjectId newLayer = test::AddLayer(db, L"Layer3");
    EXPECT_EQ(db.OpenForRead<Entity>(line)->LayerId(), newLayer);
    EXPECT_EQ(db.OpenForWrite<Entity>(line)->SetLayer(L"renamed"), Status::Ok);
    EXPECT_EQ(db.OpenForRead<Entity>(line)->LayerId(), layers[3]);
}

// Extended data keeps its application's name as the application table spells it, through
// look-ups answered from what was remembered and after the record is renamed.
TEST(RecordLookup, ExtendedDataTakesTheTablesSpellingOfItsApplication)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(db, L"Kx_Bench"), Status::Ok);
    // A new line each time: data given under another application would be kept beside it.
    auto setAndName = [&](const wchar_t* app) -> std::wstring {
        auto entity = db.OpenForWrite<Entity>(test::AppendToModelSpace(db, MakeLine()));
        const Status s = entity->SetXData({{1001, std::wstring(app)}, {1000, std::wstring(L"a")}});
        if (s != Status::Ok)
            return L"<" + std::wstring(StatusName(s)) + L">";
        const StringList apps = entity->XDataApplications();
        return apps.size() == 1 ? apps.front() : L"<" + std::to_wstring(apps.size()) + L" apps>";
    };
    for (int round = 0; round < 2; ++round) {  // the second round is answered from memory
        EXPECT_EQ(setAndName(L"KX_BENCH"), L"Kx_Bench");
        EXPECT_EQ(setAndName(L"kx_bench"), L"Kx_Bench");
    }
    {
        auto table = db.OpenForRead<SymbolTable>(db.RegAppTableId());
        auto app = table->GetId(L"KX_BENCH");
        ASSERT_TRUE(app);
        ASSERT_EQ(db.OpenForWrite<SymbolRecord>(*app)->SetName(L"KX_Ducts"), Status::Ok);
    }
    const std::wstring notRegistered = L"<" + std::wstring(StatusName(Status::NotRegistered)) + L">";
    EXPECT_EQ(setAndName(L"KX_BENCH"), notRegistered);
    EXPECT_EQ(setAndName(L"kx_ducts"), L"KX_Ducts");
}

// The locked-layer rule reads the layer on every write open, through the same look-up.
TEST(RecordLookup, LockingALayerAfterItWasLookedUpStillRefusesWrites)
{
    Database db = Database::CreateDefault();
    const ObjectId walls = test::AddLayer(db, L"Walls");
    const ObjectId line = test::AppendToModelSpace(db, MakeLine());
    {
        auto entity = db.OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"Walls"), Status::Ok);
    }
    ASSERT_EQ(db.OpenForWrite<LayerRecord>(walls)->SetLocked(true), Status::Ok);
    EXPECT_EQ(db.OpenForWrite<Entity>(line).status(), Status::OnLockedLayer);
    ASSERT_EQ(db.OpenForWrite<LayerRecord>(walls)->SetLocked(false), Status::Ok);
    EXPECT_TRUE(db.OpenForWrite<Entity>(line));
}

// Names equal ignoring case find each other; others, however close, do not.
TEST(RecordLookup, TableIndexIsCaselessForAsciiAndFullWidthLetters)
{
    Database db = Database::CreateDefault();
    test::AddLayer(db, L"Pipe_A1");
    test::AddLayer(db, L"\xFF21\xFF3A");  // full-width "AZ"
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    struct Case {
        const wchar_t* name;
        bool found;
    };
    for (const Case& c : {Case{L"PIPE_A1", true}, Case{L"pipe_a1", true}, Case{L"Pipe_A2", false},
                          Case{L"Pipe_A", false}, Case{L"\xFF41\xFF5A", true},
                          Case{L"\xFF41\xFF3A", true}, Case{L"AZ", false}}) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(table->Has(c.name), c.found);
    }
}

// Many objects with scattered file handles: each is found again, unknown and taken handles are
// refused, and reserving room first changes none of it.
TEST(RecordLookup, HandlesFindTheirObjectsAtAnyCount)
{
    for (const bool reserve : {false, true}) {
        SCOPED_TRACE(reserve ? "reserved" : "grown");
        Database db = Database::CreateEmpty();
        if (reserve)
            db.Reserve(5000);
        std::mt19937_64 random(11);
        std::vector<std::pair<std::uint64_t, ObjectId>> added;
        while (added.size() < 5000) {
            // Runs of neighbouring handles and far-apart ones, as files have.
            const std::uint64_t handle =
                added.size() % 3 == 0 ? (random() >> 8) | 1 : added.size() + 1;
            auto id = db.AddObject(std::make_unique<Dictionary>(), {}, Handle(handle));
            if (!id) {
                EXPECT_EQ(id.status(), Status::DuplicateKey);
                continue;
            }
            added.emplace_back(handle, *id);
        }
        for (const auto& [handle, id] : added) {
            auto found = db.IdFromHandle(Handle(handle));
            ASSERT_TRUE(found) << handle;
            EXPECT_EQ(*found, id);
        }
        EXPECT_EQ(db.AddObject(std::make_unique<Dictionary>(), {}, Handle(added[7].first)).status(),
                  Status::DuplicateKey);
        EXPECT_EQ(db.IdFromHandle(Handle(0)).status(), Status::KeyNotFound);
        EXPECT_EQ(db.IdFromHandle(Handle(6000)).status(), Status::KeyNotFound);
        // A new object's handle is above every handle given.
        auto fresh = db.AddObject(std::make_unique<Dictionary>());
        ASSERT_TRUE(fresh);
        for (const auto& entry : added)
            EXPECT_GT(db.OpenForRead(*fresh)->GetHandle().Value(), entry.first);
    }
}

// Reserving is a hint: a count no memory can hold is ignored and the drawing works as before.
TEST(RecordLookup, ReserveBeyondAnyMemoryIsIgnored)
{
    Database db = Database::CreateDefault();
    db.Reserve(static_cast<std::size_t>(-1) / 8);
    const ObjectId line = test::AppendToModelSpace(db, MakeLine());
    ASSERT_FALSE(line.IsNull());
    auto found = db.IdFromHandle(db.OpenForRead(line)->GetHandle());
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, line);
}

}  // namespace
}  // namespace host
