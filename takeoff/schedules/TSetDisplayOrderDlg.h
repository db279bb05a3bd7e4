#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QRadioButton;

// The order in which the external and internal wall types are listed,
// saved as "WallOrder.dta" on OK.
class TSetDisplayOrderDlg : public QDialog {
    Q_OBJECT
public:
    TSetDisplayOrderDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, QWidget* Parent = nullptr);

    void RadioGroup1Click();
    void UpBtnClick();
    void DownBtnClick();
    void OkBtnClick();

private:
    void move(bool Up);
    QListWidget* visibleList() const;

    QString m_systemPath;
    QRadioButton* m_external = nullptr;
    QListWidget* m_externalList = nullptr;
    QListWidget* m_internalList = nullptr;
};
