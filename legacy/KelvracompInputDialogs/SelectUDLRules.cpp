/*
 * Converts UDL texts and load data into grids of eight rows, offers them as a list of choices and
 * checks what the user types. A text is first imported into a temporary VeroziZadiDataClass, so
 * texts and job load data go through the same layout code. Typed values pass UserValueRefusal one
 * at a time, and the eight results are joined back into a single text only when the chosen mark is
 * "USER".
 */
#include "legacy/KelvracompInputDialogs/SelectUDLRules.h"

#include "legacy/KelvracompInputDialogs/LoadFormulaCheck.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"

namespace KelvracompInputDialogs::SelectUDLRules {

namespace {

using KelvraCompString::ExtractCommaWord;

bool isPlainNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

UDLChoice choiceOf(const QString& mark, const QString& description, const QString& udl)
{
    return UDLChoice{mark, description, RowsOf(udl)};
}

} // namespace

bool ListHasLoad(const QString& UDLList)
{
    // Items count from 1. "0,0,1.5" is true at the third item, while "0,0" runs through all eight
    // and gives false.
    for (int i = 1; i <= UDLRows; ++i) {
        const QString item = ExtractCommaWord(UDLList, i).trimmed().toUpper();
        if (item == QLatin1String("RLL") || item == QLatin1String("WIND"))
            return true;
        if (KelvraCompString::Str_to_Real(item) != 0.0)
            return true;
    }
    return false;
}

UDLRows_t RowsOf(const VeroziZadiDataClass& Data)
{
    UDLRows_t rows;
    for (UDLRow& row : rows)
        row.Value = QStringLiteral("0");
    rows[0].Value = KelvraCompString::Real_to_str(Data.GetDeadLoadMagnitudeSum(), 0.0, 2, 2);
    rows[1].Value = Data.liveLoad();
    // The first two rows are taken, so at most 8 - 2 = 6 cases fit. Case 1 goes to rows[2] and
    // case 6 to rows[7], the last one.
    const int cases = std::min(Data.GetNumberOfLiveLoadCases(), UDLRows - 2);
    for (int i = 1; i <= cases; ++i) {
        const LiveLoadClass* live = Data.GetLiveLoadCase(i);
        rows[i + 1].Value = live->magnitude();
        rows[i + 1].Location = live->location();
    }
    return rows;
}

UDLRows_t RowsOf(const QString& UDLText)
{
    VeroziZadiDataClass data;
    data.ImportDataFromUDLString(UDLText);
    UDLRows_t rows = RowsOf(data);
    // items the text does not have are 0; a text carries no locations
    for (UDLRow& row : rows) {
        if (row.Value.trimmed().isEmpty())
            row.Value = QStringLiteral("0");
        row.Location.clear();
    }
    return rows;
}

QList<UDLChoice> BuildChoices(const QString& UDLList1, const QString& UDLList2, const QString& UserUDL,
                              const VeroziZadiModelClass* JobModel)
{
    QList<UDLChoice> choices;
    UDLChoice none{QStringLiteral("NONE"), QStringLiteral("No UDL List"), {}};
    // The rows start with empty strings, so they are set to "0" to look like the other grids.
    for (UDLRow& row : none.Rows)
        row.Value = QStringLiteral("0");
    choices.append(none);
    if (ListHasLoad(UDLList1))
        choices.append(choiceOf(QStringLiteral("UDL1"), QStringLiteral("UDL List 1"), UDLList1));
    if (ListHasLoad(UDLList2))
        choices.append(choiceOf(QStringLiteral("UDL2"), QStringLiteral("UDL List 2"), UDLList2));
    if (JobModel) {
        for (int i = 1; i <= JobModel->numberOfLoadData(); ++i) {
            if (const VeroziZadiDataClass* data = JobModel->GetLoadData(i))
                choices.append(UDLChoice{data->mark(), data->description(), RowsOf(*data)});
        }
    }
    // Added even when the user's text holds no load, so the list has at least "NONE" first and
    // "USER" last.
    choices.append(choiceOf(QStringLiteral("USER"), QStringLiteral("User Defined UDL"), UserUDL));
    return choices;
}

// Only an empty text or a plain number gets through. The later tests merely pick the message, the
// most specific first.
QString UserValueRefusal(int Row, const QString& Typed)
{
    const QString text = Typed.trimmed().toUpper();
    if (text.isEmpty() || isPlainNumber(text))
        return {};
    if (!LoadFormulaCheck::Accepted(text))
        return QStringLiteral("The UDL value '") + text + QStringLiteral("' is not a valid number or variable.");
    if (Row == 1 && text.contains(QLatin1String("WIND")))
        return QStringLiteral("The variable \"WIND\" can not be used as the first UDL number.");
    if (Row == 1 && text.contains(QLatin1String("RLL")))
        return QStringLiteral("The variable \"RLL\" can not be used as the first UDL number.");
    return QStringLiteral("The UDL value must be single number.");
}

// Value is written only on success, so a refused entry leaves the caller's text as it was.
bool ValidateUserValue(int Row, const QString& Typed, QString& Value, const MessageHost& Host)
{
    const QString refusal = UserValueRefusal(Row, Typed);
    if (!refusal.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refusal, Host.application, Host.screen);
        return false;
    }
    const QString text = Typed.trimmed().toUpper();
    Value = text.isEmpty() ? QStringLiteral("0") : text;
    return true;
}

QString UserUDLText(const std::array<QString, UDLRows>& Values)
{
    QStringList items;
    for (const QString& value : Values)
        items.append(value);
    // Eight values of 6 characters take 48 + 7 commas = 55 and fit within the 60.
    return items.join(u',').left(UDLTextLength);
}

QString ReturnedUserUDL(const QString& Choice, const std::array<QString, UDLRows>& Values)
{
    return Choice == QLatin1String("USER") ? UserUDLText(Values) : QString();
}

} // namespace KelvracompInputDialogs::SelectUDLRules
