/*
 * Keeps the user's choice of timbers, grades and sizes, loading each list when the one above it is
 * selected and writing the ticks back before the selection moves on. Show loads the timbers and
 * selects the first; SelectTimber then selects the first grade, and SelectGrade loads the sizes.
 * For a manufactured timber there is no grade step and its products take the place of sizes. While
 * m_initialising is set, selecting does not save.
 */
#include "design/dialogs/UserDefinedTimberListRules.h"

#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace LTS = KelvraComp_LumoraTimberSize;

UserDefinedTimberListRules::UserDefinedTimberListRules(Args A)
    : m_args(std::move(A))
{
}

void UserDefinedTimberListRules::Show()
{
    // Keeps the first selection from writing back lists that have only just been read.
    const QScopedValueRollback initialising(m_initialising, true);
    LTS::GetLumoraUserTimber(m_args.Mct, m_args.SystemPath, m_args.DataBasePath, m_args.OrigionalDataBasePath,
                             nullptr, &m_timbers, false);
    // the timbers list is sorted, as the other timber pickers sort theirs
    std::stable_sort(m_timbers.begin(), m_timbers.end(),
                     [](const LTS::CheckListItem& a, const LTS::CheckListItem& b) {
                         return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                     });
    if (!m_timbers.isEmpty())
        SelectTimber(0);
}

void UserDefinedTimberListRules::SelectTimber(int Row)
{
    // Also catches the -1 that a list without a current row reports.
    if (Row < 0 || Row >= m_timbers.size())
        return;
    // the lists as they were, before they change
    if (!m_initialising)
        SaveUserTimberChoices();
    // Covers the SelectGrade(0) call below. On return the previous value comes back, so inside
    // Show it remains true.
    const QScopedValueRollback initialising(m_initialising, true);
    m_timberRow = Row;
    m_timber = m_timbers.at(Row).text;
    const bool ticked = m_timbers.at(Row).checked;
    m_gradesShown = !KelvraCompTimber::GetTimberManufactured(m_args.Mct, m_args.SystemPath, m_timber);
    if (m_gradesShown) {
        LTS::GetLumoraUserTimberGrades(m_args.Mct, m_args.SystemPath, m_args.DataBasePath,
                                       m_args.OrigionalDataBasePath, m_timber, nullptr, &m_grades, false);
        m_gradeLabel = QStringLiteral("Available grades for ") + m_timber;
        m_gradesEnabled = ticked;
        m_gradeRow = -1;
        // Without these two lines a timber with no grades would keep the grade and sizes of the
        // one before.
        m_grade.clear();
        m_sizes.clear();
        if (!m_grades.isEmpty())
            SelectGrade(0);
        return;
    }
    // a manufactured timber: its products are the sizes
    m_grade.clear();
    m_gradeRow = -1;
    m_grades.clear();
    QStringList all, on;
    // Asked twice, as the last argument differs: first every product, then those switched on. With
    // products A, B, C and only B switched on, the list gets three entries and B is ticked.
    LTS::GetLumoraUserTimberGrades(m_args.Mct, m_args.SystemPath, m_args.DataBasePath, m_args.OrigionalDataBasePath,
                                   m_timber, &all, nullptr, false);
    LTS::GetLumoraUserTimberGrades(m_args.Mct, m_args.SystemPath, m_args.DataBasePath, m_args.OrigionalDataBasePath,
                                   m_timber, &on, nullptr, true);
    m_sizes.clear();
    for (const QString& product : all)
        m_sizes.append({product, on.contains(product)});
    m_sizeLabel = QStringLiteral("Available sizes for ") + m_timber;
    m_sizesEnabled = ticked;
}

void UserDefinedTimberListRules::SelectGrade(int Row)
{
    if (Row < 0 || Row >= m_grades.size())
        return;
    // Saves the sizes of the grade being left, while m_grade still names it.
    if (!m_initialising)
        SaveUserTimberChoices();
    m_gradeRow = Row;
    m_grade = m_grades.at(Row).text;
    gradeRule();
}

