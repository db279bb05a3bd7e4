#pragma once

#include "takeoff/dialogs/ServicePropertiesRules.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TLumoraSystemData;

// "Service Properties": name, notes, kind and the hole of a duct or pipe
// run through the floor's I-joists and beams.
class TServicePropertiesDlg : public QDialog {
    Q_OBJECT
public:
    TServicePropertiesDlg(TTakeoffData& Job, int Floor, bool NewService, const QStringList& Points,
                          const QString& SystemPath, MaterialCodeTypeSet Mct, QWidget* parent = nullptr,
                          const TLumoraSystemData* SuiteSettings = nullptr);

    QLineEdit* ServiceNameEdit = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QRadioButton* TypeOfServiceSelect[2] = {};
    QRadioButton* ServiceFlexibleSelect[2] = {};
    QRadioButton* PenetrationTypeEdit[3] = {};
    QWidget* RoundPanel = nullptr;
    QWidget* OvalPanel = nullptr;
    QWidget* RectanglePanel = nullptr;
    QSpinBox* DiameterEdit = nullptr;
    QSpinBox* OvalDepthEdit = nullptr;
    QSpinBox* OvalWidthEdit = nullptr;
    QSpinBox* RectangleDepthEdit = nullptr;
    QSpinBox* RectangeWidthEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    ServiceFields fields() const;
    const ServicePropertiesRules& rules() const { return m_rules; }
    void accept() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void showShape();
    bool spellCheckOn() const;

    ServicePropertiesRules m_rules;
    const TLumoraSystemData* m_suiteSettings;
};

// True when closed with OK; a new service exists only then. With the suite
// settings' spell check on, the notes are checked on leaving them and on OK.
bool ShowServicePropertiesDlg(QWidget* Parent, bool NewService, const QStringList& Points, int Floor,
                              TTakeoffData& Job, const QString& SystemPath, MaterialCodeTypeSet Mct,
                              const TLumoraSystemData* SuiteSettings = nullptr);
