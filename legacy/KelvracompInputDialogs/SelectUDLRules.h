#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>

#include <array>

class VeroziZadiDataClass;
class VeroziZadiModelClass;

namespace KelvracompInputDialogs {

// The rules of the "Select UDL" dialog, apart from its widgets.
namespace SelectUDLRules {

constexpr int UDLRows = 8;
constexpr int UDLTextLength = 60;
constexpr int ChoiceLength = 15;

struct UDLRow {
    QString Value;
    QString Location;
};
using UDLRows_t = std::array<UDLRow, UDLRows>;

// One row of the variable grid and the UDL grid it shows.
struct UDLChoice {
    QString Mark;
    QString Description;
    UDLRows_t Rows;
};

// True when one of the first eight items of a UDL text is a non-zero
// number, "RLL" or "WIND".
bool ListHasLoad(const QString& UDLList);

// The UDL grid of a load data: row 1 its dead loads summed (2 decimals),
// row 2 its live load, rows 3.. its live load cases; "0" elsewhere.
UDLRows_t RowsOf(const VeroziZadiDataClass& Data);
// The same for a UDL text.
UDLRows_t RowsOf(const QString& UDLText);

// The lists offered: "NONE", "UDL1" and "UDL2" when they hold a load, the
// job's load data (JobModel may be absent), "USER" over the user's UDL.
QList<UDLChoice> BuildChoices(const QString& UDLList1, const QString& UDLList2, const QString& UserUDL,
                              const VeroziZadiModelClass* JobModel);

// A value typed into row Row (1..8) of the user's list: Value gets the
// text kept (trimmed, upper case; "0" for an empty one); false, with the
// message told, for a refused entry.
bool ValidateUserValue(int Row, const QString& Typed, QString& Value, const MessageHost& Host = {});
// The refusal of a typed value, empty when it is accepted.
QString UserValueRefusal(int Row, const QString& Typed);

// The user's list as returned: the eight values joined with ",", cut to
// 60 characters.
QString UserUDLText(const std::array<QString, UDLRows>& Values);

// The result of OK for the chosen list: the user's text for "USER", else
// empty.
QString ReturnedUserUDL(const QString& Choice, const std::array<QString, UDLRows>& Values);

} // namespace SelectUDLRules

} // namespace KelvracompInputDialogs
