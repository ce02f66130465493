// Drawings for the host benchmarks: a model space of many small entities scattered at random.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <random>

namespace host_bench {

// A new default drawing adopted by the document manager and made the current document and the
// working database, as an open drawing is for a command.
inline host::Document* AdoptCurrentDrawing()
{
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&db);
    return doc;
}

// A new anonymous block ("*U") in the drawing's block table; a null id when the table refuses it.
inline host::ObjectId AddAnonymousBlock(host::Database& db)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    return added ? *added : host::ObjectId{};
}

// Appends count entities to the model space, lines and circles in turn, up to 20 units across,
// scattered over 2000 x 2000 from a fixed seed, so every run measures the same drawing. False
// when an entity could not be appended.
inline bool AddScatteredLinesAndCircles(host::Database& db, int count)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0.0, 2000.0);
    std::uniform_real_distribution<double> size(0.5, 20.0);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < count; ++i) {
        const host::Point3d a{place(random), place(random), 0.0};
        const double d = size(random);
        std::unique_ptr<host::Entity> entity;
        if (i % 2 == 0)
            entity = std::make_unique<host::Line>(a, host::Point3d{a.x + d, a.y - d, 0.0});
        else
            entity = std::make_unique<host::Circle>(a, host::Vector3d{0, 0, 1}, d);
        if (!space->AppendEntity(std::move(entity)))
            return false;
    }
    return true;
}

// Fills the model space with scattered lines and circles up to total entities, so a drawing
// of a few route parts is measured at the size its benchmark names. False when the drawing
// already holds more or an entity could not be appended.
inline bool ScatterUpTo(host::Database& db, int total)
{
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return false;
    const int filler = total - static_cast<int>(space->EntityIds().size());
    space = {};
    return filler >= 0 && AddScatteredLinesAndCircles(db, filler);
}

// Appends count level lines 500 long to the model space, their starts scattered over
// -100000..100000 in x and y from the seed, as a large drawing the route drags sample over.
inline void AddScatteredLongLines(host::Database& db, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-100'000.0, 100'000.0);
    auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < count; ++i) {
        const host::Point3d a(coordinate(random), coordinate(random), 0.0);
        (void)model->AppendEntity(
            std::make_unique<host::Line>(a, host::Point3d(a.x + 500.0, a.y, 0.0)));
    }
}

// Appends count lines 40 long to the model space in rows of 200, 50 apart, from y 10000 up: a
// large drawing kept clear of the routes the linked-drawing benchmarks build below it.
inline void AddRowsOfShortLines(host::Database& db, int count)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return;
    for (int i = 0; i < count; ++i) {
        const double x = (i % 200) * 50.0, y = 10'000.0 + (i / 200) * 50.0;
        (void)space->AppendEntity(std::make_unique<host::Line>(host::Point3d(x, y, 0),
                                                               host::Point3d(x + 40, y, 0)));
    }
}

}  // namespace host_bench
