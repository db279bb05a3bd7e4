#pragma once

#include "dialogs/BlockingMaterialRules.h"
#include "dialogs/TimberSelectionBinder.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;

// "Blocking Material" (or "Parallel Support Material"): a timber with its
// grade and size, or its product code, and its treatment.
class TBlockingMaterialDlg : public QDialog, public TimberSelectionBinder::TimberPickerControls {
    Q_OBJECT

public:
    TBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& TimberListName,
                         const QString& DataBasePath, const QString& SharedDataBasePath,
                         const TLumoraClientdata& ClientData, bool BlockingMode, const BlockingMaterialValues& In);
    ~TBlockingMaterialDlg() override;

    // the timber picker's controls come from its base; its size panel
    // goes by this dialog's own name too
    QFrame* VanrLVLPanel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    BlockingMaterialValues values() const { return m_values; }

private:
    void takeAll();
    void showAll();
    void OKBtnClick();

    BlockingMaterialRules m_rules;
    BlockingMaterialValues m_values;
    bool m_updating = false;
};

// Edits the six values; on OK they take what was chosen and the result is
// true, otherwise they stay as they were.
bool ShowBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& TimberListName,
                             const QString& DataBasePath, const QString& SharedDataBasePath,
                             const TLumoraClientdata& ClientData, bool BlockingMode, QString& Material,
                             QString& Grade, QString& Depth, QString& Width, bool& Treated, int& TreatmentClass);
