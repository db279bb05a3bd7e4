#pragma once

#include "takeoff/dialogs/AddReactionsRules.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TTakeoffData;
struct TElemenData;

// "Add Reactions": the reactions that load a floor beam or lintel from
// another level of the plan or from the marks of a member file.
class TAddReactionsDlg final : public QDialog {
    Q_OBJECT
public:
    TAddReactionsDlg(QWidget* Parent, TTakeoffData& Job, TElemenData& Element, const QString& SystemPath, int Floor,
                     const QString& SpanText);

    QComboBox* LevelSelect = nullptr;
    QPushButton* AddReactionFromOtherLevelBtn = nullptr;
    QPushButton* AddKELVRACompReactionBtn = nullptr;
    QTableWidget* ReactionGrid = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // the level picked with the level button; 0 otherwise
    int level() const { return m_level; }
    const QImage& sketch() const { return m_sketch; }
    QList<AddReactionsRules::Row> rows() const;

    void OkBtnClick();
    void AddReactionFromOtherLevelBtnClick();
    void AddKELVRACompReactionBtnClick();
    // the member, its supports and the reactions of the grid
    void DrawBeamAndPointLoads();

private:
    void showRows(const QList<AddReactionsRules::Row>& Rows);
    void writeRows();

    TTakeoffData& m_job;
    TElemenData& m_element;
    QString m_systemPath;
    QString m_spanText;
    QStringList m_files; // parallel to the grid's data rows
    int m_level = 0;
    bool m_filling = false;
    QImage m_sketch;
};

// True on OK (list written, Level 0) or the level button (list written,
// Level the floor to pick from); Cancel and the close box change nothing.
bool ShowAddReactionsDlg(QWidget* Parent, TTakeoffData& Job, TElemenData& Element, const QString& SystemPath,
                         int& Level, int Floor, const QString& SpanText);
