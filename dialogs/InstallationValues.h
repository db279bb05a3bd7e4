#pragma once

#include <QString>

// What the installation says about where it runs, read from
// "Installation.ini" in the program folder (section "Installation"):
// VanrUserID, the supplier's number of the current user, and
// UseInVantreesOffice, whether it runs in the supplier's own office. They
// choose what the programs show and offer; they are no access control.
// CertifyingEngineer and CertifyingEngineerPosition are the two lines
// naming the supplier's certifying engineer on the certification page
// (empty by default).
struct TInstallationValues {
    int VanrUserID = 0;
    bool UseInVantreesOffice = false;
    QString CertifyingEngineer;
    QString CertifyingEngineerPosition;
};

inline const QString InstallationFileName = QStringLiteral("Installation.ini");

// The values of the installation in SystemPath; 0, false and empty for a
// missing file or key.
TInstallationValues ReadInstallationValues(const QString& SystemPath);
