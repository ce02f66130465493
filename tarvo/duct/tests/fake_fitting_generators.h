// Recording fake generators for the fitting dispatch: every generator name is built (record length
// 30 unless set), each call is kept with its name, type, the record the generator received and
// the variant flag it ran under, and each generator answers as scripted: 0 with a group list the
// script builds, -1, or a thrown exception. Install with Install(); the engine reset drops it.
#pragma once

#include "ductform/model/entity_model.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_generators.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo_test {

class FakeFittingGenerators : public tarvo::duct::FittingGenerators {
public:
    struct Call {
        std::string name;
        int type = 0;
        std::vector<double> record;  // the generator's buffer, its record length long
        int variantFlag = 0;         // the shape library's variant flag during the call
    };
    enum class Answer { Drawn, Refused, Throws };
    struct Script {
        Answer answer = Answer::Drawn;
        // Builds the list a drawn call hands back (none: a single point at the origin).
        std::function<KXGroup*()> groups;
        // Values the generator writes into its record (member, value), as some generators do.
        std::vector<std::pair<int, double>> writeBack;
    };

    std::vector<Call> calls;
    std::map<std::string, Script, std::less<>> scripts;
    Script fallback;  // the answer of every generator without a script of its own
    std::map<std::string, int, std::less<>> recordLengths;  // 0: the generator is not built
    int variantFlag = 0;
    int variantFlagChanges = 0;

    // Makes a fresh fake the dispatch's generators and returns it.
    static std::shared_ptr<FakeFittingGenerators> Install()
    {
        auto fake = std::make_shared<FakeFittingGenerators>();
        tarvo::duct::SetFittingGenerators(fake);
        return fake;
    }

    int RecordLength(std::string_view name) const override
    {
        const auto found = recordLengths.find(name);
        return found != recordLengths.end() ? found->second : tarvo::duct::kFittingSizeSlots;
    }

    int Run(std::string_view name, int type, double* record, KXGroup** groups) override
    {
        const int length = RecordLength(name);
        calls.push_back(
            {std::string(name), type, std::vector<double>(record, record + length), variantFlag});
        const auto found = scripts.find(name);
        const Script script = found != scripts.end() ? found->second : fallback;
        for (const auto& [member, value] : script.writeBack)
            record[member] = value;
        if (script.answer == Answer::Throws)
            throw std::runtime_error("generator failure");
        if (script.answer == Answer::Refused)
            return -1;
        *groups = script.groups ? script.groups() : OnePoint();
        return 0;
    }

    void SetVariantFlag(int flag) override
    {
        variantFlag = flag;
        ++variantFlagChanges;
    }

    // The name of the last generator called; empty when none was.
    std::string LastName() const { return calls.empty() ? std::string() : calls.back().name; }

    // A group list of one point, the answer of a drawn call without a script of its own.
    static KXGroup* OnePoint()
    {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        KXGroup* head = KXGrpAppendEntity(nullptr, &point);
        if (head != nullptr)
            head->meaning = ductform::kMeanOutline;
        return head;
    }
};

}  // namespace tarvo_test
