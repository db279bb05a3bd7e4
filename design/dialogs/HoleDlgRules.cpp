#include "design/dialogs/HoleDlgRules.h"

#include "core/controls/newkelvrawerr.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "model/member/TDesignData.h"

#include <algorithm>

namespace {

bool isNonZeroNumber(const QString& Text)
{
    bool ok = false;
    const double v = Text.trimmed().toDouble(&ok);
    return ok && v != 0.0;
}

bool isZeroOrEmpty(const QString& Text)
{
    const QString t = Text.trimmed();
    bool ok = false;
    return t.isEmpty() || (t.toDouble(&ok) == 0.0 && ok);
}

QStringList emptyColumn(int Rows)
{
    QStringList c;
    for (int r = 0; r < Rows; ++r)
        c << QString();
    return c;
}

// a grid of one column holding nothing (or only zeros) is no opening
bool isEmptyGrid(const HoleDlgRules::Grid& G)
{
    return G.Columns.size() == 1 && std::all_of(G.Columns.first().begin(), G.Columns.first().end(), isZeroOrEmpty);
}

double number(const QString& Text)
{
    return Text.trimmed().toDouble();
}

} // namespace

HoleDlgRules::HoleDlgRules(TDesignData& Mark, const TTimberProp& TimberProp, bool CheckPenetrations)
    : m_mark(Mark), m_prop(TimberProp), m_check(CheckPenetrations), m_placement(&HoleDlgRules::EnginePlacement)
{
    // one empty column each until the mark's texts are read
    HoleGrid = ParseText(QString(), 2);
    RectGrid = ParseText(QString(), 3);
}

HoleDlgRules::Grid HoleDlgRules::ParseText(const QString& Text, int Per)
{
    Grid g;
    g.Rows = Per;
    QString rest = Text;
    if (!rest.trimmed().isEmpty()) {
        QStringList column;
        while (!rest.isEmpty()) {
            const int comma = rest.indexOf(u',');
            const QString field = comma < 0 ? rest : rest.left(comma);
            rest = comma < 0 ? QString() : rest.mid(comma + 1);
            column << field.trimmed();
            if (column.size() == Per) {
                g.Columns << column;
                column.clear();
            }
            if (rest.trimmed().isEmpty())
                break;
        }
        if (!column.isEmpty()) {
            while (column.size() < Per)
                column << QString();
            g.Columns << column;
        }
    }
    if (g.Columns.isEmpty())
        g.Columns << emptyColumn(Per);
    return g;
}

int HoleDlgRules::ColumnCount(const Grid& Target)
{
    return int(Target.Columns.size()) + 1;
}

QString HoleDlgRules::BuildText(const Grid& Target)
{
    if (isEmptyGrid(Target))
        return {};
    QString text;
    for (const QStringList& c : Target.Columns)
        for (const QString& cell : c)
            text += cell.trimmed() + u',';
    return text;
}

HoleDlgRules::GridSize HoleDlgRules::HoleGridSize(int Columns, int DefaultColumnWidth)
{
    if (Columns > 5)
        return {216, 52};
    return {std::min(215, (Columns - 1) * (DefaultColumnWidth + 1) + 94), 37};
}

HoleDlgRules::GridSize HoleDlgRules::RectGridSize(int Columns, int DefaultColumnWidth)
{
    if (Columns > 5)
        return {196, 71};
    return {std::min(196, (Columns - 1) * (DefaultColumnWidth + 1) + 74), 54};
}

QString HoleDlgRules::PenetrationTooWide()
{
    return QStringLiteral("One of the penetrations was found to have a diameter or width greater than 450mm.\n"
                          "LUMORA will only design penetrations to 450mm wide.\n"
                          "If you require a penetration greater than this seek engineering advise");
}

bool HoleDlgRules::EnginePlacement(bool CheckPenetrations, const TTimberProp& Prop, const QString& SquareHoles,
                                   const QString& RoundHoles, const QString& SpanText)
{
    int count = 0;
    KelvraCompTimbIBeamModule::THoleTable table;
    // reporting mode: each refusal is said as it is found
    return KelvraCompTimbIBeamModule::SetHolePosition(CheckPenetrations, true, 0.0, Prop, QString(), SquareHoles,
                                                      RoundHoles, SpanText, count, table);
}

void HoleDlgRules::FormShow()
{
    Openings = 0;
    HoleGrid = ParseText(m_mark.GetRoundHole(), 2);
    if (!m_mark.GetRoundHole().trimmed().isEmpty())
        Openings += int(HoleGrid.Columns.size());
    RectGrid = ParseText(m_mark.GetSquareHole(), 3);
    if (!m_mark.GetSquareHole().trimmed().isEmpty())
        Openings += int(RectGrid.Columns.size());
    HoleGrid.Selected = -1;
    RectGrid.Selected = -1;
}

