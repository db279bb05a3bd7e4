/*
 * Declares the dialog that shows the timber, grade and size tick lists and owns the rules object
 * behind them. The widgets hold no data of their own beyond what is drawn from those rules.
 */
#pragma once

#include "design/dialogs/UserDefinedTimberListRules.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TLumoraClientdata;

// "Avaliable List Of Timbers"
class TUserDefinedTimberListDlg : public QDialog {
    Q_OBJECT
public:
    // Args is taken by value, so the caller can move it in and the rules can take it over.
    TUserDefinedTimberListDlg(QWidget* Parent, UserDefinedTimberListRules::Args Args);

    QListWidget* AvaliableTimbersSelect = nullptr;
    QListWidget* AvaliableGradesSelect = nullptr;
    QListWidget* AvaliableSizesSelect = nullptr;
    QLabel* AvaliableGradeLabel = nullptr;
    QLabel* AvaliableSizeLabel = nullptr;
    QPushButton* OkBtn = nullptr;

    const UserDefinedTimberListRules& rules() const { return m_rules; }

private:
    void showLists();
    static void fill(QListWidget* List, const UserDefinedTimberListRules::CheckList& Items, int Current);

    UserDefinedTimberListRules m_rules;
    // Set while showLists redraws, so that row and tick signals are not taken for the user's.
    bool m_filling = false;
};

bool ShowUserDefinedTimberListDlg(QWidget* Owner, const QString& Path, const QString& DataBasePath,
                                  const TLumoraClientdata& ClientData, bool UseInVantreesOffice, TState State,
                                  const TNewLumoraTimberSize& TimberSize, const QString& OriginalDataBasePath);
