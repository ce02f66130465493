// Layout: name, tab order, block record and DXF fields.
#include "host/db/layout.h"

#include "host/db/dxf_record.h"

namespace host {

// Holds a drawing tab's name, order, block record id and page setup, and carries them to and from
// DXF fields. The setters go through PrepareToModify and change nothing when it refuses, whereas
// ReadDxfFields assigns the fields directly. AppendDxfFields writes two subclass sections, the
// page setup through the layout_local helpers and then the layout's own groups. ReadDxfFields
// takes them apart by section name, because codes 1 and 70 occur in both with different meanings.
// The group codes in the append and read helpers must stay in step, or a value lands in the wrong
// field.
Layout::Layout(std::wstring_view name, int tabOrder) : m_name(name), m_tabOrder(tabOrder) {}

Layout::~Layout() = default;

const ClassInfo& Layout::Type()
{
    // The function-local static registers the class on the first call; later calls return the same
    // ClassInfo.
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbLayout", L"LAYOUT", &DbObject::Type(), &CreateInstance<Layout>});
    return info;
}

std::unique_ptr<DbObject> Layout::Clone() const
{
    // The copy constructor is private and so out of reach of std::make_unique, hence the plain
    // new. The copy holds the same block record id as its source.
    return std::unique_ptr<DbObject>(new Layout(*this));
}

Status Layout::SetLayoutName(std::wstring_view name)
{
    // Checked before PrepareToModify, so a refused name leaves the object untouched.
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_name = name;
    return Status::Ok;
}

Status Layout::SetTabOrder(int order)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_tabOrder = order;
    return Status::Ok;
}

Status Layout::SetBlockRecordId(ObjectId block)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_blockRecord = block;
    return Status::Ok;
}

Status Layout::SetPlot(const PlotSettings& settings)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_plot = settings;
    return Status::Ok;
}

