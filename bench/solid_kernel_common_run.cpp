// The solid kernel's own Boolean step, timed alone as the reference of the modeller's common
// volume in host_solid_bench.cpp: one program, so both figures come from the same run.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

namespace {

// The step alone on the cylinders of BM_CommonVolumeOfTwoCylinders, made as the modeller makes
// them (a cylinder stands about its centre; the second is the first turned a right angle about
// the x axis at z = 500), with the settings the modeller gives the step.
void BM_KernelCommonOfTwoCylinders(benchmark::State& state)
{
    const TopoDS_Shape first =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -500), gp::DZ()), 100, 1000).Shape();
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 500), gp::DX()), 1.5707963267948966);
    const TopoDS_Shape second = BRepBuilderAPI_Transform(first, turn, true).Shape();
    for (auto _ : state) {
        BRepAlgoAPI_Common common;
        TopTools_ListOfShape arguments, tools;
        arguments.Append(first);
        tools.Append(second);
        common.SetArguments(arguments);
        common.SetTools(tools);
        common.SetCheckInverted(false);
        common.SetToFillHistory(false);
        common.Build();
        if (common.HasErrors())
            state.SkipWithError("the kernel's Boolean step failed");
        benchmark::DoNotOptimize(common.Shape());
    }
}
BENCHMARK(BM_KernelCommonOfTwoCylinders)->Unit(benchmark::kMillisecond);

}  // namespace
