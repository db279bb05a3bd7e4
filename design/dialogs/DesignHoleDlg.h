#pragma once

#include "design/dialogs/HoleDlgRules.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "I Beam Holes": the round holes and rectangles through the web of the
// mark's I-joist. With Preview the member picture shows the openings
// entered so far (the design mark's hole elevation).
class THoleDlg : public QDialog {
    Q_OBJECT
public:
    THoleDlg(QWidget* Parent, TDesignData& Mark, const TTimberProp& TimberProp, bool CheckPenetrations,
             bool Preview);

    QTableWidget* HoleGrid = nullptr;
    QTableWidget* RectGrid = nullptr;
    QPushButton* AddHoleBtn = nullptr;
    QPushButton* DeleteHoleBtn = nullptr;
    QPushButton* AddRectBtn = nullptr;
    QPushButton* DeleteRectBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* MemberImage = nullptr;

    HoleDlgRules& rules() { return m_rules; }
    // the text the preview last wrote, when no drawing is bound
    bool previewDrawn() const { return m_previewDrawn; }

private:
    void showGrid(QTableWidget* Table, const HoleDlgRules::Grid& G, const QStringList& Captions, bool Holes);
    void showAll();
    void takeCell(QTableWidget* Table, HoleDlgRules::Grid& G, int Row, int Column);
    void drawPreview();

    TDesignData& m_mark;
    HoleDlgRules m_rules;
    bool m_preview;
    bool m_updating = false;
    bool m_previewDrawn = false;
};

// Shows the window modally over Owner; true when closed with OK (the mark
// then holds the openings).
bool ShowHoleDlg(QWidget* Owner, TDesignData& DesignData, TTimberProp& TimberProp, bool CheckPenetrations,
                 bool Preview = true);