namespace layout_local {

// Bits of group 70 of the plot settings.
constexpr int kPlotCentred = 4, kUseStandardScale = 16, kScaleLineweights = 64,
              kModelType = 1024;

int PlotFlags(const PlotSettings& plot)
{
    // Each setting adds its own bit: a centred page of the model type gives 4 + 1024 = 1028. All
    // four together make 1108, which fits the 16-bit group 70.
    return (plot.centred ? kPlotCentred : 0) | (plot.useStandardScale ? kUseStandardScale : 0) |
           (plot.scaleLineweights ? kScaleLineweights : 0) | (plot.modelType ? kModelType : 0);
}

// The page setup's groups in the order drawing files keep them; a layout without a device or
// media keeps the short form it always had.
void AppendPlotFields(const PlotSettings& plot, CodedList& out)
{
    out.push_back({1, plot.pageSetupName});
    // In the short form nothing follows group 70, so ReadPlotFields fills the remaining fields
    // with its fallbacks.
    if (plot.deviceName.empty() && plot.mediaName.empty()) {
        out.push_back({70, std::int16_t{0}});
        return;
    }
    out.push_back({2, plot.deviceName});
    out.push_back({4, plot.mediaName});
    out.push_back({6, std::wstring()});
    const double reals[] = {plot.leftMargin, plot.bottomMargin, plot.rightMargin, plot.topMargin,
                            plot.paperWidth, plot.paperHeight, plot.originX, plot.originY,
                            plot.windowMinX, plot.windowMinY, plot.windowMaxX, plot.windowMaxY};
    // Pairs with reals index by index, and the codes jump from 49 to 140 at the window's upper
    // corner. A new entry needs a place in both arrays and a higher loop bound.
    const int realCodes[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141};
    for (int i = 0; i < 12; ++i)
        out.push_back({realCodes[i], reals[i]});
    out.push_back({142, plot.customNumerator});
    out.push_back({143, plot.customDenominator});
    out.push_back({70, static_cast<std::int16_t>(PlotFlags(plot))});
    out.push_back({72, std::int16_t{1}});
    out.push_back({73, static_cast<std::int16_t>(plot.rotation)});
    out.push_back({74, static_cast<std::int16_t>(plot.plotType)});
    out.push_back({7, plot.styleSheet});
    out.push_back({75, static_cast<std::int16_t>(plot.standardScaleType)});
    // The groups from here on are constants that do not come from the settings, and ReadPlotFields
    // does not look at them.
    out.push_back({147, 1.0});
    out.push_back({76, std::int16_t{0}});
    out.push_back({77, std::int16_t{2}});
    out.push_back({78, std::int16_t{300}});
    out.push_back({148, 0.0});
    out.push_back({149, 0.0});
}

void ReadPlotFields(const DxfSection& section, PlotSettings& plot)
{
    // A missing group resets its field instead of keeping the old value: texts become empty,
    // lengths 0 and the custom scale 1 to 1.
    plot.pageSetupName = section.Text(1).value_or(L"");
    plot.deviceName = section.Text(2).value_or(L"");
    plot.mediaName = section.Text(4).value_or(L"");
    plot.styleSheet = section.Text(7).value_or(L"");
    plot.leftMargin = section.Real(40).value_or(0.0);
    plot.bottomMargin = section.Real(41).value_or(0.0);
    plot.rightMargin = section.Real(42).value_or(0.0);
    plot.topMargin = section.Real(43).value_or(0.0);
    plot.paperWidth = section.Real(44).value_or(0.0);
    plot.paperHeight = section.Real(45).value_or(0.0);
    plot.originX = section.Real(46).value_or(0.0);
    plot.originY = section.Real(47).value_or(0.0);
    plot.windowMinX = section.Real(48).value_or(0.0);
    plot.windowMinY = section.Real(49).value_or(0.0);
    plot.windowMaxX = section.Real(140).value_or(0.0);
    plot.windowMaxY = section.Real(141).value_or(0.0);
    plot.customNumerator = section.Real(142).value_or(1.0);
    plot.customDenominator = section.Real(143).value_or(1.0);
    const int flags = section.Int(70).value_or(0);
    plot.centred = (flags & kPlotCentred) != 0;
    plot.useStandardScale = (flags & kUseStandardScale) != 0;
    plot.scaleLineweights = (flags & kScaleLineweights) != 0;
    plot.modelType = (flags & kModelType) != 0;
    plot.rotation = section.Int(73).value_or(0);
    const int type = section.Int(74).value_or(static_cast<int>(PlotType::Layout));
    // The range is checked before the cast so that plotType holds a known value: 5 is taken as it
    // is, while 6 or -1 becomes PlotType::Layout.
    plot.plotType = type >= 0 && type <= 5 ? static_cast<PlotType>(type) : PlotType::Layout;
    plot.standardScaleType = section.Int(75).value_or(kScaleToFit);
}

}  // namespace layout_local

void Layout::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    // The plot settings a layout carries; ours are the defaults.
    out.push_back({100, std::wstring(L"AcDbPlotSettings")});
    layout_local::AppendPlotFields(m_plot, out);
    out.push_back({100, std::wstring(L"AcDbLayout")});
    out.push_back({1, m_name});
    out.push_back({70, std::int16_t{1}});
    out.push_back({71, static_cast<std::int16_t>(m_tabOrder)});
    out.push_back({330, m_blockRecord});
}

Status Layout::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    layout_local::ReadPlotFields(record.Section(L"AcDbPlotSettings"), m_plot);
    DxfSection section = record.Section(L"AcDbLayout");
    // Unlike the page setup, these fields keep their present value when the group is missing; an
    // empty name counts as missing too.
    if (auto name = section.Text(1); name && !name->empty())
        m_name = *name;
    if (auto order = section.Int(71))
        m_tabOrder = *order;
    if (auto block = section.Id(330))
        m_blockRecord = *block;
    return Status::Ok;
}

}  // namespace host
