// Equipment placed as an add-in places it, through the probe add-in's calls of the exports bound
// by name in the loaded Tarvo.arx: the sample box item of the parts library (drawing name "P001")
// drawn by the parametric dispatcher from its parameter set, an existing item given only its
// records, an item without a drawing name or with a path out of the library refused with the
// drawing as it was, the route-layer row of the deepest matching folder, and the box
// placeholder drawn from the caller's values.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using ProbeMakeEquipment = int(const wchar_t*, int, const wchar_t*, const Point3d*, double,
                               const std::vector<double>*, const ObjectId*, ObjectId*, int*);
using ProbeMakeEquipmentBox = int(const wchar_t*, int, const wchar_t*, const Point3d*, double,
                                  const host::StringList*, const host::StringList*,
                                  const ObjectId*, ObjectId*, int*);

constexpr wchar_t kBox[] = L"C:\\kx\\Parts\\機器\\箱型機器\\BOX.csv";

// What the drawing holds: its model-space entities and block definitions, by id.
struct DrawingContents {
    host::ObjectIdList entities;
    host::ObjectIdList blocks;
    friend bool operator==(const DrawingContents&, const DrawingContents&) = default;
};

class EquipmentCreateTest : public AddInTest {
protected:
    // The plug-in in a new drawing, the sample box item in the parts library, a route-layer
    // table of the two rows, and the probe; false, with the failure recorded, when any is missing.
    bool Load()
    {
        UseSettingsText("");
        CopySampleFolders({"Parts/機器/箱型機器"});
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        WriteBytes(SystemDir() / "経路画層.lay",
                   "経路画層テーブル\n画層|色|赤|緑|青|予備|フォルダ|\n"
                   "EQ_ALL|3|0|255|0||C:\\kx\\Parts\\機器\\|\n"
                   "EQ_BOX|5|0|0|255||C:\\kx\\Parts\\機器\\箱型機器\\|\n");
        m_db = NewDrawingWithPlugIn(m_tarvo);
        if (m_db == nullptr)
            return false;
        m_make = LoadTestAddIn<ProbeMakeEquipment>(KX_ADDIN_PROBE_PATH, "probe_make_equipment");
        m_makeBox = reinterpret_cast<ProbeMakeEquipmentBox*>(
            host::FindExport(m_addIn, "probe_make_equipment_box"));
        return m_make != nullptr && m_makeBox != nullptr;
    }
    // A copy of the sample's tables in another folder of the installation ("\" separated below
    // C:\kx); the path of its BOX.csv.
    std::wstring CopyBoxTo(const std::string& folder)
    {
        const fs::path from = Installation() / "Parts" / fs::u8path("機器/箱型機器");
        const fs::path to = Installation() / fs::u8path(folder);
        fs::create_directories(to);
        for (const char* name : {"BOX.csv", "BOX1.csw", "BOX.pat", "P001-01.dxf"})
            fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
        std::string windows = folder;
        for (char& c : windows)
            if (c == '/')
                c = '\\';
        return L"C:\\kx\\" + host::FromUtf8(windows) + L"\\BOX.csv";
    }
    int Make(const std::wstring& list, const Point3d& point, ObjectId& out,
             const std::vector<double>* overrides = nullptr, const ObjectId* existing = nullptr,
             int display = 1)
    {
        int result = -99;
        EXPECT_EQ(m_make(list.c_str(), display, L"01", &point, 0.0, overrides, existing, &out,
                         &result),
                  1)
            << "not done";
        return result;
    }
    DrawingContents Contents() const
    {
        DrawingContents contents;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId()))
            contents.entities = space->EntityIds();
        if (auto table = host::OpenForRead<host::BlockTable>(m_db->BlockTableId()))
            contents.blocks = table->Records();
        return contents;
    }
    static std::wstring Attribute(ObjectId id, const wchar_t* name)
    {
        return CAttributeData().GetValueAttID(id, name);
    }
    static std::wstring Link(ObjectId id)
    {
        const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
        return link && !link->empty() ? link->front() : L"(none)";
    }
    // Width and depth of the item's drawing in plan.
    static std::optional<std::pair<double, double>> PlanSize(ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
        const auto extents = reference->GeomExtents();
        if (!extents)
            return std::nullopt;
        return std::pair{extents->Max().x - extents->Min().x, extents->Max().y - extents->Min().y};
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
    ProbeMakeEquipment* m_make = nullptr;
    ProbeMakeEquipmentBox* m_makeBox = nullptr;
};

