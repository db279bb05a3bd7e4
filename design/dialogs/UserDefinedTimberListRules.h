#pragma once

#include "core/load/KelvraProgramConstants.h"
#include "core/load/Kelvraatyp.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include <QString>

class TNewLumoraTimberSize;

// "Avaliable List Of Timbers": the timbers, grades and sizes of the data
// base the user switches on and off. Ticks live in the user's timber list
// file of the working data-base folder, copied to the configured folder
// after every save; an entry counts as available unless switched off.
class UserDefinedTimberListRules {
public:
    using CheckList = KelvraComp_LumoraTimberSize::CheckList;

    struct Args {
        MaterialCodeTypeSet Mct = mct_Australia;
        QString SystemPath;                    // where the timber data base is
        QString DataBasePath;                  // working data-base folder
        QString OrigionalDataBasePath;         // configured data-base folder
        TState State = ALL;                    // the job's state
        const TNewLumoraTimberSize* TimberSize = nullptr;
        bool UseInVantreesOffice = false;
    };

    explicit UserDefinedTimberListRules(Args A);

    // Showing: every timber ticked as the file says, the first selected.
    void Show();
    void SelectTimber(int Row);
    void SelectGrade(int Row);
    // The user's ticks.
    void SetTimberTicked(int Row, bool On);
    void SetGradeTicked(int Row, bool On);
    void SetSizeTicked(int Row, bool On);
    // "Ok".
    void Ok() { SaveUserTimberChoices(); }

    // Writes the three lists as they stand and copies the file to the
    // configured data-base folder.
    void SaveUserTimberChoices();

    const CheckList& Timbers() const { return m_timbers; }
    const CheckList& Grades() const { return m_grades; }
    const CheckList& Sizes() const { return m_sizes; }
    bool GradesShown() const { return m_gradesShown; }
    bool GradesEnabled() const { return m_gradesEnabled; }
    bool SizesEnabled() const { return m_sizesEnabled; }
    QString GradeLabel() const { return m_gradeLabel; }
    QString SizeLabel() const { return m_sizeLabel; }
    QString CurrentTimber() const { return m_timber; }
    QString CurrentGrade() const { return m_grade; }
    int CurrentTimberRow() const { return m_timberRow; }
    int CurrentGradeRow() const { return m_gradeRow; }
    int Saves() const { return m_saves; }

private:
    void gradeRule();
    bool sizeOffered(const QString& Size) const;

    Args m_args;
    CheckList m_timbers, m_grades, m_sizes;
    QString m_timber, m_grade;
    int m_timberRow = -1, m_gradeRow = -1;
    bool m_initialising = false;
    bool m_gradesShown = true;
    bool m_gradesEnabled = false, m_sizesEnabled = false;
    QString m_gradeLabel, m_sizeLabel;
    int m_saves = 0;
};
