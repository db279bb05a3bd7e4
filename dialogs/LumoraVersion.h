#pragma once

#include <QString>

// The suite's version and release date, as the about box, the launcher and
// the printouts show them.
double GetLumoraVersionNumber();
// Day, month and two-digit year.
QString GetLumoraReleaseDate();