bool HoleDlgRules::addColumn(Grid& Target, const QString& What)
{
    if (Target.Columns.isEmpty())
        Target.Columns << emptyColumn(Target.Rows);
    if (Openings >= MaxOpenings) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Only ") + QString::number(MaxOpenings)
                                         + QStringLiteral(" openings can be defined"));
        return false;
    }
    const QStringList& last = Target.Columns.last();
    if (std::any_of(last.begin(), last.end(), [](const QString& c) { return c.trimmed().isEmpty(); })) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Define the ") + What + QStringLiteral(" in col ")
                                         + QString::number(ColumnCount(Target))
                                         + QStringLiteral(" before proceeding"));
        return false;
    }
    Target.Columns << emptyColumn(Target.Rows);
    ++Openings;
    return true;
}

void HoleDlgRules::AddHoleBtnClick()
{
    addColumn(HoleGrid, QStringLiteral("hole"));
}

void HoleDlgRules::AddRectBtnClick()
{
    addColumn(RectGrid, QStringLiteral("rectangle"));
}

void HoleDlgRules::deleteColumn(Grid& Target, const QString& Question)
{
    if (newkelvrawerr::KELVRAMessageDlg(Question, mtWarning, mbYes | mbNo, 0) != mrYes)
        return;
    if (Target.Columns.size() == 1)
        Target.Columns[0] = emptyColumn(Target.Rows);
    else
        Target.Columns.removeAt(Target.Selected - 1);
    Openings = std::max(0, Openings - 1);
    Target.Selected = -1;
}

void HoleDlgRules::DeleteHoleBtnClick()
{
    if (HoleGrid.Selected <= 0 || HoleGrid.Selected > HoleGrid.Columns.size()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a column to remove first"));
        return;
    }
    const QStringList& c = HoleGrid.Columns.at(HoleGrid.Selected - 1);
    deleteColumn(HoleGrid, QStringLiteral("Do you wish to remove the Hole ") + c.at(0) + QStringLiteral(" at position ")
                               + c.at(1));
}

void HoleDlgRules::DeleteRectBtnClick()
{
    if (RectGrid.Selected <= 0 || RectGrid.Selected > RectGrid.Columns.size()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a column to remove first"));
        return;
    }
    const QStringList& c = RectGrid.Columns.at(RectGrid.Selected - 1);
    deleteColumn(RectGrid, QStringLiteral("Do you wish to remove the Rectangle ") + c.at(0) + u'x' + c.at(1)
                               + QStringLiteral(" at position ") + c.at(2));
}

void HoleDlgRules::SetCell(Grid& Target, int Column, int Row, const QString& Text)
{
    if (Column < 1 || Column > Target.Columns.size() || Row < 0 || Row >= Target.Rows)
        return;
    Target.Columns[Column - 1][Row] = Text;
}

void HoleDlgRules::SelectCell(Grid& Target, int Column)
{
    Target.Selected = Column;
}

// The last column of a grid must be whole; a partial one is dropped when
// the user agrees. False when the window stays open.
bool HoleDlgRules::checkLast(Grid& Target, bool Holes)
{
    if (Target.Columns.isEmpty())
        Target.Columns << emptyColumn(Target.Rows);
    const QStringList& last = Target.Columns.last();
    const bool whole = std::all_of(last.begin(), last.end(), isNonZeroNumber);
    if (whole || isEmptyGrid(Target))
        return true;
    const QString what = Holes ? QStringLiteral("hole") : QStringLiteral("rectangle");
    const QString question = QStringLiteral("The ") + what + QStringLiteral(" in col ")
                           + QString::number(ColumnCount(Target)) + QStringLiteral(" has not been defined\n")
                           + QStringLiteral("Do you wish to remove this ") + what;
    if (newkelvrawerr::KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    if (Target.Columns.size() == 1)
        Target.Columns[0] = emptyColumn(Target.Rows);
    else
        Target.Columns.removeLast();
    return true;
}

bool HoleDlgRules::OKBtnClick()
{
    if (!checkLast(HoleGrid, true) || !checkLast(RectGrid, false))
        return false;
    const QString round = BuildText(HoleGrid);
    const QString square = BuildText(RectGrid);
    bool tooWide = false;
    if (!round.isEmpty())
        for (const QStringList& c : std::as_const(HoleGrid.Columns))
            tooWide = tooWide || number(c.at(0)) > MaxPenetrationWidth;
    if (!square.isEmpty())
        for (const QStringList& c : std::as_const(RectGrid.Columns))
            tooWide = tooWide || number(c.at(1)) > MaxPenetrationWidth;
    if (tooWide) {
        newkelvrawerr::KELVRAShowMessage(PenetrationTooWide());
        return false;
    }
    if ((!round.isEmpty() || !square.isEmpty())
        && !m_placement(m_check, m_prop, square, round, m_mark.GetSpanString()))
        return false;
    if (round != m_mark.GetRoundHole() || square != m_mark.GetSquareHole())
        m_mark.PutDataChanged(true);
    m_mark.PutRoundHole(round);
    m_mark.PutSquareHole(square);
    return true;
}
