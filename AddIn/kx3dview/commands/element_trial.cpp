/*
 * Runs a command that builds one element from typed answers and adds it to model space. A
 * one-character key picks a list of prompts in PromptsOf, AskValues collects one number for each,
 * and BuildElement passes the numbers by position to the builder of the same key. The two switches
 * and the prompt lists therefore have to change together. Until the finished element is appended
 * nothing is written to the drawing, so an answer broken off midway leaves it as it was.
 */
#include "AddIn/kx3dview/commands/element_trial.h"

#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/part_context.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"

#include <cwctype>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {

namespace {

// A prompt of the table: a string id of the add-in, or a fixed text (key e's).
struct TrialPrompt {
    // Used only when text is null; an entry with a fixed text leaves it 0.
    unsigned id = 0;
    const wchar_t* text = nullptr;
};

std::wstring PromptText(const TrialPrompt& p)
{
    return p.text != nullptr ? std::wstring(p.text) : LoadText(p.id);
}

// The answers in prompt order; none when one is not a normal value.
std::optional<std::vector<double>> AskValues(const std::vector<TrialPrompt>& prompts)
{
    std::vector<double> values;
    for (const TrialPrompt& p : prompts) {
        // The first answer that is not normal drops those already given, so the caller gets a full
        // list or none.
        const host::Answer<double> answer = host::PromptReal({.prompt = PromptText(p)});
        if (answer.status != host::Status::Normal)
            return std::nullopt;
        values.push_back(answer.value);
    }
    return values;
}

// The length of a list is a contract with BuildElement, which indexes the answers without a bounds
// check: a list for key 8 needs at least seven prompts because v[6] is read. An unknown key gets
// the empty list, which the command takes as its sign to stop.
const std::vector<TrialPrompt>& PromptsOf(wchar_t key)
{
    static const std::vector<TrialPrompt> none;
    // Static, so the reference handed out stays valid while the command asks its questions.
    static const std::vector<TrialPrompt> cylinder{{130}, {131}}, length{{131}},
        squarePillar{{133}, {134}, {131}}, cone{{130}, {131}, {135}},
        squareCone{{133}, {134}, {131}, {135}}, sphere{{130}}, halfSphere{{136}, {137}},
        curveCylinder{{130}, {138}, {139}},
        hopper{{140}, {141}, {142}, {143}, {131}, {144}, {144}},
        bentDuct{{140}, {141}, {142}, {143}, {139}, {144}, {138}},
        bentDuct4{{140}, {141}, {142}, {143}, {139}, {144}, {138}, {145}, {146}, {147}, {148}},
        drum{{140}, {141}, {142}, {143}, {131}, {144}, {149}},
        sDuct{{0, L"入口幅: "}, {0, L"入口高さ: "}, {0, L"出口幅: "}, {0, L"出口高さ: "},
              {0, L"長さ: "}, {0, L"入口-出口の中心点がY方向のズレ: "},
              {0, L"入口-出口の中心点がZ方向のズレ: "}},
        tDuct{{140}, {141}, {150}, {151}, {152}, {153}, {154}, {155}, {156}, {157}, {158}},
        transition{{159}, {142}, {143}, {131}, {144}, {149}};
    switch (key) {
        case L'0': return cylinder;
        case L'1': return length;
        case L'2': return squarePillar;
        case L'3': return cone;
        case L'4': return squareCone;
        case L'5': return sphere;
        case L'6': return halfSphere;
        case L'7': return curveCylinder;
        case L'8': return hopper;
        // These three keys ask the same seven questions and differ only in the builder called.
        case L'9':
        case L'a':
        case L'b': return bentDuct;
        case L'c': return bentDuct4;
        case L'd': return drum;
        case L'e': return sDuct;
        case L'f': return tDuct;
        case L'g': return transition;
        case L'h': return squarePillar;
        default: return none;
    }
}

// Reads the first seven answers only, so it also serves key c, whose list goes on with four more
// that BuildElement passes separately.
BentDuctSizes BentDuct(const std::vector<double>& v)
{
    return {.inWidth = v[0], .inHeight = v[1], .outWidth = v[2], .outHeight = v[3],
            .angle = v[4], .diffHeight = v[5], .insideRadius = v[6]};
}

// The row's builder with the values in prompt order (key 1: the outline, then the length).
ElementEntity BuildElement(wchar_t key, const std::vector<double>& v,
                           const std::vector<host::Point3d>& outline, int direction)
{
    const MeshSteps steps = MeshSteps::FromSettings().Sound();
    switch (key) {
        case L'0': return makeCylinder(v[0], v[1]);
        // The outline comes from the picked points, so the length is the only number asked and
        // stands at v[0]; the 0.0 is the taper.
        case L'1': return makePillar(outline, v[0], 0.0);
        case L'2': return makeSquarePillar(v[0], v[1], v[2]);
        case L'3': return makeCone(v[0], v[1], v[2]);
        case L'4': return makeSquareCone(v[0], v[1], v[2], v[3]);
        case L'5': return makeSphere(v[0]);
        case L'6': return makeHalfSphere(v[0], v[1], steps);
        case L'7': return makeCurveCylinder(v[0], v[1], v[2]);
        case L'8': return makeHopper(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        case L'9': return makeCurveDuct(BentDuct(v), steps);
        case L'a': return makeCurveDuct2(BentDuct(v));
        case L'b': return makeCurveDuct3(BentDuct(v));
        case L'c': return makeCurveDuct4(BentDuct(v), v[7], v[8], v[9], v[10]);
        // The drum and the S duct take the Y offset before the length.
        case L'd': return makeTaikoDuct(v[0], v[1], v[2], v[3], v[5], v[4], v[6], steps);
        // Answers 400, 200, 300, 200, 1000, 50, 0 mean a length of 1000 in v[4] and a Y offset of
        // 50 in v[5], so the call passes v[5] ahead of v[4].
        case L'e': return makeSDuct(v[0], v[1], v[2], v[3], v[5], v[4], v[6], steps);
        case L'f':
            return makeTDuct({.inWidth = v[0], .inHeight = v[1], .outWidth1 = v[2], .outHeight1 = v[3],
                              .outWidth2 = v[4], .outHeight2 = v[5], .radius1 = v[6], .radius2 = v[7],
                              .gapY = v[8], .gapZ1 = v[9], .gapZ2 = v[10]},
                             steps);
        // Answer 0: a round inlet to a rectangular outlet, the builder's direction 1.
        case L'g': return makeSquareCircleTransition(v[0], v[1], v[2], v[3], v[4], v[5], direction == 0 ? 1 : 0, steps);
        case L'h': return makeDuctFlange(v[0], v[1], v[2]);
        default: return nullptr;
    }
}

}  // namespace

// The order is key, outline points for key 1, numbers, direction for key g, then build and append.
// Each early return before the append leaves the drawing without a new element.
void MakeElementCommand()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    const host::Answer<std::wstring> typed =
        host::PromptString({.prompt = LoadText(res::kElementKeyPrompt), .allowSpaces = true});
    // The empty test also guards front() below, which is undefined on an empty string.
    if (typed.status != host::Status::Normal || typed.value.empty())
        return;
    C3dPartContext context(db);
    // Only the first character counts and case does not matter: "A" and "a2" both mean key a.
    const wchar_t key = static_cast<wchar_t>(std::towlower(typed.value.front()));
    const std::vector<TrialPrompt>& prompts = PromptsOf(key);
    if (prompts.empty())
        return;
    std::vector<host::Point3d> outline;
    if (key == L'1') {
        // Points until the input ends; each keeps its x and y on the base plane.
        for (;;) {
            const host::Answer<host::Point3d> point = host::PromptPoint({.prompt = LoadText(132)});
            // Any status but Normal ends the outline, and the command goes on to ask for the
            // length with the points gathered so far.
            if (point.status != host::Status::Normal)
                break;
            outline.push_back({point.value.x, point.value.y, 0.0});
        }
    }
    const auto values = AskValues(prompts);
    if (!values)
        return;
    int direction = 0;
    // Asked apart from the numbers because it is an integer choice, not a measure; for the other
    // keys it stays 0 and is not read.
    if (key == L'g') {
        const host::Answer<int> answer = host::PromptInt({.prompt = LoadText(160)});
        if (answer.status != host::Status::Normal)
            return;
        direction = answer.value;
    }
    ElementEntity solid = BuildElement(key, *values, outline, direction);
    // Null covers both sizes the builder refuses and a modelling step that failed.
    if (solid == nullptr)
        return;
    // Opened only now, so model space is not held open for writing while the user answers prompts
    // or the solid is being modelled.
    auto space = host::OpenForWrite<host::BlockRecord>(context.database->ModelSpaceId());
    if (!space)
        return;  // the solid is deleted with its owner here
    (void)space->AppendEntity(std::move(solid));
}

}  // namespace kx3d
