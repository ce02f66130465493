// What the rack fitting drawings of the tests share: their connection points as our drawing holds
// them, the drawing saved and read back by the independent check, and its picture.
#pragma once

#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tarvo::rack::testing {

// The connection points of a reference's block, in drawing coordinates.
inline std::vector<host::Point3d> WorldConnectPoints(const host::BlockReference& reference)
{
    std::vector<host::Point3d> points;
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return points;
    const host::Matrix3d transform = reference.BlockTransform();
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id);
            point && point->Layer() == KXCONECT_LAYER)
            points.push_back(transform * point->Position());
    return points;
}

// Saves the drawing and reads it back with the independent check: its audit line and, per "RB"
// reference of model space, the connection points its block holds.
struct CheckedDrawing {
    int auditErrors = -1;
    int auditFixes = -1;
    std::map<std::string, int> connectPoints;
    int unreferencedBlocks = -1;  // block definitions, layouts aside, that no reference names
};

inline CheckedDrawing SaveAndCheck(const host::Database& db, const std::filesystem::path& dxf)
{
    CheckedDrawing checked;
    EXPECT_TRUE(host::dxf::Write(db, dxf)) << dxf;
    const auto script = std::filesystem::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" /
                        "rack_fittings_check.py";
    const auto report = std::filesystem::path(dxf).replace_extension(".check.txt");
    const std::string command = "/usr/bin/python3 -B \"" + script.string() + "\" \"" +
                                dxf.string() + "\" > \"" + report.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    std::string word;
    if (!(in >> word >> checked.auditErrors >> checked.auditFixes) || word != "audit")
        ADD_FAILURE() << "no audit line in " << report;
    std::string name;
    int count = 0;
    while (in >> name >> count) {
        if (name == "unreferenced")
            checked.unreferencedBlocks = count;
        else
            checked.connectPoints[name] = count;
    }
    return checked;
}

// How many connection points our own drawing holds in each "RB" reference's block of model space.
inline std::map<std::string, int> OwnConnectPoints(const host::Database& db)
{
    std::map<std::string, int> counts;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        const std::string name = host::ToUtf8(block->Name());
        if (name.rfind("RB", 0) == 0)
            counts[name] = static_cast<int>(WorldConnectPoints(*reference).size());
    }
    return counts;
}

// Model space rendered at the given size, framed on what it holds; the picture read back.
inline void RenderModelSpace(const host::Database& db, const std::filesystem::path& png,
                             int widthPx, int heightPx)
{
    host::DrawingPicture picture;
    picture.size = {widthPx, heightPx};
    ASSERT_EQ(host::RenderDrawing(db, picture, png), host::Status::Ok);
    auto image = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), widthPx);
    EXPECT_EQ(image->Height(), heightPx);
}

}  // namespace tarvo::rack::testing
