// The database reactor: keeps the selection data in step, and while a host command runs notes the
// program objects the editor reactor repairs when it ends (copies, pasted blocks, mirrored parts,
// annotation texts, and what ERASE removes); carries an erasure over between a plan drawing and
// its section drawings.
#include "tarvo/common/records/program_blocks.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/document_guards.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/app/host_edit_model3d.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

CKXEditorReactor* Editor()
{
    return tarvo::Shell().editorReactor.get();
}

bool ActiveIsSectionDocument()
{
    return CSecCtrl::IsSectionDocument(host::DocumentManager::Get().MdiActive());
}

std::wstring ReferencedBlockName(const host::DbObject& object)
{
    auto* entity = const_cast<host::Entity*>(host::Cast<host::Entity>(&object));
    std::array<wchar_t, 1024> name{};
    if (entity == nullptr || ApiComn_GetEntityByBlockName(entity, name.data()) != 0)
        return {};
    return name.data();
}

std::optional<std::wstring> KxAttributeOf(const host::DbObject& object, const wchar_t* id)
{
    host::StringList record;
    if (ApiComn_extractAttributesArray(&object, L"KX_ATTR", &record) != 0)
        return std::nullopt;
    return tarvo::AttributeValue(record, id);
}

// An annotation text: a single-line text on a "_KX_" layer, noted once per command.
void NoteAnnotatedText(const host::DbObject& object)
{
    CKXEditorReactor* editor = Editor();
    if (editor == nullptr || !editor->enabled || object.Id().IsNull() ||
        CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    const auto* text = host::Cast<host::Text>(&object);
    if (text != nullptr && text->Layer().starts_with(L"_KX_"))
        editor->NoteAnnotated(object.Id());
}

host::ObjectId DefinitionOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    return opened ? opened->BlockRecordId() : host::ObjectId{};
}

// Route pieces ("RT") and route symbols ("RB") count as mirrored when their X scale is negative;
// a route piece also when it is turned, a duct fitting when its rotation left its duct data.
// Equipment ("KK") when mirrored.
bool IsMirroredOrTurned(const host::BlockReference& reference, const std::wstring& element)
{
    const std::wstring prefix = element.substr(0, 2);
    const bool negative = reference.ScaleFactors().sx < 0;
    if (prefix == L"RT" || prefix == L"RB") {
        const double angleDeg = reference.RotationRad() * 180.0 / std::numbers::pi;
        return negative || (prefix == L"RT" && std::fabs(angleDeg) > 1e-9) ||
               IsFittingAngleMismatch(reference);
    }
    return prefix == L"KK" && negative;
}

// Routes that met the erased part flagged $PHN = "1" lose their S475 value; the points are those
// of the erased entity (the 3D block in a 3D erasure), read through the entity the notification
// hands over, the roots those meeting the target part, which must open: the 2D piece of a 3D
// block is not erased yet.
void ClearS475AtConnections(const host::Entity& erased, host::ObjectId target)
{
    for (const host::Point3d& point : tarvo::OpenPartConnectPoints(erased)) {
        host::ObjectIdList roots;
        (void)RuleComn_getGroupRootIDs(point, target, roots, 1, 1);
        for (const host::ObjectId root : roots)
            tarvo::ClearS475(root);
    }
}

// The 2D piece a 3D view block stands for: a reference of a block named "_KX_3D" followed by the
// piece's handle, while the option ROUTE3D is on. Null for anything else.
host::ObjectId PlanPieceOf3dBlock(const host::DbObject& object)
{
    static constexpr std::wstring_view kPrefix = L"_KX_3D";
    const std::wstring blockName = ReferencedBlockName(object);
    if (!blockName.starts_with(kPrefix) || !tarvo::ReadOption(L"ROUTE3D").starts_with(L"ON"))
        return {};
    const auto handle = host::Handle::FromText(blockName.substr(kPrefix.size()));
    const host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return {};
    const auto id = db->IdFromHandle(*handle);
    if (!id || !host::OpenForRead<host::BlockReference>(*id))
        return {};
    return *id;
}

