/*
 * Edits named print line set-ups, each with a colour and thickness per kind of line, and previews
 * them on a sample drawing. LineSetupEditor moves values between its controls struct and the
 * set-up record on file, while TLineSetupDialog moves them between that struct and the widgets. A
 * user's change therefore passes through readControls, then SaveData, and only then to the
 * previews, which are given the set-up's name rather than its values. After a load, showControls
 * brings the widgets into line again.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"

#include "core/files/KXFont.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace KelvracompInputDialogs::KelvraCompLineSetupDlg {

namespace {

struct NamedColor {
    const char* name;
    TColor value;
};

// The position in this table is the index used by the colour lists, while the set-up record stores
// the value. Red sits in the lowest byte and blue in the highest of the three, so Red is 0x0000FF
// and Blue is 0xFF0000. Two values occur twice: 0x808080 at 1 and 9, and 0xC0C0C0 at 10 and 11.
constexpr std::array<NamedColor, ColorCount> Colors{{
    {"Black", 0x000000},  {"Dark Gray", 0x808080}, {"Maroon", 0x000080}, {"Green", 0x008000},
    {"Olive", 0x008080},  {"Navy", 0x800000},      {"Blue", 0xFF0000},   {"Purple", 0x800080},
    {"Teal", 0x808000},   {"Gray", 0x808080},      {"Silver", 0xC0C0C0}, {"Light Gray", 0xC0C0C0},
    {"Red", 0x0000FF},    {"Lime", 0x00FF00},      {"Yellow", 0x00FFFF}, {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
}};

using Record = KelvraCompLineSetupDataClass::TPrinterSetupRecord;
using Line = KelvraCompLineSetupDataClass::TPrinterLineSetup;

// Returns a reference into the record, so an assignment through it changes the set-up. Member is
// kept in Beam and Restraints in Battens. OverallCritical leaves the switch for the last return,
// which also takes a number outside the enumeration.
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

// A number outside the table, such as the -1 of a combo box without a selection, gives 0, which is
// black.
TColor GetColor(int Number)
{
    return Number >= 0 && Number < ColorCount ? Colors[Number].value : 0;
}

// Searches from the start, so a value held twice gives its first position: 0x808080 comes back as
// 1, Dark Gray, even if Gray at 9 was chosen. A colour that is not in the table gives 0, Black.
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
    // While m_loading is set, ComboBox1Click and ColorChange do not save, so the first load cannot
    // write anything through them.
    m_loading = true;
    m_setup.GetAllPrinterNames(m_folder, m_names);
    m_names.sort(Qt::CaseInsensitive);
    // The first name in alphabetical order is opened, or the default set-up when the file holds no
    // names.
    LoadData(m_names.value(0, KelvraCompLineSetupDataClass::DefaultSetupName));
    m_loading = false;
}

void LineSetupEditor::LoadData(const QString& Name)
{
    m_setup.ReadData(m_folder, Name);
    Record& r = m_setup.GetPrinterSetupRecord();
    for (int k = 0; k < LineKindCount; ++k) {
        controls.color[k] = GetColorNumber(line(r, k).Color);
        // Brings stored values into the 1 to 6 range of the spin boxes: 0 becomes 1 and 9 becomes
        // 6.
        controls.thickness[k] = std::clamp(line(r, k).Thickness, 1, 6);
    }
    controls.boldSmallFonts = r.ShowBoldForSmallFonts;
    m_current = Name;
}

// Writes the whole controls struct under m_current, not just the value that changed. Callers must
// therefore have copied the widgets into controls first, or older values go to the file.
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
    // The old set-up is saved before the load, because LoadData replaces the record, the controls
    // and m_current. In the reverse order the edits would be lost.
    if (!m_loading)
        SaveData();
    LoadData(Name);
}

void LineSetupEditor::ComboBox1Exit(const QString& Text)
{
    // An empty text or a known name needs no new set-up. The comparison heeds case, unlike the
    // sorting below.
    if (Text.isEmpty() || m_names.contains(Text))
        return;
    // The edits still belong to the previous name, which m_current holds until LoadData. The new
    // set-up is only read and listed here; it reaches the file with the next SaveData.
    SaveData();
    LoadData(Text); // a name not in the file gives the default set-up
    m_names.append(Text);
    m_names.sort(Qt::CaseInsensitive);
}

void LineSetupEditor::ColorChange(LineKind Kind, int Number)
{
    controls.color[static_cast<int>(Kind)] = Number;
    // Saved at once because the previews receive only the folder and the set-up's name, so a
    // colour kept in memory would not reach them.
    if (!m_loading)
        SaveData();
}

namespace {

const QColor PreviewBackground(0xC0, 0xC0, 0xC0); // silver

// Gives the image a fresh silver surface, which is also what stays visible when there is nothing
// to draw.
void startPreview(QImage& image)
{
    image = QImage(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    image.fill(PreviewBackground);
}

QFont previewFont(const TKelvraSystemData& settings)
{
    KXFont font;
    settings.GetFontRec(font);
    return KXFontMap::toQFont(font);
}

// The combination the previews show: the governing one of the X axis,
// the first when the member has not been designed.
int previewCombination(const TKelvraCompCalcData& calc)
{
    // A case number above 0 wins. If it is 0 and the critical result holds ldcase 3, the answer is
    // 3; with no result, or an ldcase of 0, it is 1.
    if (calc.GetXCritCaseNumber() > 0)
        return calc.GetXCritCaseNumber();
    const CritRec* crit = calc.GetXTDes_CritResults();
    return crit && crit->CriticalValues.ldcase > 0 ? crit->CriticalValues.ldcase : 1;
}

} // namespace

// Draws the member with its loads in the colours of the named set-up. The picture is cleared
// first, so with incomplete objects the caller gets a blank one and false instead of the previous
// drawing.
bool ShowLoad(QImage& Image, const QString& SystemFolder, const QString& SetupName, const PreviewObjects& Objects)
{
    startPreview(Image);
    if (!Objects.complete())
        return false;
    // The painter is declared before the canvas that uses it, so it outlives the canvas. Both are
    // gone on return, when the image is free to be turned into a pixmap.
    QPainter painter(&Image);
    KXPainterCanvas canvas(&Image, &painter);
    canvas.setFont(previewFont(*Objects.Settings));
    KelvraDrawMemberandLoads::TDrawMemberState state;
    KelvraDrawMemberandLoads::TPlotLoadsInput in;
    in.LC = previewCombination(*Objects.CalcData);
    in.Axis = 1;
    in.UseColours = Objects.Settings->GetPrintColor();
    in.CalcData = Objects.CalcData;
    in.CompData = Objects.Member;
    in.TimberProp = Objects.Timber;
    in.SteelProp = Objects.Steel;
    in.SystemPath = SystemFolder;
    in.PrinterName = SetupName;
    in.SystemData = Objects.Settings;
    in.Page = Image.size();
    return KelvraDrawMemberandLoads::PlotLoads(state, canvas, nullptr, TRect{0, 0, Image.width(), Image.height()},
                                               in);
}

// Draws the first diagram that has something to show and returns its kind, or -1 when the objects
// are incomplete or no kind draws. Draw can replace the drawing routine; when it is empty,
// DrawMemberDetails is used.
int ShowStress(QImage& Image, const QString& SystemFolder, const QString& SetupName, const PreviewObjects& Objects,
               const DiagramDrawer& Draw)
{
    startPreview(Image);
    if (!Objects.complete())
        return -1;
    QPainter painter(&Image);
    KXPainterCanvas canvas(&Image, &painter);
    canvas.setFont(previewFont(*Objects.Settings));
    // the diagram reads its line set-up by the name the system settings give
    TSystemData system;
    system.PutLineStyleName(SetupName);
    KelvraResults2::TDetailedCalcsInput in;
    in.Axis = 1;
    in.Settings = Objects.Settings;
    in.SteelProp = Objects.Steel;
    in.TimberProp = Objects.Timber;
    in.SystemData = &system;
    in.ProgramFolder = SystemFolder;
    in.CalcData = Objects.CalcData;
    in.Member = Objects.Member;
    in.Printing = false;
    in.PrintColour = Objects.Settings->GetPrintColor();
    in.LC = previewCombination(*Objects.CalcData);
    // The previewed combination is passed as the critical one too, so both fields name the same
    // case.
    in.CriticalLC = in.LC;
    in.Page = Image.size();
    const DiagramDrawer draw = Draw ? Draw
                                    : [](KelvraDrawMemberandLoads::TDrawMemberState& St, KXCanvas& Canvas, ActType Kind,
                                         const TRect& Slot, const KelvraResults2::TDetailedCalcsInput& In) {
                                          // DrawMemberDetails needs somewhere to put this value;
                                          // the preview makes no use of it.
                                          double largest = 0.0;
                                          return KelvraResults2::DrawMemberDetails(St, Canvas, Kind, Slot, In,
                                                                                   largest);
                                      };
    const TRect slot{0, 0, Image.width(), Image.height()};
    // Counts through ActType from Axial to Deflect, so the order of those enumerators decides
    // which diagram is tried first.
    for (int kind = Axial; kind <= Deflect; ++kind) {
        // Each attempt gets a new state, so nothing carries over from a kind that did not draw.
        KelvraDrawMemberandLoads::TDrawMemberState state;
        if (draw(state, canvas, static_cast<ActType>(kind), slot, in))
            return kind;
    }
    return -1;
}

bool LineSetupEditor::RedrawsLoads(LineKind Kind)
{
    return Kind == LineKind::Member || Kind == LineKind::Restraints || Kind == LineKind::Loads;
}

// Covers the kinds the load picture leaves out, plus Member, which appears in both. A change to
// Loads thus redraws one picture, Stress the other, and Member the two together.
bool LineSetupEditor::RedrawsStress(LineKind Kind)
{
    return !RedrawsLoads(Kind) || Kind == LineKind::Member;
}

} // namespace KelvracompInputDialogs::KelvraCompLineSetupDlg

namespace KelvracompInputDialogs {

using namespace KelvraCompLineSetupDlg;

namespace {

// A 20 x 12 swatch of the colour framed in black.
QIcon swatch(TColor color)
{
    QPixmap pixmap(20, 12);
    // Takes the colour apart from the lowest byte up: Navy, 0x800000, gives red 0, green 0 and
    // blue 128.
    pixmap.fill(QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one pixel outline reaches one pixel beyond the given width and height, so 19 by 11 frames
    // the full 20 by 12.
    painter.drawRect(0, 0, 19, 11);
    return QIcon(pixmap);
}

// One entry of a colour list: the colour's swatch with its name beside it.
void DrawColors(QComboBox& List, int Number)
{
    List.addItem(swatch(GetColor(Number)), GetColorName(Number));
}

} // namespace

TLineSetupDialog::TLineSetupDialog(const QString& SystemFolder, QWidget* parent, const PreviewObjects& Objects)
    : QDialog(parent), Editor(SystemFolder), m_folder(SystemFolder), m_objects(Objects)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Setup Name"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->installEventFilter(this);
    layout->addWidget(ComboBox1);
    const QStringList captions{" Member ", " Restraints ", " Loads ", " Stress Diagrams ",
                               " Critical Location Per Action ", " Critical Location Overall "};
    const QStringList colorNames{"MemberColor",   "RestraintColor", "LoadsColor",
                                 "StressColor",   "CriticalColor",  "OverAllCriticalColor"};
    const QStringList thicknessNames{"MemberThickness", "RestraintsThickness", "LoadsThickness",
                                     "StressThickness", "CriticalThickness",   "OverAllCriticalThickness"};
    auto* grid = new QGridLayout;
    // k is the number of the LineKind as well as the index into the captions, the object names and
    // both widget arrays, so all of them must keep the same order.
    for (int k = 0; k < LineKindCount; ++k) {
        auto* box = new QGroupBox(captions.at(k), this);
        auto* row = new QHBoxLayout(box);
        // Within the dialog Colors means this array of combo boxes and hides the colour table of
        // the same name.
        Colors[k] = new QComboBox(box);
        Colors[k]->setMaxVisibleItems(6);
        for (int i = 0; i < ColorCount; ++i)
            DrawColors(*Colors[k], i);
        Colors[k]->setObjectName(colorNames.at(k));
        Thicknesses[k] = new QSpinBox(box);
        Thicknesses[k]->setObjectName(thicknessNames.at(k));
        Thicknesses[k]->setRange(1, 6);
        row->addWidget(Colors[k]);
        row->addWidget(Thicknesses[k]);
        grid->addWidget(box, k / 2, k % 2);
        // Connected only after the entries are in, because adding the first one already changes
        // the current index. The handler would then run readControls before ShowBoldFonts exists.
        connect(Colors[k], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            if (m_filling)
                return;
            // ColorChange saves the complete set-up, so thicknesses and the bold option changed
            // since the last save are collected here as well.
            readControls();
            const auto kind = static_cast<LineKind>(k);
            Editor.ColorChange(kind, index);
            if (LineSetupEditor::RedrawsLoads(kind))
                ShowLoad();
            if (LineSetupEditor::RedrawsStress(kind))
                ShowStress();
        });
    }
    layout->addLayout(grid);
    ShowBoldFonts = new QCheckBox(QStringLiteral("Fonts appear bold when size < 6"), this);
    ShowBoldFonts->setObjectName(QStringLiteral("ShowBoldFonts"));
    layout->addWidget(ShowBoldFonts);
    layout->addWidget(new QLabel(QStringLiteral("NOTE : Colors will only appear if the print in\n"
                                                "color option has been turned on."),
                                 this));
    auto* previews = new QHBoxLayout;
    LoadImage = new QLabel(this);
    LoadImage->setObjectName(QStringLiteral("LoadImage"));
    LoadImage->setFixedSize(PreviewWidth, PreviewHeight);
    StressImage = new QLabel(this);
    StressImage->setObjectName(QStringLiteral("StressImage"));
    StressImage->setFixedSize(PreviewWidth, PreviewHeight);
    previews->addWidget(LoadImage);
    previews->addWidget(StressImage);
    layout->addLayout(previews);
    layout->addWidget(new QLabel(QStringLiteral("NOTE : Only changes in the color will\n"
                                                "appear in the above diagrams."),
                                 this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &TLineSetupDialog::OkBtnClick);
    // activated comes from a choice by the user, not from showControls. The widgets are read
    // first, as ComboBox1Click saves them under the old name before it loads the new one.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        readControls();
        Editor.ComboBox1Click(ComboBox1->itemText(index));
        showControls();
        ShowLoad();
        ShowStress();
    });
    // Comes after all widgets are made, since showControls writes to each of them; the previews
    // then need the name that FormShow has chosen.
    Editor.FormShow();
    showControls();
    ShowLoad();
    ShowStress();
}

void TLineSetupDialog::ShowLoad()
{
    // The qualified name is needed because the method hides the free function. The label is
    // updated whatever the result, so a blank picture replaces an outdated one.
    KelvraCompLineSetupDlg::ShowLoad(loadPicture, m_folder, Editor.currentName(), m_objects);
    LoadImage->setPixmap(QPixmap::fromImage(loadPicture));
}

void TLineSetupDialog::ShowStress()
{
    KelvraCompLineSetupDlg::ShowStress(stressPicture, m_folder, Editor.currentName(), m_objects);
    StressImage->setPixmap(QPixmap::fromImage(stressPicture));
}

void TLineSetupDialog::readControls()
{
    for (int k = 0; k < LineKindCount; ++k) {
        Editor.controls.color[k] = Colors[k]->currentIndex();
        Editor.controls.thickness[k] = Thicknesses[k]->value();
    }
    Editor.controls.boldSmallFonts = ShowBoldFonts->isChecked();
}

void TLineSetupDialog::showControls()
{
    // Filling the widgets sends change signals. Without this flag, setting the first colour would
    // run readControls and overwrite the controls of the later kinds with what their widgets still
    // showed, and then save that mixture.
    m_filling = true;
    ComboBox1->clear();
    ComboBox1->addItems(Editor.names());
    ComboBox1->setCurrentText(Editor.currentName());
    for (int k = 0; k < LineKindCount; ++k) {
        Colors[k]->setCurrentIndex(Editor.controls.color[k]);
        Thicknesses[k]->setValue(Editor.controls.thickness[k]);
    }
    ShowBoldFonts->setChecked(Editor.controls.boldSmallFonts);
    m_filling = false;
}

bool TLineSetupDialog::eventFilter(QObject* Watched, QEvent* Event)
{
    // Acts on a name typed into the combo box that is not yet listed. While the list is being
    // refilled its text is not the user's, so m_filling holds this back.
    if (Watched == ComboBox1->lineEdit() && Event->type() == QEvent::FocusOut && !m_filling) {
        const QString typed = ComboBox1->currentText();
        if (!Editor.names().contains(typed)) {
            // Reading first lets ComboBox1Exit save the edits of the previous set-up. An emptied
            // text creates nothing, and showControls then puts the current name back.
            readControls();
            Editor.ComboBox1Exit(typed);
            showControls();
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TLineSetupDialog::OkBtnClick()
{
    // Colour changes are already on file; this save picks up thicknesses and the bold option,
    // which have no handler of their own.
    readControls();
    Editor.SaveData();
    accept();
}

bool ShowLineSetupDialog(const LegacyDialogs::DialogHost& Host, const QString& SystemFolder,
                         const PreviewObjects& Objects)
{
    // The factory captures SystemFolder and Objects by reference, so it has to run before this
    // call returns.
    return LegacyDialogs::ShowHostedDialog<TLineSetupDialog>(
        Host, QStringLiteral("Print Line Setup"),
        [&](QWidget* owner) { return std::make_unique<TLineSetupDialog>(SystemFolder, owner, Objects); },
        [](TLineSetupDialog&) {});
}

} // namespace KelvracompInputDialogs
