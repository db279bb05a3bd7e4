#pragma once

#include "programs/connections/KodrelCodesRules.h"

#include <QList>
#include <QString>

// The list of the product-code check as a PDF: A4 portrait pages in Arial
// 8 with the table of "Bracket / Nail", "Product Code" and "Bar Code",
// each column as wide as its widest text, the heading repeated on every
// page.
namespace KodrelCodesPdf {

// Writes the list to FileName (an older file of that name removed
// first). False with Error when it could not be written.
bool WriteCodeCheck(const QString& FileName, const QList<KodrelCodesRules::TBracketRecord>& Entries,
                    QString* Error = nullptr);

} // namespace KodrelCodesPdf