TEST_F(EquipmentCreateTest, AParametricItemIsDrawnFromItsParameterSetOrTheCallersNumbers)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        std::optional<std::vector<double>> overrides;
        double width, depth;
        const wchar_t* widthText;
    };
    const Case cases[] = {
        {"the parameter set's triples", std::nullopt, 800, 400, L"800"},
        {"as many numbers as the set has", std::vector<double>{1000, 500, 700}, 1000, 500,
         L"1000"},
        {"a count that differs is ignored", std::vector<double>{1000, 500}, 800, 400, L"800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectId placed;
        ASSERT_EQ(Make(kBox, {100, 200, 2500}, placed, c.overrides ? &*c.overrides : nullptr), 0);
        ASSERT_FALSE(placed.IsNull());
        const auto size = PlanSize(placed);
        ASSERT_TRUE(size) << "no drawing in the item's block";
        EXPECT_NEAR(size->first, c.width, 1e-6);
        EXPECT_NEAR(size->second, c.depth, 1e-6);
        EXPECT_EQ(Attribute(placed, L"S401"), L"2500");
        EXPECT_EQ(Attribute(placed, L"SW01"), c.widthText);
        EXPECT_EQ(Attribute(placed, L"SD01"), c.overrides && c.overrides->size() == 3
                                                  ? std::wstring(L"500")
                                                  : std::wstring(L"400"));
        EXPECT_EQ(Link(placed), L"0|||01|\\機器\\箱型機器\\|1|");
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Position().z, 0.0) << "the height goes to S401 only";
        EXPECT_EQ(reference->Layer(), L"EQ_BOX");
        EXPECT_EQ(reference->ColorIndex(), 5);
    }
}

TEST_F(EquipmentCreateTest, AnExistingItemGetsOnlyTheTwoRecords)
{
    ASSERT_TRUE(Load());
    ObjectId first;
    ASSERT_EQ(Make(kBox, {0, 0, 1000}, first), 0);
    const DrawingContents before = Contents();
    const ObjectId untouched = ObjectId::FromBits(0x77);
    ObjectId out = untouched;
    ASSERT_EQ(Make(kBox, {0, 0, 3000}, out, nullptr, &first, 0), 0);
    EXPECT_EQ(out, untouched) << "the out id is written for an item made here only";
    EXPECT_EQ(Contents(), before) << "no geometry is made";
    EXPECT_EQ(Attribute(first, L"S401"), L"3000");
    EXPECT_EQ(Link(first), L"0|||01|\\機器\\箱型機器\\|0|");
}

