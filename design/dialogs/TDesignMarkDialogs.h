/*
 * Declares the two mark dialogs and the functions that run them until they are closed. The
 * crossing-member dialog works on a mark object of the caller, while the deletion dialog knows
 * only a folder, a file name and the marks it listed. Their widgets are public and can be read or
 * set from outside; the handlers that act on them are private.
 */
#pragma once

#include "design/dialogs/DesignMarkDialogsRules.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TDesignData;
class TLumoraClientdata;
class TLumoraSystemData;

// "Crossing Members"
class TFormDesignCrossingMember : public QDialog {
    Q_OBJECT
public:
    TFormDesignCrossingMember(QWidget* Parent, TDesignData& Mark, const QString& DataBasePath,
                              MaterialCodeTypeSet Mct);

    QSpinBox* DepthEdit = nullptr;
    QSpinBox* WidthEdit = nullptr;
    QComboBox* GradeEdit = nullptr;
    QSpinBox* SpacingEdit = nullptr;
    QSpinBox* LocationEdit = nullptr;
    QLabel* LocationLabel = nullptr;
    QPushButton* DefaultsBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void fillGrades();
    void showValues(const CrossingMemberRules::CrossingValues& Values);
    void DefaultsClick();
    void OkBtnClick();

    // The caller's object, not a copy; OkBtnClick writes to it.
    TDesignData& m_mark;
    QString m_dataBasePath;
    MaterialCodeTypeSet m_mct;
};

// "Select marks to delete"
class TDeleteMarksDlg : public QDialog {
    Q_OBJECT
public:
    TDeleteMarksDlg(QWidget* Parent, const QString& FilePath, const QString& FileName, const QString& SystemPath,
                    MaterialCodeTypeSet Mct);

    QListWidget* MarksList = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void OkBtnClick();

    QString m_filePath;
    QString m_fileName;
    // Set by the constructor when no mark could be listed; the first show event then tells the
    // user and closes the dialog.
    bool m_nothingToDelete = false;
    bool m_shown = false;
};

// True when the values were stored in Mark, false when the dialog was cancelled or closed.
bool ShowDesignCrossingMemberDlg(QWidget* Owner, TDesignData& Mark, const QString& DataBasePath,
                                 const TLumoraClientdata& ClientData);
bool ShowDeleteMarksDlg(QWidget* Owner, const QString& FilePath, const QString& FileName,
                        const TLumoraClientdata& ClientData, const QString& SystemPath);
// "Change Cost Profile": there is nothing to change; no action.
bool ShowChangeTimberProfileDlg(const QString& SystemPath, const QString& DataBasePath, QWidget* Owner,
                                const TLumoraSystemData& SystemData);
