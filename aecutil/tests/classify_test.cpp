// Classification and explosion of drawing objects: every kind from one table, and nothing the
// adapter opened left open on any path.
#include "member_fixture.h"

#include "aecutil/aec_objects.h"
#include "aecutil/aec_objects_core.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"
#include "host/base/modules.h"
#include "host/base/resources.h"

#include <functional>
#include <string>

namespace aecutil {
namespace {

using testing::MakeMember;
using testing::MemberDrawing;
using testing::MemberSpec;

// The shared member of this file: level at 2700 and 5000 long, with the remaining fields at the
// defaults of MemberSpec. The explosion tests rely on it giving 13 lines.
const MemberSpec kGirder{{0, 0, 2700}, {5000, 0, 2700}};

// Works on a copy, so the shared girder keeps its own type code for the other tests.
MemberSpec WithTypeCode(int code)
{
    MemberSpec spec = kGirder;
    spec.typeCode = code;
    return spec;
}

struct ClassCase {
    const char* object;
    // A factory instead of a finished entity, as the drawing takes over each entity and every case
    // gets a drawing of its own.
    std::function<std::unique_ptr<host::Entity>()> make;
    int kind;
    int result;
};

// The kind and the result are separate answers: a type named AEC_WALL has kind 99 and an aecs_
// type has kind 1, yet both return -1. A caller cannot take a non-zero kind as success.
TEST(AecClassification, EachObjectGetsItsKindAndResultAndIsClosedAgain)
{
    const ClassCase cases[] = {
        {"a member of type code 0 is kind 1", [] { return MakeMember(WithTypeCode(0)); }, 1, 0},
        {"a member of type code 1 is kind 3", [] { return MakeMember(WithTypeCode(1)); }, 3, 0},
        {"a member of type code 2 is kind 5", [] { return MakeMember(WithTypeCode(2)); }, 5, 0},
        {"a member of type code 7 is not recognised", [] { return MakeMember(WithTypeCode(7)); }, 0, -1},
        {"a frame member is kind 2",
         [] { return MakeMember<host::AecFrameMember>(kGirder); }, 2, 0},
        {"a panel member is kind 4",
         [] { return MakeMember<host::AecPanelMember>(kGirder); }, 4, 0},
        {"another AEC_ type is 99",
         [] { return std::make_unique<host::OpaqueEntity>(L"AEC_WALL"); }, 99, -1},
        {"an aecs_ type in lower case is 1",
         [] { return std::make_unique<host::OpaqueEntity>(L"aecs_beam"); }, 1, -1},
        {"an AECS_ type before the AEC_ test is 1",
         [] { return std::make_unique<host::OpaqueEntity>(L"AECS_COLUMN"); }, 1, -1},
        {"a line is nothing", [] { return std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)); }, 0, -1},
        {"a circle is nothing",
         [] { return std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d::kZAxis, 5.0); }, 0, -1},
        {"a block reference is nothing",
         [] { return std::make_unique<host::BlockReference>(); }, 0, -1},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.object);
        MemberDrawing drawing;
        const host::ObjectId id = drawing.Add(c.make());
        // No case expects -7, so a kind that was never written shows up as a failure.
        int kind = -7;
        EXPECT_EQ(CheckObject(id, kind), c.result);
        EXPECT_EQ(kind, c.kind);
        int exported = -7;
        // The export must agree with the inner function on the same object, in both its result and
        // its kind.
        EXPECT_EQ(ADTObjApi_Check(id, &exported), c.result);
        EXPECT_EQ(exported, c.kind);
        drawing.ExpectNothingOpen();
    }
}

TEST(AecClassification, AnErasedMemberIsNothingAfterTheOpenStatusIsPrinted)
{
    MemberDrawing drawing;
    const host::ObjectId id = drawing.Add(MakeMember(kGirder));
    {
        // The scope closes the member after erasing it, so the check below meets an erased object
        // and not one that is still open.
        auto member = host::OpenForWrite<host::DbObject>(id);
        ASSERT_EQ(member->Erase(), host::Status::Ok);
    }
    // Emptied first, so that a WasErased found afterwards can only come from the CheckObject call.
    host::Transcript::Get().Clear();
    int kind = -7;
    EXPECT_EQ(CheckObject(id, kind), -1);
    EXPECT_EQ(kind, 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"WasErased"), std::wstring::npos)
        << host::Transcript::Get().Text();
    drawing.ExpectNothingOpen();
}

TEST(AecClassification, AnObjectHeldOpenForWriteElsewhereIsNothingAndStaysOpenOnlyThere)
{
    MemberDrawing drawing;
    const host::ObjectId id = drawing.Add(MakeMember(kGirder));
    // Stays open through the whole test, which is why this one does not end with
    // ExpectNothingOpen.
    auto held = host::OpenForWrite<host::DbObject>(id);
    ASSERT_TRUE(held);
    int kind = -7;
    EXPECT_EQ(CheckObject(id, kind), -1);
    EXPECT_EQ(kind, 0);
    // The failed check must not close or downgrade the open that belongs to someone else.
    EXPECT_TRUE(held->IsWriteEnabled());
}

