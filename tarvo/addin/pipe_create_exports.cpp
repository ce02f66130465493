// The add-in interface's pipe creation.
#include "tarvo/addin/pipe_create_exports.h"

#include "tarvo/addin/pipe_create.h"

#include "host/base/result.h"

#include <optional>

namespace {

std::optional<host::Point3d> Given(const host::Point3d* point)
{
    return point != nullptr ? std::optional(*point) : std::nullopt;
}

}  // namespace

int KXAddinMakePipe(bool doubleLine, const host::Point3d& start, const host::Point3d& end,
                    const wchar_t* size, const wchar_t* height, const wchar_t* material,
                    host::ObjectId* out, const host::Point3d* planStart,
                    const host::Point3d* planEnd) noexcept
{
    if (size == nullptr || height == nullptr || material == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const tarvo::addin::PipeRun run{doubleLine, start,  end,    Given(planStart),
                                        Given(planEnd), size, height, material};
        host::ObjectId made;
        if (tarvo::addin::MakePipe(run, made) != 0)
            return -1;
        if (out != nullptr)
            *out = made;
        return 0;
    });
}

int KXAddinMakePipeAtt(const wchar_t* table, int doubleLine, host::Point3d start,
                       host::Point3d end, const wchar_t* size, const wchar_t* height,
                       const wchar_t* material, host::ObjectId* out,
                       const host::Point3d* planStart, const host::Point3d* planEnd) noexcept
{
    if (out != nullptr)
        *out = host::ObjectId();
    if (table == nullptr || size == nullptr || height == nullptr || material == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        const tarvo::addin::PipeRun run{doubleLine != 0, start,  end,    Given(planStart),
                                        Given(planEnd),  size,   height, material};
        host::ObjectId made;
        (void)tarvo::addin::MakePipeAtt(table, run, made);
        if (out != nullptr)
            *out = made;
        return 0;
    });
}

int KXAddinMakePipeParts(const wchar_t* table, int mode, const wchar_t* code, const wchar_t* size,
                         host::Point3d point, double rotationRad, host::ObjectId* out) noexcept
{
    if (table == nullptr || code == nullptr || size == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const tarvo::addin::PipePartPlacement placement{table, mode, code, size, point,
                                                        rotationRad};
        host::ObjectId made;
        if (tarvo::addin::MakePipeParts(placement, made) != 0)
            return -1;
        if (out != nullptr)
            *out = made;
        return 0;
    });
}

int KXAddinMakePipeVert(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] { return tarvo::addin::MakePipeVert(part); });
}
