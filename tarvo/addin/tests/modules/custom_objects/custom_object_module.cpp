// KXCustomOBJ.dbx for the tests: every function of the custom-object module that the main
// plug-in forwards to, each recording its name and its arguments as words in order (an id by
// its bits, a pointer by its address, a point or matrix by its numbers) and answering a result of
// its own, so a test sees what the forwarders handed over. customObjTest_Calls gives the record.
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::wstring& Calls()
{
    static std::wstring calls;
    return calls;
}

void Word(std::wstring& line, const std::wstring& word)
{
    line += L' ';
    line += word;
}
void Add(std::wstring& line, host::ObjectId id)
{
    Word(line, L"id:" + std::to_wstring(id.Bits()));
}
void Add(std::wstring& line, const host::ObjectId* id)
{
    Word(line, L"id@:" + (id != nullptr ? std::to_wstring(id->Bits()) : std::wstring(L"null")));
}
void Add(std::wstring& line, const void* pointer)
{
    Word(line, L"p:" + std::to_wstring(reinterpret_cast<std::uintptr_t>(pointer)));
}
void Add(std::wstring& line, int number)
{
    Word(line, L"n:" + std::to_wstring(number));
}
void Add(std::wstring& line, const host::Point3d& p)
{
    Word(line,
         L"pt:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L"," + std::to_wstring(p.z));
}
void Add(std::wstring& line, const host::Matrix3d& m)
{
    Word(line, L"m:" + std::to_wstring(m(0, 3)) + L"," + std::to_wstring(m(1, 3)) + L"," +
                   std::to_wstring(m(2, 3)));
}
void Add(std::wstring& line, const host::ObjectIdList& ids)
{
    std::wstring words = L"ids:";
    for (const host::ObjectId id : ids)
        words += std::to_wstring(id.Bits()) + L";";
    Word(line, words);
}

// One line "name arg arg ..." per call.
template <class... Args>
int Record(const wchar_t* name, int result, const Args&... args)
{
    std::wstring line = name;
    (Add(line, args), ...);
    Calls() += line + L"\n";
    return result;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const std::wstring* customObjTest_Calls()
{
    return &Calls();
}

extern "C" [[gnu::visibility("default")]] int customObjApi_Check(host::ObjectId id, int* type,
                                                                 void* value)
{
    *type = 5;
    return Record(L"customObjApi_Check", 0, id, static_cast<void*>(type), value);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetRoomName(host::ObjectId room,
                                                                       std::wstring* name)
{
    return Record(L"customObjApi_GetRoomName", 1, room, static_cast<const void*>(name));
}
extern "C" [[gnu::visibility("default")]] int customObjApi_Explode1(host::ObjectId id, void* a)
{
    return Record(L"customObjApi_Explode1", 2, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_Explode2(host::ObjectId* id, void* a)
{
    return Record(L"customObjApi_Explode2", 3, static_cast<const host::ObjectId*>(id), a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetAttribute(host::ObjectId id, void* a)
{
    return Record(L"customObjApi_GetAttribute", 4, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetCeilingLevel(host::ObjectId id,
                                                                           double* level, void* b)
{
    return Record(L"customObjApi_GetCeilingLevel", 5, id, static_cast<void*>(level), b);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetCeilingLevelFromPoint(
    host::ObjectIdList ids, host::Point3d point, void* a, void* b)
{
    return Record(L"customObjApi_GetCeilingLevelFromPoint", 6, ids, point, a, b);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetDivisionLine(
    host::ObjectId id, int mode, std::vector<host::Entity*>* lines)
{
    return Record(L"customObjApi_GetDivisionLine", 7, id, mode, static_cast<const void*>(lines));
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetEntity(host::ObjectId id,
                                                                     host::Point3d point, void* a)
{
    return Record(L"customObjApi_GetEntity", 8, id, point, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderAttribute(host::ObjectId id,
                                                                              void* a, void* b,
                                                                              void* c, void* d,
                                                                              void* e, void* f)
{
    return Record(L"customObjApi_GetGirderAttribute", 9, id, a, b, c, d, e, f);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderBodyPolyline1(host::ObjectId id,
                                                                                  void* a, void* b)
{
    return Record(L"customObjApi_GetGirderBodyPolyline1", 10, id, a, b);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderBodyPolyline2(
    host::ObjectId* id, void* a, void* b)
{
    return Record(L"customObjApi_GetGirderBodyPolyline2", 11,
                  static_cast<const host::ObjectId*>(id), a, b);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderFloorHeight(host::ObjectId id,
                                                                                void* a)
{
    return Record(L"customObjApi_GetGirderFloorHeight", 12, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderHaunchAttribute(
    host::ObjectId id, void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* a7,
    void* a8, void* a9, void* a10, void* a11, void* a12, void* a13, void* a14, void* a15)
{
    return Record(L"customObjApi_GetGirderHaunchAttribute", 13, id, a1, a2, a3, a4, a5, a6, a7, a8,
                  a9, a10, a11, a12, a13, a14, a15);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetIntersectPointT(
    host::ObjectId id, host::Matrix3d matrix, host::Point3d from, host::Point3d to, void* a,
    void* b, void* c)
{
    return Record(L"customObjApi_GetIntersectPointT", 14, id, matrix, from, to, a, b, c);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetInnerInsideAreaRoom(host::ObjectId id,
                                                                                  void* a)
{
    return Record(L"customObjApi_GetInnerInsideAreaRoom", 15, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetInnerCenterAreaRoom(host::ObjectId id,
                                                                                  void* a)
{
    return Record(L"customObjApi_GetInnerCenterAreaRoom", 16, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetOuterCenterAreaRoom(host::ObjectId id,
                                                                                  void* a)
{
    return Record(L"customObjApi_GetOuterCenterAreaRoom", 17, id, a);
}
extern "C" [[gnu::visibility("default")]] int customObjApi_GetOuterInsideAreaRoom(host::ObjectId id,
                                                                                  void* a)
{
    return Record(L"customObjApi_GetOuterInsideAreaRoom", 18, id, a);
}
