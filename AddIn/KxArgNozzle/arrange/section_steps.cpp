/*
 * Runs the steps of the section figure on what Work() holds instead of on arguments. Making the
 * figure and reflecting its nozzles are handed to exports looked up by name at each call, while
 * the deletion is done here. After a placement the reflection has to run before the deletion,
 * because the deletion then erases the very nozzles the reflection is given.
 */
#include "AddIn/KxArgNozzle/arrange/section_steps.h"

#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/records/nozzle_records.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kxnozzle {

namespace {

// The current document's write lock for a step's scope; none without a document.
std::unique_ptr<host::DocumentLock> LockCurrent()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? std::make_unique<host::DocumentLock>(*doc) : nullptr;
}

// The object of a handle text in the current drawing; null when none exists.
host::ObjectId ObjectOfHandle(const std::wstring& text)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    const auto handle = host::Handle::FromText(text);
    if (doc == nullptr || !handle)
        return {};
    const auto id = doc->GetDatabase().IdFromHandle(*handle);
    // An id found for the handle is not enough; the object must also open, or the link counts as
    // unresolved.
    if (!id || !host::OpenForRead<host::DbObject>(*id))
        return {};
    return *id;
}

void Erase(host::ObjectId id)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->Erase();
}

}  // namespace

int SectionStep()
{
    const auto lock = LockCurrent();
    const auto section = kxaddin::MainExportAs<kxaddin::exports::SectionWithForNozzleFn>(
        L"KXAddinSectionWithForNozzle");
    return section != nullptr ? section(Work().currentTarget) : -1;
}

void ReflectionStep()
{
    const auto lock = LockCurrent();
    const auto reflect =
        kxaddin::MainExportAs<kxaddin::exports::ReflectPlaneNozzleFn>(L"KXAddinReflectPlaneNozzle");
    if (reflect == nullptr)
        return;
    // A copy in the list type the export takes; Work() keeps its own list for the deletion that
    // follows.
    const host::ObjectIdList placed(Work().placedNozzles.begin(), Work().placedNozzles.end());
    (void)reflect(Work().currentTarget, &placed);
}

int DeletionStep()
{
    NozzleWork& work = Work();
    const auto lock = LockCurrent();
    host::StringList plane;
    if (!kxaddin::ReadXDataStrings(work.currentTarget, kNozzlePlaneApp, plane) || plane.empty())
        return 0;
    const host::ObjectId partner = ObjectOfHandle(plane[0]);
    if (partner.IsNull())
        return 0;
    // The plane record names the partner from either side, so sectionMode has to tell which is
    // which: while the pick is awaited the current target is still the equipment, afterwards it is
    // the figure.
    const host::ObjectId equipment = work.sectionMode ? work.currentTarget : partner;
    const host::ObjectId figure = work.sectionMode ? partner : work.currentTarget;
    (void)ApiComn_removeXData(equipment, kNozzlePlaneApp);
    (void)ApiComn_removeXData(equipment, L"KX_PLANE");
    Erase(figure);
    // In section mode nothing has been placed yet, as ARRANGE_NOZZLE empties the list when it
    // starts.
    if (!work.sectionMode)
        for (const host::ObjectId nozzle : work.placedNozzles)
            Erase(nozzle);
    return 1;
}

void SectionCommand()
{
    (void)SectionStep();
}

void ReflectPlaneCommand()
{
    ReflectionStep();
}

void DeleteSectionFigureCommand()
{
    (void)DeletionStep();
}

}  // namespace kxnozzle
