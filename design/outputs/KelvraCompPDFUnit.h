#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"

#include <QString>

#include <functional>
#include <memory>

class KXPdfDocument;
class TKelvraSystemData;

// The PDF files of the member-design printouts: created after the user
// agreed to replace an older file of the name, compressed, and shown in
// the PDF viewer once written.
namespace KelvraCompPDFUnit {

// A new document writing to FileName with Title. An existing file asks
// "The file "<name>" already exists. Do you wish to overwrite this file?";
// No shows "PDF not created." and gives none, as does a file that cannot
// be removed.
std::unique_ptr<KXPdfDocument> CreatePDFClass(const TKelvraSystemData& SystemData, const QString& FileName,
                                              const QString& Title, TKelvraApplication* Application,
                                              const TKelvraScreen* Screen);

// Finishes the document and opens the file in the viewer; false (and no
// viewer) when the file could not be written.
bool EndPDFDocument(KXPdfDocument& PDF);

// What opens a written file; the default asks the desktop. Tests put one
// that records the name; none opens nothing.
using ViewerOpener = std::function<void(const QString& FileName)>;
void SetViewerOpener(ViewerOpener opener);

} // namespace KelvraCompPDFUnit
