#pragma once

#include <QString>

#include <optional>

class QWidget;

// The platform's print dialog over Parent, opened on the printer named:
// the name of the printer chosen, none when cancelled. "Print to File
// (PDF)" names no queue and gives the printer object's PDF printer.
std::optional<QString> ChoosePlatformPrinter(QWidget* Parent, const QString& Current);
