#pragma once

#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/NewConnectionRules.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableWidget;

// "Define Nails and Screws": the box sizes of each nail and screw kind.
class TDefineScrewAndNailDlg : public QDialog {
    Q_OBJECT
public:
    TDefineScrewAndNailDlg(QWidget* Parent, const QString& SystemPath);

    QComboBox* NailAndScrewTypeEdit = nullptr;
    QTableWidget* NumberPerBoxGrid = nullptr;
    QPushButton* AddRowBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    TNailAndScrewDataClass& nails() { return m_nails; }

    // Shows the kind of the combo's text; ByUser first stores the grid
    // into the kind shown so far, and a failed check keeps that kind.
    void ShowKind(bool ByUser);
    QList<NewConnectionRules::TBoxRow> rows() const;
    void OKBtnClick();

private:
    void fillKinds();
    void showRows(const QList<NewConnectionRules::TBoxRow>& Rows);
    void sizeGrid();

    QString m_systemPath;
    TNailAndScrewDataClass m_nails;
    QString m_shown;
};

// The nail and screw editor; true when closed with OK (the list written).
bool ShowDefineScrewAndNailDlg(QWidget* Handle, const QString& SystemPath);
