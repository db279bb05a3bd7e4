#pragma once

#include "model/takeoff/TakeoffUtilities.h"

#include <QString>
#include <QStringList>

class TDesignData;
class TLumoraClientdata;
class TNewLumoraTimberSize;

// "Select Ribbon Plate": the timber of a ribbon plate laid on a top plate.
// Its width must be the mark's timber width: only that width is offered.
class RibbonPlateRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    RibbonPlateRules(const TDesignData& Mark, const TLumoraClientdata& ClientData, const QString& SystemPath,
                     const QString& DataBasePath, const QString& OrigionalDataBasePath,
                     TNewLumoraTimberSize& TimberSizes);

    void FormShow();
    void VanrSelectTimberClick();
    void VanrWidthEditClick();
    void VanrGradeEditClick();
    void LOSPTreatedEditClick();
    void TreatmentclassSelectClick() { LOSPTreatedEditClick(); }
    // Writes the ribbon plate of the selection into Mark.
    void OkBtnClick(TDesignData& Mark) const;

    TimberSelection VanrSelectTimber;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrSolidPanel;
    TimberSelection VanrDepthEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrGradeEdit;
    TimberSelection LOSPTreatedEdit;
    TimberSelection TreatmentclassSelect;

    int widthToMatch() const { return m_width; }
    static QString NoMatchingWidth(const QString& Timber, int Width);

private:
    MaterialCodeTypeSet mct() const;
    int state() const;
    void reduceWidthsToMatch();

    const TLumoraClientdata& m_client;
    QString m_systemPath, m_dataBasePath, m_origionalDataBasePath;
    TNewLumoraTimberSize& m_sizes;
    QString m_markTimber;
    bool m_markTreated = false;
    int m_markTreatmentClass = 0;
    // remembered across the handlers
    QString m_timber, m_grade, m_depth;
    int m_width = 0;
};
