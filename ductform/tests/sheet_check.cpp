/*
 * Writes a sheet's drawing to disk, has a Python script audit the saved file in a child process,
 * and renders the drawing to a picture. Problems are recorded as gtest failures, and the audit's
 * findings come back as a stream that the caller can read on from.
 */
#include "ductform/tests/sheet_check.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ductform::test {

std::filesystem::path SheetLinetypes()
{
    return std::filesystem::path(KX_TEST_DATA_DIR) / "../../../data/System/kx.lin";
}

std::vector<host::ObjectId> SheetBlockEntities(host::Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId());
    auto id = table->GetId(name);
    EXPECT_TRUE(id) << host::ToUtf8(std::wstring(name));
    if (!id)
        return {};
    table.Close();
    auto block = host::OpenForRead<host::BlockRecord>(*id);
    // The ids are copied out, so the result does not depend on the block staying open.
    const host::ObjectIdList ids = block->EntityIds();
    return {ids.begin(), ids.end()};
}

std::optional<std::ifstream> SaveSheetAndAudit(const host::Database& db,
                                               const std::filesystem::path& dir,
                                               const std::string& name, const std::string& prefix)
{
    std::filesystem::create_directories(dir);
    const auto drawing = dir / name;
    if (!host::dxf::Write(db, drawing)) {
        ADD_FAILURE() << "cannot save " << drawing;
        return std::nullopt;
    }
    // For "a.dxf" the report is "a_block_extents.txt" in the same directory.
    const auto report = dir / (drawing.stem().string() + "_block_extents.txt");
    const auto script = std::filesystem::path(KX_TEST_DATA_DIR) / "block_extents.py";
    // Both paths are quoted so that spaces survive the shell. The prefix goes in bare and has to
    // be a single plain shell word.
    const std::string command = "/usr/bin/python3 \"" + script.string() + "\" \"" +
                                drawing.string() + "\" " + prefix + " > \"" + report.string() +
                                "\"";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
        return std::nullopt;
    }
    std::ifstream in(report);
    std::string word;
    int errors = -1;
    if (!(in >> word >> errors)) {
        ADD_FAILURE() << "no audit line in " << report;
        return std::nullopt;
    }
    // Neither expectation returns early: when the audit counts errors, the failure is recorded and
    // the stream is still handed back.
    EXPECT_EQ(word, "audit");
    EXPECT_EQ(errors, 0) << drawing;
    return in;
}

void ExpectSheetPicture(const host::Database& db, const std::filesystem::path& file, int width,
                        int height)
{
    host::DrawingPicture picture;
    picture.size = {width, height};
    EXPECT_EQ(host::RenderDrawing(db, picture, file), host::Status::Ok) << file;
}

}  // namespace ductform::test
