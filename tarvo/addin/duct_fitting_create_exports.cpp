// The add-in interface's duct fittings.
#include "tarvo/addin/duct_fitting_create_exports.h"

#include "tarvo/addin/duct_fitting_create.h"

#include "host/base/numbers.h"
#include "host/base/result.h"

// Converts the caller's texts and pointers into a DuctFittingOrder, runs MakeDuctFitting and turns
// its outcome into a status and an id. The parameter vector is copied, so the caller's own is left
// unchanged.
int KXAddinMakeDuctParts(const wchar_t* code, const wchar_t* systemCode, int /*unused1*/,
                         const wchar_t* representation, const void* /*unused2*/,
                         host::Point3d point, double rotationDeg,
                         const std::vector<double>* parameters, const wchar_t* material,
                         host::ObjectId* id) noexcept
{
    if (code == nullptr || parameters == nullptr || representation == nullptr)
        return -1;
    // The function is noexcept, so an exception leaving it would end the process; the work, with
    // its string and vector copies, therefore runs inside Guarded, with -1 as the result for a
    // failure.
    return host::Guarded(-1, [&] {
        tarvo::addin::DuctFittingOrder order;
        order.code = code;
        order.systemCode = systemCode != nullptr ? host::WtoI(systemCode) : 0;
        order.representation = host::WtoI(representation);
        order.point = point;
        order.rotationDeg = rotationDeg;
        order.parameters = *parameters;
        order.material = material != nullptr ? host::WtoI(material) : 0;
        const tarvo::addin::FittingOutcome outcome = tarvo::addin::MakeDuctFitting(order);
        if (outcome.id && id != nullptr)
            *id = *outcome.id;
        return outcome.result;
    });
}
