#include "core/text/EConvertError.h"

EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString())
{
}

QString EConvertError::message() const
{
    return QString::fromStdString(what());
}
