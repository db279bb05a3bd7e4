#pragma once

#include "legacy/KelvracompInputDialogs/ImportActionsRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace KelvracompInputDialogs {

// "Selected Member & Actions To Import": one member, load cases and one
// action of a frame analysis, returned as a load magnitude text.
class TSelectImportActionsDlg : public QDialog {
    Q_OBJECT
public:
    TSelectImportActionsDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, const QString& FileName,
                            const QString& LoadType, int FileType);

    QListWidget* SelectMemberList = nullptr;
    QListWidget* SelectLoadCombinationList = nullptr;
    QListWidget* ImportActionSelect = nullptr;
    QButtonGroup* GetActionFromBox = nullptr;
    QButtonGroup* LoadsFactoredSelect = nullptr;
    QButtonGroup* LoadsCombinedSelect = nullptr;
    QPushButton* MoveUpBtn = nullptr;
    QPushButton* MoveDownBtn = nullptr;
    QLabel* ImportedLoadLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    QString Result() const { return m_result; }

    // OK (Refresh false) or the refresh after a click.
    void OkBtnClick(bool Refresh = false);
    void MoveUpBtnClick();
    void MoveDownBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void FormShow();
    void FormPaint();
    bool SetupMultiFrameDataFile();
    void ClearAllOtherSelections(QListWidget* List, QListWidgetItem* Kept);
    void listChanged(QListWidget* List, QListWidgetItem* Item);
    void move(bool Up);
    ImportActionsRules::ActionChoice choice() const;

    LegacyDialogs::DialogHost m_host;
    QString m_fileName;
    QString m_loadType;
    int m_fileType;
    QString m_result;
    bool m_shown = false;
    bool m_cancelAtPaint = false;
    bool m_guard = false;
};

// The entry routine: true when closed with OK, the result text in Actions.
bool ShowSelectImportActionsDlg(const LegacyDialogs::DialogHost& Host, const QString& FileName,
                                const QString& LoadType, int FileType, QString& Actions);

} // namespace KelvracompInputDialogs
