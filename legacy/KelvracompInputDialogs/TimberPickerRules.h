#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKelvracompData;

namespace KelvracompInputDialogs {

// The rules of the "Select K1 value" and "Treatment Options" pickers,
// apart from their widgets.
namespace TimberPickerRules {

inline const QString UserDefined = QStringLiteral("User Defined");

class K1ValueChoice {
public:
    // the caller's seven categories, then "User Defined"
    explicit K1ValueChoice(const QStringList& Items);

    QStringList Items;
    QList<bool> Checked;
    bool FactorsVisible = false;
    QString K1ValueLSEdit, K1ValueWSEdit;

    // A click on an entry (its check box toggled by the click): at most
    // one entry stays checked.
    void CheckListBox1Click(int Selected);
    // The first checked entry, empty when none.
    QString Chosen() const;
    // OK: false, after the message, when a user-defined factor is not
    // above 0 (the dialog stays open).
    bool OkBtnClick(const MessageHost& Host = {});

private:
    bool m_guard = false;
};

struct TreatmentChoice {
    bool TreatedSelect = false;
    int TreatmentCalssSelect = -1;   // "H2S", "H2", "H3"
    bool ClassEnabled = false;

    static TreatmentChoice Load(const TKelvracompData& Member);
    void TreatedSelectClick(bool Checked);
    // OK: the two fields written, the member marked when they changed (a
    // mark set before stays).
    void Apply(TKelvracompData& Member) const;
};

inline const QStringList TreatmentClasses{QStringLiteral("H2S"), QStringLiteral("H2"), QStringLiteral("H3")};

} // namespace TimberPickerRules

} // namespace KelvracompInputDialogs
