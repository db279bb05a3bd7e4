#pragma once

#include "core/load/Kelvraatyp.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"
#include "design/outputs/KelvraResults2.h"
#include "legacy/common/LegacyDialogs.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TTimberProp;

namespace KelvracompInputDialogs {

// The colours the print line set-ups offer, by list position (0 to 17),
// as Windows colour values (0x00BBGGRR).
namespace KelvraCompLineSetupDlg {

constexpr int ColorCount = 18;
// The value of a position; black for a position outside the table.
TColor GetColor(int Number);
// The first position holding the value; 0 for a value not in the table.
int GetColorNumber(TColor Color);
// The name of a position; "Black" for a position outside the table.
QString GetColorName(int Number);

// The six lines of a set-up, in the order of the dialog's groups.
enum class LineKind { Member, Restraints, Loads, Stress, ActionCritical, OverallCritical };
constexpr int LineKindCount = 6;

// What the controls show: per line a colour position and a thickness, and
// the bold-font box.
struct LineControls {
    int color[LineKindCount] = {};
    int thickness[LineKindCount] = {1, 1, 1, 1, 1, 1};
    bool boldSmallFonts = false;
};

// The rules of "Print Line Setup" over "LineData.sys" of the system folder:
// the set-up shown under its name is stored before every switch, and
// before a colour change redraws the previews (they read the file).
class LineSetupEditor
{
public:
    explicit LineSetupEditor(const QString& SystemFolder);

    // Lists the set-ups and shows the first.
    void FormShow();
    // Another set-up chosen: the shown one stored, the chosen one shown.
    void ComboBox1Click(const QString& Name);
    // The name box left with a name not in the list: the shown set-up
    // stored, the default set-up shown under the new name, which joins the
    // list (and the file at the next save).
    void ComboBox1Exit(const QString& Text);
    // A colour changed: stored at once; true when the previews are to be
    // redrawn (always, the member colour redraws both).
    void ColorChange(LineKind Kind, int Number);
    // Stores the controls under the current name.
    bool SaveData();
    void LoadData(const QString& Name);

    LineControls controls;
    const QStringList& names() const { return m_names; }
    const QString& currentName() const { return m_current; }
    // Which previews a colour of that line redraws.
    static bool RedrawsLoads(LineKind Kind);
    static bool RedrawsStress(LineKind Kind);

private:
    QString m_folder;
    TLineSetupDataClass m_setup;
    QStringList m_names;
    QString m_current;
    bool m_loading = false;
};

// What the two previews draw from: the program settings (font, colour
// printing), the current member and its calculation, and the properties of
// its material. Without the settings, the member or the calculation the
// previews stay empty.
struct PreviewObjects {
    TKelvraSystemData* Settings = nullptr;
    TKelvraCompCalcData* CalcData = nullptr;
    TKelvracompData* Member = nullptr;
    TTimberProp* Timber = nullptr;
    TSteelProp* Steel = nullptr;

    bool complete() const { return Settings && CalcData && Member; }
};

// The size of each preview image.
constexpr int PreviewWidth = 400;
constexpr int PreviewHeight = 200;

// The member and its loads over the whole silver image, in the lines of
// the set-up named (read from "LineData.sys" of the system folder). True
// when the member was drawn.
bool ShowLoad(QImage& Image, const QString& SystemFolder, const QString& SetupName, const PreviewObjects& Objects);

// One action diagram of the member; false when it has none to draw.
using DiagramDrawer = std::function<bool(KelvraDrawMemberandLoads::TDrawMemberState& St, KXCanvas& Canvas,
                                         ActType Kind, const TRect& Slot,
                                         const KelvraResults2::TDetailedCalcsInput& In)>;

// The member's stress diagram over the whole silver image: the diagrams of
// axial force, shear, moment and deflection are tried in that order until
// one draws. Gives the kind drawn, or -1 when none drew. Draw defaults to
// the member design pages' diagram.
int ShowStress(QImage& Image, const QString& SystemFolder, const QString& SetupName, const PreviewObjects& Objects,
               const DiagramDrawer& Draw = {});

} // namespace KelvraCompLineSetupDlg

// "Print Line Setup": per set-up name the colour and thickness of the six
// printed lines.
class TLineSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TLineSetupDialog(const QString& SystemFolder, QWidget* parent = nullptr,
                              const KelvraCompLineSetupDlg::PreviewObjects& Objects = {});

    QComboBox* ComboBox1 = nullptr;
    QComboBox* Colors[KelvraCompLineSetupDlg::LineKindCount] = {};
    QSpinBox* Thicknesses[KelvraCompLineSetupDlg::LineKindCount] = {};
    QCheckBox* ShowBoldFonts = nullptr;
    QLabel* LoadImage = nullptr;
    QLabel* StressImage = nullptr;
    KelvraCompLineSetupDlg::LineSetupEditor Editor;
    // the previews as last drawn
    QImage loadPicture;
    QImage stressPicture;

    void OkBtnClick();
    void ShowLoad();
    void ShowStress();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void readControls();
    void showControls();
    bool m_filling = false;
    QString m_folder;
    KelvraCompLineSetupDlg::PreviewObjects m_objects;
};

// True when closed with OK. The previews draw the objects given.
bool ShowLineSetupDialog(const LegacyDialogs::DialogHost& Host, const QString& SystemFolder,
                         const KelvraCompLineSetupDlg::PreviewObjects& Objects = {});

} // namespace KelvracompInputDialogs
