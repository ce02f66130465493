// A clean working drawing per test with the add-in's data reset, section blocks built in code and
// the test's own output folder.
#pragma once

#include "AddIn/KXGenTaniDlg/app/startup.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gentani_test {

namespace fs = std::filesystem;

// A point in the drawing's XY plane, written {x, y} in the tables.
using XY = std::array<double, 2>;

inline host::Point3d At(const XY& xy)
{
    return host::Point3d(xy[0], xy[1], 0.0);
}

// Base for tests that need a drawing. Documents, system variables and the add-in's data belong to
// the whole process, so they are reset both before and after each test, and no test depends on the
// order they run in.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        gentani::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // m_doc.
        ASSERT_TRUE(doc);
        m_doc = *doc;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after suite and test, so tests do not overwrite one another's files;
        // it is emptied first, so files of an earlier run cannot pass for new ones.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // The add-in's data is reset while the drawing is still open, then the drawing is closed.
        // From then on m_doc must not be used.
        gentani::ResetProcessState();
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    const fs::path& Folder() const { return m_folder; }

    // The closed flag supplies the last edge, so four points make a rectangle and the first is not
    // repeated. EXPECT is used because ASSERT needs a function that returns void.
    static std::unique_ptr<host::Polyline> Outline(const std::vector<XY>& points,
                                                   bool closed = true)
    {
        auto polyline = std::make_unique<host::Polyline>();
        for (const XY& p : points)
            EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), host::Point2d(p[0], p[1])),
                      host::Status::Ok);
        EXPECT_EQ(polyline->SetClosed(closed), host::Status::Ok);
        return polyline;
    }
    // Takes over the entities: the caller's pointers are moved into the block in the order given,
    // which is also their order in the definition.
    host::ObjectId AddBlock(const std::wstring& name,
                            std::vector<std::unique_ptr<host::Entity>> entities)
    {
        // The table is closed at the end of the inner scope, before the new record is opened for
        // writing. A refused name makes value() throw, which fails the test.
        host::ObjectId id;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            id = table->Add(std::make_unique<host::BlockRecord>(name)).value();
        }
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        for (auto& e : entities)
            EXPECT_TRUE(block->AppendEntity(std::move(e)));
        return id;
    }
    host::ObjectId AddToModelSpace(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    // The angle is in radians; by default the block sits unrotated at the origin.
    host::ObjectId AddReference(host::ObjectId block, const XY& at = {}, double rotationRad = 0)
    {
        auto ref = std::make_unique<host::BlockReference>(At(at), block);
        EXPECT_EQ(ref->SetRotationRad(rotationRad), host::Status::Ok);
        return AddToModelSpace(std::move(ref));
    }
    // A section block: one closed outline through the points, referenced at the position.
    host::ObjectId AddSection(const std::wstring& name, const std::vector<XY>& points,
                              const XY& at = {}, double rotationRad = 0)
    {
        std::vector<std::unique_ptr<host::Entity>> members;
        members.push_back(Outline(points));
        return AddReference(AddBlock(name, std::move(members)), at, rotationRad);
    }
    static void Write(host::ObjectId id, const wchar_t* app, const host::StringList& elements)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, elements), hostutil::XDataWrite::Written);
    }
    static host::StringList Read(host::ObjectId id, const wchar_t* app)
    {
        // The marker keeps missing data apart from data that is present but empty, so a comparison
        // shows which it was.
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"<absent>"});
    }
    // Saves the drawing into the test's folder, where the run's audit finds it.
    void Save(const std::string& name)
    {
        ASSERT_EQ(host::dxf::Write(Db(), m_folder / name).status(), host::Status::Ok);
    }

private:
    // Borrowed from the document manager, which closes it in TearDown; never deleted here.
    host::Document* m_doc = nullptr;
    fs::path m_folder;
};

// Compares x and y alone; a wrong height goes unnoticed and needs its own check.
inline void ExpectNear(const host::Point3d& actual, const XY& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected[0], tolerance);
    EXPECT_NEAR(actual.y, expected[1], tolerance);
}

}  // namespace gentani_test
