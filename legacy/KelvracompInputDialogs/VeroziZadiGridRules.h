#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TKelvraSystemData;
class TKelvracompData;
class TSystemData;
class VeroziZadiModelClass;

// The rules of the load grid of one axis of a member: the cells of its
// rows (row 0 is the header), what a committed cell writes into the
// member's load row, the texts typed into a magnitude cell that take
// reactions or imported actions, and adding, copying and deleting rows.
// The grid writes every change into the member at once; nothing is kept
// back, so the host decides what Cancel means.
namespace KelvracompInputDialogs {

namespace VeroziZadiGridColumns {
enum : int {
    Number = 0,
    Calculate = 1,
    LoadCase = 2,
    Type = 3,
    UDLSource = 4,
    Magnitude = 5,
    Locations = 6,
    HorizontalOffset = 7,
    VerticalOffset = 8,
    GlobalOffsets = 9,
    EndOffsets = 10,
    UserUDL = 11,
    Count = 12
};
}

inline constexpr int MaxLoadRows = 15;
inline constexpr int GridRowHeight = 17;

// The load cases a row may take (the cases above 10 are not offered: the
// table check refuses them).
QStringList gridLoadCases();
QStringList gridLoadTypes();
QString defaultMagnitudeHeader();

// The grid's height for its rows in a frame of the given height, and the
// width left to the magnitude column.
int gridHeight(int RowCount, int FrameHeight, int ButtonPanelHeight);
int magnitudeColumnWidth(int ClientWidth, const QList<int>& OtherWidths);

class VeroziZadiGrid {
public:
    using Row = std::array<QString, VeroziZadiGridColumns::Count>;
    // Reaction or axial-load picker: row, axial, the current text; true on
    // OK with the chosen references, blank-separated, in Selection.
    using ReactionPicker = std::function<bool(int Row, bool Axial, const QString& Current, QString& Selection)>;

    VeroziZadiGrid(TKelvracompData& CompData, LoadAxis Axis);

    TKelvracompData& member() { return m_member; }
    LoadAxis axis() const { return m_axis; }

    TKelvraSystemData* kelvraSystemData = nullptr;
    TSystemData* systemData = nullptr;
    VeroziZadiModelClass* veroziZadiModel = nullptr;
    QString combinedUDLString1;
    QString combinedUDLString2;
    LegacyDialogs::DialogHost host;
    ReactionPicker reactionPicker;   // the job's reaction dialog by default
    std::function<void()> onCalculate;

    // Grid rows with the header.
    int rowCount() const { return static_cast<int>(m_rows.size()) + 1; }
    const QString& cell(int Col, int Row) const { return m_rows[Row - 1][Col]; }
    void setCell(int Col, int Row, const QString& Text) { m_rows[Row - 1][Col] = Text; }
    bool checked(int Row) const { return m_checked[Row - 1]; }
    QString magnitudeHeader() const { return m_magnitudeHeader; }
    int lastCol() const { return m_lastCol; }
    int lastRow() const { return m_lastRow; }
    void setLastCell(int Col, int Row);

    // Fills the rows from the member's loads of the axis.
    void SetStringGridData();
    // Commits the cell being edited, then moves the edit position; true
    // when the member changed.
    bool ShowCurrentUDLDialog(int NewCol, int NewRow, bool ShowMessages);
    // The load magnitude dialog on entering a magnitude cell, when the
    // settings ask for it; true when the cell took a new equation.
    bool ShowUDLDialog(int Col, int Row);
    // A magnitude cell typed to Text: "R>", "A>" and "I>" at its end.
    bool ShowReactionSelectDlg(int Col, int Row, const QString& Text);

    enum class AddKind { SelfWeight, UDL, Point, Axial, Moment, FromGrid };
    bool btnAddLoadClick(AddKind Kind);
    bool btnCopyLoadClick();
    void btnDeleteLoadClick();
    void SaveLoadData(int Index);
    void LoadsGridCheckBoxClick(int Row, bool State);
    // The magnitude header for the current row.
    void LoadsGridClick(int Row);
    // Right-click: the UDL selector (column 4) or the magnitude dialog
    // (column 5); true when the cell changed.
    bool LoadsGridRightClickCell(int Row, int Col);
    bool LoadsGridDblClickCell(int Row, int Col);

    QStringList editorList(int Col) const;
    static QString cellHint(int Col);

private:
    bool commitCell(bool ShowMessages);
    void message(const QString& Text, bool Show) const;
    void clearRow(int Row);
    void putNumberOfLoads();
    void calculate();
    TBeamLoads& record(int Row);

    TKelvracompData& m_member;
    LoadAxis m_axis;
    QList<Row> m_rows;
    QList<bool> m_checked;
    QString m_magnitudeHeader;
    int m_lastCol = 1;
    int m_lastRow = 1;
};

} // namespace KelvracompInputDialogs
