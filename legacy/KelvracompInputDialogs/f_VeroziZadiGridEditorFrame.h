#pragma once

#include "legacy/KelvracompInputDialogs/VeroziZadiGridRules.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace KelvracompInputDialogs {

// The load table of one axis of a member: a row per load, each committed
// cell written into the member at once (the rules are VeroziZadiGrid's).
class TFrameVeroziZadiGridEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameVeroziZadiGridEditor(QWidget* parent = nullptr);
    ~TFrameVeroziZadiGridEditor() override;

    void setKelvraSystemData(TKelvraSystemData* Value) { p_KelvraSystemData = Value; }
    void setKelvracompData(TKelvracompData* Value) { p_KelvracompData = Value; }
    void setSystemData(TSystemData* Value) { p_SystemData = Value; }
    void setAxisType(LoadAxis Value) { p_AxixType = Value; }
    void setVeroziZadiModel(VeroziZadiModelClass* Value);
    void setCombinedUDLString1(const QString& Value);
    void setCombinedUDLString2(const QString& Value);
    void setHost(const LegacyDialogs::DialogHost& Host) { m_host = Host; }
    void SetShowReactionsLF(bool Value);
    bool showReactionsLF() const { return p_showReactionsLF; }
    LoadAxis axisType() const { return p_AxixType; }

    // Prepares the table and fills it from the member; the host calls it
    // once the properties are set.
    void DoShow();
    void SetStringGridData();
    void SetStringGridHeight();
    // The rules behind the table (after DoShow).
    VeroziZadiGrid* rules() { return m_rules.get(); }
    QTableView* grid() { return LoadsGrid; }
    // Re-reads the rules' cells into the table.
    void refresh();
    // Commits the cell being edited without messages (the grid is left).
    void LoadsGridExit();
    void LoadsGridSelectCell(int ACol, int ARow);
    void LoadsGridEditChange(int ACol, int ARow, const QString& Value);

    QPushButton* btnLoadCombination = nullptr;
    QPushButton* btnReactionsLoadFactors = nullptr;

signals:
    void onCalculate(QObject* Sender);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void add(VeroziZadiGrid::AddKind Kind);
    void afterChange(bool Calculate);

    TKelvraSystemData* p_KelvraSystemData = nullptr;
    TKelvracompData* p_KelvracompData = nullptr;
    TSystemData* p_SystemData = nullptr;
    LoadAxis p_AxixType = LA_Xaxis_;
    VeroziZadiModelClass* p_VeroziZadiModel = nullptr;
    QString p_CombinedUDLString1;
    QString p_CombinedUDLString2;
    bool p_showReactionsLF = false;
    bool p_AddLoad = false;
    bool m_filling = false;
    LegacyDialogs::DialogHost m_host;
    std::unique_ptr<VeroziZadiGrid> m_rules;

    QTableView* LoadsGrid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QWidget* PanelButtons = nullptr;
};

} // namespace KelvracompInputDialogs