TEST(AecClassification, AMemberWithDamagedFileFieldsIsNothingAndExplodesIntoNothing)
{
    MemberDrawing drawing;
    drawing.Add(MakeMember(kGirder));
    // The damage is done in the written text and read back, so the member gets its faulty fields
    // by the same way as from a file.
    auto text = host::dxf::WriteText(drawing.Db());
    ASSERT_TRUE(text);
    // The first pair changes the value under code 70 from 2 to 12; the second changes the code in
    // front of 5000 from 11 to 12. Each is tried alone on a fresh copy of the text.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{" 70\n2\n", " 70\n12\n"},
                                   std::pair<std::string, std::string>{" 11\n5000", " 12\n5000"}}) {
        SCOPED_TRACE(to);
        std::string damaged = *text;
        // The search starts at the member's own marker, so the same text earlier in the file is
        // not touched. If the marker or the text is absent, the assertion below stops the test.
        const auto at = damaged.find(from, damaged.find("AecDbMember\n"));
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, from.size(), to);
        auto read = host::dxf::ReadText(damaged, L"damaged.dxf");
        ASSERT_TRUE(read);
        // The reader accepts the drawing and reports the damage as warnings, so the member exists
        // but is not usable.
        EXPECT_FALSE(read->warnings.empty());
        auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        ASSERT_TRUE(space);
        const host::ObjectId id = space->EntityIds().front();
        // Closes the model space record before the object in it is checked.
        space = {};
        int kind = -7;
        EXPECT_EQ(CheckObject(id, kind), -1);
        EXPECT_EQ(kind, 0);
        EntityList list;
        EXPECT_EQ(ExplodeObject(id, list), -1);
        EXPECT_TRUE(list.empty());
        // Read before the measurement for the comparison at the end. The temporary closes with the
        // statement, so it does not block the write open in MeasureGirder.
        const int justification = host::OpenForRead<host::AecMember>(id)->Justification();
        GirderInfo info;
        EXPECT_EQ(MeasureGirder(id, info), 0);  // its explosion fails: nothing to measure
        // With no lines there is no vertical one, which is the type 8 case, and its size stays 0.
        EXPECT_EQ(info.type, 8);
        EXPECT_EQ(info.width, 0.0);
        EXPECT_EQ(host::OpenForRead<host::AecMember>(id)->Justification(), justification);
    }
}

// A panel member returns 0 with an empty list, while a line returns -1 with an empty list. An
// empty list alone therefore does not tell a failure from an object that has no lines.
TEST(AecExplosion, MembersExplodeIntoTheirLinesAndOtherObjectsIntoNothing)
{
    MemberDrawing drawing;
    const host::ObjectId girder = drawing.Add(MakeMember(kGirder));
    const host::ObjectId frame = drawing.Add(MakeMember<host::AecFrameMember>(kGirder));
    const host::ObjectId panel = drawing.Add(MakeMember<host::AecPanelMember>(kGirder));
    const host::ObjectId line =
        drawing.Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const host::ObjectId wall = drawing.Add(std::make_unique<host::OpaqueEntity>(L"AEC_WALL"));
    struct {
        const char* what;
        host::ObjectId id;
        int result;
        std::size_t count;
    } const cases[] = {
        {"a structural member", girder, 0, 13}, {"a frame member", frame, 0, 13},
        {"a panel member", panel, 0, 0},        {"a line", line, -1, 0},
        {"an unknown AEC_ class", wall, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntityList list;
        list.push_back(std::make_unique<host::Line>());  // what the list held goes
        EXPECT_EQ(ExplodeObject(c.id, list), c.result);
        EXPECT_EQ(list.size(), c.count);
        for (const auto& entity : list)
            EXPECT_NE(host::Cast<host::Line>(entity.get()), nullptr);
        drawing.ExpectNothingOpen();
    }
}

// The list holds plain pointers, so ownership goes by agreement: the export deletes what it finds
// there, and the new entities belong to the caller until the next call. The test itself deletes
// nothing.
TEST(AecExplosion, TheExportDeletesWhatTheCallersListHeldAndHandsOverNewEntities)
{
    MemberDrawing drawing;
    const host::ObjectId girder = drawing.Add(MakeMember(kGirder));
    const host::ObjectId line =
        drawing.Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    std::vector<host::Entity*> list{new host::Line(), new host::Line()};
    EXPECT_EQ(ADTObjApi_Explode(girder, &list), 0);
    // Stops the test here on a wrong count, before the entities are looked at.
    ASSERT_EQ(list.size(), 13u);
    // The new entities are in no drawing, so no database would free them.
    for (host::Entity* entity : list)
        EXPECT_FALSE(entity->IsDatabaseResident());
    // The list still holds the 13 lines of the first call. The call fails for a plain line but
    // must empty the list all the same.
    EXPECT_EQ(ADTObjApi_Explode(line, &list), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ADTObjApi_ExplodeEnt(), 0);
    EXPECT_EQ(ADTObjApi_GetEntity(), 0);
    drawing.ExpectNothingOpen();
}

TEST(AecLibrary, ItsStringTableHoldsItsNameOnceAnExportHasBeenCalled)
{
    // A null id is enough, since it is the call to an export that registers the strings, not its
    // outcome.
    int kind = 0;
    (void)ADTObjApi_Check(host::ObjectId{}, &kind);
    EXPECT_EQ(kind, 0);
    const host::ModuleHandle library = host::FindLoadedModule(L"AecUtil.dll");
    ASSERT_TRUE(library);
    // The text is looked up by its number in the library's own module, not in the module of the
    // test.
    EXPECT_EQ(host::LoadResourceString(library, 100), std::optional<std::wstring>(L"AecUtil"));
}

}  // namespace
}  // namespace aecutil
