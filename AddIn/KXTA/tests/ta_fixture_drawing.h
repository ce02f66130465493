// Drawings the hostcad cases of the ranges and clear commands open: girders of the custom-object
// module's test stand-in, sleeves and sleeve tags as the sleeve commands leave them (anonymous
// blocks on "_KX_Sleeve" and "_KX_SleeveTag" with their KX_ATTR), marks, arrow marks and the
// copies of the stand-in module that hostcad loads under the custom-object modules' names.
#pragma once

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kxta_test {

class FixtureDrawing {
public:
    FixtureDrawing() : m_db(host::Database::CreateDefault()) {}
    host::Database& Db() { return m_db; }

    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        Layer(layer);
        (void)entity->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // The layer, made when missing.
    host::ObjectId Layer(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::LayerTable>(m_db.LayerTableId());
        if (auto id = table->GetId(name))
            return *id;
        auto added = table->Add(std::make_unique<host::LayerRecord>(name));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    void Lock(const std::wstring& name)
    {
        auto layer = host::OpenForWrite<host::LayerRecord>(Layer(name));
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    // A stand-in girder: its centre line from-to as the body polyline, with width, depth, level
    // (below the floor), floor height and material.
    void Girder(host::Point3d from, host::Point3d to, double width, double depth, double level,
                int material)
    {
        auto body = std::make_unique<host::Polyline>();
        (void)body->AddVertexAt(0, host::Point2d(from.x, from.y));
        (void)body->AddVertexAt(1, host::Point2d(to.x, to.y));
        const host::ObjectId id = Append(std::move(body), L"0");
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KXTEST_GIRDER",
                      {std::to_wstring(width), std::to_wstring(depth), std::to_wstring(level),
                       L"4000", std::to_wstring(material)}),
                  hostutil::XDataWrite::Written);
    }
    // An anonymous block of the entities (in block coordinates) inserted at the point on the
    // layer, with the KX_ATTR elements when given.
    host::ObjectId AnonymousInsert(std::vector<std::unique_ptr<host::Entity>> entities,
                                   host::Point3d at, const std::wstring& layer,
                                   const host::StringList& attr = {})
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(m_db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            EXPECT_TRUE(added);
            block = *added;
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (auto& entity : entities) {
                (void)entity->SetLayer(layer);
                (void)record->AppendEntity(std::move(entity));
            }
        }
        const host::ObjectId id = Append(std::make_unique<host::BlockReference>(at, block), layer);
        if (!attr.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", attr),
                      hostutil::XDataWrite::Written);
        return id;
    }
    // A sleeve of a route piece through a beam: its outline 150 x 300 and its record, linked to
    // the tag by the handle given ("-1" for the slab-penetration command's sleeves).
    host::ObjectId Sleeve(host::Point3d at, const std::wstring& link)
    {
        std::vector<std::unique_ptr<host::Entity>> outline;
        const host::Point3d c[] = {{-75, 150, 0}, {75, 150, 0}, {-75, -150, 0}, {75, -150, 0}};
        for (const auto& [a, b] :
             {std::pair{0, 1}, std::pair{2, 3}, std::pair{0, 2}, std::pair{1, 3}})
            outline.push_back(std::make_unique<host::Line>(c[a], c[b]));
        return AnonymousInsert(
            std::move(outline), at, L"_KX_Sleeve",
            {L"S120|100|", L"SLV1|1|", L"SLV2|1|", L"$P01|" + link + L"|1|0|99|0|"});
    }
    // A sleeve tag: its text in an anonymous block, linked to the sleeve.
    host::ObjectId Tag(host::Point3d at, host::ObjectId sleeve)
    {
        std::vector<std::unique_ptr<host::Entity>> text;
        text.push_back(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"100P-SA  2800", 250));
        return AnonymousInsert(std::move(text), at, L"_KX_SleeveTag",
                               {L"$P01|" + sleeve.GetHandle().ToText() + L"|1|0|99|0|"});
    }
    void Write(const std::filesystem::path& file)
    {
        ASSERT_EQ(host::dxf::Write(m_db, file).status(), host::Status::Ok);
    }

private:
    host::Database m_db;
};

// The stand-in module copied under the custom-object modules' names, as --load arguments.
inline std::vector<std::string> CustomObjectModuleArgs(const std::filesystem::path& folder)
{
    std::vector<std::string> args;
    for (const char* file : {"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"}) {
        const std::filesystem::path copy = folder / "Modules" / file;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(KX_CUSTOM_OBJECT_MODULE_PATH, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        args.insert(args.end(), {"--load", copy.string()});
    }
    return args;
}

}  // namespace kxta_test
