// Copies of 3D objects in section.
#include "tarvo/routeedit/section/section_3d_objects.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_number_text.h"

#include "hostutil/files.h"

#include "host/base/modules.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <optional>

namespace {

// Clones one member or 3D part block into model space and turns the clone to the section's view.
// SectionOf3DObject checks the class of the source, clones it, then goes through the ID mapping to
// turn each copy of the accepted class. What follows depends on the kind: members trigger one
// display call to the add-in, while a block copy is linked with its plan object. The class names
// serve both the check of the source and the choice among the copies, so the two must stay in
// step.
constexpr wchar_t kMemberClass[] = L"AecsDbMember";
constexpr wchar_t kReferenceClass[] = L"AcDbBlockReference";
constexpr wchar_t kMemberAddInFile[] = L"KXAECMember.arx";
constexpr wchar_t kMemberDisplayExport[] = L"KxMember_DispRepsUsedByAEntity";

// The normals point from the object towards the viewer: A looks along +y and so has the normal (0,
// -1, 0). F has no entry here.
std::optional<host::Vector3d> ViewNormalOf(const std::wstring& code)
{
    if (code == L"A")
        return host::Vector3d(0, -1, 0);
    if (code == L"B")
        return host::Vector3d(1, 0, 0);
    if (code == L"C")
        return host::Vector3d(0, 1, 0);
    if (code == L"D")
        return host::Vector3d(-1, 0, 0);
    return std::nullopt;
}

// Members copied into a section show in the display representation of the viewing side once the
// building-element add-in sets it for the current view; without the add-in they stay as copied.
void ShowMembersFromTheViewingSide()
{
    const host::ModuleHandle module = host::FindLoadedModule(kMemberAddInFile);
    if (!module)
        return;
    using DisplayRepsFn = int();
    // The export is found by name at run time, so the compiler cannot check its signature;
    // DisplayRepsFn has to match it.
    auto* apply = reinterpret_cast<DisplayRepsFn*>(ApiComn_GetProcAdrs(module, kMemberDisplayExport));
    if (apply != nullptr)
        (void)apply();
}

}  // namespace

bool SectionOf3DObject(host::ObjectId id, const std::wstring& code)
{
    const bool block3d = CAttributeData().GetValueAttID(id, L"S3DK") == L"1";
    host::Database* source = nullptr;
    {
        // The inner block closes the source object before it is cloned; only its database pointer
        // is carried out.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return false;
        const std::wstring kind(entity->Class().Name());
        // 3D solids (AcDb3dSolid) are skipped: the host keeps their modeler data whole and
        // cannot turn it into the view.
        const bool taken = kind == kMemberClass || (kind == kReferenceClass && block3d);
        if (!taken)
            return false;
        source = entity->GetDatabase();
    }
    host::Database* target = host::WorkingDatabase();
    if (source == nullptr || target == nullptr || target->ModelSpaceId().IsNull())
        return false;
    host::IdMapping mapping;
    // A deep clone works within one database, so an object from another drawing goes through the
    // wblock clone. Ignore keeps the target's own record where names collide.
    const host::Status cloned =
        source == target
            ? target->DeepCloneObjects({id}, target->ModelSpaceId(), mapping)
            : source->WblockCloneObjects({id}, target->ModelSpaceId(), mapping,
                                         host::DuplicateRecords::Ignore);
    if (cloned != host::Status::Ok)
        return false;

    const std::optional<host::Vector3d> normal = ViewNormalOf(code);
    const std::optional<host::Matrix3d> view =
        normal ? std::optional(host::Matrix3d::WorldToPlane(*normal)) : std::nullopt;
    host::ObjectId copy;
    bool memberCopied = false;
    // The mapping can also list objects that were not cloned, or that came along with the
    // requested one. Only the accepted class is turned.
    for (const host::IdPair& pair : mapping.Pairs()) {
        if (!pair.isCloned)
            continue;
        auto entity = host::OpenForWrite<host::Entity>(pair.value);
        if (!entity)
            continue;
        const std::wstring kind(entity->Class().Name());
        if (block3d ? kind != kReferenceClass : kind != kMemberClass)
            continue;
        if (view)
            (void)entity->TransformBy(*view);
        if (block3d) {
            (void)entity->SetVisible(true);
            copy = pair.value;
        } else {
            memberCopied = true;
        }
    }
    // One call after the loop covers all the copied members.
    if (memberCopied)
        ShowMembersFromTheViewingSide();
    // Linking waits until the loop has closed its write-opened copies.
    if (block3d && !copy.IsNull()) {
        host::StringList extras = {code};
        if (code == L"F") {
            std::wstring angle;
            DuctCore_GetBaseAngleText(angle);
            extras.push_back(angle);
        }
        (void)KxceComn_SetPlane(copy, id, &extras, tarvo::kPlaneLinkApp);
        (void)KxceComn_SetPlane(id, copy, nullptr, tarvo::kPlaneLinkApp);
    }
    return true;
}
