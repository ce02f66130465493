// Collect step 6 of CNfEquipment: the nozzles of units, fans and kind 41, each a TURI02 source
// with two cylinders, and the dimensions the nozzle positions correct.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"

#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

// Attribute texts of up to five nozzle slots are read into local arrays first, because they serve
// two purposes. For unit kinds they overwrite named entries of m_dimensions; after that, each slot
// with a size becomes an NfNozzle appended to m_nozzles. The body must already be in m_body and
// the block's position and rotation set, since numbering continues from the last body primitive
// and the cylinders are placed with them. Cylinders are laid out in the equipment's own frame and
// then turned and moved by PlacePrimitive.
constexpr int kNozzleSlots = 5;

// The seven numbers of one nozzle, in centimetres: position (X, Y, Z), inner cylinder length and
// size (A, B), outer cylinder length and size (C, E).
struct NozzleNumbers {
    double x = 0, y = 0, z = 0, innerLength = 0, innerSize = 0, outerLength = 0, outerSize = 0;
};

bool IsUnitKind(int kind)
{
    return (kind >= 11 && kind <= 14) || kind == 21 || kind == 22;
}

// These kinds leave BuildNozzles at once, so their dimensions stay uncorrected as well.
bool SkipsNozzles(int kind)
{
    return (kind >= 31 && kind <= 34) || (kind >= 42 && kind <= 47) || kind == 51;
}

host::Vector3d PlanDirection(double angleDeg)
{
    const double a = NfRec_DegToRad(angleDeg);
    return {std::cos(a), std::sin(a), 0.0};
}

}  // namespace

