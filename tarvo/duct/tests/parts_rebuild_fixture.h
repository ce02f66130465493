// Placed duct parts for the single-line rebuild and the part switch: a block of a given name with
// its reference in model space, carrying a KX_LINK record (the single/double flag in field 10),
// a KX_DUCTPARA list and, when given, KX_ATTR items.
#pragma once

#include "symbol_block_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/scale3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

namespace tarvo::testing {

// A KX_LINK record with the single/double flag in field 10 and linetypes/weights in 6 to 9.
inline std::wstring LinkRecord(wchar_t flag)
{
    return std::wstring(L"2|角ダクト|0|0|0|0|CONTINUOUS|13|DASHED|35|") + flag + L"|";
}

class PlacedPartTest : public SymbolBlockTest {
protected:
    // A block named name holding one line, its reference at position turned by rotationDeg.
    host::ObjectId PlacePart(const std::wstring& name, const host::Point3d& position,
                             double rotationDeg = 0.0)
    {
        host::ObjectId blockId;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            EXPECT_TRUE(table);
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            if (!added)
                return {};
            blockId = *added;
        }
        {
            auto block = host::OpenForWrite<host::BlockRecord>(blockId);
            (void)block->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                   host::Point3d(10, 0, 0)));
        }
        auto reference = std::make_unique<host::BlockReference>(position, blockId);
        (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    static void SetLink(host::ObjectId part, wchar_t flag)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {LinkRecord(flag)}),
                  hostutil::XDataWrite::Written);
    }
    static void SetPara(host::ObjectId part, const host::StringList& para)
    {
        ASSERT_TRUE(duct::StoreDuctParaRecord(part, para));
    }
    static host::StringList Para(host::ObjectId part)
    {
        host::StringList list;
        (void)duct::ReadDuctParaRecord(part, list);
        return list;
    }
    // Field 10 of the KX_LINK record; '?' without one.
    static wchar_t Flag(host::ObjectId part)
    {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found)
            return L'?';
        const host::StringList fields = host::Split(link.front(), L"|");
        return fields.size() > 10 && !fields[10].empty() ? fields[10].front() : L'?';
    }
    static host::Scale3d Scale(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->ScaleFactors() : host::Scale3d{};
    }
    static double RotationDeg(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
    }
};

}  // namespace tarvo::testing
