#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class TTakeoffData;

// What the service properties dialog shows. Type, flexibility and shape
// are the indexes of their choices, -1 when none is chosen; sizes in mm.
struct ServiceFields {
    QString Name;
    QString Notes;
    int Type = -1;        // 0 ductwork, 1 pipework
    int Flexible = -1;    // 0 rigid, 1 flexible
    int Shape = -1;       // 0 round, 1 oval, 2 square or rectangle
    int Diameter = 90;
    int OvalDepth = 90;
    int OvalWidth = 90;
    int RectangleDepth = 90;
    int RectangleWidth = 90;
};

// The rules of the service properties dialog on the job's current service
// (or a new one drawn along Points): OK checks name, notes and a hole over
// 450 mm, stores the service and, when it is new or its hole changed, marks
// the manufactured joist areas and floor beams it crosses for a new design.
class ServicePropertiesRules {
public:
    ServicePropertiesRules(TTakeoffData& Job, int Floor, bool NewService, const QStringList& Points,
                           const QString& SystemPath, MaterialCodeTypeSet Mct);

    // The fields at opening.
    const ServiceFields& Initial() const { return m_initial; }
    // The lower limit of the diameter and oval sizes (the rectangle's is 50).
    int MinimumSize() const { return m_new ? 90 : 50; }

    // OK: false keeps the dialog open (its message shown). On true the
    // service is stored and CheckedJoists()/CheckedBeams() hold what was
    // marked.
    bool Accept(const ServiceFields& Fields);
    const QStringList& CheckedJoists() const { return m_joists; }
    const QStringList& CheckedBeams() const { return m_beams; }
    // The message listing them; empty when none.
    QString CheckMessage() const;

    // A service passes through a beam when a segment of its centre line
    // meets the beam's line.
    static bool CrossesBeam(const QStringList& CentreLine, const QPoint& Start, const QPoint& End);

private:
    void recheck();

    TTakeoffData& m_job;
    int m_floor;
    bool m_new;
    QStringList m_points;
    QString m_systemPath;
    MaterialCodeTypeSet m_mct;
    ServiceFields m_initial;
    // the hole as stored at opening
    int m_depth = 0;
    int m_width = 0;
    QStringList m_joists;
    QStringList m_beams;
};
