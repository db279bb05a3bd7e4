#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"

#include <algorithm>
#include <array>

namespace KelvracompInputDialogs::KelvraCompLineSetupDlg {

namespace {

struct NamedColor {
    const char* name;
    TColor value;
};

constexpr std::array<NamedColor, ColorCount> Colors{{
    {"Black", 0x000000},  {"Dark Gray", 0x808080}, {"Maroon", 0x000080}, {"Green", 0x008000},
    {"Olive", 0x008080},  {"Navy", 0x800000},      {"Blue", 0xFF0000},   {"Purple", 0x800080},
    {"Teal", 0x808000},   {"Gray", 0x808080},      {"Silver", 0xC0C0C0}, {"Light Gray", 0xC0C0C0},
    {"Red", 0x0000FF},    {"Lime", 0x00FF00},      {"Yellow", 0x00FFFF}, {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
}};

using Record = KelvraCompLineSetupDataClass::TPrinterSetupRecord;
using Line = KelvraCompLineSetupDataClass::TPrinterLineSetup;

Line& line(Record& r, int kind)
{
    switch (static_cast<LineKind>(kind)) {
    case LineKind::Member: return r.Beam;
    case LineKind::Restraints: return r.Battens;
    case LineKind::Loads: return r.Loads;
    case LineKind::Stress: return r.StressLine;
    case LineKind::ActionCritical: return r.ActionCriticalLine;
    case LineKind::OverallCritical: break;
    }
    return r.CriticalLine;
}

} // namespace

TColor GetColor(int Number)
{
    return Number >= 0 && Number < ColorCount ? Colors[Number].value : 0;
}

int GetColorNumber(TColor Color)
{
    for (int i = 0; i < ColorCount; ++i)
        if (Colors[i].value == Color)
            return i;
    return 0;
}

QString GetColorName(int Number)
{
    return QLatin1String(Number >= 0 && Number < ColorCount ? Colors[Number].name : "Black");
}

LineSetupEditor::LineSetupEditor(const QString& SystemFolder)
    : m_folder(SystemFolder), m_setup(SystemFolder, QString())
{
}

void LineSetupEditor::FormShow()
{
    m_loading = true;
    m_setup.GetAllPrinterNames(m_folder, m_names);
    m_names.sort(Qt::CaseInsensitive);
    LoadData(m_names.value(0, KelvraCompLineSetupDataClass::DefaultSetupName));
    m_loading = false;
}

void LineSetupEditor::LoadData(const QString& Name)
{
    m_setup.ReadData(m_folder, Name);
    Record& r = m_setup.GetPrinterSetupRecord();
    for (int k = 0; k < LineKindCount; ++k) {
        controls.color[k] = GetColorNumber(line(r, k).Color);
        controls.thickness[k] = std::clamp(line(r, k).Thickness, 1, 6);
    }
    controls.boldSmallFonts = r.ShowBoldForSmallFonts;
    m_current = Name;
}

bool LineSetupEditor::SaveData()
{
    Record& r = m_setup.GetPrinterSetupRecord();
    r.PrinterName = m_current;
    for (int k = 0; k < LineKindCount; ++k) {
        line(r, k).Thickness = controls.thickness[k];
        line(r, k).Color = GetColor(controls.color[k]);
    }
    r.ShowBoldForSmallFonts = controls.boldSmallFonts;
    return m_setup.WriteData(m_folder);
}

void LineSetupEditor::ComboBox1Click(const QString& Name)
{
    if (!m_loading)
        SaveData();
    LoadData(Name);
}

void LineSetupEditor::ComboBox1Exit(const QString& Text)
{
    if (Text.isEmpty() || m_names.contains(Text))
        return;
    SaveData();
    LoadData(Text); // a name not in the file gives the default set-up
    m_names.append(Text);
    m_names.sort(Qt::CaseInsensitive);
}

void LineSetupEditor::ColorChange(LineKind Kind, int Number)
{
    controls.color[static_cast<int>(Kind)] = Number;
    if (!m_loading)
        SaveData();
}

bool LineSetupEditor::RedrawsLoads(LineKind Kind)
{
    return Kind == LineKind::Member || Kind == LineKind::Restraints || Kind == LineKind::Loads;
}

bool LineSetupEditor::RedrawsStress(LineKind Kind)
{
    return !RedrawsLoads(Kind) || Kind == LineKind::Member;
}

} // namespace KelvracompInputDialogs::KelvraCompLineSetupDlg