void CNfEquipment::BuildNozzles()
{
    if (SkipsNozzles(m_kind))
        return;
    // One element more than the slots, so that the index equals the nozzle number; element 0 is
    // not used.
    NozzleNumbers numbers[kNozzleSlots + 1];
    std::wstring sizes[kNozzleSlots + 1];
    for (int n = 1; n <= kNozzleSlots; ++n) {
        auto value = [this, n](const wchar_t* format) {
            // The attribute is in millimetres: a text of 250 becomes 25.0 centimetres.
            return host::WtoF(Attribute(host::Format(format, n))) / 10.0;
        };
        numbers[n] = {value(L"NZX%d"), value(L"NZY%d"), value(L"NZZ%d"), value(L"NZA%d"),
                      value(L"NZB%d"), value(L"NZC%d"), value(L"NZD%d")};
        sizes[n] = Attribute(host::Format(L"NOZ%d", n));
    }

    if (IsUnitKind(m_kind) && !m_dimensions.empty()) {
        // Copied before the loop, so that an assignment to a dimension inside it cannot change the
        // depth that DA and DB are measured from.
        const double depth = m_dimensions.size() >= 2 ? m_dimensions[1].value : 0.0;  // Dv
        // The corrections look only at the position numbers, not at the nozzle's size text. With a
        // depth of 80 and nozzle 2 at x = 30, DA becomes 50.
        for (NfDimension& dimension : m_dimensions) {
            const std::wstring& name = dimension.name;
            if (name == L"DA")
                dimension.value = depth - numbers[2].x;
            else if (name == L"DB")
                dimension.value = depth - numbers[1].x;
            else if (name == L"DC")
                dimension.value = numbers[3].x;
            else if (name == L"HB")
                dimension.value = numbers[2].z;
            else if (name == L"HD")
                dimension.value = numbers[1].z;
            else if (name == L"K" && m_kind != 12)
                dimension.value = std::fabs(numbers[1].y);
            else if (name == L"L")
                dimension.value = std::fabs(numbers[3].y);
            else if (name == L"I" && (m_kind == 21 || m_kind == 22))
                dimension.value = numbers[1].y >= 0.0 ? 1.0 : -1.0;
        }
    }

    // Nozzles and cylinders share one running number with the body. If the body ends at 4, the
    // first nozzle takes 5 and its cylinders 6 and 7, and the next nozzle takes 8. An empty body
    // starts the count at 1.
    int running = m_body.empty() ? 0 : m_body.back().sequenceNumber;
    const bool twoDimensions = m_dimensions.size() >= 2;
    const double width = twoDimensions ? m_dimensions[0].value : 0.0;  // Wv
    const double depth = twoDimensions ? m_dimensions[1].value : 0.0;  // Dv
    for (int n = 1; n <= kNozzleSlots; ++n) {
        const std::wstring& size = sizes[n];
        // A skipped slot uses no running number, but later nozzles keep their slot number in the
        // name: with slot 1 empty, the first entry of m_nozzles can be N2.
        if (size.empty() || size == L"0" || size == L"-")
            continue;
        const NozzleNumbers& k = numbers[n];
        const double offsetDeg = k.y < 0.0 ? 180.0 : 0.0;
        NfNozzle nozzle;
        nozzle.name = host::Format(L"N%d", n);
        nozzle.block.blockClass = L"02";
        nozzle.block.spareText = m_block.spareText;
        nozzle.block.kindCode = m_block.kindCode;
        nozzle.block.itemText = host::Format(L"%08d", host::WtoI(size));
        nozzle.block.tolerance = m_block.tolerance;
        nozzle.block.subNumber = NfRec_NumberToCode3(++running);
        // Both cylinders carry the nozzle's own number as their sub number, which ties them to it.
        std::wstring cylinderSub = NfRec_Code3ToNumber(nozzle.block.subNumber);
        if (cylinderSub.empty())
            cylinderSub = L"0000";

        host::Point3d starts[2], ends[2];
        double cylinderSizes[2] = {k.innerSize, k.outerSize};
        bool made = true;
        if (IsUnitKind(m_kind)) {
            const bool outwards = k.y >= 0.0;
            // For units y is the distance from the side face, not from the centre. With width 100,
            // y = 20, outer length 5 and inner length 10, face is 70, joint 65 and inner 55; y =
            // -20 gives -70, -65 and -55.
            const double face = outwards ? width / 2 + k.y : k.y - width / 2;            // c
            const double joint = outwards ? face - k.outerLength : face + k.outerLength;  // w
            const double inner = outwards ? joint - k.innerLength : joint + k.innerLength; // e
            // Moves x from the depth edge to the centre: with depth 80, x = 30 becomes -10.
            const double x = k.x - depth / 2;
            starts[0] = {x, joint, k.z};
            ends[0] = {x, inner, k.z};
            starts[1] = {x, face, k.z};
            ends[1] = {x, joint, k.z};
        } else if (m_kind == 41) {
            const bool positive = k.x >= 0.0;
            const double joint = positive ? k.x - k.outerLength : k.x + k.outerLength;  // c
            const double inner = positive ? joint - k.innerLength : joint + k.innerLength;
            starts[0] = {k.x, k.y, k.z};
            ends[0] = {joint, k.y, k.z};
            starts[1] = {joint, k.y, k.z};
            ends[1] = {inner, k.y, k.z};
        } else {
            // Any other kind that gets this far adds no nozzle.
            made = false;
        }
        if (!made)
            continue;
        for (int j = 0; j < 2; ++j) {
            NfShapePrimitive cylinder;
            kxrvmnf::MakeCylinder(cylinder, starts[j], ends[j], cylinderSizes[j]);
            cylinder.equipmentNumber = nozzle.block.equipmentNumber;
            cylinder.primitiveClass = L"03";
            cylinder.sequenceNumber = ++running;
            cylinder.subNumber = cylinderSub;
            kxrvmnf::PlacePrimitive(cylinder, m_rotationDeg, 0.0, 0.0, m_block.position);
            nozzle.cylinders.push_back(cylinder);
        }
        // Taken after the loop, when the cylinders are already turned and moved, so the position
        // is in drawing coordinates.
        nozzle.block.position = nozzle.cylinders[1].start;
        if (m_kind == 41) {
            nozzle.block.firstDirection = PlanDirection(m_rotationDeg + offsetDeg);
            nozzle.block.secondDirection = {0, 0, -1};
        } else {
            // At rotation 0 a nozzle with y >= 0 points to 90 degrees and one with negative y to
            // 270, in both cases away from the unit.
            nozzle.block.firstDirection = PlanDirection(m_rotationDeg + 90.0 + offsetDeg);
            nozzle.block.secondDirection = {0, 0, 1};
        }
        m_nozzles.push_back(nozzle);
    }
}
