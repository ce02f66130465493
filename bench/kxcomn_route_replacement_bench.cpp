// One route replacement: a valve placed in the middle of a free route line that belongs to a
// route group of 2,000 members, in a drawing of 50,000 entities.
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn_route_bench_support.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times RuleComn_rootReplace putting a valve into a route line whose group is already large.
// Drawing sets up the database and makes the route lines, valves and filler; Maker is the callback
// handed to the replacement for making line blocks. Each iteration adds a fresh line to the group
// and a fresh valve with the timer paused, times the one call, then erases the valve and the parts
// it made. The group and the filler are built once and shared by all iterations.
constexpr int kGroupMembers = 2000;
// Size of the whole drawing. At six entities per route line, 50000 - 6 * 2000 leaves 38000 filler
// lines.
constexpr int kEntities = 50000;

const host::StringList kPipeLink{L"1|P|0|", L"link"};

// Makes a line block and gives it the same link record as the other pipe lines. It returns -1
// without writing a record when the block could not be made, and 0 otherwise. The new block's id
// is read back through id, so id must not be null.
int Maker(host::ObjectId, host::Line* line, host::Point3d a, host::Point3d b, host::ObjectId* id,
          double* length)
{
    if (RuleComn_rootBlock(line, a, b, id, length) != 0)
        return -1;
    ApiComn_appendAttributesArray(*id, L"KX_LINK", &kPipeLink, false);
    return 0;
}

// Changes two globals while it lives: the working database and gblComn_acedUpdateDisplay. The
// destructor sets them to null and 1 whatever they held before, so two of these must not overlap.
class Drawing {
public:
    Drawing() : m_db(host::Database::CreateDefault())
    {
        host::SetWorkingDatabase(&m_db);
        gblComn_acedUpdateDisplay = 0;
        auto layers = m_db.OpenForWrite<host::LayerTable>(m_db.LayerTableId());
        for (const std::wstring& name : {KXCONECT_LAYER, KXLENGTH_LAYER, KXHIDE_LAYER})
            (void)layers->Add(std::make_unique<host::LayerRecord>(name));
    }
    ~Drawing()
    {
        host::SetWorkingDatabase(nullptr);
        gblComn_acedUpdateDisplay = 1;
    }

    // A pipe route line made as the route engines make them.
    host::ObjectId RouteLine(double x0, double x1, double y)
    {
        // This line only supplies the geometry and stays on the stack; the entity that remains in
        // the drawing is the one returned in id.
        host::Line line(host::Point3d(x0, y, 0), host::Point3d(x1, y, 0));
        host::ObjectId id;
        RuleComn_rootBlock(&line, line.Start(), line.End(), &id, nullptr);
        ApiComn_appendAttributesArray(id, L"KX_LINK", &kPipeLink, false);
        const host::StringList attributes{L"2|RT-PIPE|1|", L"S304|100|1|0|99|1|",
                                          L"S120|20|6|0|99|1|"};
        ApiComn_appendAttributesArray(id, L"KX_ATTR", &attributes, false);
        return id;
    }

    // A valve: connection points 5 either side, a hidden-line square around it.
    host::ObjectId Valve(double x, double y)
    {
        host::ObjectId block;
        {
            auto table = m_db.OpenForWrite<host::BlockTable>(m_db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            auto definition = m_db.OpenForWrite<host::BlockRecord>(block);
            // A valve inserted at x = 50 therefore connects at 45 and 55.
            for (double dx : {-5.0, 5.0}) {
                auto mark = std::make_unique<host::PointEntity>(host::Point3d(dx, 0, 0));
                mark->SetLayer(KXCONECT_LAYER);
                (void)definition->AppendEntity(std::move(mark));
            }
            // A single diagonal from corner to corner, whose extents are the 10 x 10 square around
            // the insertion point.
            auto outline =
                std::make_unique<host::Line>(host::Point3d(-5, -5, 0), host::Point3d(5, 5, 0));
            outline->SetLayer(KXHIDE_LAYER);
            (void)definition->AppendEntity(std::move(outline));
        }
        const host::StringList element{L"RBV-001"};
        ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false);
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        const host::ObjectId id = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(x, y, 0), block));
        // Closes model space before the record is written to the new reference, rather than at the
        // end of the method.
        space.Close();
        ApiComn_appendAttributesArray(id, L"KX_LINK", &kPipeLink, false);
        return id;
    }

    void Filler(int count)
    {
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        for (int i = 0; i < count; ++i) {
            const double x = (i % 500) * 20.0, y = 10000.0 + (i / 500) * 20.0;
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 5, y, 0)));
        }
    }

    host::ObjectId Group(const host::ObjectIdList& members)
    {
        return kxcomn_bench::AddGroup(m_db, members);
    }

    host::Database& Db() { return m_db; }

private:
    host::Database m_db;
};

void BM_ReplacementInABigGroup(benchmark::State& state)
{
    Drawing drawing;
    host::ObjectIdList members;
    // Makes 1999 lines joined end to end; the line added in each iteration is the 2000th member.
    for (int i = 0; i < kGroupMembers - 1; ++i)
        members.push_back(drawing.RouteLine(i * 100.0, i * 100.0 + 100.0, 0));
    const host::ObjectId group = drawing.Group(members);
    // Each route line is a reference and a block of five entities.
    drawing.Filler(kEntities - 6 * kGroupMembers);

    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Lies at y = 500, clear of the chain at y = 0, so it touches no other member. The valve
        // goes at its middle, x = 50.
        const host::ObjectId line = drawing.RouteLine(0, 100, 500);
        {
            // The scope closes the group before the timed call, which would otherwise run with the
            // group still open for writing.
            auto opened = drawing.Db().OpenForWrite<host::Group>(group);
            opened->Append(line);
        }
        const host::ObjectId valve = drawing.Valve(50, 500);
        host::ObjectIdList made;
        state.ResumeTiming();

        // Adds 1 for any nonzero result, so failures counts failed calls and does not sum their
        // codes.
        failures +=
            RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false) != 0;

        state.PauseTiming();
        // Without this clean-up, the parts and valves of earlier iterations would pile up at the
        // same place and later ones would meet a different drawing.
        for (host::ObjectId id : made)
            RuleComn_eraseAll(id);
        RuleComn_eraseAll(valve);
        state.ResumeTiming();
    }
    if (failures != 0)
        state.SkipWithError("a replacement failed");
}
// The fixed count keeps the library from choosing one by timed work alone, which would ignore the
// paused set-up of each iteration.
BENCHMARK(BM_ReplacementInABigGroup)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
