#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QLineEdit;

namespace KelvracompInputDialogs {

// "Enter New Size": the name of a new steel size.
class TNewMark : public QDialog
{
    Q_OBJECT

public:
    explicit TNewMark(QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* NewMarkEdit = nullptr;
};

// True on OK with Name the text as typed; otherwise Name is emptied. The
// shape is kept for the callers' sake.
bool ShowNewSteelSizeDlg(const LegacyDialogs::DialogHost& Host, SteelType TypeMark, QString& Name);

} // namespace KelvracompInputDialogs
