// A flexible-duct parameter writer test over a recording calculator: each call is kept with its
// family, arguments and the values handed in, and answers as scripted (code, variant number,
// kind, sizes slot i = 10 i + 1, angle, arms, hopper values) with one group the writer must free.
// The engine's symbol scale is 1.5, symbol length 200, bend radius 200.
#pragma once

#include "fake_fitting_generators.h"
#include "kduct_engine_fixture.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_para_calculator.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo_test {

class RecordingParaCalculator : public tarvo::duct::flex::ParaCalculator {
public:
    struct Call {
        tarvo::duct::flex::ParaFamily family;
        tarvo::duct::flex::ParaCalcArgs args;
        double armDeg[4];
        double angleDeg;
    };
    // The answer; an empty code is a calculator that finds no fitting.
    std::wstring code = L"LJD420";
    int vsNo = 3;
    int kind = 1;
    std::optional<double> angleDeg;  // none: the angle handed in stays
    std::optional<double> arm1Deg;
    int reve = -1;                   // -1: the flag handed in stays
    double hle[3] = {0.0, 0.0, 0.0};
    double arm2Deg = 0.0;
    host::Point3d offset;
    std::vector<Call> calls;

    void Calculate(tarvo::duct::flex::ParaFamily family,
                   const tarvo::duct::flex::ParaCalcArgs& args,
                   tarvo::duct::flex::ParaFitting& io) override
    {
        calls.push_back({family, args, {io.armDeg[0], io.armDeg[1], io.armDeg[2], io.armDeg[3]},
                         io.angleDeg});
        io.groups = FakeFittingGenerators::OnePoint();
        if (code.empty())
            return;
        io.code = code;
        io.vsNo = vsNo;
        io.kind = kind;
        for (int i = 0; i < tarvo::duct::kFittingSizeSlots; ++i)
            io.sizes[static_cast<std::size_t>(i)] = 10.0 * i + 1.0;
        if (angleDeg)
            io.angleDeg = *angleDeg;
        if (arm1Deg)
            io.armDeg[0] = *arm1Deg;
        if (reve >= 0)
            io.reve = reve;
        for (int i = 0; i < 3; ++i)
            io.hle[i] = hle[i];
        io.arm2Deg = arm2Deg;
        io.offset = offset;
    }
};

class KDuctParaCalcTest : public tarvo::testing::KDuctEngineTest {
protected:
    void SetUp() override
    {
        KDuctEngineTest::SetUp();
        auto& engine = tarvo::duct::flex::KDuctEngine();
        engine.symbolScale = 1.5;
        engine.symbolLength = 200.0;
        engine.bendRadius = 200;
        calc = std::make_shared<RecordingParaCalculator>();
        tarvo::duct::flex::SetParaCalculator(calc);
    }

    static host::StringList& List() { return tarvo::duct::flex::CurrentParaList(); }
    // The item at index; "<none>" past the end.
    static std::wstring At(std::size_t index)
    {
        return index < List().size() ? List()[index] : std::wstring(L"<none>");
    }
    // The value after key of the first item beginning with key; -12345 when absent.
    static double Value(const std::wstring& key)
    {
        for (const std::wstring& item : List())
            if (item.starts_with(key))
                return host::WtoF(item.substr(key.size()));
        return -12345.0;
    }

    std::shared_ptr<RecordingParaCalculator> calc;
};

}  // namespace tarvo_test
