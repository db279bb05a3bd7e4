#pragma once

#include "legacy/common/LegacyDialogHost.h"
#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace KelvracompInputDialogs {

// The rules of the "Timber Properties" editor apart from its widgets: the
// state of every control that carries behaviour, the loading of a species
// into them, the click reactions with their guard, the checks and the
// saving. The form mirrors this state and hands the user's actions in.
namespace TimberPropertiesRules {

inline const QString DefaultNormalisationFactors = QStringLiteral("1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0");

// One control as the rules see it.
struct Control {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QString text;
    QStringList items;
    int index = -1;   // radio groups and drop-down lists; -1 none
};

// The editor's neighbours: the dialogs it opens and the import form.
class TimberEditorDialogs {
public:
    virtual ~TimberEditorDialogs() = default;
    virtual bool ShowTimberGradeValuesDlg(const QString& Path, const QString& Species, const QString& Grade) = 0;
    virtual bool ShowNormilasitionFactordlg(const QString& Path, const QString& Species, const QString& Grade,
                                            const QString& Sizes, bool IsDepth) = 0;
    virtual bool ShowManufacturedIBeamDlg(const QString& Species, const QString& Path) = 0;
    // The import form over the database folder; true when closed with OK.
    virtual bool ShowImportTimberMaterial(const QString& Path) = 0;
};

// The three timber files copied aside before an import. The copies live in
// a folder of their own, made for this back-up and removed with it, so a
// copy left by another run can never be put back over the database.
class TimberImportBackup {
public:
    TimberImportBackup();
    ~TimberImportBackup();
    TimberImportBackup(const TimberImportBackup&) = delete;
    TimberImportBackup& operator=(const TimberImportBackup&) = delete;

    static const QStringList& FileNames();   // "Timber.dta", "TimbProp.dta", "Timbprop.sys"

    // Copies the files of Folder that exist; false when the private folder
    // could not be made or a copy failed (nothing should then be imported).
    bool BackUp(const QString& Folder);
    // Puts every backed-up file back byte for byte and removes those of the
    // three that did not exist when backed up. False when a file could not
    // be put back.
    bool Restore();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QStringList m_saved;
};

class TimberPropertiesEditor {
public:
    TimberPropertiesEditor(const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                           TimberEditorDialogs& Dialogs);

    // Controls that carry behaviour, by their names on the form.
    Control SpeciesEdit, ApplyAs1720, ApplyIngrade, Manufactured, CompositeSteelTimber, GradeEdit,
        DefaultGradeEdit, PropertiesBtn, GlueLamPanel, GlueLamEdit, LamDirEdit, PreCamEdit,
        CompositeTimberSteelPanel, LamThickEdit, SteelBarDiameterEdit, ESteelEdit, SoftWoodEdit,
        DepthUnderSizeEdit, WidthUnderSizeEdit, J2Edit1, J2WidthEdit, J2Edit2, RoundTimberEdit,
        RoundTimberSpeciesEdit, DepthLabel, WidthLabel, DepthEdit, WidthEdit, DepthNFBtn, WidthNFBtn,
        DeflectionProfileSelect, TimberDisplayEdit, SizeBtn, DepthBtn, WidthBtn, GradeBtn, SpeciesBtn;
    int TimberDisplayCaret = 0;       // characters before the caret
    int TimberDisplaySelection = 0;   // characters selected behind the caret

    const QString& CurrentSpecies() const { return m_species; }
    const QString& DataBasePath() const { return m_path; }
    bool Guard() const { return m_guard; }

    void FormShow() { SetData(); }
    void SetData();
    void SetDisplay();

    // A check box set, by the user or from data: when its state changes,
    // its click reaction runs (subject to the guard).
    void SetChecked(Control& Box, bool Checked);
    void ApplyAs1720Click();
    void ManufacturedClick();
    void CompositeSteelTimberClick();
    void RoundTimberEditClick();
    void GlueLamEditClick();

    // Another entry of the species list chosen.
    void SpeciesEditClick(const QString& Chosen);
    // The species box left with Text typed in it.
    void SpeciesEditExit();
    void GradeEditExit();
    void ModifyEquation(const QString& Token);
    void SizeBtnClick() { ModifyEquation(QStringLiteral("<SIZE>")); }
    void DepthBtnClick() { ModifyEquation(QStringLiteral("<DEPTH>")); }
    void WidthBtnClick() { ModifyEquation(QStringLiteral("<WIDTH>")); }
    void GradeBtnClick() { ModifyEquation(QStringLiteral("<GRADE>")); }
    void SpeciesBtnClick() { ModifyEquation(QStringLiteral("<SPECIES>")); }
    void PropertiesBtnClick();
    void DepthNFBtnClick() { NormalisationClick(true); }
    void WidthNFBtnClick() { NormalisationClick(false); }
    bool SaveData();
    // "Ok": true when the dialog may close.
    bool OkBtnClick() { return SaveData(); }
    void RemoveTimberBtnClick();
    // "Import"; true when the import was kept.
    bool btnImportMaterialClick();

private:
    MessageHost messages() const { return MessageHost{m_host.application, m_host.screen}; }
    void message(const QString& Text) const;
    int ask(const QString& Text, int Buttons, int Type) const;
    void FillGrades();
    void NormalisationClick(bool IsDepth);
    bool CheckNormalisation(const QString& Grade, bool IsDepth);

    QString m_path;
    LegacyDialogs::DialogHost m_host;
    TimberEditorDialogs& m_dialogs;
    QString m_species;
    bool m_guard = false;
};

// The template with Token put in at the caret (a selection is kept behind
// it); Caret comes back right behind the token.
QString InsertToken(const QString& Template, const QString& Token, int& Caret);

} // namespace TimberPropertiesRules

} // namespace KelvracompInputDialogs
