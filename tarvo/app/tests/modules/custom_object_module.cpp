// KXCustomOBJ.dbx for the tests: a few of the custom-object module's functions, each recording
// its arguments (customObjTest_LastCall reads them) and answering a fixed result, so a test sees
// what the main plug-in's forwarders handed over. The other functions are left out on purpose:
// a forwarder to one of them must answer that it is missing.
#include "tarvo/app/tests/modules/custom_object_calls.h"

namespace {

CustomObjectCall& LastCall()
{
    static CustomObjectCall call;
    return call;
}

// Starts the record of a new call.
CustomObjectCall& Recorded(const char* function)
{
    CustomObjectCall& call = LastCall();
    call = CustomObjectCall{};
    call.function = function;
    return call;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const CustomObjectCall* customObjTest_LastCall()
{
    return &LastCall();
}

// A room: type 5.
extern "C" [[gnu::visibility("default")]] int customObjApi_Check(host::ObjectId id, int* type,
                                                                 void* value)
{
    CustomObjectCall& call = Recorded("customObjApi_Check");
    call.id = id;
    call.pointers = {type, value};
    *type = 5;
    return 0;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_Explode2(host::ObjectId* id,
                                                                    void* further)
{
    CustomObjectCall& call = Recorded("customObjApi_Explode2");
    call.idAddress = id;
    call.id = *id;
    call.pointers = {further};
    return 12;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetCeilingLevelFromPoint(
    host::ObjectIdList ids, host::Point3d point, void* first, void* second)
{
    CustomObjectCall& call = Recorded("customObjApi_GetCeilingLevelFromPoint");
    call.ids = ids;
    call.points = {point};
    call.pointers = {first, second};
    return 3;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetIntersectPointT(
    host::ObjectId id, host::Matrix3d matrix, host::Point3d from, host::Point3d to, void* first,
    void* second, void* third)
{
    CustomObjectCall& call = Recorded("customObjApi_GetIntersectPointT");
    call.id = id;
    call.matrix = matrix;
    call.points = {from, to};
    call.pointers = {first, second, third};
    return -7;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderHaunchAttribute(
    host::ObjectId girder, void* out1, void* out2, void* out3, void* out4, void* out5, void* out6,
    void* out7, void* out8, void* out9, void* out10, void* out11, void* out12, void* out13,
    void* out14, void* out15)
{
    CustomObjectCall& call = Recorded("customObjApi_GetGirderHaunchAttribute");
    call.id = girder;
    call.pointers = {out1, out2,  out3,  out4,  out5,  out6,  out7, out8,
                     out9, out10, out11, out12, out13, out14, out15};
    return 15;
}
