#pragma once

#include "dialogs/BlockingMaterialRules.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QButtonGroup;
class TLumoraClientdata;

// "Midspan Blocking Material": the mid-span blocking of a joist area is of
// the joists' current material, of another material chosen in the
// blocking material picker, or cut to length.
class TMidSpanBlockingMaterialDlg : public QDialog {
    Q_OBJECT
public:
    // The order of the choices, as the joist area stores its selection.
    enum Selection { CurrentMaterial = 0, OtherMaterial = 1, CutToLengthBlocking = 2 };

    TMidSpanBlockingMaterialDlg(QWidget* Parent, QString SystemPath, QString DataBasePath,
                                QString SharedDataBasePath, QString TimberListName,
                                const TLumoraClientdata& ClientData, const BlockingMaterialValues& Material,
                                int Selection);

    // "Blocking Material": its three choices, in order
    QButtonGroup* BlockingMaterialEdit = nullptr;
    QRadioButton* choice(int Selection) const;
    QPushButton* SelectBlockingMaterial = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The working copies: what the picker chose last, or what came in.
    BlockingMaterialValues material() const { return m_material; }
    int selection() const;

private:
    void BlockingMaterialEditClick();
    void SelectBlockingMaterialClick();

    QString m_systemPath;
    QString m_dataBasePath;
    QString m_sharedDataBasePath;
    QString m_timberListName;
    const TLumoraClientdata& m_client;
    BlockingMaterialValues m_material;
};

// On OK the six material values and Selection take what the dialog holds
// (there is no check: "Other Material" with nothing chosen is accepted)
// and the result is true; otherwise nothing changes.
bool ShowMidSpanBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBasePath,
                                    const QString& SharedDataBasePath, const QString& TimberListName,
                                    const TLumoraClientdata& ClientData, QString& Material, QString& Grade,
                                    QString& Depth, QString& Width, bool& Treated, int& TreatmentClass,
                                    int& Selection);