TEST_F(EquipmentCreateTest, ARefusedItemLeavesTheDrawingAsItWas)
{
    ASSERT_TRUE(Load());
    const fs::path folder = Installation() / "Parts" / fs::u8path("機器/箱型機器");
    WriteBytes(folder / "NONAME.csv", "SSNM|NONAME|6|0|99|0|\n");
    WriteBytes(folder / "ESCAPE.csv", "SDNM|..\\..\\BOX|6|0|99|0|\n");
    // A whole item outside the library: only the path check keeps it out.
    CopyBoxTo("Other");
    struct Case {
        const char* what;
        std::wstring list;
        int result;
    };
    const Case cases[] = {
        {"no drawing name", L"C:\\kx\\Parts\\機器\\箱型機器\\NONAME.csv", -2},
        {"a drawing name stepping out of the folder", L"C:\\kx\\Parts\\機器\\箱型機器\\ESCAPE.csv",
         -1},
        {"a list path stepping out of the library", L"C:\\kx\\Parts\\機器\\..\\..\\Other\\BOX.csv",
         -1},
        {"a list outside the library", L"C:\\kx\\Other\\BOX.csv", -1},
        {"a list that is not there", L"C:\\kx\\Parts\\機器\\箱型機器\\MISSING.csv", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawingContents before = Contents();
        ObjectId out;
        EXPECT_EQ(Make(c.list, {0, 0, 0}, out), c.result);
        EXPECT_TRUE(out.IsNull());
        EXPECT_EQ(Contents(), before);
    }
}

TEST_F(EquipmentCreateTest, TheSingleLineDrawingIsTheOneSSDNMNames)
{
    ASSERT_TRUE(Load());
    const fs::path folder = Installation() / "Parts" / fs::u8path("機器/箱型機器");
    // As the library's pump list: the single-line name under SSNM only.
    WriteBytes(folder / "SSNMONLY.csv", "SSNM|P001|6|0|99|0|\nSDNM|P001|6|0|99|0|\n");
    fs::copy_file(folder / "BOX.pat", folder / "SSNMONLY.pat");
    fs::copy_file(folder / "BOX1.csw", folder / "SSNMONLY1.csw");
    struct Case {
        const char* what;
        std::wstring list;
        int display;
        int result;
    };
    const Case cases[] = {
        // The box's SSNM names BOX, a drawing the folder does not hold: only SSDNM places it.
        {"the box single-line: SSDNM P001", kBox, 0, 0},
        {"a list with SSNM alone single-line", L"C:\\kx\\Parts\\機器\\箱型機器\\SSNMONLY.csv", 0,
         -2},
        {"the same list double-line: SDNM", L"C:\\kx\\Parts\\機器\\箱型機器\\SSNMONLY.csv", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawingContents before = Contents();
        ObjectId placed;
        EXPECT_EQ(Make(c.list, {0, 0, 0}, placed, nullptr, nullptr, c.display), c.result);
        EXPECT_EQ(placed.IsNull(), c.result != 0);
        if (c.result != 0)
            EXPECT_EQ(Contents(), before);
        else
            EXPECT_TRUE(PlanSize(placed)) << "drawn by the parametric code";
    }
}

TEST_F(EquipmentCreateTest, TheDeepestRouteLayerRowOfTheListsFolderWins)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        std::string folder;
        const wchar_t* layer;
        int colour;
    };
    const Case cases[] = {
        {"a folder below the deeper row's folder", "Parts/機器/箱型機器/小型", L"EQ_BOX", 5},
        {"the kind folder itself", "Parts/機器", L"EQ_ALL", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectId placed;
        ASSERT_EQ(Make(CopyBoxTo(c.folder), {0, 0, 0}, placed), 0);
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Layer(), c.layer);
        EXPECT_EQ(reference->ColorIndex(), c.colour);
    }
}

TEST_F(EquipmentCreateTest, TheBoxIsDrawnFromTheCallersValues)
{
    ASSERT_TRUE(Load());
    const host::StringList ids{L"SW01", L"SD01", L"SH01", L"NOT_IN_TEMPLATE"};
    const host::StringList values{L"300", L"200", L"100", L"9"};
    const Point3d point{50, 50, 1500};
    ObjectId placed;
    int result = -99;
    ASSERT_EQ(m_makeBox(kBox, 1, L"01", &point, 0.0, &ids, &values, nullptr, &placed, &result), 1);
    ASSERT_EQ(result, 0);
    const auto size = PlanSize(placed);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->first, 300, 1e-6);
    EXPECT_NEAR(size->second, 200, 1e-6);
    EXPECT_EQ(Link(placed), L"0|\\機器\\IFCBOX.pat|0|01||1|");
    EXPECT_EQ(Attribute(placed, L"S401"), L"1500");
    EXPECT_EQ(Attribute(placed, L"NOT_IN_TEMPLATE"), L"") << "ids the template lacks are not added";

    const DrawingContents before = Contents();
    const host::StringList shorter{L"300"};
    ObjectId out;
    ASSERT_EQ(m_makeBox(kBox, 1, L"01", &point, 0.0, &ids, &shorter, nullptr, &out, &result), 1);
    EXPECT_EQ(result, -1) << "the lists pair by index";
    EXPECT_EQ(Contents(), before);
}

}  // namespace
}  // namespace tarvo::testing
