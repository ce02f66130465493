// The add-in's code called in the test program on a host root of the case's own (the frame
// fixture's main settings file, with its system folder "C:\kx\System"), Tarvo.arx loaded so that
// the settings routines find the system folder, and a drawing of layers WALL, DOOR and A-GRID
// with entities in model space, in a layout and inside a block definition.
#pragma once

#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"
#include "AddIn/KxXrefCommands/overlay/overlay_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kxxref_test {

namespace fs = std::filesystem;

inline fs::path DataFile(const char* name)
{
    return fs::path(KX_TEST_DATA_DIR) / fs::u8path(name);
}

class XrefFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxxref::ResetHandOver();
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"KxXrefCommands.arx"))
            (void)host::UnloadPlugIn(L"KxXrefCommands.arx");
        kxxref::CloseOverlayDialog();
        kxxref::CloseLayerSetDialog();
        kxxref::ResetHandOver();
        FrameFixture::TearDown();
    }
    // "<root>/drive-c/kx/System/Custom/画層", where "C:\kx\System\Custom\画層" leads.
    fs::path LayerFolder() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("画層");
    }
};

// Layers WALL (colour 7), DOOR and A-GRID; on each two lines in model space, one in the paper
// space layout, and one inside the block "FIXTURE", whose reference stands on A-GRID.
inline void BuildLayerDrawing(host::Database& db)
{
    for (const wchar_t* name : {L"WALL", L"DOOR", L"A-GRID"})
        ASSERT_TRUE(host::FindOrAddLayer(db, name));
    auto blocks = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
    auto fixture = blocks->Add(std::make_unique<host::BlockRecord>(L"FIXTURE"));
    ASSERT_TRUE(fixture);
    blocks.Close();
    const host::ObjectId paper = db.PaperSpaceId();
    auto append = [&db](host::ObjectId block, const wchar_t* layer, double y) {
        auto line = std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{10, y, 0});
        line->SetDatabaseDefaults(db);
        ASSERT_EQ(line->SetLayer(layer), host::Status::Ok);
        auto record = db.OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record->AppendEntity(std::move(line)));
    };
    double y = 0;
    for (const wchar_t* layer : {L"WALL", L"DOOR", L"A-GRID"}) {
        append(db.ModelSpaceId(), layer, y++);
        append(db.ModelSpaceId(), layer, y++);
        append(paper, layer, y++);
        append(*fixture, layer, y++);
    }
    auto reference = std::make_unique<host::BlockReference>(host::Point3d{50, 50, 0}, *fixture);
    reference->SetDatabaseDefaults(db);
    ASSERT_EQ(reference->SetLayer(L"A-GRID"), host::Status::Ok);
    auto model = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(model->AppendEntity(std::move(reference)));
}

}  // namespace kxxref_test
