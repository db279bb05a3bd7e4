#pragma once

#include <QString>

#include <stdexcept>

// A text read as a number, date or Boolean that is not one. The one
// definition for every layer: the numeric edit's rules raise it, and so do
// the object model's attribute conversions, whose readers catch it beside
// their own errors.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);
    QString message() const;
};
