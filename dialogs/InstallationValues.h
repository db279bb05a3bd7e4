#pragma once

#include <QString>

// What the installation says about where it runs, read from
// "Installation.ini" in the program folder (section "Installation"):
// VanrUserID, the supplier's number of the current user, and
// UseInVantreesOffice, whether it runs in the supplier's own office. They
// choose what the programs show and offer; they are no access control.
struct TInstallationValues {
    int VanrUserID = 0;
    bool UseInVantreesOffice = false;
};

inline const QString InstallationFileName = QStringLiteral("Installation.ini");

// The values of the installation in SystemPath; 0 and false for a missing
// file or key.
TInstallationValues ReadInstallationValues(const QString& SystemPath);
