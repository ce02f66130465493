// The rules that place the plan counterparts of a piece drawn in a linked section after a joint
// fitting: which of the pieces change height, where the joint sits, which height it takes and
// which options change the height reference. Pure rules over values read by the caller.
#pragma once

#include <cstddef>
#include <string>

namespace tarvo::pipe {

// What the flags are read from: the route list's length, whether the last piece's and the
// predecessor's ends differ in height (section y) by more than 0.1, the predecessor's kind and
// whether it has a plan counterpart, the joint fitting's kind and block name.
struct SectionJointInput {
    std::size_t count = 0;
    bool lastChanges = false;
    bool predecessorChanges = false;
    int predecessorKind = -1;
    bool predecessorLinked = false;
    int jointKind = -1;
    std::wstring jointName;
};

// S: the last piece changes height (a vertical one becomes a plan riser, another a sloped plan
// piece; clear, it is a level plan piece at the joint height). N: the predecessor changes height.
// P: the joint sits on the predecessor's plan counterpart (its connection point nearest the
// offset place), not at the section offset. teeHeight: the joint height is the 45-degree tee's
// insertion height.
struct SectionJointFlags {
    bool s = false;
    bool n = false;
    bool p = false;
    bool teeHeight = false;
};

// S and N as read; P = N, also set with three parts, N clear and a vertical predecessor (kind
// 7). S and N set with a linked predecessor at a 45-degree tee ("RBT4...") clear S and take the
// tee's height; S and P clear at a reducer (kind 8) set P.
SectionJointFlags PipeComn_SectionJointFlags(const SectionJointInput& input);

// The joint height read from a sloped plan route piece at the joint: its whole-number height
// ("%d"), or with exact heights ([ｵﾌﾟｼｮﾝ] PPELBOW holding "ON") the exact one with two decimals,
// trailing zeros dropped.
std::wstring SlopeJointHeightText(int wholeHeight, double exactHeight, bool exactHeights);

// Whether a plan joint block keeps its own S401: an eccentric reducer (name beginning "RBRDSE").
bool JointBlockKeepsHeight(const std::wstring& blockName);

// Whether the step's height reference counts as the centre: the section option text holds ",ES"
// and the joint is a reducer (kind 8) whose double-line drawing name ("\" read as "/") holds
// "/SE-", "/SEB-" or "/SET-".
bool SectionStepAtCentre(const std::wstring& sectionOption, int jointKind,
                         const std::wstring& reducerDrawing);

// Whether a tee joint is placed by the section's horizontal coordinate mapped through the
// direction letter: [ｵﾌﾟｼｮﾝ] SEC holds "SE", or the route started at a 90-degree elbow symbol
// (section start kind 2).
bool TeeBySectionCoordinate(const std::wstring& secOption, int sectionStartKind);

}  // namespace tarvo::pipe
