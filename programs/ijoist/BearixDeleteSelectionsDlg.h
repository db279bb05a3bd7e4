#pragma once

#include "programs/ijoist/BearixMainRules.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The job's chosen details of every group with check boxes; Delete removes
// the checked ones, each from its own group.
class TDeleteSelectionsDlg : public QDialog {
    Q_OBJECT
public:
    TDeleteSelectionsDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details, TSelectedData& Selected,
                         bool Office);
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    void DeleteBtnClick();

private:
    TSelectedData& m_selected;
    QList<BearixMainRules::TDeleteItem> m_items;
};

bool ShowDeleteSelectionsDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                             TSelectedData& Selected, bool Office);
