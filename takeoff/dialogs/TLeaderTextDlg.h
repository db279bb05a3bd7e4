/*
 * Declares the leader text editor and the function that runs it modally. The dialog works on its
 * own set of values, hands them to LeaderTextRules on OK, and keeps references to the job and both
 * settings objects for its whole life.
 */
#pragma once

#include "takeoff/dialogs/LeaderTextRules.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QPushButton;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// "Leader Text": the text, font and leader line of one leader, and the
// arrow ratio all leaders share.
class TLeaderTextDlg : public QDialog {
    Q_OBJECT

public:
    TLeaderTextDlg(QWidget* Parent, TTakeoffData& Job, const TLumoraSystemData& Settings,
                   TTakeoffSystemdata& TakeoffSettings, int Mark, int Floor, bool NewLeader,
                   const QString& SystemPath, const QString& DataBasePath, const QString& SharedDataBasePath);
    ~TLeaderTextDlg() override;

    QPlainTextEdit* LeaderTextEdit = nullptr;
    QPushButton* TextFontBtn = nullptr;
    QCheckBox* ShowLeaderEdit = nullptr;
    QDoubleSpinBox* sebArrowRatio = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    // The font as last picked, which may not be stored yet.
    const KXFont& font() const { return m_values.font; }

    // Already called by the constructor, so a caller need not call it before exec.
    void FormShow();
    void OKBtnClick();
    void TextFontBtnClick();
    void InsertShortCutNote();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // the close box, Escape and Cancel all cancel
    void reject() override;

private:
    // Held by reference, as are the two settings objects below: all three must outlive the dialog.
    TTakeoffData& m_job;
    const TLumoraSystemData& m_settings;
    TTakeoffSystemdata& m_takeoffSettings;
    int m_mark;
    int m_floor;
    bool m_new;
    QString m_systemPath;
    QString m_dataBasePath;
    QString m_sharedDataBasePath;
    // Working copy; its text, flag and ratio lag behind the widgets until OK.
    LeaderTextRules::Values m_values;
};

bool ShowLeaderTextDlg(QWidget* Parent, TTakeoffData& Job, const TLumoraSystemData& Settings,
                       TTakeoffSystemdata& TakeoffSettings, int Mark, int Floor, bool NewLeader,
                       const QString& SystemPath, const QString& DataBasePath, const QString& SharedDataBasePath);
