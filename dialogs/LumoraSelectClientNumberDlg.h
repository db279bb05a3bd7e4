#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Select Client Number": the supplier's customer list from its workbook
// (".XLS"), searched with Find; the number alone, or with the company name
// and address, is taken.
class TSelectClientNumberDlg : public QDialog {
    Q_OBJECT
public:
    TSelectClientNumberDlg(QWidget* Parent, const QString& DefaultFolder, const QString& Workbook);

    QString Workbook() const;
    // What the selection buttons took: number, company, address 1 and 2.
    QStringList Result() const { return m_result; }
    QTableWidget* StringGrid1() const { return m_grid; }

    void LoadClientNumberSpreadsheet();
    void SelectFileBtnClick();
    void FindBtnClick();
    void SelectNumberBtnClick();
    void SelectNumberAndDetailsBtnClick();

private:
    QStringList currentRow() const;

    QString m_defaultFolder;
    QList<QStringList> m_rows;
    QStringList m_result;
    QLabel* m_source = nullptr;
    QWidget* m_gridPanel = nullptr;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_selectNumber = nullptr;
    QPushButton* m_selectDetails = nullptr;
};

inline const QString NoSearchStringMessage = QStringLiteral("No search string has been entered.");

// True on a selection: the four results and the workbook last loaded are
// given back; otherwise nothing changes.
bool ShowSelectClientNumberDlg(QWidget* Parent, const QString& DefaultFolder, QString& CustomerNumber,
                               QString& CompanyName, QString& Address1, QString& Address2, QString& Workbook);
