// Fittings as the main plug-in's route palettes draw them, given their 3D blocks by insert3dParts,
// all through the real load in hostcad (Tarvo.arx and kx3dview.arx on a copy of the sample data):
// the solids of every fitting's 3D block lie on its plan piece in plan, filling it up to its
// flanges, and span the route's section at the fitting's height (a rectangular duct's standing on
// it, its bottom; a round one's about it), for each kind of fitting the sample part tables
// name, each way it turns, and for the duct elbow of the sample 3D drawing (its riser, the other
// part drawn about its middle, stands vertical: pipe_route_model_test).
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fitting_placement {

namespace fs = std::filesystem;

// The plan's flanges stand 25 beyond a duct's sides; the 3D body is the duct's own section.
constexpr double kFlange = 25.0;
// Facets of round bodies and the plan's line ends.
constexpr double kSlack = 5.0;

// A plan part of a saved drawing: its records' facts and the extents of its plan piece and of
// its 3D block's reference.
struct PlacedPart {
    std::wstring handle;
    std::wstring linkKind;
    std::wstring code;   // "複線PG" of KX_DUCTPARA, or of the block's KX_PROG_PARTS
    std::wstring vsNo;   // "VsNo" likewise
    double height = 0.0; // S401
    host::Extents3d plan;
    std::optional<host::Extents3d> model;
    int models = 0;      // references of "_KX_3D<handle>"
};

std::wstring ItemOf(const std::optional<host::StringList>& items, std::wstring_view key,
                    wchar_t separator)
{
    if (!items)
        return {};
    const std::wstring prefix = std::wstring(key) + separator;
    for (const std::wstring& item : *items)
        if (item.starts_with(prefix)) {
            const std::wstring rest = item.substr(prefix.size());
            return separator == L'|' ? rest.substr(0, rest.find(L'|')) : rest;
        }
    return {};
}

// The extents of the plan piece's drawing: without its texts, its points (the connection points
// lie on the run's centre line, off a tap tee's collar) and its hidden-line mask (a pipe's is
// wider than the pipe).
host::Extents3d PlanExtents(const host::BlockReference& reference)
{
    host::Extents3d box;
    std::vector<std::unique_ptr<host::Entity>> pieces;
    if (reference.Explode(pieces) != host::Status::Ok)
        return box;
    for (const auto& piece : pieces) {
        if (host::Cast<host::Text>(piece.get()) || host::Cast<host::MText>(piece.get()) ||
            host::Cast<host::PointEntity>(piece.get()) || piece->Layer() == L"_KX_HIDE")
            continue;
        if (auto extents = piece->GeomExtents())
            box.AddExtents(*extents);
    }
    return box;
}

std::vector<PlacedPart> PlacedParts(const fs::path& drawing)
{
    std::vector<PlacedPart> parts;
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing;
    if (!read)
        return parts;
    host::Database& db = read->db;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    struct Model {
        std::wstring name;
        host::Extents3d box;
    };
    std::vector<Model> models;
    std::vector<host::ObjectId> planIds;
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (record && record->Name().starts_with(L"_KX_3D")) {
            if (auto box = reference->GeomExtents())
                models.push_back({record->Name(), *box});
        } else if (hostutil::XDataStrings(id, L"KX_LINK")) {
            planIds.push_back(id);
        }
    }
    for (const host::ObjectId& id : planIds) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        PlacedPart part;
        part.handle = reference->GetHandle().ToText();
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        part.linkKind = link && !link->empty() ? link->front().substr(0, link->front().find(L'|'))
                                               : L"";
        auto para = hostutil::XDataStrings(id, L"KX_DUCTPARA");
        if (!para)
            para = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_PROG_PARTS");
        part.code = ItemOf(para, L"複線PG", L':');
        part.vsNo = ItemOf(para, L"VsNo", L':');
        part.height = host::WtoF(ItemOf(hostutil::XDataStrings(id, L"KX_ATTR"), L"S401", L'|'));
        part.plan = PlanExtents(*reference);
        for (const Model& model : models)
            if (model.name == L"_KX_3D" + part.handle) {
                part.model = model.box;
                ++part.models;
            }
        parts.push_back(part);
    }
    return parts;
}

class FittingPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "fitting_placement";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data" / "Temp");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    // hostcad with both plug-ins on the script; the saved drawing's parts.
    std::vector<PlacedPart> Run(const fs::path& script, const char* saved)
    {
        // The main plug-in reads the hand-over file, and deletes it, at every load.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        const auto run = host::test::RunHostcad(
            {"--root", (m_root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
             KX_3DVIEW_MODULE_PATH, "--script", script.string()},
            m_root / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return PlacedParts(m_root / saved);
    }
    fs::path m_root;
};

struct FittingCase {
    const char* what;
    bool sampleDrawing;    // the sample 3D drawing, else the drawn routes
    const wchar_t* handle; // in the sample drawing; in the routes the part is found by:
    const wchar_t* linkKind;
    const wchar_t* code;
    const wchar_t* vsNo;
    double section;        // the route's section height at the part's S401
    bool standsOnHeight;   // S401 is the section's bottom (rectangular), else its centre
};

TEST_F(FittingPlacementTest, EveryFittingsSolidsLieOnItsPlanPieceAndInItsRoutesSection)
{
    const auto routes = Run(fs::path(KX_TEST_DATA_DIR) / "fitting_routes.scr", "routes.dxf");
    std::ofstream(m_root / "model3d.scr", std::ios::binary)
        << "@open \"data/Drawings/model3d.dxf\"\ninsert3dParts\n\n@save copy \"model3d.dxf\"\n";
    const auto sample = Run(m_root / "model3d.scr", "model3d.dxf");
    const std::vector<FittingCase> cases = {
        {"rectangular elbow turning left (the plan's mirror image)", false, nullptr, L"2",
         L"LJD120", L"2", 300, true},
        {"rectangular elbow turning right", false, nullptr, L"2", L"LJD120", L"1", 300, true},
        {"rectangular fork tee, its branch to the south", false, nullptr, L"2", L"LJD140", L"2",
         300, true},
        {"rectangular tap tee on a run drawn westwards", false, nullptr, L"2", L"LJD141", L"1",
         300, true},
        {"rectangular reducer", false, nullptr, L"2", L"LJD110", L"1", 300, true},
        {"round duct elbow", false, nullptr, L"2", L"LJD420", L"2", 200, false},
        {"round duct tee", false, nullptr, L"2", L"LJD440", L"1", 200, false},
        {"pipe elbow turning left", false, nullptr, L"1", L"LJD420", L"2", 21.7, false},
        {"pipe elbow turning right", false, nullptr, L"1", L"LJD420", L"1", 21.7, false},
        {"the sample drawing's duct elbow", true, L"46C", nullptr, nullptr, nullptr, 300, true},
    };
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const PlacedPart*> found;
        for (const PlacedPart& part : c.sampleDrawing ? sample : routes) {
            const bool match = c.handle ? part.handle == c.handle
                                        : part.linkKind == c.linkKind && part.code == c.code &&
                                              part.vsNo == c.vsNo;
            if (match)
                found.push_back(&part);
        }
        ASSERT_EQ(found.size(), 1u);
        const PlacedPart& part = *found.front();
        ASSERT_EQ(part.models, 1) << host::ToUtf8(part.handle);
        ASSERT_TRUE(part.plan.IsValid());
        const host::Extents3d& model = *part.model;
        const host::Extents3d& plan = part.plan;
        // In plan: on the piece, and as far as its flanges.
        EXPECT_GE(model.Min().x, plan.Min().x - kSlack);
        EXPECT_GE(model.Min().y, plan.Min().y - kSlack);
        EXPECT_LE(model.Max().x, plan.Max().x + kSlack);
        EXPECT_LE(model.Max().y, plan.Max().y + kSlack);
        EXPECT_LE(model.Min().x, plan.Min().x + kFlange + kSlack);
        EXPECT_LE(model.Min().y, plan.Min().y + kFlange + kSlack);
        EXPECT_GE(model.Max().x, plan.Max().x - kFlange - kSlack);
        EXPECT_GE(model.Max().y, plan.Max().y - kFlange - kSlack);
        // In height: the route's section at the part's height.
        const double bottom = c.standsOnHeight ? part.height : part.height - c.section / 2;
        EXPECT_NEAR(model.Min().z, bottom, kSlack);
        EXPECT_NEAR(model.Max().z, bottom + c.section, kSlack);
    }
}

}  // namespace fitting_placement