// Equipment-like part (link kind 0) erased inside one route group: when exactly two blocks of
// the group met it, the route it sat in gets a modified-piece group of that route's kind. The
// part is still open for its erasure: its groups and points are read from it directly.
void NoteEquipmentGap(const host::Entity& target)
{
    host::ObjectIdList groups;
    for (const host::ObjectId reactor : target.PersistentReactors())
        if (host::OpenForRead<host::Group>(reactor))
            groups.push_back(reactor);
    if (groups.size() != 1)
        return;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(const_cast<host::Entity*>(&target), points,
                               KXCONECT_LAYER.c_str(), nullptr) != 0)
        return;
    host::ObjectIdList members;
    if (auto group = host::OpenForRead<host::Group>(groups.front()))
        members = group->AllEntityIds();
    host::ObjectIdList touching;
    KxComn_openErased(true);
    for (const host::ObjectId member : members) {
        if (member == target.Id())
            continue;
        for (const host::Point3d& point : points) {
            int count = 0;
            if (RootComn_GetConnectPointNo(member, point, count) >= 0) {
                touching.push_back(member);
                break;
            }
        }
    }
    int kind = -1;
    if (touching.size() == 2)
        (void)RootComn_GetBlockRootKind(touching.front(), kind);
    KxComn_openErased(false);
    if (kind >= 1 && kind <= 4)
        (void)AddModifiedPiece(target, kind);
}

// What ERASE removes of the target part: route pieces into the modified-piece groups, wiring
// parts and duct pieces into their lists.
void NoteErasedPart(CKXEditorReactor& editor, const host::Entity& target)
{
    const host::ObjectId id = target.Id();
    // The part kind by its name, read from the open part (it cannot be opened again while its
    // erasure is notified).
    std::array<wchar_t, 1024> partName{};
    if (KxComn_GetEntityByBlockName(&target, partName.data()) == 0 &&
        tarvo::pipe::PartsTypeOfName(partName.data()) == 0) {
        // Equipment leaves no route gap of its own; equipment wired through (ETAT 3) has its two
        // wires rejoined by the repair.
        if (host::WtoI(KxAttributeOf(target, L"ETAT").value_or(L"")) == 3)
            editor.erasedWiring.push_back(id);
        return;
    }
    host::StringList link;
    if (ApiComn_extractAttributesArray(&target, L"KX_LINK", &link) != 0 || link.empty())
        return;
    int kind = host::WtoI(host::Split(link.front(), L"|").front());
    const std::wstring snz1 = KxAttributeOf(target, L"SNZ1").value_or(L"");
    const std::wstring spp1 = KxAttributeOf(target, L"SPP1").value_or(L"");
    if (!snz1.empty() && !spp1.empty() && snz1 != L"-")
        kind = 0;  // a nozzle part
    const std::wstring blockName = ReferencedBlockName(target);
    if (kind == 0) {
        if (host::WtoI(KxAttributeOf(target, L"ETAT").value_or(L"")) == 3)
            editor.erasedWiring.push_back(id);
        NoteEquipmentGap(target);
    } else if (kind == 1 || kind == 2 || kind == 4) {
        if (kind == 2 && blockName.starts_with(L"RT") &&
            blockName.find(L"SEC") == std::wstring::npos) {
            host::StringList plane;
            const bool hasPlane = ApiComn_extractAttributesArray(&target, L"KX_PLANE", &plane) == 0;
            if (!hasPlane || plane.size() < 2)
                editor.evenConnectDucts.push_back(id);
        }
        (void)AddModifiedPiece(target, kind);
    } else if (kind == 3 && tarvo::Shell().databaseReactor &&
               tarvo::Shell().databaseReactor->wiringEraseAll) {
        if (blockName.starts_with(L"RBT")) {
            (void)AddModifiedPiece(target, 3);
        } else if (blockName.starts_with(L"RB")) {
            std::wstring eraseOnly = tarvo::ReadOption(L"WIRING_ERASE_ONLY");
            if (host::CompareCaseless(KxAttributeOf(target, L"$PAW").value_or(L""), L"1") == 0)
                eraseOnly.clear();
            if (eraseOnly != L"ON")
                editor.erasedWiring.push_back(id);
        } else {
            editor.erasedWiring.push_back(id);
        }
    }
}

// What ERASE removes: support groups, then the program part erased or, for a 3D view block, the
// 2D piece it stands for, which then goes with its whole route group.
void NoteErased(const host::DbObject& object)
{
    CKXEditorReactor* editor = Editor();
    if (editor == nullptr)
        return;
    const auto* entity = host::Cast<host::Entity>(&object);
    if (entity != nullptr && (host::CompareCaseless(entity->Layer(), L"KX_DUCTSUPPORT2D") == 0 ||
                              host::CompareCaseless(entity->Layer(), L"KX_DUCTSUPPORT3D") == 0)) {
        // The object is still open for the erasure: its groups are read from it directly.
        for (const host::ObjectId reactor : object.PersistentReactors())
            if (host::OpenForRead<host::Group>(reactor))
                CKXEditorReactor::AppendOnce(editor->supportGroups, reactor);
    }
    if (entity == nullptr)
        return;
    if (tarvo::IsProgramBlock(object)) {
        // The part being erased cannot be opened while its erasure is notified, and the search
        // for the routes that met it opens it: the rule runs when ERASE ends, on the erased part.
        if (KxAttributeOf(object, L"$PHN").value_or(L"") == L"1")
            CKXEditorReactor::AppendOnce(editor->phnErasedParts, object.Id());
        NoteErasedPart(*editor, *entity);
        return;
    }
    const host::ObjectId planPiece = PlanPieceOf3dBlock(object);
    if (planPiece.IsNull())
        return;
    {
        auto target = host::OpenForRead<host::BlockReference>(planPiece);
        if (!target)
            return;
        if (KxAttributeOf(*target, L"$PHN").value_or(L"") == L"1")
            ClearS475AtConnections(*entity, planPiece);
    }
    // The piece's own erasure comes back through this notification, which notes it as any
    // program part erased by ERASE.
    (void)RuleComn_eraseAll(planPiece);
}

