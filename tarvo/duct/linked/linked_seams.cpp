// The registered routines the linked-drawing code hands work to.
#include "tarvo/duct/linked/linked_seams.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "tarvo/duct/preview/route_end_stands.h"

namespace {

// One slot for each routine that can be registered. A null slot means nothing is registered, and
// that is the only state the entry points test. The two section-from-plan slots share a function
// type but are filled separately, so registering one leaves the other as it was.
struct LinkedSeams {
    tarvo::duct::ViewBlockRoutine viewBlock = nullptr;
    tarvo::duct::SectionFromPlanRoutine sectionFromPlan = nullptr;
    tarvo::duct::SectionFromPlanRoutine kductSectionFromPlan = nullptr;
    tarvo::duct::PlaneCounterpartRefreshRoutine planeRefresh = nullptr;
    tarvo::duct::SectionPieceReplaceRoutine pieceReplace = nullptr;
    tarvo::duct::StandInsertRoutine standInsert = nullptr;
};

LinkedSeams& Registered()
{
    // Built on the first call, so a routine can be registered from another file's static
    // initialiser whatever order the files initialise in. The slots are read and written without a
    // lock.
    static LinkedSeams seams;
    return seams;
}

}  // namespace

namespace tarvo::duct {

void SetViewBlockRoutine(ViewBlockRoutine routine)
{
    Registered().viewBlock = routine;
}

void SetSectionFromPlanRoutine(SectionFromPlanRoutine routine)
{
    Registered().sectionFromPlan = routine;
}

void SetKDuctSectionFromPlanRoutine(SectionFromPlanRoutine routine)
{
    Registered().kductSectionFromPlan = routine;
}

void MakeKDuctSectionFromPlan(const host::ObjectIdList& objects, const std::wstring& code,
                              double angleDeg)
{
    if (Registered().kductSectionFromPlan != nullptr)
        Registered().kductSectionFromPlan(objects, code, angleDeg);
}

bool MakeViewBlock(ViewBlockRequest& request)
{
    // With no routine registered the call is cut short: the answer is false and the request keeps
    // the values the caller gave it.
    return Registered().viewBlock != nullptr && Registered().viewBlock(request);
}

void SetSectionPieceReplaceRoutine(SectionPieceReplaceRoutine routine)
{
    Registered().pieceReplace = routine;
}

bool ReplacePieceInSection(host::ObjectId sectionPiece, host::ObjectId against,
                           host::ObjectIdList& made)
{
    // A false caused by an empty slot leaves the list made exactly as the caller passed it, so a
    // caller that reuses a list must look at the result before reading it.
    return Registered().pieceReplace != nullptr &&
           Registered().pieceReplace(sectionPiece, against, made);
}

void MakeDuctSectionFromPlan(const host::ObjectIdList& objects, const std::wstring& code,
                             double angleDeg)
{
    if (Registered().sectionFromPlan != nullptr)
        Registered().sectionFromPlan(objects, code, angleDeg);
}

void SetPlaneCounterpartRefreshRoutine(PlaneCounterpartRefreshRoutine routine)
{
    Registered().planeRefresh = routine;
}

void RefreshPlaneCounterpart(host::ObjectId sectionObject, int mode, int flag)
{
    if (Registered().planeRefresh != nullptr)
        Registered().planeRefresh(sectionObject, mode, flag);
}

void SetStandInsertRoutine(StandInsertRoutine routine)
{
    Registered().standInsert = routine;
}

int InsertMirrorStand(double angleDeg, const host::Point3d& insertion, host::ObjectId part,
                      double level, double otherLevel, const std::wstring& typeText,
                      host::ObjectId& newId)
{
    // The choice is made anew on each call, so a registration or a reset takes effect from the
    // next insertion on.
    const StandInsertRoutine routine = Registered().standInsert != nullptr
                                           ? Registered().standInsert
                                           : &DuctCore_InsertStandSymbol;
    return routine(angleDeg, insertion, part, level, otherLevel, typeText, newId);
}

void ResetLinkedDrawingSeams()
{
    // Assigning a fresh value sets all six slots to null at once, and a slot added to the struct
    // with a null default is cleared here without further code. Afterwards InsertMirrorStand is
    // back on DuctCore_InsertStandSymbol.
    Registered() = LinkedSeams{};
}

}  // namespace tarvo::duct

namespace {

// The registry entries of this file: each answers failure until its engine registers.
const tarvo::StandInDeclaration kViewBlockRegistry{
    tarvo::StandInKind::Registry, "MakeViewBlock", tarvo::owner::kDuctCorePlan,
    [] { return Registered().viewBlock != nullptr; }};
// The lambda reads the slot when it is called, not when the entry is declared, so its answer
// follows later registrations and goes back to false after a reset.
const tarvo::StandInDeclaration kSectionFromPlanRegistry{
    tarvo::StandInKind::Registry, "MakeDuctSectionFromPlan", tarvo::owner::kDuctSectionBuilders,
    [] { return Registered().sectionFromPlan != nullptr; }};
const tarvo::StandInDeclaration kKDuctSectionFromPlanRegistry{
    tarvo::StandInKind::Registry, "MakeKDuctSectionFromPlan", tarvo::owner::kDuctSectionBuilders,
    [] { return Registered().kductSectionFromPlan != nullptr; }};
const tarvo::StandInDeclaration kSectionPieceReplaceRegistry{
    tarvo::StandInKind::Registry, "ReplacePieceInSection", tarvo::owner::kDuctSectionBuilders,
    [] { return Registered().pieceReplace != nullptr; }};
const tarvo::StandInDeclaration kPlaneRefreshRegistry{
    tarvo::StandInKind::Registry, "RefreshPlaneCounterpart", tarvo::owner::kDuctCorePlan,
    [] { return Registered().planeRefresh != nullptr; }};

}  // namespace
