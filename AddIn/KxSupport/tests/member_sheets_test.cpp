// The member builders' cases drawn side by side on sheets that ezdxf audits and reads back member
// by member (ends, style in the drawing's styles, mirror plane, end cuts), with pictures of the
// plan and a side view of each sheet: every golden case, and whole supports built by the drivers'
// builder sequences.
#include "AddIn/KxSupport/draw/support_drawing.h"
#include "AddIn/KxSupport/tests/builder_cases.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>

namespace {

using namespace kxsupport;
using namespace kxsupport::test;
namespace fs = std::filesystem;

// One sheet: the working drawing, with a label under each case, and the list the checker reads.
class MemberSheet {
public:
    explicit MemberSheet(const std::string& name) : m_folder(fs::path(KX_TEST_OUTPUT_DIR) / name)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_list.open(m_folder / "members.txt", std::ios::binary);
        m_list << std::setprecision(17);
    }

    // Labels the case at x and lists its members with their end cuts.
    void Add(const std::string& label, const std::string& name, double x, const MemberIds& created)
    {
        host::ObjectId text;
        ASSERT_TRUE(AppendToModelSpace(
            std::make_unique<host::Text>(Point3d{x - 300, -700, 0}, host::FromUtf8(label), 80.0),
            text));
        m_list << "case " << label << " " << name << "\n";
        for (host::ObjectId id : created) {
            auto member = host::OpenForRead<host::AecStructuralMember>(id);
            ASSERT_TRUE(member);
            const std::string handle = host::ToUtf8(member->GetHandle().ToText());
            const Point3d& a = member->Start();
            const Point3d& b = member->End();
            m_list << "member " << label << " " << handle << " " << a.x << " " << a.y << " " << a.z
                   << " " << b.x << " " << b.y << " " << b.z << " "
                   << (member->IsMirrored() ? 1 : 0) << " " << host::ToUtf8(member->StyleName())
                   << "\n";
            for (const auto& [kind, cut] :
                 {std::pair{"start", member->StartCut()}, {"end", member->EndCut()}})
                if (cut)
                    m_list << "cut " << label << " " << handle << " " << kind << " "
                           << cut->normal.x << " " << cut->normal.y << " " << cut->normal.z << "\n";
        }
    }

