#pragma once

#include <QString>

class TLumoraSystemData;

// The PDF file a document printed on the PDF printer (no printer queue, or
// the file printer chosen) goes to, asked through the installed file
// chooser: beside the current job at first, named after the job and the
// document's title. Empty when cancelled or when no chooser is installed.
QString ChoosePrintoutFile(const TLumoraSystemData& Settings, const QString& Title);

// The same in a given folder, named after the given job and the title.
QString ChoosePrintoutFile(const QString& Folder, const QString& JobName, const QString& Title);
