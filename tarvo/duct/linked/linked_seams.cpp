// The registered routines the linked-drawing code hands work to.
#include "tarvo/duct/linked/linked_seams.h"

namespace {

struct LinkedSeams {
    tarvo::duct::ViewBlockRoutine viewBlock = nullptr;
    tarvo::duct::SectionFromPlanRoutine sectionFromPlan = nullptr;
    tarvo::duct::PlaneCounterpartRefreshRoutine planeRefresh = nullptr;
    tarvo::duct::SectionPieceReplaceRoutine pieceReplace = nullptr;
};

LinkedSeams& Registered()
{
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

bool MakeViewBlock(ViewBlockRequest& request)
{
    return Registered().viewBlock != nullptr && Registered().viewBlock(request);
}

void SetSectionPieceReplaceRoutine(SectionPieceReplaceRoutine routine)
{
    Registered().pieceReplace = routine;
}

bool ReplacePieceInSection(host::ObjectId sectionPiece, host::ObjectId against,
                           host::ObjectIdList& made)
{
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

void ResetLinkedDrawingSeams()
{
    Registered() = LinkedSeams{};
}

}  // namespace tarvo::duct
