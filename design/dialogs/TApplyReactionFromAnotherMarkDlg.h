#pragma once

#include "design/dialogs/ApplyReactionRules.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;

// "Aply Reaction from Another Mark": the loads the current mark takes from
// other marks, as its apply string.
class TApplyReactionFromAnotherMarkDlg : public QDialog {
    Q_OBJECT
public:
    TApplyReactionFromAnotherMarkDlg(QWidget* Parent, TDesignData& Mark, bool CurrentIsColumn,
                                     ApplyReactionRules::MarkSource& Marks);

    // The controls of one tab page.
    struct PageControls {
        QWidget* Page = nullptr;
        QLabel* MarksLabel = nullptr;
        QComboBox* Marks = nullptr;
        QGroupBox* ReactionGroup = nullptr;   // reaction pages only
        QButtonGroup* Reactions = nullptr;
        QLabel* LocationLabel = nullptr;
        QLineEdit* LocationEdit = nullptr;
        QLabel* UnitLabel = nullptr;
        QLabel* Note = nullptr;               // axial-load pages only
        QPushButton* AddBtn = nullptr;
    };

    void SetMarkLists(const QStringList& MarkList);

    QTabWidget* PageControl = nullptr;
    std::array<PageControls, 4> Pages;   // indexed by ApplyReactionRules::Page
    QTableWidget* ReactionsGrid = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    const ApplyReactionRules::ReactionsGrid& grid() const { return m_grid; }

private:
    void buildPage(ApplyReactionRules::Page P);
    void hideSourceControls(ApplyReactionRules::Page P);
    void MarksChange(ApplyReactionRules::Page P);
    void AddClick(ApplyReactionRules::Page P);
    void btnDeleteClick();
    void OkBtnClick();
    void showGrid();

    TDesignData& m_mark;
    bool m_isColumn;
    ApplyReactionRules::MarkSource& m_marks;
    ApplyReactionRules::ReactionsGrid m_grid;
    std::array<QString, 4> m_source;
    bool m_filling = false;
};

// With the job's design file of the settings' current job as the source
// of the other marks.
bool ShowApplyReactionFromAnotherMarkDlg(QWidget* Owner, TDesignData& Mark, const TKelvracompData& Model,
                                         const TLumoraClientdata& ClientData, const QString& SystemPath,
                                         const TLumoraSystemData& SystemData, const QStringList& MarkList);
bool ShowApplyReactionFromAnotherMarkDlg(QWidget* Owner, TDesignData& Mark, bool CurrentIsColumn,
                                         ApplyReactionRules::MarkSource& Marks, const QStringList& MarkList);
