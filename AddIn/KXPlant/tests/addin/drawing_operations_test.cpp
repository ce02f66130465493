// The drawing operations the database commands share: custom properties through a DXF round trip
// (read back by ezdxf too), an application's strings on an entity of a side drawing, and the
// copies of a drawing's external references with the references rewritten.
#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/drawing/xref_copies.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class DrawingOperationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    // A drawing with a line and, for each name, a reference to that file inserted once.
    void WriteDrawing(const fs::path& file, std::initializer_list<const wchar_t*> references)
    {
        host::Database db = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
        int index = 0;
        for (const wchar_t* reference : references) {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto block = std::make_unique<host::BlockRecord>(L"X" + std::to_wstring(++index));
            ASSERT_EQ(block->SetPathName(reference), host::Status::Ok);
            const auto id = table->Add(std::move(block));
            ASSERT_TRUE(id);
            (void)space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{0, 20.0 * index, 0}, *id));
        }
        space = {};
        ASSERT_TRUE(host::dxf::Write(db, file));
    }
    // The stored paths of the drawing's external references, as ezdxf reads them.
    std::string EzdxfXrefPaths(const fs::path& file)
    {
        const fs::path script = m_root / "xrefs.py";
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "for b in doc.blocks:\n"
                                 "    if b.block_record.is_xref:\n"
                                 "        print(b.block.dxf.xref_path)\n";
        return RunPython(script, file);
    }
    std::string RunPython(const fs::path& script, const fs::path& file)
    {
        const fs::path out = m_root / "python.txt";
        const std::string command = "/usr/bin/python3 -B '" + script.string() + "' '" +
                                    file.string() + "' > '" + out.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        return text.str();
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

TEST_F(DrawingOperationsTest, APropertyMissingIsEmptyAndASetOneSurvivesTheFile)
{
    host::Database db = host::Database::CreateDefault();
    std::wstring value = L"unchanged";
    EXPECT_TRUE(kxplant::GetDrawingProperty(db, L"図面番号", value));
    EXPECT_EQ(value, L"");

    ASSERT_TRUE(kxplant::SetDrawingProperty(db, L"図面番号", L"11"));
    ASSERT_TRUE(kxplant::SetDrawingProperty(db, L"図面番号", L"12"));
    ASSERT_TRUE(kxplant::SetDrawingProperty(db, L"施設名ｺｰﾄﾞ", std::wstring(200, L'a')));
    const fs::path file = Root() / "props.dxf";
    ASSERT_TRUE(host::dxf::Write(db, file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(kxplant::GetDrawingProperty(read->db, L"図面番号", value));
    EXPECT_EQ(value, L"12");
    EXPECT_TRUE(kxplant::GetDrawingProperty(read->db, L"施設名ｺｰﾄﾞ", value));
    EXPECT_EQ(value.size(), 127u) << "the value goes through a buffer of 128 characters";

    const fs::path script = Root() / "props.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "props = doc.rootdict['DWGPROPS']\n"
                             "print([v for c, v in props.tags if c == 300][0])\n";
    EXPECT_EQ(RunPython(script, file), "図面番号=12\n");
}

TEST_F(DrawingOperationsTest, StringsAreWrittenWholeOnASideDrawingAndAnUnwritableEntityGetsNone)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    }
    const auto strings = [line] {
        auto object = host::OpenForRead(line);
        return object->XData(L"FM_SETUBI_NO");
    };
    ASSERT_EQ(kxplant::SetXDataStrings(db, line, L"FM_SETUBI_NO", {L"5", L"6"}), 0);
    EXPECT_EQ(strings().size(), 3u);
    ASSERT_EQ(kxplant::SetXDataStrings(db, line, L"FM_SETUBI_NO", {L"7"}), 0);
    ASSERT_EQ(strings().size(), 2u);
    EXPECT_EQ(std::get<std::wstring>(strings()[1].value), L"7");
    // The host keeps no application without data: an empty list leaves nothing of it.
    ASSERT_EQ(kxplant::SetXDataStrings(db, line, L"FM_SETUBI_NO", {}), 0);
    EXPECT_TRUE(strings().empty());

    {
        auto object = host::OpenForWrite(line);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }
    EXPECT_EQ(kxplant::SetXDataStrings(db, line, L"FM_SETUBI_NO", {L"9"}), -1);
    EXPECT_EQ(kxplant::SetXDataStrings(db, {}, L"FM_SETUBI_NO", {L"9"}), -1);
}

TEST_F(DrawingOperationsTest, ReferencesAreCopiedLevelByLevelAndTheDrawingPointsAtTheCopies)
{
    const fs::path source = Root() / "source";
    const fs::path target = Root() / "X";
    fs::create_directories(source);
    fs::create_directories(target);
    WriteDrawing(source / "b.dxf", {});
    WriteDrawing(source / "a.dxf", {L"b.dxf"});
    WriteDrawing(source / "plan.dxf", {L"a.dxf"});

    // Each run works on its own copy of the drawing, as a registration does.
    const fs::path work = source / "work.dxf";
    fs::copy_file(source / "plan.dxf", work);
    ASSERT_EQ(kxplant::CopyExternalReferences(work, target, 12, 1), 0);
    EXPECT_TRUE(fs::is_regular_file(target / "0000000012_1_a.dxf"));
    EXPECT_TRUE(fs::is_regular_file(target / "0000000012_2_b.dxf"));
    EXPECT_EQ(EzdxfXrefPaths(work), (target / "0000000012_1_a.dxf").string() + "\n");
    EXPECT_EQ(EzdxfXrefPaths(target / "0000000012_1_a.dxf"),
              (target / "0000000012_2_b.dxf").string() + "\n");

    fs::copy_file(source / "plan.dxf", work, fs::copy_options::overwrite_existing);
    EXPECT_EQ(kxplant::CopyExternalReferences(work, target, 12, 1), host::syserr::kFileExists)
        << "the second run stops at the first copy";
    EXPECT_EQ(EzdxfXrefPaths(work), "a.dxf\n") << "and leaves the drawing as it was";
}

TEST_F(DrawingOperationsTest, ADrawingWithoutReferencesIsNotWritten)
{
    const fs::path file = Root() / "plain.dxf";
    WriteDrawing(file, {});
    const auto before = fs::last_write_time(file);
    EXPECT_EQ(kxplant::CopyExternalReferences(file, Root(), 12, 1), 0);
    EXPECT_EQ(fs::last_write_time(file), before);
    EXPECT_EQ(kxplant::CopyExternalReferences(Root() / "none.dxf", Root(), 12, 1), -1);
}

TEST_F(DrawingOperationsTest, AReferenceOutsideItsFolderIsCopiedUnderItsNameIntoTheTarget)
{
    const fs::path plans = Root() / "plans";
    const fs::path target = Root() / "X";
    fs::create_directories(plans);
    fs::create_directories(target);
    WriteDrawing(Root() / "b.dxf", {});
    WriteDrawing(plans / "plan.dxf", {L"../b.dxf"});
    ASSERT_EQ(kxplant::CopyExternalReferences(plans / "plan.dxf", target, 12, 1), 0);
    EXPECT_TRUE(fs::is_regular_file(target / "0000000012_1_b.dxf"));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(target))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u) << "nothing lands elsewhere";
    EXPECT_EQ(kxplant::XrefCopyName(target, L"..\\..\\b.dxf", 12, 2),
              target / "0000000012_2_b.dxf");
    EXPECT_EQ(kxplant::XrefCopyName(target, L"sub/b.dxf", 0, 2), target / "b.dxf");
}

}  // namespace
