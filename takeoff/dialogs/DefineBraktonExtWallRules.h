#pragma once

#include <QLine>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of "Define External Walls", shown while imported external wall
// lines get their wall types. Each wall line text is "building x1 y1 x2 y2
// [frame width]" in plan units; the lines of a building are consecutive.
// The Y of each building is mirrored about its mid height in the caller's
// list when the rules are made (the plan's Y runs the other way).
class DefineBraktonExtWallRules {
public:
    // One line of the picture: wall lines are red while they have no type,
    // black with their face and skin lines once they have one.
    struct DrawnLine {
        QLine Line;
        bool Red = false;
    };

    DefineBraktonExtWallRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                              const QString& OrigionalDataBaseSystemPath, QStringList& WallList, bool AskReference,
                              QSize Picture = QSize(403, 321));

    // Building numbers in list order, each once.
    const QList<int>& Buildings() const { return m_buildings; }
    // The external wall types to choose from.
    const QStringList& WallTypes() const { return m_wallTypes; }
    // The "Is line shown" choice applies to cavity walls of the wall-file
    // imports only.
    bool ReferenceShown(const QString& WallType) const;

    // Draws building Building: the lines with a type and no side yet get
    // the side on which their wall lies inside the building's outline.
    QList<DrawnLine> Draw(int Building);
    int BuildingOnShow() const { return m_onShow; }
    double Scale(int Building) const { return m_scales.value(Building, 1.0); }

    // A click at Pixel on the picture gives the nearest line within 10
    // pixels the type WallType (asking first when the imported frame width
    // differs). True when a line got it; the picture is drawn again.
    bool Click(const QPoint& Pixel, const QString& WallType, int Reference);
    // Every line still without a type gets WallType, a frame width conflict
    // asked once for all.
    void SetAllWalls(const QString& WallType, int Reference);

    // The type of line i (with ",L" or ",R" once the side is known) and its
    // reference choice.
    const QStringList& Types() const { return m_types; }
    const QStringList& References() const { return m_refs; }

    // The buildings with lines still open, as the refusal names them
    // ("2 4 "); empty when every line has a type.
    QString OpenBuildings() const;
    // OK with the building check marks Import (in building order): false
    // with the refusal shown while lines are open. The building list is
    // rewritten in every case.
    bool Accept(const QList<bool>& Import, QStringList& WallList, QStringList* ReferenceList,
                QStringList& BuildingList);
    // The Cancel question; true to leave.
    static bool ConfirmCancel();

private:
    struct WallLine {
        int Building = 0;
        QPoint Start;
        QPoint End;
        int FrameWidth = 0;
    };
    int frameWidth(const QString& WallType, int* ExtSkin = nullptr, int* Cavity = nullptr) const;
    QString conflictQuestion(int FileWidth, int TypeWidth, bool All) const;

    QString m_systemPath;
    QString m_dataBase;
    QString m_shared;
    bool m_askReference;
    QSize m_picture;
    QList<WallLine> m_lines;
    QList<int> m_buildings;
    QMap<int, double> m_scales;
    QStringList m_types;
    QStringList m_refs;
    QStringList m_wallTypes;
    int m_onShow = 0;
    // the lines drawn of the building on show, in picture pixels
    struct Segment {
        QPoint Start;
        QPoint End;
        int Index = 0;
    };
    QList<Segment> m_segments;
};
