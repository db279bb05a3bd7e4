#include "model/objects/ReadXMLObject.h"

#include "core/text/WinAnsi.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMXmlWriter.h"

#include <QObject>

#include <expat.h>

#include <exception>

ZMXmlParseError::ZMXmlParseError(int code, QString expatMessage, qint64 line, qint64 column)
    : ZMObjectError(QObject::tr("%1 (line %2, column %3)").arg(expatMessage).arg(line).arg(column))
    , m_code(code)
    , m_expatMessage(std::move(expatMessage))
{
}

bool ZMXmlParseError::isInvalidToken() const
{
    return m_code == XML_ERROR_INVALID_TOKEN;
}

qint64 ReadXMLObjectClass::GetCurrentParsePosition() const
{
    if (!FLocator)
        return -1;
    return XML_GetCurrentByteIndex(static_cast<XML_Parser>(FLocator));
}

class ReadXMLObjectParser {
public:
    ReadXMLObjectParser(ReadXMLObjectClass& reader, const char* encoding)
        : m_reader(reader), m_parser(XML_ParserCreate(encoding))
    {
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &ReadXMLObjectParser::start, &ReadXMLObjectParser::end);
        XML_SetUnknownEncodingHandler(m_parser, &ReadXMLObjectParser::unknownEncoding, nullptr);
    }
    ~ReadXMLObjectParser()
    {
        m_reader.FLocator = nullptr;
        m_reader.m_streamSize = 0;
        XML_ParserFree(m_parser);
    }
    ReadXMLObjectParser(const ReadXMLObjectParser&) = delete;
    ReadXMLObjectParser& operator=(const ReadXMLObjectParser&) = delete;

    void parse(const QByteArray& stream)
    {
        m_reader.FLocator = m_parser;
        m_reader.m_streamSize = stream.size();
        // expat takes an int length; feed larger documents in pieces
        constexpr qint64 piece = 1 << 30;
        qint64 done = 0;
        do {
            const qint64 length = std::min(piece, stream.size() - done);
            const bool last = done + length >= stream.size();
            if (XML_Parse(m_parser, stream.constData() + done, static_cast<int>(length), last) == XML_STATUS_ERROR) {
                if (m_pending)
                    std::rethrow_exception(m_pending);
                const XML_Error code = XML_GetErrorCode(m_parser);
                throw ZMXmlParseError(code, QString::fromUtf8(XML_ErrorString(code)),
                                      XML_GetCurrentLineNumber(m_parser), XML_GetCurrentColumnNumber(m_parser));
            }
            done += length;
        } while (done < stream.size());
    }

private:
    static QString localName(const XML_Char* name)
    {
        const QString qName = QString::fromUtf8(name);
        const qsizetype colon = qName.indexOf(QLatin1Char(':'));
        return colon < 0 ? qName : qName.mid(colon + 1);
    }

    static void XMLCALL start(void* data, const XML_Char* name, const XML_Char** atts)
    {
        auto* self = static_cast<ReadXMLObjectParser*>(data);
        try {
            ZMXmlAttributes attributes;
            for (int i = 0; atts[i]; i += 2)
                attributes.add(localName(atts[i]), QString::fromUtf8(atts[i + 1]));
            self->m_reader.OnStartElement(localName(name), attributes);
        } catch (const EConvertError& e) {
            // reaches the caller as an error of the object model, as every
            // other failure of its readers does
            self->stop(std::make_exception_ptr(ZMObjectError(e.message())));
        } catch (...) {
            self->stop();
        }
    }

    static void XMLCALL end(void* data, const XML_Char* name)
    {
        auto* self = static_cast<ReadXMLObjectParser*>(data);
        try {
            self->m_reader.OnEndElement(localName(name));
        } catch (const EConvertError& e) {
            self->stop(std::make_exception_ptr(ZMObjectError(e.message())));
        } catch (...) {
            self->stop();
        }
    }

    // Documents that declare the Windows code page of the suite's older
    // files.
    static int XMLCALL unknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
    {
        const QByteArray encoding = QByteArray(name).toLower();
        if (encoding != "windows-1252" && encoding != "cp1252")
            return XML_STATUS_ERROR;
        for (int b = 0; b < 256; ++b) {
            const QString text = WinAnsi::toUnicode(QByteArray(1, static_cast<char>(b)));
            info->map[b] = text.isEmpty() ? b : text.at(0).unicode();
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    void stop(std::exception_ptr error = std::current_exception())
    {
        if (!m_pending)
            m_pending = error;
        XML_StopParser(m_parser, XML_FALSE);
    }

    ReadXMLObjectClass& m_reader;
    XML_Parser m_parser;
    std::exception_ptr m_pending;
};

namespace ReadXMLObject {

void ReadObjectFromXMLStream(const QByteArray& stream, ReadXMLObjectClass& reader, const char* encoding)
{
    ReadXMLObjectParser parser(reader, encoding);
    parser.parse(stream);
}

QByteArray ConvertStreamToUTF8(const QByteArray& source)
{
    QByteArray target;
    target.reserve(source.size() + source.size() / 8);
    qsizetype pos = 0;
    const qsizetype n = source.size();
    while (pos < n) {
        if (source.at(pos) == '\n')
            ++pos;
        qsizetype end = source.indexOf('\r', pos);
        if (end < 0)
            end = n;
        // a lone LF inside the line is kept as it is
        target += WinAnsi::toUnicode(source.mid(pos, end - pos)).toUtf8();
        target += "\r\n";
        pos = end < n ? end + 1 : n;
    }
    return target;
}

} // namespace ReadXMLObject
