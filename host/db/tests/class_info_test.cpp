/*
 * Checks the run-time class registry: finding classes by name or DXF name, creating objects,
 * casting along the parents, and extensions that a class takes from its parents until it has its
 * own. A table of service pointers looked up by name is checked as well. Class infos and services
 * outlast a single test, so the tests take out the extensions and the service they put in.
 */
#include "host/db/class_info.h"

#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

namespace host {
namespace {

TEST(ClassInfo, HostClassesAreFoundByNameAndDxfName)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* dxfName;
        const ClassInfo* type;
    };
    const Case cases[] = {
        {L"AcDbLine", L"LINE", &Line::Type()},
        {L"AcDbCircle", L"CIRCLE", &Circle::Type()},
        {L"AcDbPoint", L"POINT", &PointEntity::Type()},
        {L"AcDbBlockTableRecord", L"BLOCK_RECORD", &BlockRecord::Type()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(ClassInfo::Find(c.name), c.type);
        EXPECT_EQ(ClassInfo::FindByDxfName(c.dxfName), c.type);
        auto created = c.type->Create();
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(&created->Class(), c.type);
    }
    EXPECT_EQ(ClassInfo::Find(L"NoSuchClass"), nullptr);
    EXPECT_EQ(Entity::Type().Create(), nullptr);  // abstract
}

TEST(ClassInfo, EveryCreatableHostClassMakesItsOwnKind)
{
    // Counted so that the test cannot pass on an empty or nearly empty registry.
    int creatable = 0;
    for (const ClassInfo* c : ClassInfo::All()) {
        SCOPED_TRACE(ToUtf8(c->Name()));
        EXPECT_EQ(ClassInfo::Find(c->Name()), c);
        if (!c->IsCreatable())
            continue;
        ++creatable;
        auto object = c->Create();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(&object->Class(), c);
        EXPECT_TRUE(object->IsKindOf(DbObject::Type()));
    }
    EXPECT_GE(creatable, 20);  // records, dictionaries, groups, layouts and the entity kinds
}

TEST(ClassInfo, CastFollowsTheParents)
{
    Line line;
    TypedObject* object = &line;
    EXPECT_EQ(Cast<Line>(object), &line);
    EXPECT_EQ(Cast<Curve>(object), &line);
    EXPECT_EQ(Cast<Entity>(object), &line);
    EXPECT_EQ(Cast<Circle>(object), nullptr);
    EXPECT_EQ(Cast<Line>(static_cast<TypedObject*>(nullptr)), nullptr);
    EXPECT_TRUE(Line::Type().IsDerivedFrom(DbObject::Type()));
    EXPECT_FALSE(Entity::Type().IsDerivedFrom(Line::Type()));
}

// A protocol class and two extensions of it.
class Describer : public TypedObject {
public:
    explicit Describer(const char* text) : m_text(text) {}
    static const ClassInfo& Type()
    {
        // A static local is initialised once, on the first call, so the class is registered a
        // single time and later calls return the same object. Comparing classes by address depends
        // on this.
        static const ClassInfo& info =
            ClassInfo::Register({L"TestDescriber", L"", &TypedObject::Type(), nullptr});
        return info;
    }
    const ClassInfo& Class() const override { return Type(); }
    const char* m_text;
};

TEST(ClassInfo, ExtensionsAreInheritedUntilOverridden)
{
    // Line has no extension of its own and finds the one on Entity, while Circle's own hides it.
    // DbObject is above Entity and sees neither.
    Entity::Type().AddExtension(Describer::Type(), std::make_shared<Describer>("entity"));
    Circle::Type().AddExtension(Describer::Type(), std::make_shared<Describer>("circle"));
    auto text = [](const ClassInfo& c) {
        auto* d = Cast<Describer>(c.QueryExtension(Describer::Type()));
        return d != nullptr ? std::string(d->m_text) : std::string("none");
    };
    EXPECT_EQ(text(Line::Type()), "entity");
    EXPECT_EQ(text(Circle::Type()), "circle");
    EXPECT_EQ(text(DbObject::Type()), "none");
    Circle::Type().RemoveExtension(Describer::Type());
    EXPECT_EQ(text(Circle::Type()), "entity");
    Entity::Type().RemoveExtension(Describer::Type());
    EXPECT_EQ(text(Line::Type()), "none");
}

TEST(Services, RegisterLookUpAndRemove)
{
    int service = 7;
    EXPECT_EQ(LookUpService(L"TestService"), nullptr);
    RegisterService(L"TestService", &service);
    EXPECT_EQ(LookUpService(L"TestService"), &service);
    // A null pointer removes the entry. Without this the table would keep the address of a local
    // variable that ends with the test.
    RegisterService(L"TestService", nullptr);
    EXPECT_EQ(LookUpService(L"TestService"), nullptr);
}

}  // namespace
}  // namespace host
