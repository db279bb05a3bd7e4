#pragma once

#include "legacy/common/LegacyDialogs.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QSpinBox;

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

} // namespace KelvraCompLineSetupDlg

// "Print Line Setup": per set-up name the colour and thickness of the six
// printed lines.
class TLineSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TLineSetupDialog(const QString& SystemFolder, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QComboBox* Colors[KelvraCompLineSetupDlg::LineKindCount] = {};
    QSpinBox* Thicknesses[KelvraCompLineSetupDlg::LineKindCount] = {};
    QCheckBox* ShowBoldFonts = nullptr;
    KelvraCompLineSetupDlg::LineSetupEditor Editor;

    void OkBtnClick();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void readControls();
    void showControls();
    bool m_filling = false;
};

// True when closed with OK.
bool ShowLineSetupDialog(const LegacyDialogs::DialogHost& Host, const QString& SystemFolder);

} // namespace KelvracompInputDialogs
