#pragma once

#include <QString>
#include <QStringList>

// One wall type as the wall types editor shows it. Thicknesses in mm.
struct WallTypeValues {
    bool External = true;
    bool SingleSkin = true;
    int DoubleExternal = 0;
    int Cavity = 0;
    int DoubleInternal = 0;
    int SingleThickness = 0;
    int InternalThickness = 0;
    QString TopPlateGrade = QStringLiteral("None");
};

// The rules of the wall types editor over one of the two wall type files:
// the program's default list ("WallType.dta" in the program folder) or the
// user's ("UserWallType.dta", read from the working data-base folder,
// written to the shared one and copied over the working copy). A type is
// written as soon as the user leaves it; one with a missing thickness is
// never written and stays loaded.
class SetWallTypesRules {
public:
    SetWallTypesRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                      const QString& OrigionalDataBaseSystemPath, bool DefaultList);

    static const QStringList& Grades();

    // The names of the file edited and of the other file, in file order.
    const QStringList& Entries() const { return m_entries; }
    const QStringList& OtherList() const { return m_other; }
    const QString& LoadedName() const { return m_loaded; }

    // Reads both name lists again and loads the first entry (or nothing).
    // Gives the name loaded.
    QString Fill();

    // The user moved to Text with Fields in the controls: the loaded type
    // is validated and saved first (false, with it still loaded, when it
    // misses a thickness); a new name the other list holds is refused with
    // its message and the first entry taken instead. Loaded() then gives
    // the name and Values() what the controls show.
    bool Load(const QString& Text, const WallTypeValues& Fields);
    const WallTypeValues& Values() const { return m_values; }

    // The message naming the missing thickness; empty when none is missing.
    static QString Validate(const WallTypeValues& Values);
    // Validates and writes the loaded type (nothing loaded: true). Shows the
    // message of a missing thickness or of a failed write.
    bool SaveLoaded(const WallTypeValues& Fields);
    // Asks, then erases the loaded type and rewrites the name list; fills
    // again. True when it was deleted.
    bool DeleteLoaded();

    // The file read and the file written.
    QString ReadFile() const;
    QString WriteFile() const;
    WallTypeValues Read(const QString& Name) const;

private:
    bool write(const QString& Name, const WallTypeValues& Values);
    bool copyToWorking();

    QString m_systemPath;
    QString m_dataBase;
    QString m_shared;
    bool m_default;
    QStringList m_entries;
    QStringList m_other;
    QString m_loaded;
    WallTypeValues m_values;
};
