// A support model as its definition file describes it, with the fields the dialog and the drawing
// fill in later. Copied freely; the lists are owned by value.
#pragma once

#include "AddIn/KxSupport/defs/support_parameter.h"

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxsupport {

// One set override per member spec: rotation, right and left rotation, mirror, right and left
// mirror, as texts (blank: the member spec's own value stays).
using SetOverride = std::array<std::wstring, 6>;

inline constexpr size_t kMemberSpecs = 5;  // ceiling, side, lower, upper, diagonal

struct MemberSet {
    std::wstring name;  // "L1", "L2", ...
    // 吊り棒, 主材, 流し材, 副材, 斜材
    std::array<std::wstring, 5> members;
    std::array<SetOverride, kMemberSpecs> overrides;
};

struct MemberSpec {
    std::wstring role;
    std::wstring rightMember;
    std::wstring leftMember;
    double rotation = 0.0;
    double rightRotation = 0.0;
    double leftRotation = 0.0;
    int mirror = 0;
    int rightMirror = 0;
    int leftMirror = 0;
    int addBackMember = 0;
    int endCut = 0;
};

struct SupportDefinition {
    std::wstring path;
    std::wstring kind;
    int direction = 0;  // 1 ceiling, 2 wall, 3 floor, 4 vertical duct
    std::wstring restraint;
    std::wstring supportType;
    std::wstring catalogueType;
    std::wstring supportNumber;
    std::vector<MemberSet> memberSets;
    std::array<MemberSpec, kMemberSpecs> specs;
    SupportParameters parameters;
    double floorHeight = 0.0;
    double creationLevel = 0.0;
    bool nonStandard = false;
    double routeWidth = 0.0;
    double routeHeight = 0.0;
    double routeElevation = 0.0;
    double routeAngle = 0.0;
    int selectedSet = 0;
    double routeTopElevation = 0.0;
    std::wstring patternName;
    host::Vector3d yAxis;
    host::Vector3d zAxis;
};

}  // namespace kxsupport
