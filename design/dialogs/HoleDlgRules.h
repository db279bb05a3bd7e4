#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDesignData;
class TTimberProp;

// The rules of "I Beam Holes": the round holes (diameter, position) and
// rectangles (depth, width, position) cut through the web of the mark's
// I-joist, one grid column each. At most 20 openings; none wider than
// 450 mm; placed by the engine's hole check before the mark takes them.
class HoleDlgRules {
public:
    static constexpr int MaxOpenings = 20;
    static constexpr double MaxPenetrationWidth = 450.0;

    // One grid: per column its cells (2 for holes, 3 for rectangles).
    struct Grid {
        int Rows = 2;
        QList<QStringList> Columns;
        int Selected = -1;   // 1-based column; -1 none
    };

    // The grid's width and height in pixels, as the window sizes it.
    struct GridSize {
        int Width = 0;
        int Height = 0;
    };

    HoleDlgRules(TDesignData& Mark, const TTimberProp& TimberProp, bool CheckPenetrations);

    void FormShow();
    void AddHoleBtnClick();
    void AddRectBtnClick();
    void DeleteHoleBtnClick();
    void DeleteRectBtnClick();
    // True when the mark took the openings and the window closes.
    bool OKBtnClick();
    void SetCell(Grid& Target, int Column, int Row, const QString& Text);
    void SelectCell(Grid& Target, int Column);

    // The grid's column count as the window has it: the caption column
    // and one per opening. The messages name columns by this count.
    static int ColumnCount(const Grid& Target);
    // The texts of the grids ("v,v,..."), empty for a single empty column.
    static QString BuildText(const Grid& Target);
    // Reads a text Per fields a column; one empty column when it holds
    // nothing but blanks.
    static Grid ParseText(const QString& Text, int Per);
    static GridSize HoleGridSize(int Columns, int DefaultColumnWidth);
    static GridSize RectGridSize(int Columns, int DefaultColumnWidth);
    static QString PenetrationTooWide();

    Grid HoleGrid;
    Grid RectGrid;
    int Openings = 0;

    // The engine's placement of the openings, in reporting mode; tests
    // replace it.
    using Placement = std::function<bool(bool CheckPenetrations, const TTimberProp& Prop, const QString& SquareHoles,
                                         const QString& RoundHoles, const QString& SpanText)>;
    void setPlacement(Placement P) { m_placement = std::move(P); }
    static bool EnginePlacement(bool CheckPenetrations, const TTimberProp& Prop, const QString& SquareHoles,
                                const QString& RoundHoles, const QString& SpanText);

private:
    bool addColumn(Grid& Target, const QString& What);
    void deleteColumn(Grid& Target, const QString& Question);
    bool checkLast(Grid& Target, bool Holes);

    TDesignData& m_mark;
    const TTimberProp& m_prop;
    bool m_check;
    Placement m_placement;
};
