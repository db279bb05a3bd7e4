#pragma once

#include "core/text/EConvertError.h"

#include <QString>

#include <exception>

// Errors of the object model and its readers. They are raised inside the
// readers and writers; the public load and save entry points catch them
// and keep the message.
class ZMObjectError : public std::exception {
public:
    explicit ZMObjectError(QString message) : m_message(std::move(message)), m_bytes(m_message.toUtf8()) { }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_message;
    QByteArray m_bytes;
};

// A save record whose size field is not the size of the class's record;
// the message is the class name.
class EDBBlobSize : public ZMObjectError {
public:
    using ZMObjectError::ZMObjectError;
};

// A text attribute that does not convert to the number, date or Boolean
// the class expects raises the core's EConvertError; the readers catch it
// with their own errors.
