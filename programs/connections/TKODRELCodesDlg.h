#pragma once

#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/KodrelCodesRules.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// "KODREL Codes": the product number of every bracket and the product code
// of every nail box in one grid, and their check against the product-code
// table printed to a PDF.
class TKODRELCodesDlg : public QDialog {
    Q_OBJECT
public:
    TKODRELCodesDlg(QWidget* Parent, const QString& SystemPath);

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* CheckCodesBtn = nullptr;
    QPushButton* Finished = nullptr;

    // The grid's rows with the codes as typed.
    QList<KodrelCodesRules::TCodeRow> rows() const;
    void FinishedClick();
    // Writes "KODREL BRACKETS CODE CHECK.PDF" and opens it; the file, or
    // empty when there was nothing to list or it could not be written.
    QString CheckCodesBtnClick();

private:
    QString m_systemPath;
    TNailAndScrewDataClass m_nails;
    QList<KodrelCodesRules::TCodeRow> m_rows;
};

bool ShowKODRELCodesDlg(QWidget* Handle, const QString& SystemPath);
