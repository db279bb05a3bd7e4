#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class KXCanvas;
class TTakeoffData;

// What the wall properties dialog shows. Orientation "L" (left/top) or
// "R" (right/bottom); length in mm.
struct WallPropertiesFields {
    QString WallType;
    QString Orientation = QStringLiteral("L");
    bool LoadBearing = false;
    bool ShowOutLineBelow = false;
    int Length = 0;
    QString TopPlateGrade = QStringLiteral("None");
};

// The rules of the wall properties dialog on the job's current external or
// internal wall, for one wall or for the first of several of one kind.
class WallPropertiesRules {
public:
    WallPropertiesRules(TTakeoffData& Job, int Floor, bool External, bool SeveralWalls, const QString& SystemPath,
                        const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);

    static const QStringList& Grades();
    // The wall types of the wall's kind, in display order.
    const QStringList& WallTypes() const { return m_types; }
    const WallPropertiesFields& Initial() const { return m_initial; }

    bool OutlineBelowShown() const;
    bool LengthLabelShown() const { return m_external && !m_several; }
    bool LengthEditShown() const { return !m_external && !m_several; }
    bool AlignmentShown() const { return !m_several; }
    static constexpr int MinimumLength = 100;

    // The section of WallType drawn over a Width x Height picture (the
    // canvas is cleared by the caller); nothing without a type.
    void DrawSection(KXCanvas& Canvas, int Width, int Height, const QString& WallType,
                     const QString& Orientation) const;

    // Stores the fields into the current wall; a changed type or length
    // has the floor's skins worked out again.
    void Accept(const WallPropertiesFields& Fields);
    // The first wall's type, load bearing, outline and grade given to the
    // walls of Others; the floor's skins worked out again.
    void CopyToOthers(const QList<int>& Others);

private:
    void recomputeSkins();

    TTakeoffData& m_job;
    int m_floor;
    bool m_external;
    bool m_several;
    QString m_systemPath;
    QString m_dataBase;
    QString m_shared;
    QStringList m_types;
    WallPropertiesFields m_initial;
};
