#pragma once

#include "programs/connections/ConnectionPictureList.h"
#include "programs/connections/SetPicturesInOrderRules.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// "Set Order Of Pictures": the pictures in a list with up and down buttons.
class TSetPicturesInOrderDlg : public QDialog {
    Q_OBJECT
public:
    TSetPicturesInOrderDlg(QWidget* parent, const QString& SystemPath,
                           const ConnectionPictureList::TConnectDataList& Start);

    QListWidget* ListBox1 = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    SetPicturesInOrderRules& rules() { return m_rules; }

private:
    void refill();
    void okClicked();

    QString m_systemPath;
    SetPicturesInOrderRules m_rules;
};

// The order dialog on the list; true when closed with OK ("PORDER.SYS"
// written, "CONNDATA.SYS" deleted).
bool ShowSetPicturesInOrder(QWidget* parent, const QString& SystemPath,
                            const ConnectionPictureList::TConnectDataList& Start);