void UserDefinedTimberListRules::gradeRule()
{
    LTS::GetLumoraUserTimberSizes(m_args.Mct, m_args.SystemPath, m_args.DataBasePath, m_args.OrigionalDataBasePath,
                                  m_timber, m_grade, nullptr, &m_sizes, false);
    m_sizeLabel = QStringLiteral("Available sizes for ") + m_grade + QLatin1Char(' ') + m_timber;
    // Needs a valid m_gradeRow, which SelectGrade sets before calling here.
    m_sizesEnabled = m_grades.at(m_gradeRow).checked;
    // In these two cases the full list stands; otherwise it is cut down to the sizes that the
    // job's lists stock.
    if (m_args.UseInVantreesOffice || !m_args.TimberSize)
        return;
    CheckList offered;
    for (const LTS::CheckListItem& size : m_sizes)
        if (sizeOffered(size.text))
            offered.append(size);
    m_sizes = offered;
}

bool UserDefinedTimberListRules::sizeOffered(const QString& Size) const
{
    // a size reads depth "x" width
    const qsizetype x = Size.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    // For "90x45" the x is at 2, giving depth "90" and width "45". A text without an x is not
    // offered.
    if (x < 0)
        return false;
    const QString depth = Size.left(x).trimmed();
    const QString width = Size.mid(x + 1).trimmed();
    // every width and depth the job's lists stock, whether or not the user
    // switched it off, so that a size switched off can be switched on again
    QStringList widths;
    m_args.TimberSize->GetWidths(m_args.Mct, m_timber, m_grade, m_args.SystemPath, m_args.DataBasePath,
                                 m_args.OrigionalDataBasePath, widths, false, m_args.State, false, 0);
    // The width is checked first because the depths are asked for that one width.
    if (!widths.contains(width))
        return false;
    QStringList depths;
    m_args.TimberSize->GetDepths(m_args.Mct, m_timber, m_grade, m_args.SystemPath, m_args.DataBasePath,
                                 m_args.OrigionalDataBasePath, KelvraCompString::Str_to_Int(width), depths, false,
                                 m_args.State, false, 0);
    return depths.contains(depth);
}

void UserDefinedTimberListRules::SetTimberTicked(int Row, bool On)
{
    // The three setters change the tick in memory only; it reaches storage with the next save. A
    // row outside the list is ignored.
    if (Row >= 0 && Row < m_timbers.size())
        m_timbers[Row].checked = On;
}

void UserDefinedTimberListRules::SetGradeTicked(int Row, bool On)
{
    if (Row >= 0 && Row < m_grades.size())
        m_grades[Row].checked = On;
}

void UserDefinedTimberListRules::SetSizeTicked(int Row, bool On)
{
    if (Row >= 0 && Row < m_sizes.size())
        m_sizes[Row].checked = On;
}

void UserDefinedTimberListRules::SaveUserTimberChoices()
{
    ++m_saves;
    LTS::WriteLumoraUserTimber_(m_args.DataBasePath, m_args.OrigionalDataBasePath, m_timbers);
    // Empty until a timber has been selected, and then only the timber list is written.
    if (!m_timber.isEmpty()) {
        if (m_gradesShown) {
            LTS::WriteLumoraUserTimberGrades(m_args.DataBasePath, m_args.OrigionalDataBasePath, m_timber, m_grades);
            // A timber whose grade list is empty has no grade to file sizes under.
            if (!m_grade.isEmpty())
                LTS::WriteLumoraUserTimberSizes(m_args.DataBasePath, m_args.OrigionalDataBasePath, m_timber, m_grade,
                                                m_sizes);
        } else {
            // The products were read through the grades call and are held in m_sizes, so they go
            // back through the grades call too.
            LTS::WriteLumoraUserTimberGrades(m_args.DataBasePath, m_args.OrigionalDataBasePath, m_timber, m_sizes);
        }
    }
    // Comes last, so that the copy is made after all the lists have been written.
    LTS::CopyLumoraUserTimberList(m_args.Mct, m_args.DataBasePath, m_args.OrigionalDataBasePath);
}
