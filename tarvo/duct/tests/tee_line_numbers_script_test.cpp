// The line numbers of a duct run split by a branch, as a user draws them in hostcad with the
// plug-in on a copy of the sample data: a supply duct from (0,0) along x to an elbow at (6000,0)
// and down to (6000,-3000), then a branch drawn from a pick on its first leg at (3000,0) with
// Shift held. The NF export traces a line from an open end and lets a level tee join only the
// line that meets its first port, so the run on the tee's two sides and the branch are three
// lines; each must carry one number (S037) of its own, or the export refuses the drawing.
#include "tarvo/app/tests/sample_installation_job.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kJob[] = R"(@new "Template/kx.dxf"
@key ESC
_ERASE
ALL

KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 412 check 1
@ui "ﾀﾞｸﾄ" 404 select "Shape3"
@ui "ﾀﾞｸﾄ" 413 click
0,0
@move 3000,0
@move 6000,0
6000,0
@move 6000,-1500
@move 6000,-3000
6000,-3000

@ui "ﾀﾞｸﾄ" 413 click
@click 3000,0 shift
@move 3000,-1000
@move 3000,-2000
3000,-2000

)";

// A duct part of the saved drawing: its connection points in their order and its line number.
struct SavedPart {
    std::vector<host::Point3d> ports;
    std::wstring line;
};

bool Meet(const host::Point3d& a, const host::Point3d& b)
{
    return std::abs(a.x - b.x) <= 0.5 && std::abs(a.y - b.y) <= 0.5;
}

class TeeLineNumbersScriptTest : public SampleInstallationJobTest {
protected:
    // The parts of the supply system, read back with the drawing reader.
    std::vector<SavedPart> Read()
    {
        std::vector<SavedPart> parts;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return parts;
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
                continue;
            SavedPart part;
            bool supply = false;
            if (const auto record = hostutil::XDataStrings(*reference, kxcomn::kAttributeApp))
                for (const std::wstring& item : *record) {
                    const std::wstring value = item.substr(5, item.find(L'|', 5) - 5);
                    if (item.starts_with(L"S037|"))
                        part.line = value;
                    if (item.starts_with(L"S008|"))
                        supply = !value.empty() && value != L"-";
                }
            const host::Point3d o = reference->Position();
            const double turn = reference->RotationRad();
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto mark = host::OpenForRead<host::PointEntity>(member);
                    mark && mark->Layer() == L"_KX_CONNECT") {
                    const host::Point3d p = mark->Position();
                    part.ports.push_back({o.x + p.x * std::cos(turn) - p.y * std::sin(turn),
                                          o.y + p.x * std::sin(turn) + p.y * std::cos(turn), 0});
                }
            if (supply && !part.ports.empty())
                parts.push_back(part);
        }
        return parts;
    }
};

// The lines the export traces: parts meeting at a port are on one line, except that a tee (three
// ports) joins only the part at its first port.
std::vector<int> TracedLines(const std::vector<SavedPart>& parts)
{
    std::vector<int> line(parts.size());
    std::iota(line.begin(), line.end(), 0);
    const auto root = [&](int n) {
        while (line[n] != n)
            n = line[n];
        return n;
    };
    const auto joins = [](const SavedPart& part, const host::Point3d& at) {
        if (part.ports.size() > 2)
            return Meet(part.ports.front(), at);
        for (const host::Point3d& port : part.ports)
            if (Meet(port, at))
                return true;
        return false;
    };
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a + 1; b < parts.size(); ++b)
            for (const host::Point3d& port : parts[a].ports)
                if (joins(parts[a], port) && joins(parts[b], port))
                    line[root(static_cast<int>(b))] = root(static_cast<int>(a));
    for (std::size_t n = 0; n < parts.size(); ++n)
        line[n] = root(static_cast<int>(n));
    return line;
}

TEST_F(TeeLineNumbersScriptTest, TheRunOnBothSidesOfTheBranchTeeAndTheBranchAreThreeNumberedLines)
{
    const host::test::HostcadRun run = Run(kJob, Root() / "out" / "after.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    const std::vector<SavedPart> parts = Read();
    // Four pieces (the first leg split by the tee), the elbow and the tee.
    ASSERT_EQ(parts.size(), 6u);
    const std::vector<int> traced = TracedLines(parts);
    std::map<int, std::set<std::wstring>> numbersOfLine;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        EXPECT_FALSE(parts[n].line.empty());
        numbersOfLine[traced[n]].insert(parts[n].line);
    }
    ASSERT_EQ(numbersOfLine.size(), 3u);
    std::set<std::wstring> numbers;
    for (const auto& [first, lineNumbers] : numbersOfLine) {
        EXPECT_EQ(lineNumbers.size(), 1u) << "the line of part " << first << " carries "
                                          << lineNumbers.size() << " numbers";
        numbers.insert(lineNumbers.begin(), lineNumbers.end());
    }
    EXPECT_EQ(numbers.size(), 3u);
}

}  // namespace
}  // namespace tarvo::testing
