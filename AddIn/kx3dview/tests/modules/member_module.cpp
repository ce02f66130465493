// KxTestMembers.ARX for the tests: a member module as the member table names it. It answers for
// the host's structural members from their own fields, its behaviour chosen by words of the
// member's style name: "kind=N" the kind the classifier gives (1 when missing), "rot=D" a
// column's rotation in degrees, "grid" auxiliary lines crossing the girder's axis 250 inside
// each end (else they run beside it and cross nothing), "fail" an axis export that fails.
#include "host/db/entities/aec_member.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct MemberWords {
    int kind = 1;
    double rotationDeg = 0.0;
    bool grid = false;
    bool fail = false;
};

MemberWords WordsOf(const host::AecMember& member)
{
    MemberWords words;
    std::wistringstream in(member.StyleName());
    std::wstring word;
    while (in >> word) {
        if (word.rfind(L"kind=", 0) == 0)
            words.kind = std::stoi(word.substr(5));
        else if (word.rfind(L"rot=", 0) == 0)
            words.rotationDeg = std::stod(word.substr(4));
        else if (word == L"grid")
            words.grid = true;
        else if (word == L"fail")
            words.fail = true;
    }
    return words;
}

}  // namespace

#define KX_TEST_EXPORT extern "C" [[gnu::visibility("default")]]

KX_TEST_EXPORT int KxTestMemberKind(host::ObjectId id, int* type, int* kind)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member || type == nullptr || kind == nullptr)
        return -1;
    *type = member->Start().z == member->End().z ? 1 : 3;
    *kind = WordsOf(*member).kind;
    return 0;
}

KX_TEST_EXPORT int KxTestGirderAxis(host::ObjectId id, host::Polyline** axis,
                                    std::vector<host::Entity*>* auxiliaries)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member || axis == nullptr || auxiliaries == nullptr)
        return -1;
    const MemberWords words = WordsOf(*member);
    if (words.fail)
        return -1;
    const host::Point3d a = member->Start();
    const host::Point3d b = member->End();
    auto line = new host::Polyline();
    (void)line->AddVertexAt(0, {a.x, a.y});
    (void)line->AddVertexAt(1, {b.x, b.y});
    (void)line->SetElevation(a.z);
    *axis = line;
    const host::Vector3d along = (b - a).Normal();
    const host::Vector3d side(-along.y, along.x, 0.0);
    auxiliaries->push_back(new host::Line(a, a + side * 100.0));
    auxiliaries->push_back(new host::Circle(a, host::Vector3d::kZAxis, 50.0));
    for (const auto& [end, inward] : {std::pair{a, along}, std::pair{b, -along}}) {
        const host::Point3d at = end + inward * 250.0;
        if (words.grid)
            auxiliaries->push_back(new host::Line(at - side * 500.0, at + side * 500.0));
        else
            auxiliaries->push_back(new host::Line(at + side * 500.0, at + side * 500.0 + along * 100.0));
    }
    return 0;
}

KX_TEST_EXPORT int KxTestColumnBase(host::ObjectId id, host::Point3d* base, double* angleRad)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member || base == nullptr || angleRad == nullptr)
        return -1;
    *base = member->Start();
    *angleRad = WordsOf(*member).rotationDeg * std::numbers::pi / 180.0;
    return 0;
}

// Width, depth, web 9 and flange 16, twice (a crossed column's second section is the first).
KX_TEST_EXPORT int KxTestMemberSection(host::ObjectId id, std::vector<double>* dimensions)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member || dimensions == nullptr)
        return -1;
    const double w = member->Width(), d = member->Depth();
    *dimensions = {w, d, 9.0, 16.0, w, d, 9.0, 16.0};
    return 0;
}
