#pragma once

#include "takeoff/dialogs/GeometryRules.h"

#include <QDialog>

class QPushButton;
class TDesignData;
class TKelvracompData;
class TKXImageInput;

// "Geometry Details": the spacing, pitch and member variables of a member
// model entered on its picture.
class TGeometryDlg : public QDialog {
    Q_OBJECT

public:
    TGeometryDlg(QWidget* Parent, const QString& SystemPath, TKelvracompData& Member, TDesignData& DesignData,
                 bool SpacingEditable);
    ~TGeometryDlg() override;

    TKXImageInput* KXImageInput1 = nullptr;
    QPushButton* RLWCalculateBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    const QStringList& rlwList() const { return m_rlwList; }

    // False, after telling the user, when the model has no picture layout.
    bool FormShow();
    void OKBtnClick();
    void RLWCalculateBtnClick();

private:
    QList<GeometryRules::Field> fields() const;

    QString m_systemPath;
    TKelvracompData& m_member;
    TDesignData& m_design;
    bool m_spacingEditable;
    QList<GeometryRules::Variable> m_vars;
    QStringList m_rlwList;
};

// True when closed with OK; the last flag is not used.
bool ShowGeometryDlg(QWidget* Parent, const QString& SystemPath, TKelvracompData& Member, TDesignData& DesignData,
                     bool SpacingEditable, bool Unused = false);
