#include "dialogs/LumoraVersion.h"

double GetLumoraVersionNumber()
{
    return 14.04;
}

QString GetLumoraReleaseDate()
{
    return QStringLiteral("20/02/21");
}
