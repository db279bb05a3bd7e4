#pragma once

#include "core/text/TDateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

// The documents chosen in the print report dialog.
struct PrintReportItems {
    // the design program's (Quick Design)
    bool QDMemberSchedule = false;
    bool QDMemberSummary = false;
    bool ReactionSummaryFactored = false;
    bool ReactionSummaryUnfactored = false;
    // the companion programs'
    bool ConnectionDetails = false;
    bool SelectedBrackets = false;
    bool BracingCalculations = false;
    bool TieDownDetails = false;
    bool CertificationPage = false;
    bool ShowSignatureGraphic = false;
    // the takeoff's, level by level
    bool BearerPlan = false;
    bool FloorJoistPlan = false;
    bool FloorSheetPlan = false;
    bool ServicePlan = false;
    bool TakeoffMemberSchedule = false;
    bool OrderCombined = false;
    bool OrderFromVantrees = false;
    bool OrderFromYard = false;
    bool OrderUnCosted = false;
    bool OrderCostedBuy = false;
    bool OrderCostedMarkedUp = false;
    bool OrderCostedAll = false;
    bool OrderScheduleByOthers = false;
    bool ServiceSchedule = false;
    bool PenetrationSchedule = false;
    bool SiteIssuePlans = false;

    bool TakeoffPlans() const { return BearerPlan || FloorJoistPlan || FloorSheetPlan || ServicePlan; }
    bool TakeoffSchedules() const
    {
        return TakeoffMemberSchedule || OrderUnCosted || OrderCostedBuy || OrderCostedMarkedUp || OrderCostedAll
            || ServiceSchedule || PenetrationSchedule;
    }
};

// What the dialog hands to the run.
struct PrintReportInputs {
    bool PdfPrinter = false;
    PrintReportItems Items;
    QStringList LevelLabels;
    QStringList LevelFlags; // "1" for a chosen level, "0" otherwise
    QStringList StandardDocuments; // the chosen page templates
    QString Designer;
    TDateTime PrintDate = 0;
    bool ShowItemUnitCost = true;
    bool Barcodes = false;

    // the chosen levels, counted from 1, in floor order
    QList<int> ChosenLevels() const
    {
        QList<int> levels;
        for (int i = 0; i < LevelFlags.size(); ++i) {
            if (LevelFlags.at(i) == QStringLiteral("1"))
                levels << i + 1;
        }
        return levels;
    }
};