    // Saves the drawing as the sheet and has the checker audit, read back and draw it.
    void Check()
    {
        m_list.close();
        ASSERT_TRUE(host::dxf::Write(*host::WorkingDatabase(), m_folder / "sheet.dxf", {}));
        const fs::path script =
            fs::path(KX_SOURCE_ROOT) / "AddIn" / "KxSupport" / "tests" / "data" / "member_sheet.py";
        const std::string command = "/usr/bin/python3 -B '" + script.string() + "' '" +
                                    m_folder.string() + "' > '" +
                                    (m_folder / "check.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream check(m_folder / "check.txt");
        const std::string output((std::istreambuf_iterator<char>(check)), {});
        EXPECT_EQ(status, 0) << output;
    }

private:
    fs::path m_folder;
    std::ofstream m_list;
};

PlacementRecord Moved(PlacementRecord placement, double x)
{
    for (Point3d& point : placement.points)
        point.x += x;
    return placement;
}

// Every golden case side by side, 1200 apart along x with its label below it.
TEST_F(MemberBuilders, EveryCaseSideBySideOnASheetReadsBackInEzdxf)
{
    MemberSheet sheet("support_member_sheet");
    const struct {
        std::vector<Case> cases;
        PlacementRecord (*placement)();
    } groups[] = {{CeilingCases(), &FacingUp},
                  {UpperLowerCases(), &FacingUp},
                  {VerticalCases(), &RiserOutline},
                  {SideCases(), &FacingUp},
                  {VerticalSideCases(), &RiserOutline},
                  {DiagonalCases(), &FacingUp},
                  {VerticalDiagonalCases(), &RiserOutline}};
    double x = 0.0;
    int number = 0;
    for (const auto& group : groups) {
        for (const Case& c : group.cases) {
            PlacementRecord placement = group.placement();
            SupportDefinition definition = CeilingSupport();
            c.setUp(definition, placement);
            MemberIds created;
            MemberList members;
            ASSERT_TRUE(c.builder(m_route, definition, Moved(placement, x), created, MemberRecord{},
                                  members))
                << c.name;
            sheet.Add("C" + std::to_string(++number), c.name, x, created);
            x += 1200.0;
        }
    }
    sheet.Check();
}

// Whole supports, 2000 apart, each built by its driver's builder sequence: a ceiling support of
// twelve members, a wall support with its knee brace, one with its plan braces, and a
// vertical-duct support with its braces.
TEST_F(MemberBuilders, WholeSupportsWithTheirBracesOnASheetReadBackInEzdxf)
{
    SupportDefinition ceiling = CeilingSupport();
    SetParameter(ceiling, L"L", L"0");
    ceiling.specs[kCeilingSpec] = Spec(L"", L"主材", L"主材");
    ceiling.specs[kSideSpec] = Spec(L"", L"吊り棒", L"吊り棒");
    ceiling.specs[kSideSpec].addBackMember = 1;
    ceiling.specs[kLowerSpec] = Spec(L"副材");
    ceiling.specs[kLowerSpec].addBackMember = 1;
    ceiling.specs[kUpperSpec] = Spec(L"主材");
    ceiling.specs[kUpperSpec].addBackMember = 1;
    ceiling.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");

    SupportDefinition knee = CeilingSupport();
    knee.direction = 2;
    SetParameter(knee, L"T", L"50");
    knee.specs[kSideSpec] = Spec(L"", L"", L"主材");
    knee.specs[kLowerSpec] = Spec(L"主材");
    knee.specs[kUpperSpec] = Spec(L"主材");
    knee.specs[kDiagonalSpec] = Spec(L"斜材");
    knee.specs[kDiagonalSpec].endCut = 1;
    SupportDefinition plan = knee;
    plan.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");
    PlacementRecord wall = FacingUp();
    wall.points[PlacementRecord::kDirection] = {1000, 0, 0};
    wall.points[PlacementRecord::kWallPoint] = {0, -1000, 0};

    SupportDefinition riser = CeilingSupport();
    riser.direction = 4;
    SetParameter(riser, L"T", L"100");
    riser.specs[kSideSpec] = Spec(L"", L"主材", L"主材");
    riser.specs[kLowerSpec] = Spec(L"主材");
    riser.specs[kUpperSpec] = Spec(L"主材");
    riser.specs[kDiagonalSpec] = Spec(L"", L"斜材", L"斜材");
    riser.specs[kDiagonalSpec].endCut = 1;

    const struct {
        const char* label;
        const SupportDefinition& definition;
        PlacementRecord placement;
        std::span<const MemberBuilder> builders;
        size_t members;
    } supports[] = {{"CEILING", ceiling, FacingUp(), HorizontalBuilders(), 12},
                    {"WALL-KNEE", knee, wall, HorizontalBuilders(), 4},
                    {"WALL-PLAN", plan, wall, HorizontalBuilders(), 5},
                    {"RISER", riser, RiserOutline(), VerticalBuilders(), 6}};
    MemberSheet sheet("support_whole_sheet");
    double x = 0.0;
    for (const auto& support : supports) {
        SCOPED_TRACE(support.label);
        MemberIds created;
        MemberList members;
        RunBuilders(support.builders, m_route, support.definition, Moved(support.placement, x),
                    created, MemberRecord{}, members);
        EXPECT_EQ(created.size(), support.members);
        EXPECT_EQ(members.size(), support.members);
        sheet.Add(support.label, support.label, x, created);
        x += 2000.0;
    }
    sheet.Check();
}

}  // namespace
