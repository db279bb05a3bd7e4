/*
 * Declares a picker dialog that joins QDialog with a set of timber controls inherited from the
 * binder. It owns its rules object and refers to the caller's design data, which must outlive it.
 */
#pragma once

#include "dialogs/TimberSelectionBinder.h"
#include "design/dialogs/RibbonPlateRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class TLumoraSystemData;

// "Select Ribbon Plate"
class TSelectRibbonPlateDlg : public QDialog, public TimberSelectionBinder::TimberPickerControls {
    Q_OBJECT
public:
    TSelectRibbonPlateDlg(QWidget* Parent, TDesignData& Mark, const TLumoraClientdata& ClientData,
                          const QString& SystemPath, const QString& DataBasePath,
                          const QString& OrigionalDataBasePath, TNewLumoraTimberSize& TimberSizes);

    // the timber picker's controls come from its base; its size panel
    // goes by this dialog's own name too
    QFrame* VanrSolidPanel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Read access for callers; the reference is good only as long as the dialog lives.
    const RibbonPlateRules& rules() const { return m_rules; }

private:
    void takeAll();
    void showAll();

    TDesignData& m_mark;
    RibbonPlateRules m_rules;
    // True only while showAll refills the controls; the change handlers return at once in that
    // time.
    bool m_updating = false;
};

bool ShowSelectRibbonPlateDlg(QWidget* Owner, TDesignData& Mark, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, const QString& SystemPath,
                              TNewLumoraTimberSize& TimberSizes);
