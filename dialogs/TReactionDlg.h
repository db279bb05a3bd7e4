#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "dialogs/ReactionRules.h"

#include <QDialog>
#include <QList>

#include <array>

class QDoubleSpinBox;
class QLabel;
class QTableWidget;
class QWidget;
class TKelvracompData;
class TKelvraSystemData;

// "Reactions": picks reactions (or axial loads) of the other marks of a
// member file to load the current member, with the multipliers of the
// current reaction number.
class TReactionDlg final : public QDialog {
    Q_OBJECT
public:
    TReactionDlg(QWidget* Parent, int ReactionNumber, bool Axial, const TKelvraSystemData& Settings,
                 TKelvracompData& Member, const QString& Existing, const MessageHost& Host);

    QTableWidget* MarkGrid = nullptr;
    QLabel* ReactionLabel = nullptr;
    QWidget* FlyoverPanel = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 8> LCReact{};
    QWidget* ReactionMultiplierPanel = nullptr;
    std::array<QLabel*, 8> LCLabel{};
    std::array<QDoubleSpinBox*, 8> ReactMultLC{};

    const ReactionRules::ReactionGrid& grid() const { return m_grid; }
    QString result() const { return m_result; }
    QList<ReactionRules::Pick> picks() const { return m_picks; }

    // a click on a cell of the grid (column 1 and on a pick)
    void CellClick(int Row, int Column);
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void fillGridCells();
    void showTotals();
    void showFlyover(int Row, int Column);

    ReactionRules::ReactionGrid m_grid;
    const TKelvraSystemData& m_settings;
    TKelvracompData& m_member;
    MessageHost m_host;
    int m_reaction;
    bool m_existing;
    bool m_inClick = false;
    bool m_shown = false;
    QString m_result;
    QList<ReactionRules::Pick> m_picks;
};

// True on OK, with the picks as text (see ReactionRules::ResultText) and,
// when asked, as pairs; the multipliers are then stored on the member.
bool ShowReactionDlg(int ReactionNumber, bool Axial, const TKelvraSystemData& Settings, TKelvracompData& Member,
                     TKelvraApplication* HostApplication, const TKelvraScreen* HostScreen, QString& Result,
                     const QString& Existing, QList<ReactionRules::Pick>* Picks = nullptr);
