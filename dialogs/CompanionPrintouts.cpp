/*
 * Routes calls through one process-wide pointer: get() gives the installed object, or a built-in
 * one whose availability checks refuse with a message and whose print methods do nothing.
 */
#include "dialogs/CompanionPrintouts.h"

bool CompanionPrintouts::BracingAvailable(QString& Why)
{
    Why = CompanionPrintoutService::BracingMissing;
    return false;
}

bool CompanionPrintouts::TieDownAvailable(QString& Why)
{
    Why = CompanionPrintoutService::TieDownMissing;
    return false;
}

bool CompanionPrintouts::JoistDetailsAvailable(QString& Why)
{
    Why = CompanionPrintoutService::JoistDetailsMissing;
    return false;
}

void CompanionPrintouts::PrintBracingForceSummary(const CompanionPrintContext&) {}

bool CompanionPrintouts::LoadAllMArks(const CompanionPrintContext&)
{
    return false;
}

void CompanionPrintouts::PrintAllTieDownMarks(const CompanionPrintContext&) {}

void CompanionPrintouts::PrintSelectedSchedule(const CompanionPrintContext&) {}

namespace {

CompanionPrintouts fallback;
CompanionPrintouts* installed = nullptr;

} // namespace

namespace CompanionPrintoutService {

CompanionPrintouts& get()
{
    return installed ? *installed : fallback;
}

// The pointer is not owned, so the caller keeps Service alive until another install replaces it.
// Passing the returned pointer back restores the earlier state; null means the fallback was in
// force.
CompanionPrintouts* install(CompanionPrintouts* Service)
{
    CompanionPrintouts* previous = installed;
    installed = Service;
    return previous;
}

} // namespace CompanionPrintoutService
