#pragma once

#include <QString>

// Marks travel through a job in comma-separated lists, so a mark may not
// hold a comma. False, after telling the user, when it does.
bool CheckMarkForCharacters(const QString& Mark);
