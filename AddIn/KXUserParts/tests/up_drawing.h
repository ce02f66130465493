// Test drawings for the user-parts add-in: entities put straight into model space of the
// working drawing, a named block with its reference, and ezdxf's reading of a written part DXF.
#pragma once

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kxup_test {

inline host::ObjectId AddToModelSpace(std::unique_ptr<host::Entity> entity, std::wstring_view layer)
{
    host::Database* db = host::WorkingDatabase();
    EXPECT_NE(db, nullptr);
    EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    auto id = space->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : host::ObjectId();
}

inline host::ObjectId AddLine(host::Point3d from, host::Point3d to, std::wstring_view layer)
{
    return AddToModelSpace(std::make_unique<host::Line>(from, to), layer);
}
inline host::ObjectId AddPoint(host::Point3d at, std::wstring_view layer)
{
    return AddToModelSpace(std::make_unique<host::PointEntity>(at), layer);
}
inline host::ObjectId AddCircle(host::Point3d at, double radius, std::wstring_view layer)
{
    return AddToModelSpace(std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), radius),
                           layer);
}
inline host::ObjectId AddMText(host::Point3d at, std::wstring_view layer)
{
    return AddToModelSpace(std::make_unique<host::MText>(at, L"注記", 2.5), layer);
}
inline host::ObjectId AddHatch(std::wstring_view layer)
{
    return AddToModelSpace(std::make_unique<host::Hatch>(), layer);
}
// A block of one line named name and a reference to it at position.
inline host::ObjectId AddBlockReference(std::wstring_view name, host::Point3d at)
{
    host::Database* db = host::WorkingDatabase();
    auto record = std::make_unique<host::BlockRecord>(name);
    (void)record->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0)));
    host::ObjectId block;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        auto added = table->Add(std::move(record));
        EXPECT_TRUE(added);
        block = added ? *added : host::ObjectId();
    }
    return AddToModelSpace(std::make_unique<host::BlockReference>(at, block), L"0");
}

// "(x,y,z)" with %g, for comparing points in tests.
inline std::string PointText(const host::Point3d& p)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
    return text;
}
inline std::vector<std::string> PointTexts(const std::vector<host::Point3d>& points)
{
    std::vector<std::string> texts;
    for (const host::Point3d& p : points)
        texts.push_back(PointText(p));
    return texts;
}

inline std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ezdxf's reading of a part DXF: "audit <errors>", "version <acadver>", then one line per
// model-space entity: its type, layer and its point (a circle's centre and radius, a line's two
// ends), reals as Python writes them (the shortest text that reads back equal).
inline std::string EzdxfView(const std::filesystem::path& drawing)
{
    const std::filesystem::path script = drawing.parent_path() / "view.py";
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('audit', len(doc.audit().errors))
print('version', doc.dxfversion)
def p(v):
    return '(%r,%r,%r)' % (v[0], v[1], v[2])
for e in doc.modelspace():
    t = e.dxftype()
    if t == 'POINT':
        print(t, e.dxf.layer, p(e.dxf.location))
    elif t == 'CIRCLE':
        print(t, e.dxf.layer, p(e.dxf.center), repr(e.dxf.radius))
    elif t == 'LINE':
        print(t, e.dxf.layer, p(e.dxf.start), p(e.dxf.end))
    else:
        print(t, e.dxf.layer)
)";
    const std::filesystem::path listed = drawing.parent_path() / "view.txt";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() +
                                "' > '" + listed.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
    return ReadAll(listed);
}

}  // namespace kxup_test
