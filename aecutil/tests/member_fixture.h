// A drawing of structural members and other objects for the adapter's tests, with a check that
// nothing the adapter opened is left open.
#pragma once

#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace aecutil::testing {

struct MemberSpec {
    host::Point3d start;
    host::Point3d end;
    int justification = host::AecMember::kTopCentre;
    double width = 150.0;
    double depth = 300.0;
    int typeCode = 0;
};

template <class Member = host::AecStructuralMember>
std::unique_ptr<Member> MakeMember(const MemberSpec& spec)
{
    auto member = std::make_unique<Member>();
    EXPECT_EQ(member->SetAxis(spec.start, spec.end), host::Status::Ok);
    EXPECT_EQ(member->SetJustification(spec.justification), host::Status::Ok);
    EXPECT_EQ(member->SetSection(spec.width, spec.depth), host::Status::Ok);
    EXPECT_EQ(member->SetTypeCode(spec.typeCode), host::Status::Ok);
    return member;
}

class MemberDrawing {
public:
    MemberDrawing() : m_db(host::Database::CreateDefault()) {}

    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        if (!id)
            return {};
        host::DbObject* object = nullptr;
        if (host::OpenObject(object, *id, host::OpenMode::Read) == host::Status::Ok) {
            m_objects.push_back(object);
            object->Close();
        }
        return *id;
    }

    // Every object of the drawing this fixture added is closed.
    void ExpectNothingOpen() const
    {
        for (const host::DbObject* object : m_objects)
            EXPECT_FALSE(object->IsReadEnabled()) << "left open: " << object->GetHandle().Value();
    }

    host::Database& Db() { return m_db; }

private:
    host::Database m_db;
    std::vector<const host::DbObject*> m_objects;  // the drawing owns them
};

}  // namespace aecutil::testing