// The linked piece in doc: the object whose handle the first element of the data names.
host::ObjectId LinkedIn(host::Document& doc, const host::StringList& plane)
{
    if (plane.empty())
        return {};
    const auto handle = host::Handle::FromText(plane.front());
    if (!handle)
        return {};
    auto id = doc.GetDatabase().IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// Erases the piece linked to object in the other drawing: the drawing is locked for writing and
// its drawing made the working database only for the erasure; the guards put the working
// database and the lock back whatever happens. The plan stays the current document: the erasure
// with the neighbours' hidden lines does nothing while a section drawing is current.
void EraseLinkedPiece(host::Document& other, const host::StringList& plane)
{
    host::DocumentLock lock(other);
    if (lock.status() != host::Status::Ok)
        return;
    const host::ObjectId linked = LinkedIn(other, plane);
    if (linked.IsNull() || !host::OpenForRead<host::Entity>(linked))
        return;
    tarvo::CurrentDocumentGuard current;
    current.UseDatabaseOf(other);
    EraseBlockAndRedrawNeighbours(linked);
    other.FlushGraphics();
    other.UpdateDisplay();
}

// An erasure in a plan drawing goes to the section drawings that show the same piece.
void CarryErasureToSections(const host::DbObject& object)
{
    if (host::Cast<host::BlockReference>(&object) == nullptr)
        return;
    host::Document* current = host::DocumentManager::Get().Current();
    if (tarvo::ReadOption(L"断面連動") == L"MDI") {
        SecPlanRecord record;
        host::Document* linked = nullptr;
        if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kPlanWithSectionsRole ||
            !CSecCtrl::GetPlanRecord(current, linked, &record))
            return;
        for (std::size_t i = 0; i < record.sectionNames.size() && i < record.sections.size(); ++i) {
            host::StringList plane;
            const std::wstring app = L"KX_PLANE" + record.sectionNames[i];
            if (record.sections[i] != nullptr &&
                ApiComn_extractAttributesArray(&object, app.c_str(), &plane) == 0)
                EraseLinkedPiece(*record.sections[i], plane);
        }
        return;
    }
    host::StringList plane;
    host::Document* linked = nullptr;
    if (ApiComn_extractAttributesArray(&object, L"KX_PLANE", &plane) != 0 ||
        CSecCtrl::GetDocumentRole(host::DocumentManager::Get().MdiActive()) !=
            CSecCtrl::kPlanWithSectionsRole ||
        !CSecCtrl::GetPlanRecord(host::DocumentManager::Get().MdiActive(), linked) ||
        linked == nullptr)
        return;
    EraseLinkedPiece(*linked, plane);
}

// ERASE in a section drawing: the plan piece goes with its route group, and the plan's hidden
// lines around it are redone.
void EraseInPlan(const host::DbObject& object)
{
    const auto* entity = host::Cast<host::Entity>(&object);
    if (entity == nullptr || object.Id().IsNull() || !tarvo::IsProgramBlock(object))
        return;
    const int kind = tarvo::LinkKindOf(object.Id());
    if (kind == 1 || kind == 2 || kind == 4)
        (void)AddModifiedPiece(*entity, kind);
    host::StringList plane;
    if (ApiComn_extractAttributesArray(&object, L"KX_PLANE", &plane) != 0)
        return;
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), plan) || plan == nullptr)
        return;
    host::DocumentLock lock(*plan);
    if (lock.status() != host::Status::Ok)
        return;
    tarvo::CurrentDocumentGuard current;
    if (!current.SwitchTo(*plan))
        return;
    const host::ObjectId linked = LinkedIn(*plan, plane);
    if (linked.IsNull())
        return;
    std::optional<host::Extents3d> box;
    if (host::OpenForRead<host::BlockReference>(linked)) {
        host::Extents3d extents;
        (void)KxComn_getBlockRefGeomExtents(linked, extents, host::Matrix3d(), 0);
        if (extents.IsValid())
            box = extents;
    }
    (void)RuleComn_eraseAll(linked);
    if (box) {
        host::ObjectIdList inside;
        if (KxceComn_SelectKxEntitiesInBox(box->Min(), box->Max(), inside))
            for (const host::ObjectId id : inside)
                if (KxceComn_UndoHide(id) == 0)
                    KxceComn_AutoHideEntity(id);
    }
    host::UpdateDisplay();
}

}  // namespace

