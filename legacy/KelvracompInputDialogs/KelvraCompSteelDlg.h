#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/common/LegacyDialogHost.h"
#include "model/materials/SectData.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TKelvraSystemData;

// The rules of the steel properties editor: the shape names, which editors
// a shape shows and how they are captioned, the checks of a size, the
// change test of a save and the section properties of the shapes that have
// formulas. The form (TSteelPropertiesDlg) only shows what these decide.
namespace KelvracompInputDialogs {

// The name each shape is shown by, in SteelType order.
extern const std::array<const char*, 16> SteelTypeNames;
QString steelTypeName(SteelType Type);

// The editors of one size, each showing one SECT_DATA field.
enum class SteelEditor {
    Depth, Width, D, Lip, Mass, FlangeThk, WebThk, YMod, Csa, Cost,
    Ixx, Iyy, Zxx, Zyy, Sxx, Syy, Rxx, Ryy, Cx, Cy, Jxy, Iw, Zmax, Zmin,
    Ro, Rw, D1, Xs, Aesa, GJf, Ae, Iefx, Zefx, IeyL, ZeyL, IeyR, ZeyR,
    Count
};
constexpr int SteelEditorCount = static_cast<int>(SteelEditor::Count);

double& steelField(SECT_DATA& Record, SteelEditor Editor);
double steelField(const SECT_DATA& Record, SteelEditor Editor);
// The editor's object name ("EditSD_depth" ...).
QString steelEditorName(SteelEditor Editor);

// Decimals each editor shows (from the program's rounding settings; the
// defaults of the settings without them).
int steelEditorPrecision(SteelEditor Editor, const TKelvraSystemData* ProgramData);

// What the editor shows for a shape.
struct SteelEditorLayout {
    std::array<bool, SteelEditorCount> shown {};
    bool calculate = false;        // "Calculate*"
    bool effective = false;        // the effective columns and their titles
    bool yAxis = false;            // the "Y Axis" column
    bool gradeRowsCut = false;     // only the first three grade rows
    QString depthCaption, flangeCaption, webCaption;
    QString dCaption, dHint, lipCaption, lipHint;
    QString warpCaption, warpHint, warpUnit;
};
SteelEditorLayout steelEditorLayout(SteelType Type);

// The shown values the checks read.
struct SteelSizeInput {
    QString name;
    double depth = 0;
    double width = 0;
    double d = 0;
    double lip = 0;
    double flange = 0;
    double web = 0;
};

// The first failed check's message, empty when the size may be saved.
// Width and D are read as whole numbers; hidden editors are not checked.
QString steelSizeCheck(const SteelEditorLayout& Layout, const SteelSizeInput& Input);

// Depth and width of an angle stored without them, from its name
// ("100x75x8": 100 and 75); 0 where the name has no such number.
void angleSizeFromName(const QString& SizeName, double& Depth, double& Width);

// Whether a save changes the stored size: exact for the name, depth, width,
// D and Lip, more than 0.0001 for every other edited number and for a
// grade's numbers.
bool steelSizeChanged(const SECT_DATA& Old, const SECT_DATA& New);
QString steelSaveQuestion(const QString& SizeName);

// The section properties of CHS, IT and MSF. D is the depth, B the width
// as a whole number, tf and tw the flange and web thickness. values holds
// every editor written (full precision) and depth, flange and web where the
// shape rewrites them; gradeLabel the grade 1 label and yield stress text
// when written. ok is false after an arithmetic failure; what was written
// before it stays in values.
struct SteelCalcInput {
    double D = 0;
    int B = 0;
    double tf = 0;
    double tw = 0;
};
struct SteelCalcResult {
    bool ok = true;
    QMap<SteelEditor, double> values;
    std::optional<QString> gradeLabel;
};
bool hasSectionFormulas(SteelType Type);
SteelCalcResult calcSectionProperties(SteelType Type, const SteelCalcInput& Input);
QString steelCalcFailure(const QString& MaterialName);

// Copies "SteelSec.Dta" and every "*_Prop.Dta" of From into To (both end
// with a separator); gives the names copied. False when one fails.
bool CopySteelDataFiles(const QString& From, const QString& To, QStringList* Copied = nullptr);

// A copy of a steel data folder made before an import that the user may
// cancel: kept in a private temporary folder; restore() puts back exactly
// the files saved and removes the files made since.
class SteelDataBackup {
public:
    explicit SteelDataBackup(const QString& Folder);
    ~SteelDataBackup();
    SteelDataBackup(const SteelDataBackup&) = delete;
    SteelDataBackup& operator=(const SteelDataBackup&) = delete;

    bool valid() const { return m_valid; }
    bool restore();

private:
    QString m_folder;
    QString m_backup;
    QStringList m_saved;
    bool m_valid = false;
};

// The settings of the spreadsheet import carried from one import to the
// next while the editor is open.
struct TSaveInitialData {
    int RowIgnore = 0;
    int RowHeading = 1;
    QString FileName;
    QString FilePath;
};

// The steel properties editor; true when closed with OK. MaterialName and
// SizeName preselect (cut to 40 and 20 characters).
bool ShowSteelPropertiesDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData* ProgramData,
                            const QString& SteelPath, const QString& MaterialName, const QString& SizeName);

} // namespace KelvracompInputDialogs
