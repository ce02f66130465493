// P&ID elements made straight in the working drawing for the cases: polylines on a layer, with
// or without records, and line-symbol blocks with their reference.
#pragma once

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kxpid_test {

// A symbol's KX_ATTR list as the palette writes it, with the three texts the file takes.
inline host::StringList SymbolAttributes(const std::wstring& classCode, const std::wstring& kind,
                                         const std::wstring& number)
{
    return {L"5|ＰＩＤ| 1.00|",
            L"S001|" + number + L"|0|1|1|1|",
            L"SBNM|" + kind + L"|0|1|2|1|",
            L"S002|" + classCode + L"|0|1|3|1|",
            L"SLV4|0.0|0|1|4|0|",
            L"$P01|1.0|6|0|99|0|"};
}

inline std::unique_ptr<host::Polyline> MakePolyline(const std::wstring& layer,
                                                    const std::vector<host::Point2d>& vertices,
                                                    bool closed)
{
    auto polyline = std::make_unique<host::Polyline>();
    for (const host::Point2d& p : vertices)
        EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), p), host::Status::Ok);
    (void)polyline->SetClosed(closed);
    (void)polyline->SetLayer(layer);
    return polyline;
}

inline host::ObjectId AddToSpace(std::unique_ptr<host::Entity> entity,
                                 host::ObjectId space = host::WorkingDatabase()->ModelSpaceId())
{
    auto record = host::OpenForWrite<host::BlockRecord>(space);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : host::ObjectId{};
}

inline void WriteRecord(host::ObjectId id, const wchar_t* app, const host::StringList& list)
{
    EXPECT_EQ(ApiComn_appendAttributesArray(id, app, &list, false), 0);
}

inline host::ObjectId AddPolyline(const std::wstring& layer,
                                  const std::vector<host::Point2d>& vertices, bool closed,
                                  const host::StringList* attributes = nullptr)
{
    const host::ObjectId id = AddToSpace(MakePolyline(layer, vertices, closed));
    if (attributes != nullptr)
        WriteRecord(id, kxcomn::kAttributeApp, *attributes);
    return id;
}

// A block holding the polyline (in block coordinates) and a reference to it on layer with the
// link and attribute records.
inline host::ObjectId AddBlockSymbol(const std::wstring& blockName, const std::wstring& layer,
                                     const std::vector<host::Point2d>& vertices, bool closed,
                                     const host::Point3d& position, double rotationRad,
                                     double scale, const std::wstring& link,
                                     const host::StringList& attributes)
{
    host::Database* db = host::WorkingDatabase();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(blockName));
        EXPECT_TRUE(added);
        block = *added;
    }
    if (!vertices.empty())
        (void)AddToSpace(MakePolyline(L"0", vertices, closed), block);
    auto reference = std::make_unique<host::BlockReference>(position, block);
    (void)reference->SetRotationRad(rotationRad);
    (void)reference->SetScaleFactors(host::Scale3d(scale));
    (void)reference->SetLayer(layer);
    const host::ObjectId id = AddToSpace(std::move(reference));
    WriteRecord(id, kxcomn::kLinkApp, {link});
    WriteRecord(id, kxcomn::kAttributeApp, attributes);
    return id;
}

}  // namespace kxpid_test