CKXDatabaseReactor::CKXDatabaseReactor() = default;
CKXDatabaseReactor::~CKXDatabaseReactor() = default;

void CKXDatabaseReactor::OnObjectAppended(const host::Database&, const host::DbObject& object)
{
    KxceComn_TrackDocObject(object);
    NoteAnnotatedText(object);
    CKXEditorReactor* editor = Editor();
    if (editor == nullptr || ActiveIsSectionDocument() || object.Id().IsNull() ||
        tarvo::AppendedPartHandlingSuspended())
        return;
    const std::wstring& command = editor->CommandName();
    const auto& copyLike = editor->copyLikeCommands;
    if (std::find(copyLike.begin(), copyLike.end(), command) != copyLike.end()) {
        if (tarvo::IsProgramBlock(object)) {
            editor->copiedBlocks.push_back(object.Id());
            editor->wiringLinkCopies.push_back(object.Id());
        }
    } else if (command == L"PASTECLIP" && tarvo::IsProgramBlock(object)) {
        // One pasted block per definition: a later one takes the place of an earlier one.
        const host::ObjectId definition =
            host::Cast<host::BlockReference>(&object)->BlockRecordId();
        auto& list = editor->wiringLinkCopies;
        if (std::find(list.begin(), list.end(), object.Id()) != list.end())
            return;
        const auto same = std::find_if(list.begin(), list.end(), [&](host::ObjectId id) {
            return DefinitionOf(id) == definition;
        });
        if (same != list.end())
            *same = object.Id();
        else
            list.push_back(object.Id());
    }
}

void CKXDatabaseReactor::OnObjectModified(const host::Database& db, const host::DbObject& object)
{
    KxceComn_TrackDocObject(object);
    if (object.IsErased())
        return;
    NoteAnnotatedText(object);
    CKXEditorReactor* editor = Editor();
    if (editor == nullptr || ActiveIsSectionDocument())
        return;
    tarvo::NoteForModel3d(*editor, object);
    const auto* reference = host::Cast<host::BlockReference>(&object);
    if (reference == nullptr || ApiComn_extractAttributesArray(&object, L"KX_ATTR", nullptr) != 0)
        return;
    host::StringList element;
    if (ApiComn_extractAttributesArrayID(reference->BlockRecordId(), L"KX_ELEMENT", &element,
                                         false) != 0 ||
        element.empty())
        return;
    KxceComn_OnAnnotatedModified(object);
    // A part undo turns back comes back as it was, its own definition with it: it is not
    // normalised again.
    if (tarvo::MirrorWatch() && !host::IsUndoing(db) &&
        IsMirroredOrTurned(*reference, element.front()))
        CKXEditorReactor::AppendOnce(editor->mirroredParts, object.Id());
}

void CKXDatabaseReactor::OnObjectErased(const host::Database& db, const host::DbObject& object,
                                        bool erased)
{
    KxceComn_TrackDocObject(object);
    CKXEditorReactor* editor = Editor();
    if (editor == nullptr)
        return;
    const std::wstring& command = editor->CommandName();
    if (ActiveIsSectionDocument()) {
        if (erased && command == L"ERASE")
            EraseInPlan(object);
        return;
    }
    static const std::array<const wchar_t*, 8> kRouteDrawing = {
        L"KX_MAKE_PIPE",  L"KX_ROOT_PIPE",  L"KX_MAKE_DUCT",  L"KX_ROOT_DUCT",
        L"KX_MAKE_CRACK", L"KX_ROOT_CRACK", L"KX_MAKE_KATOU", L"KX_ROOT_KATOU"};
    const bool drawingRoute =
        std::any_of(kRouteDrawing.begin(), kRouteDrawing.end(),
                    [&](const wchar_t* name) { return host::CompareCaseless(command, name) == 0; });
    if (erased && !host::InputPoints().IsDragging() && !drawingRoute &&
        !CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Of(db)))
        CarryErasureToSections(object);
    if (!erased)
        return;
    if (host::Cast<host::Entity>(&object) != nullptr)
        KxceComn_EraseLeaderParts(object);
    if (command == L"ERASE")
        NoteErased(object);
}
