#pragma once

#include "design/dialogs/LoadMasterMarkRules.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Select Model": the member model of a mark from the model library, by
// location, model and span type.
class TLoadMasterMarkDlg2 : public QDialog {
    Q_OBJECT
public:
    TLoadMasterMarkDlg2(QWidget* Parent, const LoadMasterMarkRules::PickerState& State, const QString& MasterMark);

    LoadMasterMarkRules::PickerState S;
    LoadMasterMarkRules::OkAnswer Answer;
    QString MasterMark;   // the mark's model when the dialog opened

    QButtonGroup* LocationSelect = nullptr;
    QTableWidget* ModelStringGrid = nullptr;
    QGroupBox* SpanTypeBox = nullptr;
    QAbstractButton* SpanButtons[LoadMasterMarkRules::SpanTypeCount] = {};
    QLabel* SelectedImage = nullptr;
    QLabel* SelectedLabel = nullptr;
    QGroupBox* BracketsBox = nullptr;
    QButtonGroup* IsEndSupportedByBracketsSelect = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void keepCentred(const QSize& Before);
    void render();
    void takeRow(int Row);
    void OkBtnClick();

    bool m_rendering = false;
    bool m_shown = false;
};

// Shows "Select Model"; true on OK, and then MasterMark, DefaultMarkPrefix,
// EndsSupported and ModelRow are written back; on Cancel nothing is.
bool ShowLoadMasterMarkDlg2(QWidget* Owner, const QString& Path, const QString& Spans, const QStringList& Marks,
                            const QStringList& Descriptions, const QStringList& Pictures,
                            const QStringList& Locations, QString& MasterMark, QString& DefaultMarkPrefix,
                            bool ByDescription, bool AskBrackets, bool BracketsUnanswered, bool DefaultFloor,
                            bool& EndsSupported, int& ModelRow, bool* StudOrPost = nullptr);
