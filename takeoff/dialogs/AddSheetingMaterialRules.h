#pragma once

#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QString>
#include <QStringList>

// One sheeting material's sizes (mm) and product code as the fields show them.
struct SheetingMaterialFields {
    int Length = 0;
    int Width = 0;
    int Thickness = 0;
    QString ProductCode;
};

// The rules of the sheeting material dialog over the program's and the
// user's material lists. In the user's mode program materials are shown
// read-only and everything typed goes into the user's list. The lists are
// written back by Finish().
class AddSheetingMaterialRules {
public:
    AddSheetingMaterialRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                             const QString& OrigionalDataBaseSystemPath, bool UserList);

    // The drop-down's entries, sorted without regard to case.
    const QStringList& Entries() const { return m_entries; }
    const QString& LoadedName() const { return m_loaded; }
    const SheetingMaterialFields& Values() const { return m_values; }
    // The loaded material is the program's and the user's list is edited.
    bool ReadOnly() const { return m_readOnly; }

    // The message of a missing size; empty when the sizes are there.
    static QString Validate(const QString& Name, const SheetingMaterialFields& Fields);
    // Validates and stores the loaded material (nothing loaded: true).
    bool StoreLoaded(const SheetingMaterialFields& Fields);
    // An entry chosen: the loaded material is stored first; false (it
    // stays loaded) when it misses a size.
    bool Choose(const QString& Name, const SheetingMaterialFields& Fields);
    // Typing finished with Text: an existing name (any letter case) is
    // chosen, a new one added with zero sizes.
    bool Exit(const QString& Text, const SheetingMaterialFields& Fields);
    // Asks, then removes the loaded material and loads the first entry.
    bool DeleteLoaded();
    // Writes both lists back.
    bool Finish();

private:
    void load(const QString& Name);

    QString m_systemPath;
    QString m_dataBase;
    QString m_shared;
    bool m_userList;
    TDefaultSheetingData m_data;
    QStringList m_entries;
    QString m_loaded;
    SheetingMaterialFields m_values;
    bool m_readOnly = false;
};
