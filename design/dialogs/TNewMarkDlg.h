#pragma once

#include "core/load/Kelvraatyp.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDesignData;
class TLumoraSystemData;

// "New Mark": the name of a new mark, refused when the design job or the
// takeoff job has it; the mark is loaded, or the current one renamed.
class TNewMarkDlg : public QDialog {
    Q_OBJECT
public:
    TNewMarkDlg(QWidget* Parent, const QString& Path, TDesignData& DesignData, MaterialCodeTypeSet mct, bool LoadMark,
                const TLumoraSystemData& SystemData);

    QLineEdit* MarkEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void OkBtnClick();

    QString m_path;
    TDesignData& m_design;
    MaterialCodeTypeSet m_mct;
    bool m_loadMark;
    const TLumoraSystemData& m_system;
};

namespace DesignNewMarkDlg {
bool ShowNewMarkDlg(QWidget* Owner, const QString& Path, TDesignData& DesignData, MaterialCodeTypeSet mct,
                    bool LoadMark, const TLumoraSystemData& SystemData);
}

// "Member Notes": the free-text note of the current mark.
class TNotesDlg : public QDialog {
    Q_OBJECT
public:
    TNotesDlg(QWidget* Parent, TDesignData& DesignData);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    TDesignData& m_design;
};

bool ShowNotesDlg(QWidget* Owner, TDesignData& DesignData);
