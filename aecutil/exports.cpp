// The ADTObjApi_ exports: each a firewall over its C++ function; none lets an exception out.
#include "aecutil/aec_objects.h"
#include "aecutil/aec_objects_core.h"
#include "aecutil/library_strings.h"

#include "host/db/entity.h"

namespace {

// The caller's entity list in the export's form: raw pointers it deletes.
void TakeIntoCallersList(aecutil::EntityList& entities, std::vector<host::Entity*>& list)
{
    // The old entries are freed with delete, so the caller must pass only heap entities that
    // nothing else owns, or nulls. New entries may be null too, as the entity list allows.
    for (host::Entity* old : list)
        delete old;
    list.clear();
    for (auto& entity : entities)
        list.push_back(entity.release());
}

}  // namespace

extern "C" {

int ADTObjApi_Check(host::ObjectId id, int* kind)
{
    aecutil::EnsureLibraryStrings();
    try {
        int answer = 0;
        const int result = aecutil::CheckObject(id, answer);
        // Written whatever the result: an object known only by an "AEC_" type name gives kind 99
        // together with -1. After an exception the caller's value stays as it was.
        if (kind != nullptr)
            *kind = answer;
        return result;
    } catch (...) {
        return -1;
    }
}

int ADTObjApi_Explode(host::ObjectId id, std::vector<host::Entity*>* list)
{
    aecutil::EnsureLibraryStrings();
    try {
        // The explosion fills a local list first, so an exception during it leaves the caller's
        // entities alone.
        aecutil::EntityList entities;
        const int result = aecutil::ExplodeObject(id, entities);
        // Done for a result of -1 as well: the old entities are deleted and the list ends up
        // empty. With a null list the new entities are freed along with the local one.
        if (list != nullptr)
            TakeIntoCallersList(entities, *list);
        return result;
    } catch (...) {
        return -1;
    }
}

int ADTObjApi_ExplodeEnt(void)
{
    aecutil::EnsureLibraryStrings();
    return 0;
}

int ADTObjApi_GetEntity(void)
{
    aecutil::EnsureLibraryStrings();
    return 0;
}

int ADTObjApi_CheckOnLine(const host::Point3d* point, const host::Point3d* start,
                          const host::Point3d* end)
{
    aecutil::EnsureLibraryStrings();
    // A missing point gives the same -1 as a point off the line, so the caller cannot tell the two
    // apart.
    if (point == nullptr || start == nullptr || end == nullptr)
        return -1;
    return aecutil::PointOnPlanLine(*point, *start, *end);
}

int ADTObjApi_CheckVertLine(double a, double b, double c, double d)
{
    aecutil::EnsureLibraryStrings();
    // The first argument is taken as the hypotenuse: 5, 3, 4 gives 0 whatever the fourth is, since
    // 25 = 9 + 16.
    return aecutil::IsRightTriangle(a, b, c, d);
}

int ADTObjApi_SetInstallHeight(host::ObjectId id, double dz)
{
    aecutil::EnsureLibraryStrings();
    try {
        // By id, an object that is not a structural member also gives 0, whereas the variant for
        // an open object answers -1 for it.
        return aecutil::ShiftInstallHeight(id, dz);
    } catch (...) {
        return -1;
    }
}

int ADTObjApi_SetInstallHeightEnt(host::DbObject* object, double dz)
{
    aecutil::EnsureLibraryStrings();
    try {
        return aecutil::ShiftInstallHeight(object, dz);
    } catch (...) {
        return -1;
    }
}

int ADTObjApi_GetGirderInfo(host::ObjectId id, double* width, double* depth, double* topElevation,
                            int* type)
{
    aecutil::EnsureLibraryStrings();
    try {
        aecutil::GirderInfo info;
        // The answers go into a local first, so a failed measurement changes none of the caller's
        // values. On success a null pointer merely skips its own answer.
        if (aecutil::MeasureGirder(id, info) != 0)
            return -1;
        if (width != nullptr)
            *width = info.width;
        if (depth != nullptr)
            *depth = info.depth;
        if (topElevation != nullptr)
            *topElevation = info.topElevation;
        if (type != nullptr)
            *type = info.type;
        return 0;
    } catch (...) {
        return -1;
    }
}

int ADTObjApi_GetIntersectPoint(host::ObjectId id, const host::Matrix3d* /*transform*/,
                                host::Point3d* routeStart, host::Point3d* routeEnd,
                                std::vector<host::Point3d>* crossings,
                                std::vector<host::Point3d>* firstSide,
                                std::vector<host::Point3d>* secondSide)
{
    aecutil::EnsureLibraryStrings();
    // 0 is the answer here and after an exception too, so the result says nothing about success. A
    // caller has to look at the crossings, and should pass empty lists, because an object of
    // another kind leaves them untouched.
    if (routeStart == nullptr || routeEnd == nullptr || crossings == nullptr ||
        firstSide == nullptr || secondSide == nullptr)
        return 0;
    try {
        return aecutil::RouteCrossings(id, *routeStart, *routeEnd, *crossings, *firstSide,
                                       *secondSide);
    } catch (...) {
        return 0;
    }
}

}  // extern "C"
