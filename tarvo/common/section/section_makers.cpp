// The registry of section makers and the named entries over it.
#include "tarvo/common/section/section_makers.h"

#include "host/geom/matrix.h"
#include "tarvo/common/section/section_state.h"

namespace tarvo {
namespace {

void Make(const SectionMakers::Maker& maker, host::ObjectIdList& objects)
{
    if (maker)
        maker(objects);
    objects.clear();
}

void Draw(const SectionMakers::Drawer& drawer, SectionDrawing& drawing, SectionWork& work)
{
    if (drawer)
        drawer(drawing, work);
}

}  // namespace

SectionMakers& SectionMakerRegistry()
{
    static SectionMakers makers;
    return makers;
}

void ResetSectionMakers()
{
    SectionMakerRegistry() = SectionMakers{};
}

}  // namespace tarvo

void MakeDuctSections(host::ObjectIdList& objects)
{
    tarvo::Make(tarvo::SectionMakerRegistry().duct, objects);
}

void MakePipeSections(host::ObjectIdList& objects)
{
    tarvo::Make(tarvo::SectionMakerRegistry().pipe, objects);
}

void MakePipeSectionsSeparate(host::ObjectIdList& objects)
{
    tarvo::Make(tarvo::SectionMakerRegistry().pipeSeparate, objects);
}

void MakeRackSections(host::ObjectIdList& objects)
{
    tarvo::Make(tarvo::SectionMakerRegistry().rack, objects);
}

void MakeFlexDuctSections(host::ObjectIdList& objects)
{
    tarvo::Make(tarvo::SectionMakerRegistry().flexDuct, objects);
}

void UpdatePipeSections(host::ObjectIdList& objects, const host::Matrix3d& transform)
{
    if (const auto& update = tarvo::SectionMakerRegistry().pipeUpdate)
        update(objects, transform);
    objects.clear();
}

void DrawDuctSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    tarvo::Draw(tarvo::SectionMakerRegistry().ductDrawer, drawing, work);
}

void DrawKDuctSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    tarvo::Draw(tarvo::SectionMakerRegistry().flexDuctDrawer, drawing, work);
}

void DrawCableRackSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    tarvo::Draw(tarvo::SectionMakerRegistry().rackDrawer, drawing, work);
}

void DrawEquipmentSection(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    tarvo::Draw(tarvo::SectionMakerRegistry().equipmentDrawer, drawing, work);
}
